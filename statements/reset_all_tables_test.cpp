/*
 * Runs the full reset for the codes "AUS", "US" and "UK" and checks what it clears, writes, keeps
 * and refuses. The tests call Initialisation on an AppState with a view that records its calls,
 * then look at single fields or at one text dump of the state. Comparing dumps is how repeated
 * resets, a refused code and a retry after an error are judged. The separator test takes its
 * expected cells from the layouts themselves, and its expected figures from a second state that
 * went through the table initialisers without any layout.
 */
#include "reset_all_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "adjustments_layout.h"
#include "audit_trail_layout.h"
#include "equity_layout.h"
#include "layout_test_support.h"
#include "recalc_driver.h"
#include "scripted_prompter.h"
#include "statbs_layout.h"
#include "statement_table_test_support.h"
#include "statpl_layout.h"
#include "value_report_layout.h"
#include "vbabs_layout.h"
#include "vbapl_layout.h"
#include "wacc_layout.h"

namespace qv {
namespace {

using testing::expect_error;

// Sets the country code alone; the tables get their shape only when Initialisation runs.
std::unique_ptr<AppState> state_for(const std::string& country) {
  auto s = std::make_unique<AppState>();
  s->company.CurrCountry = country;
  return s;
}

// Every table and caption list of the state, and the values the reset writes
// or must keep, as text.
std::string dump(const AppState& s) {
  // Tests compare these texts for equality, so a value that is not written here can change without
  // failing them. A new field that the reset sets belongs in this text.
  std::ostringstream out;
  // The kind goes in front of text and number, so two cells that print alike but differ in kind,
  // such as a blank text and an empty cell, still give different dumps.
  auto cell = [&](const Cell& c) { out << static_cast<int>(c.kind()) << ':' << c.text() << ':' << c.number() << '|'; };
  auto table = [&](const char* name, const Table& t) {
    // The shape is part of the text: a table with the wrong number of rows or columns differs even
    // where its cells would read the same in sequence.
    out << name << ' ' << t.rows() << 'x' << t.cols() << '\n';
    for (int r = 1; r <= t.rows(); ++r) {
      for (int p = 1; p <= t.cols(); ++p) cell(t(r, p));
    }
    out << '\n';
  };
  auto labels = [&](const char* name, const TextTable& t) {
    out << name << ' ' << t.size() << '\n';
    for (int i = 1; i <= t.size(); ++i) out << t(i) << '|';
    out << '\n';
  };
  const EngineState& e = s.engine;
  out << e.NumStatPLRows << ' ' << e.NumBSRows << ' ' << e.NumAdjRows << ' ' << e.NumAuditRows << ' '
      << e.NumVBAPLRows << ' ' << e.NumVBABSRows << ' ' << e.NumValRepRows << '\n';
  table("StatPLArr", e.StatPLArr);
  labels("StatPL_Labels", e.StatPL_Labels);
  table("BSArr", e.BSArr);
  labels("BS_Labels", e.BS_Labels);
  table("AdjArr", e.AdjArr);
  labels("Adj_Labels", e.Adj_Labels);
  table("ChangeEqtyArr", e.ChangeEqtyArr);
  labels("ChangeEqty_Labels", e.ChangeEqty_Labels);
  table("AuditArr", e.AuditArr);
  labels("Audit_Labels", e.Audit_Labels);
  table("VBAPL_Arr", e.VBAPL_Arr);
  labels("VBAPL_Labels", e.VBAPL_Labels);
  table("VBABS_Arr", e.VBABS_Arr);
  labels("VBABS_Labels", e.VBABS_Labels);
  table("ValueReportArr", e.ValueReportArr);
  labels("ValRep_Labels", e.ValRep_Labels);
  table("ValuationArr", e.ValuationArr);
  labels("Valuation_Labels", e.Valuation_Labels);
  table("WACC_Arr", e.WACC_Arr);
  labels("WACC_Labels", e.WACC_Labels);
  table("Cap_Arr", e.Cap_Arr);
  labels("Cap_Labels", e.Cap_Labels);
  table("Cap_WO_Arr", e.Cap_WO_Arr);
  labels("Cap_WO_Labels", e.Cap_WO_Labels);
  labels("GRP_Labels", e.GRP_Labels);
  for (const SwitchDef& d : kAdjustmentSwitches) out << d.name << '=' << switch_ref(e, d) << ' ';
  for (const CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) {
    out << r->Method << ' ' << r->Allocation << ' ' << r->TOS << ' ';
  }
  for (int n = 1; n <= kNumAssets; ++n) out << e.Asset_Recs[n].ItemName << ' ' << e.Asset_Recs[n].Allocation << ' ';
  // ValResults and RolledOver are not in the text; LeavesNoCompanyOpenAndAsksNothing checks those
  // two directly.
  const CompanyState& c = s.company;
  out << '\n' << c.CurrCountry << '|' << c.CurrComName << '|' << c.CurrSubName << '|' << c.NumYrs << '|'
      << c.CurrYearEndMonth << '|' << c.LastPeriodYear << '|' << c.LastPeriodMonths << '|' << c.FirstDispPeriod << '|'
      << c.FileChanged << '|' << c.DataChanged << '|' << c.ErrorFlag << '|';
  cell(c.CurrStartYear);
  cell(c.CurrEndYear);
  return out.str();
}

// One state goes through all the resets in turn, so anything an earlier country left behind would
// show in the dump, which is taken only after the last one.
std::string dump_after_resets(const std::vector<std::string>& countries) {
  auto s = std::make_unique<AppState>();
  RecordingMainWindowView view;
  for (const std::string& country : countries) {
    // Initialisation reads the code from the state and never changes it, so it has to be set
    // before each run.
    s->company.CurrCountry = country;
    Initialisation(*s, test_writes(*s), view);
  }
  return dump(*s);
}

// A state with an open company, unsaved changes and enabled controls.
struct OpenCompany {
  std::unique_ptr<AppState> state;
  RecordingMainWindowView view;
};

// The company fields that the reset clears start here with values other than their cleared ones,
// for example NumYrs 5 against 0 and FirstDispPeriod 3 against 1. A step that was skipped
// therefore shows up as a failed comparison.
OpenCompany open_company(const std::string& country) {
  OpenCompany o{state_for(country), {}};
  CompanyState& c = o.state->company;
  c.CurrDB = "/data/work.db";
  c.HelpFileName = "/app/Quarvex_us.chm";
  c.CurrComName = "Acme";
  c.CurrSubName = "Acme West";
  c.NumYrs = 5;
  c.CurrYearEndMonth = 6;
  c.LastPeriodYear = 2021;
  c.LastPeriodMonths = 12;
  // Text here, while the reset leaves the 16-bit number 0, so the later comparison covers the
  // change of kind as well as of value.
  c.CurrStartYear = Cell("Jun - 2017");
  c.CurrEndYear = Cell("Jun - 2021");
  c.FirstDispPeriod = 3;
  c.NumDispPeriods = 6;
  c.CurrScreenType = ScreenCode::PLRep;
  c.FormUnloaded = kTrue;
  c.FileChanged = 1;
  c.DataChanged = 1;
  c.ErrorFlag = kTrue;
  c.AdjLocked = 1;
  c.AdjPassWord = "secret          ";
  // One switch of each sort: RD_WO must come through the reset unchanged, while ProvIncTax_OthFund
  // starts at 0 because the new-company default it must return to is 1.
  o.state->engine.Switches.RD_WO = 1;
  o.state->engine.Switches.ProvIncTax_OthFund = 0;
  o.state->engine.GRP_Labels(1) = "Own";
  o.view.company_caption = "Acme";
  o.view.arrows_enabled = {true, true, true, true};
  o.view.progress_bar_visible = true;
  return o;
}

TEST(ResetAllTables, LeavesNoCompanyOpenAndAsksNothing) {
  for (const char* country : {"AUS", "US", "UK"}) {
    SCOPED_TRACE(country);
    testing::ScriptedPrompter prompter;
    OpenCompany o = open_company(country);
    o.state->company.RolledOver = kTrue;  // rolled over, its balance sheet not shown since
    o.state->company.ValResults.tgprice = 8;
    o.state->company.ValResults.shown_texts = {"8.00", "1,000", "", "", "", "", "3", ""};
    Initialisation(*o.state, test_writes(*o.state), o.view);

    const CompanyState& c = o.state->company;
    EXPECT_FALSE(c.ValResults.tgprice.has_value());  // the former company's target results
    EXPECT_TRUE(c.ValResults.shown_texts.empty());
    EXPECT_EQ(c.RolledOver, kFalse);  // no roll-over step for the next company
    EXPECT_EQ(c.FileChanged, 0);
    EXPECT_EQ(c.DataChanged, 0);
    EXPECT_EQ(c.ErrorFlag, kFalse);
    EXPECT_EQ(c.CurrComName, "");
    EXPECT_EQ(c.CurrSubName, "");
    EXPECT_EQ(c.NumYrs, 0);
    EXPECT_EQ(c.CurrYearEndMonth, 0);
    EXPECT_EQ(c.LastPeriodYear, 0);
    EXPECT_EQ(c.LastPeriodMonths, 0);
    EXPECT_EQ(c.CurrStartYear, Cell(int16_t{0}));
    EXPECT_EQ(c.CurrEndYear, Cell(int16_t{0}));
    EXPECT_EQ(c.FirstDispPeriod, 1);

    // The whole list is compared, so an extra, missing or reordered call fails: the caption first,
    // then arrows 0 to 3, then the progress bar.
    EXPECT_EQ(o.view.calls, (std::vector<std::string>{
                                "CurrCom.Caption = \"\"", "bttnArrow(0).Enabled = False",
                                "bttnArrow(1).Enabled = False", "bttnArrow(2).Enabled = False",
                                "bttnArrow(3).Enabled = False", "ProgressBar1.Visible = False"}));

    const EngineState& e = o.state->engine;
    for (int i = 1; i <= 5; ++i) {
      // Items count from 1 and the vector from 0, hence i - 1: item 3 is compared with index 2,
      // "SVC".
      EXPECT_EQ(e.GRP_Labels(i), (std::vector<std::string>{"CVA", "SWC", "SVC", "SVA", "Ecn.V"}[i - 1]));
    }
    EXPECT_EQ(e.Switches.ProvIncTax_OthFund, 1);  // the new-company default

    // Untouched.
    EXPECT_EQ(c.CurrCountry, country);
    EXPECT_EQ(c.CurrDB, "/data/work.db");
    EXPECT_EQ(c.HelpFileName, "/app/Quarvex_us.chm");
    EXPECT_EQ(c.NumDispPeriods, 6);
    EXPECT_EQ(c.CurrScreenType, ScreenCode::PLRep);
    EXPECT_EQ(c.FormUnloaded, kTrue);
    EXPECT_EQ(c.AdjLocked, 1);
    EXPECT_EQ(c.AdjPassWord, "secret          ");
    EXPECT_EQ(e.Switches.RD_WO, 1);

    EXPECT_TRUE(prompter.messages.empty());
  }
}

// Every table gets the country's shape with 44 period columns, though no
// company (and no period) is open.
TEST(ResetAllTables, TablesHaveTheCountryShape) {
  // Only the first element names its type; the bare braces after it are converted to that same
  // pair. "UK" is expected to have the US row counts.
  for (const auto& [country, counts] : {std::pair{"AUS", kAusRowCounts}, {"US", kUsRowCounts}, {"UK", kUsRowCounts}}) {
    auto s = state_for(country);
    RecordingMainWindowView view;
    Initialisation(*s, test_writes(*s), view);
    const EngineState& e = s->engine;
    EXPECT_EQ(e.StatPLArr.rows(), counts.StatPL) << country;
    EXPECT_EQ(e.AuditArr.rows(), counts.Audit) << country;
    EXPECT_EQ(e.ValueReportArr.rows(), counts.ValRep) << country;
    EXPECT_EQ(e.AuditArr.cols(), kPeriodCols);
    EXPECT_EQ(s->company.NumYrs, 0);
  }
}

// What each step leaves: the allocation defaults, the layouts, the engine's
// table reset (which keeps the layouts' separators and captions), then the
// capitalisation captions, the value report and the graph names.
TEST(ResetAllTables, EveryStepLeavesItsPart) {
  auto s = state_for("US");
  RecordingMainWindowView view;
  Initialisation(*s, test_writes(*s), view);
  const EngineState& e = s->engine;
  EXPECT_EQ(e.Switches.ProvIncTax_OthFund, 1);
  // One caption followed through three lists: item 5 of the statutory P&L reappears inside the
  // trail's item 1 and as item 33 of the value-based P&L. This holds only if the statutory
  // captions are loaded before the other two.
  EXPECT_EQ(e.StatPL_Labels(5), "Sale1");
  EXPECT_EQ(e.Audit_Labels(1), "Statutory Sale1");
  EXPECT_EQ(e.VBAPL_Labels(33), "Sale1");
  EXPECT_NE(e.WACC_Labels(1), "");
  EXPECT_NE(e.Cap_Labels(1), "");
  EXPECT_EQ(e.ValRep_Labels(1), "*VBA NOPAT");
  EXPECT_EQ(e.ValRep_Labels(115), "Avrg.Cap.Spread(Avrg.EcRoce - WACC)");
  // Item 1 is a heading row and holds a blank text, while item 2 holds the 16-bit number 0. Cells
  // compare by kind too, so a blank in place of the 0 would fail.
  EXPECT_EQ(e.ValueReportArr(1, 1), Cell(" "));
  EXPECT_EQ(e.ValueReportArr(2, 1), Cell(int16_t{0}));
  EXPECT_NE(e.GRP_Labels(1), "");
  EXPECT_EQ(view.calls.size(), 6u);
}

// Ties a layout to the EngineState table it is written into. The layout is held by reference, so
// it must outlive the entry.
struct LayoutOf {
  const layout::Layout& layout;
  EngineTableMember table;
  const char* name;
};

std::vector<LayoutOf> layouts_of(const std::string& country) {
  // Any code other than "AUS" takes the US layouts, "UK" included.
  const bool aus = country == "AUS";
  std::vector<LayoutOf> out = {
      {StatPL_Layout(aus), &EngineState::StatPLArr, "StatPL"},
      {StatBS_Layout(aus), &EngineState::BSArr, "StatBS"},
      {Adj_Layout(aus), &EngineState::AdjArr, "Adj"},
      {AT_Layout(aus), &EngineState::AuditArr, "AT"},
      {VBAPL_Layout(aus), &EngineState::VBAPL_Arr, "VBAPL"},
      {VBABS_Layout(aus), &EngineState::VBABS_Arr, "VBABS"},
      {WACC_Layout(), &EngineState::WACC_Arr, "WACC"},
      {Valuation_Layout(), &EngineState::ValuationArr, "Valuation"},
      {ValRes_Layout(aus), &EngineState::ValueReportArr, "ValRes"},
  };
  // Depends on the exact code, not on the layout family: "US" gives ten entries, "UK" and "AUS"
  // nine.
  if (country == "US") out.push_back({ChangeSHEqty_Layout(), &EngineState::ChangeEqtyArr, "ChangeSHEqty"});
  return out;
}

// The separators of every layout survive the table initialisers, and every
// figure item holds the initialisers' starting value.
TEST(ResetAllTables, SeparatorsSurviveAndFiguresStart) {
  for (const char* country : {"AUS", "US", "UK"}) {
    SCOPED_TRACE(country);
    auto s = state_for(country);
    RecordingMainWindowView view;
    Initialisation(*s, test_writes(*s), view);
    const EngineState& e = s->engine;

    for (const LayoutOf& l : layouts_of(country)) {
      const Table& t = l.table.of(e);
      int wrong = 0;
      for (const layout::Row& r : l.layout.rows) {
        // Only text cells are separators; rows of other kinds are covered by the starting-value
        // check further down.
        if (r.cell_kind != layout::CellKind::Text) continue;
        for (int p = 1; p <= kPeriodCols; ++p) {
          // The order of the conditions matters: wrong goes up only for a cell that lies in the
          // row's periods and differs. The first three are reported singly; with ten wrong cells,
          // three are listed and the check after the loop shows the full 10.
          if (r.in_period(p) && t(r.item, p) != Cell(std::string(r.cell_text)) && ++wrong <= 3) {
            ADD_FAILURE() << l.name << " item " << r.item << " period " << p;
          }
        }
      }
      EXPECT_EQ(wrong, 0) << l.name;
    }

    // The starting values: what the initialisers write into empty tables.
    auto fresh = testing::dimensioned_state(country);
    QuarvelGenFunc lib;
    // These tables have their shape but no layout, so each cell that is not empty afterwards was
    // written by the initialisers. ValueReportArr is not compared below because the reset fills it
    // after this step.
    Initialise_All_Arrays(*fresh, test_writes(*fresh), lib);
    for (auto [member, name] : {std::pair<EngineTableMember, const char*>{&EngineState::StatPLArr, "StatPLArr"},
                                {&EngineState::BSArr, "BSArr"},
                                {&EngineState::AdjArr, "AdjArr"},
                                {&EngineState::ChangeEqtyArr, "ChangeEqtyArr"},
                                {&EngineState::AuditArr, "AuditArr"},
                                {&EngineState::VBAPL_Arr, "VBAPL_Arr"},
                                {&EngineState::VBABS_Arr, "VBABS_Arr"},
                                {&EngineState::WACC_Arr, "WACC_Arr"}}) {
      const Table& start = member.of(std::as_const(fresh->engine));
      const Table& t = member.of(e);
      int figures = 0;
      for (int r = 1; r <= start.rows(); ++r) {
        for (int p = 1; p <= start.cols(); ++p) {
          // A cell the initialisers leave empty may hold a separator after the full reset, so it
          // is not compared.
          if (start(r, p).is_empty()) continue;
          ++figures;
          // Ends the whole test at the first difference, so the remaining tables and countries are
          // then not compared.
          ASSERT_EQ(t(r, p), start(r, p)) << name << " item " << r << " period " << p;
        }
      }
      // Guards against a comparison that passes because there was nothing to compare. The equity
      // table has to hold figures only for "US".
      if (std::string(name) != "ChangeEqtyArr" || std::string(country) == "US") {
        EXPECT_GT(figures, 0) << name;
      }
    }
  }
}

// The statement of changes in equity belongs to the code "US" itself; "UK"
// gets the US layouts without it and without the pension and pooling rows of
// the trail.
TEST(ResetAllTables, OtherUsStyleCodes) {
  auto us = state_for("US");
  auto uk = state_for("UK");
  RecordingMainWindowView view;
  Initialisation(*us, test_writes(*us), view);
  Initialisation(*uk, test_writes(*uk), view);

  EXPECT_FALSE(testing::captioned_items(us->engine.ChangeEqty_Labels).empty());
  EXPECT_FALSE(testing::all_empty(us->engine.ChangeEqtyArr));
  ASSERT_EQ(uk->engine.ChangeEqty_Labels.size(), kChangeEqtyRows);
  EXPECT_TRUE(testing::captioned_items(uk->engine.ChangeEqty_Labels).empty());
  EXPECT_TRUE(testing::all_empty(uk->engine.ChangeEqtyArr));

  // The 70 items (30 and 40) keep their place in the list with a single blank as caption, which is
  // why the size below is still 634.
  for (int i : testing::item_set("83-112, 316-355")) EXPECT_EQ(uk->engine.Audit_Labels(i), " ") << i;
  EXPECT_EQ(uk->engine.Audit_Labels(1), us->engine.Audit_Labels(1));
  EXPECT_EQ(uk->engine.Audit_Labels.size(), 634);
}

// A reset gives the same state whatever came before it.
TEST(ResetAllTables, RepeatsToTheSameState) {
  for (const char* country : {"AUS", "US", "UK"}) {
    EXPECT_EQ(dump_after_resets({country}), dump_after_resets({country, country})) << country;
  }
  // Going through "AUS" changes the table shapes and back again, so a leftover of the other layout
  // would show here.
  EXPECT_EQ(dump_after_resets({"US"}), dump_after_resets({"US", "AUS", "US"}));
}

// A code whose letter case would give the tables the Australian shape but
// the US layouts is refused before anything changes.
TEST(ResetAllTables, RefusesACodeInOtherLetterCase) {
  for (const char* bad : {"aus", "Aus", "AuS"}) {
    OpenCompany o = open_company("AUS");
    RecordingMainWindowView& view = o.view;
    Initialisation(*o.state, test_writes(*o.state), view);
    // Set after a good reset, so the tables are filled and there is a name and an unsaved change
    // to lose. A refusal that came after the clearing step would alter the dump.
    o.state->company.CurrComName = "Acme";
    o.state->company.FileChanged = 1;
    // Must come before the dump is taken, since the code is part of the text.
    o.state->company.CurrCountry = bad;
    const std::string before = dump(*o.state);
    // Drops the calls of the first reset, so an empty list at the end means the refused one never
    // reached the view.
    view.calls.clear();
    try {
      Initialisation(*o.state, test_writes(*o.state), view);
      ADD_FAILURE() << "no error for " << bad;
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), kInvalidCall);
      EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
    }
    EXPECT_EQ(dump(*o.state), before) << bad;
    EXPECT_TRUE(view.calls.empty());
  }
}

