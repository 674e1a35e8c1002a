#include "open_company.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "balance_sheet_maps.h"
#include "company_save.h"
#include "company_tables.h"
#include "core_test_support.h"
#include "country_code.h"
#include "database.h"
#include "demo_companies.h"
#include "lock_probing_prompter.h"
#include "number_format.h"
#include "profit_loss_maps.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "reset_all_tables.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

class RecordingOpenWindow : public OpenFileWindow {
 public:
  std::vector<std::string> calls;
  bool locked = false;
  void Show_Company_On_Main_Menu(const AppState&) override { calls.emplace_back("Show_Company_On_Main_Menu"); }
  void Unload_Current_Frm() override { calls.emplace_back("Unload_Current_Frm"); }
  void Show_StatPL_Not_Reconciled() override { calls.emplace_back("Show_StatPL_Not_Reconciled"); }
  void Set_Edit_Items_By_Lock(bool is_locked) override {
    locked = is_locked;
    calls.emplace_back("Set_Edit_Items_By_Lock");
  }
  void Replace_Tables(AppState& state, const std::function<void(const StatementWrites&)>& change) override {
    test_replace(state)(change);
  }
};

class OpenCompany : public testing::WorkingDbTest {
 protected:
  // Saves the demo company of the country into the working database and
  // keeps the state it was saved from.
  void save_demo(const shipped::DemoCompany& demo) {
    saved_ = std::make_unique<AppState>();
    saved_->company.CurrDB = path();
    saved_->company.CurrCountry = demo.country;
    RecordingMainWindowView v;
    Initialisation(*saved_, test_writes(*saved_), v);
    shipped::Fill_Demo_Company(*saved_, test_writes(*saved_), demo);
    shipped::Save_Demo_Company(*saved_);
  }

  // The working state with no company open, for the country.
  void reset_for(const std::string& country) {
    company().CurrCountry = country;
    Initialisation(state(), test_writes(state()), view_);
    view_.calls.clear();
  }

  OpenResult open(const std::string& com, const std::string& sub = "") {
    return Process_Data_For_Open_File(state(), view_, window_, lib_, com, sub);
  }

  // The open as it stood before its reset left rows to the loads: the whole
  // reset, then the loads.
  OpenResult open_after_whole_reset(const std::string& com, const std::string& sub) {
    int32_t ccode = 0;
    int32_t scode = 0;
    if (sub.empty())
      ccode = lib_.GetComCode(path(), com, company().CurrCountry);
    else
      lib_.GetSubCode(path(), sub, company().CurrCountry, ccode, scode);
    StoredPeriods stored;
    if (!Display_Years_and_Period_Details(state(), ccode, scode, stored)) return OpenResult::NotStarted;
    OpenResult result = OpenResult::NotFound;
    window_.Replace_Tables(state(), [&](const StatementWrites& tables) {
      result = Process_Open_File(state(), tables, view_, window_, lib_, com, sub, stored, StatementLoadRows{});
    });
    return result;
  }

  // Saves a company of `periods` periods with every adjustment switched on.
  void save_full(const std::string& country, int16_t periods, const std::string& name);

  std::unique_ptr<AppState> saved_;
  RecordingMainWindowView view_;
  RecordingOpenWindow window_;
  QuarvelGenFunc lib_;
};

// Every cell of the table in periods 1 to n as the readers take it: a number
// or numeric text as its value, an empty cell as 0, other text as it is.
std::vector<std::string> figures(const Table& t, int n) {
  std::vector<std::string> out;
  for (int r = 1; r <= t.rows(); ++r) {
    for (int p = 1; p <= n; ++p) {
      const Cell& c = t(r, p);
      if (c.is_empty() || c.is_number()) {
        out.push_back(std::to_string(c.is_empty() ? 0.0 : cell_to_double(c)));
      } else {
        try {
          out.push_back(std::to_string(cell_to_double(c)));
        } catch (const QvError&) {
          out.push_back(c.text());
        }
      }
    }
  }
  return out;
}