// A view that fails when the progress bar is hidden.
class FailingView : public RecordingMainWindowView {
 public:
  // Hiding the progress bar is the last view call and comes just before the tables are
  // dimensioned, so the error falls between the cleared company state and the first table step.
  void set_progress_bar_visible(bool) override { raise(kDeviceIO, "view not available"); }
};

// An error ends the reset at its step and reaches the caller; the steps
// already run keep their effect, and a second reset completes the state.
TEST(ResetAllTables, ErrorEndsTheResetAndARetryCompletesIt) {
  auto s = state_for("US");
  s->engine.GRP_Labels(1) = "Own";
  s->company.FileChanged = 1;
  {
    FailingView failing;
    expect_error(kDeviceIO, [&] { Initialisation(*s, test_writes(*s), failing); });
  }
  EXPECT_EQ(s->company.FileChanged, 0);      // the steps before it ran
  EXPECT_EQ(s->engine.GRP_Labels(1), "Own");  // the later ones did not
  // Size 0 shows that the dimensioning step was not reached.
  EXPECT_EQ(s->engine.StatPL_Labels.size(), 0);

  RecordingMainWindowView view;
  Initialisation(*s, test_writes(*s), view);
  // The dump includes the graph names, so the retry must also have replaced "Own" with the default
  // to match a single clean run.
  EXPECT_EQ(dump(*s), dump_after_resets({"US"}));
}

}  // namespace
}  // namespace qv