TEST_F(OpenCompany, OpensTheSavedDemoCompanyAsItWasSaved) {
  for (const shipped::DemoCompany* demo : {&shipped::Demo_Company_AUS(), &shipped::Demo_Company_US()}) {
    SCOPED_TRACE(demo->country);
    save_demo(*demo);
    reset_for(demo->country);
    company().FileChanged = 1;
    ASSERT_EQ(open(demo->name), OpenResult::Opened);

    const CompanyState& c = company();
    EXPECT_EQ(c.CurrComName, demo->name);
    EXPECT_EQ(c.CurrSubName, "");
    EXPECT_GT(c.CurrComCode, 0);
    EXPECT_EQ(c.NumYrs, shipped::kDemoPeriods);
    EXPECT_EQ(c.LastPeriodYear, saved_->company.LastPeriodYear);
    EXPECT_EQ(c.LastPeriodMonths, 12);
    EXPECT_EQ(c.FirstDispPeriod, 1);
    EXPECT_EQ(c.CurrYearEndMonth, demo->year_end_month);
    EXPECT_EQ(c.FileChanged, 0);
    EXPECT_EQ(c.DataChanged, 0);

    // The tables equal those the company was saved from, recalculated.
    const int n = shipped::kDemoPeriods;
    const EngineState& got = engine();
    const EngineState& want = saved_->engine;
    EXPECT_EQ(figures(got.StatPLArr, n), figures(want.StatPLArr, n));
    EXPECT_EQ(figures(got.BSArr, n), figures(want.BSArr, n));
    EXPECT_EQ(figures(got.VBAPL_Arr, n), figures(want.VBAPL_Arr, n));
    EXPECT_EQ(figures(got.VBABS_Arr, n), figures(want.VBABS_Arr, n));
    EXPECT_EQ(figures(got.ValueReportArr, n), figures(want.ValueReportArr, n));

    // The bar reached 100 and hid itself; the main menu shows the company.
    EXPECT_FALSE(view_.progress_bar_visible);
    EXPECT_EQ(view_.company_caption, demo->name);
    EXPECT_TRUE(view_.main_menu_shown);
    EXPECT_EQ(window_.calls, (std::vector<std::string>{"Unload_Current_Frm", "Set_Edit_Items_By_Lock",
                                                       "Show_Company_On_Main_Menu"}));
    EXPECT_TRUE(Check_Expenses_After_Open(state(), view_, window_));
    window_.calls.clear();
  }
}

// Every table an open writes, by name.
std::vector<std::pair<const char*, Table*>> open_tables(AppState& s) {
  EngineState& e = s.engine;
  return {{"StatPLArr", &writable(e.StatPLArr)},
          {"BSArr", &writable(e.BSArr)},
          {"ChangeEqtyArr", &writable(e.ChangeEqtyArr)},
          {"AdjArr", &e.AdjArr},
          {"AuditArr", &e.AuditArr},
          {"VBAPL_Arr", &e.VBAPL_Arr},
          {"VBABS_Arr", &e.VBABS_Arr},
          {"WACC_Arr", &e.WACC_Arr},
          {"ValueReportArr", &e.ValueReportArr},
          {"ValuationArr", &e.ValuationArr},
          {"Cap_Arr", &e.Cap_Arr},
          {"Cap_WO_Arr", &e.Cap_WO_Arr},
          {"Projection_Arr", &e.Projection_Arr},
          {"GraphDataRec", &e.Analysis.GraphDataRec},
          {"OpenBal_Arr", &e.Analysis.OpenBal_Arr},
          {"CloseBal_Arr", &e.Analysis.CloseBal_Arr},
          {"AvrgBal_Arr", &e.Analysis.AvrgBal_Arr}};
}

// The tables of `got` that differ from those of `want`, each with its rows
// that do and their first cell that does; empty when they are alike.
std::string table_differences(AppState& got, AppState& want) {
  const auto g = open_tables(got);
  const auto w = open_tables(want);
  std::string differ;
  for (size_t i = 0; i < w.size(); ++i) {
    const Table& a = *g[i].second;
    const Table& b = *w[i].second;
    if (a.rows() != b.rows() || a.cols() != b.cols()) {
      differ += std::string(w[i].first) + " is of another size; ";
      continue;
    }
    for (int r = 1; r <= b.rows(); ++r)
      for (int c = 1; c <= b.cols(); ++c)
        if (!(a(r, c) == b(r, c))) {
          differ += std::string(w[i].first) + " (" + std::to_string(r) + ", " + std::to_string(c) + "): \"" +
                    cell_text(a(r, c)) + "\" for \"" + cell_text(b(r, c)) + "\"; ";
          break;
        }
  }
  return differ;
}

void OpenCompany::save_full(const std::string& country, int16_t periods, const std::string& name) {
  auto s = testing::make_full_company(country.c_str(), periods);
  s->company.CurrDB = path();
  s->company.CurrComName = name;
  s->company.CurrYearEndMonth = 12;
  RecordingMainWindowView v;
  ASSERT_TRUE(Add_Company_Record(s->company, name, periods, 12, country));
  ASSERT_TRUE(Save_All_Details(*s, v, lib_));
}

// Every cell of the state's tables that a full reset writes made a stale
// text: the cells found by resetting a copy all stale.
void make_stale(AppState& s, IQuarvelGenFunc& lib) {
  const Cell stale("stale");
  AppState probe = s;
  for (const auto& [name, t] : open_tables(probe)) t->fill(stale);
  Initialise_All_Arrays(probe, test_writes(probe), lib);
  const auto reset_cells = open_tables(probe);
  const auto before = open_tables(s);
  for (size_t i = 0; i < before.size(); ++i)
    for (int r = 1; r <= before[i].second->rows(); ++r)
      for (int c = 1; c <= before[i].second->cols(); ++c)
        if (!((*reset_cells[i].second)(r, c) == stale)) (*before[i].second)(r, c) = stale;
}

// What the tables held before does not show through an open: over a state
// whose every cell a full reset writes holds a stale text, the open leaves
// every table cell for cell as over a full reset. The demo companies, and
// companies of 24, 7 and 1 periods with every adjustment switched on, of
// either layout.
TEST_F(OpenCompany, NothingOfTheTablesBeforeShowsThroughAnOpen) {
  struct Case {
    std::string name;
    std::function<void()> save;
    std::string country;
  };
  std::vector<Case> cases = {
      {shipped::Demo_Company_AUS().name, [&] { save_demo(shipped::Demo_Company_AUS()); }, "AUS"},
      {shipped::Demo_Company_US().name, [&] { save_demo(shipped::Demo_Company_US()); }, "US"},
  };
  for (const char* country : {"AUS", "US"})
    for (int16_t periods : {int16_t{24}, int16_t{7}, int16_t{1}}) {
      const std::string name = std::string("Full ") + country + " " + std::to_string(periods);
      cases.push_back({name, [=, this] { save_full(country, periods, name); }, country});
    }
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    k.save();
    reset_for(k.country);
    make_stale(state(), lib_);

    ASSERT_EQ(open(k.name), OpenResult::Opened);
    AppState over_stale = state();
    reset_for(k.country);
    ASSERT_EQ(open(k.name), OpenResult::Opened);
    EXPECT_EQ(table_differences(over_stale, state()), "");
  }
}

// A company of fewer periods opened after one of more shows nothing of the
// other: every table as when it is opened first.
TEST_F(OpenCompany, ASmallCompanyOpenedAfterABigOneShowsWhatItShowsOpenedFirst) {
  for (const char* country : {"AUS", "US"}) {
    const std::string big = std::string("Big ") + country;
    save_full(country, 24, big);
    for (int16_t periods : {int16_t{1}, int16_t{3}}) {
      SCOPED_TRACE(std::string(country) + " " + std::to_string(periods));
      const std::string small = std::string("Small ") + country + " " + std::to_string(periods);
      save_full(country, periods, small);
      reset_for(country);
      ASSERT_EQ(open(small), OpenResult::Opened);
      AppState first = state();
      ASSERT_EQ(open(big), OpenResult::Opened);
      ASSERT_EQ(company().NumYrs, 24);
      ASSERT_EQ(open(small), OpenResult::Opened);
      EXPECT_EQ(company().NumYrs, periods);
      EXPECT_EQ(table_differences(state(), first), "");
    }
  }
}

// Whatever the file holds, an open leaves every table cell for cell (value
// and kind) as a fresh reset and the open with the whole reset before its
// loads do, even over stale cells
// and a company of more periods opened before. In a file of an earlier
// version, whose StatPL and StatBSheet lack some fields: a company with a
// row for each period, one whose rows stop before its periods do, one
// without balance-sheet rows, a subsidiary, ones whose changes in equity,
// adjustments and cost of capital stop before or after the balance sheet
// or have no rows, of either layout.
TEST_F(OpenCompany, AnOpenLeavesTheTablesAsTheOpenAfterAWholeReset) {
  struct Case {
    const char* what;
    const char* sql;  // what the file loses of the company, "#" its code
    bool subsidiary;
  };
  const Case cases[] = {
      {"every period", "", false},
      {"rows short of the periods",
       "DELETE FROM StatPL WHERE CCode = # AND PeriodNum > 5; DELETE FROM StatBSheet WHERE CCode = # AND PeriodNum > 3",
       false},
      {"no balance-sheet rows", "DELETE FROM StatBSheet WHERE CCode = #", false},
      {"subsidiary", "", true},
      {"equity rows beyond the balance sheet's",
       "DELETE FROM StatBSheet WHERE CCode = # AND PeriodNum > 2; DELETE FROM ChangeSHEqty WHERE CCode = # AND "
       "PeriodNum > 5; DELETE FROM Adjustments WHERE CCode = # AND PeriodNum > 3; DELETE FROM CostOfEqty WHERE "
       "CCode = # AND PeriodNum > 6",
       false},
      {"equity rows short of the balance sheet's",
       "DELETE FROM ChangeSHEqty WHERE CCode = # AND PeriodNum > 1; DELETE FROM Adjustments WHERE CCode = # AND "
       "PeriodNum > 6; DELETE FROM CostOfEqty WHERE CCode = # AND PeriodNum > 2",
       false},
      {"no equity, adjustment or cost-of-capital rows",
       "DELETE FROM ChangeSHEqty WHERE CCode = #; DELETE FROM Adjustments WHERE CCode = #; DELETE FROM CostOfEqty "
       "WHERE CCode = #",
       false},
  };
  auto name_of = [](const char* country, const Case& k) { return std::string(country) + " " + k.what; };
  auto run = [&](std::string sql, int32_t code) {
    for (size_t at; (at = sql.find('#')) != std::string::npos;) sql.replace(at, 1, std::to_string(code));
    for (size_t from = 0; from < sql.size();) {  // one statement at a time
      const size_t end = std::min(sql.find("; ", from), sql.size());
      Database::open(path()).execute(sql.substr(from, end - from));
      from = end + 2;
    }
  };
  for (const char* country : {"AUS", "US"}) {
    save_full(country, 24, std::string("Big ") + country);
    for (const Case& k : cases) {
      const std::string name = name_of(country, k);
      save_full(country, k.subsidiary ? 9 : 7, name);
      if (k.subsidiary) {
        auto s = testing::make_full_company(country, 7);
        s->company.CurrDB = path();
        s->company.CurrComName = name;
        s->company.CurrSubName = name + " subsidiary";
        s->company.CurrYearEndMonth = 12;
        RecordingMainWindowView v;
        ASSERT_TRUE(
            Add_Subsidiary_Record(s->company, lib_.GetComCode(path(), name, country), name + " subsidiary", country));
        ASSERT_TRUE(Save_All_Details(*s, v, lib_));
      }
      run(k.sql, lib_.GetComCode(path(), name, country));
    }
  }
  for (const char* country : {"AUS", "US"}) {
    const auto layout = balance_sheet::map_layout(country);
    run("ALTER TABLE StatPL DROP COLUMN " +
            std::string(profit_loss::section_map(profit_loss::Section::OthInc, layout)[1].field) +
            "; ALTER TABLE StatBSheet DROP COLUMN " +
            balance_sheet::section_map(BsSection::CurrentAssets, layout)[0].field,
        0);
  }

  for (const char* country : {"AUS", "US"}) {
    const std::string big = std::string("Big ") + country;
    for (const Case& k : cases) {
      SCOPED_TRACE(name_of(country, k));
      const std::string com = name_of(country, k);
      const std::string sub = k.subsidiary ? com + " subsidiary" : "";
      reset_for(country);
      ASSERT_EQ(open_after_whole_reset(com, sub), OpenResult::Opened);
      AppState fresh = state();
      make_stale(state(), lib_);
      ASSERT_EQ(open(big), OpenResult::Opened);
      ASSERT_EQ(open(com, sub), OpenResult::Opened);
      EXPECT_EQ(table_differences(state(), fresh), "");
    }
  }
}

TEST_F(OpenCompany, ProgressStepsAddUpToOneHundred) {
  save_demo(shipped::Demo_Company_US());
  reset_for("US");
  ASSERT_EQ(open(shipped::Demo_Company_US().name), OpenResult::Opened);
  std::vector<std::string> values;
  for (const std::string& call : view_.calls) {
    if (call.rfind("ProgressBar1.Value = ", 0) == 0) values.push_back(call.substr(21));
  }
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.front(), "0");
  EXPECT_EQ(values.back(), "95");  // the last step reaches 100 and hides the bar
  EXPECT_EQ(company().ProgressValue, 100);
  EXPECT_FALSE(view_.progress_bar_visible);
}

TEST_F(OpenCompany, NameNotInTheDatabaseChangesNothing) {
  save_demo(shipped::Demo_Company_AUS());
  reset_for("AUS");
  company().CurrComName = "Before";
  StoredPeriods stored{6, "2001", 12};
  EXPECT_EQ(Process_Open_File(state(), test_writes(state()), view_, window_, lib_, "Nobody", "", stored),
            OpenResult::NotFound);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "An error has occurred. This file cannot be found, or has been corrupted.");
  EXPECT_EQ(prompter_.messages[0].title, "Open File");
  EXPECT_EQ(company().CurrComName, "Before");
  EXPECT_FALSE(view_.progress_bar_visible);
  EXPECT_TRUE(window_.calls.empty());
}

// A period count outside 1 to 44, or no company row, does not start the open.
TEST_F(OpenCompany, StoredPeriodCountOutsideTheTablesIsRefused) {
  for (int periods : {0, 45}) {
    insert("Companies", {{"CCode", Cell(int32_t{7})},
                         {"CName", Cell("Odd " + std::to_string(periods))},
                         {"Country", Cell("AUS")},
                         {"Periods", Cell(static_cast<int16_t>(periods))},
                         {"YearEnd", Cell(int16_t{6})}});
    StoredPeriods stored;
    EXPECT_FALSE(Display_Years_and_Period_Details(state(), 7, 0, stored)) << periods;
    Database db = Database::open(path());
    db.execute("DELETE FROM Companies WHERE CCode = 7");
  }
  StoredPeriods stored;
  EXPECT_FALSE(Display_Years_and_Period_Details(state(), 99, 0, stored));
  EXPECT_FALSE(Display_Years_and_Period_Details(state(), 99, 3, stored));
  ASSERT_EQ(prompter_.messages.size(), 4u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(prompter_.messages[k].text, "Error in retrieving this Company records.");
    EXPECT_EQ(prompter_.messages[k].title, "Record retrieval error.");
  }
  EXPECT_EQ(prompter_.messages[3].text, "Error in retrieving this Subsidiary records.");
}

TEST_F(OpenCompany, YearEndZeroOrMissingGivesSix) {
  insert("Companies", {{"CCode", Cell(int32_t{3})},
                       {"CName", Cell("Zero")},
                       {"Country", Cell("AUS")},
                       {"Periods", Cell(int16_t{2})},
                       {"YearEnd", Cell(int16_t{0})}});
  company().CurrYearEndMonth = 9;
  Display_YearEnd(state(), 3, 0);
  EXPECT_EQ(company().CurrYearEndMonth, 6);
  company().CurrYearEndMonth = 9;
  Display_YearEnd(state(), 4, 0);
  EXPECT_EQ(company().CurrYearEndMonth, 6);
}

// The automatic expenses of each period (sales less profit) against the
// stored automatic totals; rows by layout.
TEST_F(OpenCompany, ExpenseCheckRewritesEveryPeriodWhenOneDiffers) {
  struct Case {
    const char* country;
    int sales;
    int profit;
  };
  for (const Case& k : {Case{"AUS", 15, 64}, Case{"US", 16, 122}, Case{"UK", 16, 122}}) {
    SCOPED_TRACE(k.country);
    reset_for(k.country);
    company().NumYrs = 2;
    EngineState& e = engine();
    for (int p = 1; p <= 2; ++p) {
      writable(e.StatPLArr)(k.sales, p) = Cell(int32_t{5000});
      writable(e.StatPLArr)(k.profit, p) = Cell(int32_t{1200});
      writable(e.CostRec_Arr)[p].Automatic = 3800;
    }
    window_.calls.clear();
    view_.main_menu_shown = false;
    EXPECT_TRUE(Check_Expenses_After_Open(state(), view_, window_));
    EXPECT_TRUE(view_.main_menu_shown);

    writable(e.CostRec_Arr)[1].Automatic = 3700;
    EXPECT_FALSE(Check_Expenses_After_Open(state(), view_, window_));
    EXPECT_EQ(window_.calls, std::vector<std::string>{"Show_StatPL_Not_Reconciled"});
    EXPECT_EQ(e.CostRec_Arr[1].Automatic, 3800);
    EXPECT_EQ(e.CostRec_Arr[1].Difference, -100);
    EXPECT_EQ(e.CostRec_Arr[2].Automatic, 3800);
    EXPECT_EQ(e.CostRec_Arr[2].Difference, 0);
  }
}

// A failing loader after the names were taken leaves no company open.
TEST_F(OpenCompany, FailureMidOpenLeavesNoCompanyOpen) {
  save_demo(shipped::Demo_Company_AUS());
  reset_for("AUS");
  {
    Database db = Database::open(path());
    db.execute("UPDATE StatPL SET Month = 70000");  // more months than the P&L loader can hold
  }
  company().FileChanged = 1;
  EXPECT_EQ(open(shipped::Demo_Company_AUS().name), OpenResult::Failed);
  ASSERT_FALSE(prompter_.messages.empty());  // the P&L loader's message
  EXPECT_EQ(company().CurrComName, "");
  EXPECT_EQ(company().NumYrs, 0);
  EXPECT_EQ(view_.company_caption, "");
  EXPECT_FALSE(view_.progress_bar_visible);
  EXPECT_FALSE(view_.main_menu_shown);
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(view_.main_menu_buttons_enabled[i]) << i;
}

// An open that tells the analyst something (a company not in the file, a
// table that cannot be read) shows it once its read of the file is over: a
// box left standing must not keep others from saving to the file.
TEST_F(OpenCompany, MessagesOfTheOpenWaitUntilTheFileIsFreeAgain) {
  save_demo(shipped::Demo_Company_AUS());
  reset_for("AUS");
  {
    testing::LockProbingPrompter probe(path());
    EXPECT_EQ(open("Nobody"), OpenResult::NotStarted);
    {
      Database db = Database::open(path());
      db.execute("UPDATE StatPL SET Month = 70000");  // more months than the P&L loader can hold
    }
    EXPECT_EQ(open(shipped::Demo_Company_AUS().name), OpenResult::Failed);
    ASSERT_GE(probe.messages.size(), 2u);
    EXPECT_EQ(probe.messages[0].text, "Error in retrieving this Company records.");
    EXPECT_EQ(probe.file_free, std::vector<bool>(probe.messages.size(), true));
  }
}

}  // namespace
}  // namespace qv
