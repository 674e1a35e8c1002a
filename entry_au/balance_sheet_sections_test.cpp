#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "aus_balance_sections.h"
#include "balance_sheet_test_support.h"
#include "company_document.h"
#include "current_assets_section.h"
#include "current_liabilities_section.h"
#include "equity_section.h"
#include "non_current_assets_section.h"
#include "non_current_liabilities_section.h"
#include "screenshot.h"
#include "year_column_grid.h"

namespace qv {
namespace {

std::unique_ptr<BalanceSheetSection> make_section(int index, AppState& state, StatBSFrm& summary) {
  switch (index) {
    case 0: return std::make_unique<frmY1CA>(state, summary);
    case 1: return std::make_unique<frmY1NCA>(state, summary);
    case 2: return std::make_unique<frmY1CL>(state, summary);
    case 3: return std::make_unique<frmY1NCL>(state, summary);
    default: return std::make_unique<frmY1SE>(state, summary);
  }
}

class Sections : public testing::BalanceSheetTest {
 protected:
  // A section is a child of its summary: it goes first.
  StatBSFrm& show(StatBSLinks links = {}) {
    section_.reset();
    return BalanceSheetTest::show(std::move(links));
  }
  BalanceSheetSection& section(int index) {
    section_ = make_section(index, *state_, *summary_);
    section_->show();
    QApplication::processEvents();
    return *section_;
  }
  std::unique_ptr<BalanceSheetSection> section_;
};

constexpr double kSentinel = 7777;
constexpr double kWrong = 999;

// Distinctive amounts (powers of two) in every row a section reads, its
// stored totals wrong: Close stores exactly the rows it owns, with totals in
// which a missing or wrongly signed term would show, and leaves the rows the
// schedules own and the rest of its block alone.
struct SectionCase {
  const char* name;
  int index;
  int first_row, last_row;         // the section's block of BSArr
  std::map<int, double> initial;   // besides the sentinel
  std::map<int, double> stored;    // after Close
  int summary_row;
  const char* summary_text;
};

const std::vector<SectionCase>& section_cases() {
  static const std::vector<SectionCase> cases = {
      {"current assets", 0, 2, 27,
       {{2, 1}, {3, 2}, {5, kWrong}, {7, 4}, {8, 8}, {9, 16}, {10, 32}, {11, 64}, {12, 128}, {22, 256}, {24, 512},
        {25, 1024}, {27, kWrong}},
       {{2, 1}, {3, 2}, {5, -1}, {7, 4}, {8, 8}, {9, 16}, {10, 32}, {11, 64}, {12, 128}, {24, 512}, {25, 1024},
        {27, 2043}},
       StatBSFrm::kTCA, "2,043"},
      {"non-current assets", 1, 28, 83,
       {{33, 1}, {39, 2}, {45, 4}, {51, 8}, {57, 16}, {60, 32}, {67, 64}, {70, 128}, {71, 256}, {73, kWrong},
        {76, 512}, {77, 1024}, {78, 2048}, {79, 4096}, {80, 8192}, {82, kWrong}},
       {{60, 32}, {70, 128}, {71, 256}, {73, -128}, {76, 512}, {77, 1024}, {78, 2048}, {79, 4096}, {80, 8192},
        {82, 15871}},
       StatBSFrm::kTNCA, "15,871"},
      {"current liabilities", 2, 86, 111,
       {{87, 1}, {88, 2}, {89, 4}, {90, 8}, {91, 16}, {92, 32}, {93, 64}, {94, 128}, {95, 256}, {96, 512},
        {97, 1024}, {106, 2048}, {109, 4096}, {110, 8192}, {112, kWrong}},
       {{87, 1}, {88, 2}, {89, 4}, {90, 8}, {91, 16}, {92, 32}, {93, 64}, {94, 128}, {95, 256}, {96, 512},
        {97, 1024}, {109, 4096}, {110, 8192}, {112, 16383}},
       StatBSFrm::kTCL, "16,383"},
      {"non-current liabilities", 3, 113, 137,
       {{115, 1}, {116, 2}, {117, 4}, {118, 8}, {119, 16}, {120, 32}, {121, 64}, {122, 128}, {123, 256}, {131, 512},
        {133, 1024}, {134, 2048}, {136, kWrong}},
       {{115, 1}, {116, 2}, {117, 4}, {118, 8}, {119, 16}, {120, 32}, {121, 64}, {122, 128}, {123, 256},
        {133, 1024}, {134, 2048}, {136, 4095}},
       StatBSFrm::kTNCL, "4,095"},
      // Retained profits come from the P&L (128); the counts enter no total.
      {"shareholders' equity", 4, 141, 160,
       {{143, 1}, {144, 2}, {145, 4}, {146, 8}, {147, 16}, {148, 32}, {149, 64}, {152, kWrong}, {153, 256},
        {155, kWrong}, {159, 1000000}, {160, 2000000}},
       {{143, 1}, {144, 2}, {145, 4}, {146, 8}, {147, 16}, {148, 32}, {149, 64}, {150, 128}, {152, 255}, {153, 256},
        {155, 511}, {157, 9489}, {159, 1000000}, {160, 2000000}},
       StatBSFrm::kTSE, "511"},
  };
  return cases;
}

TEST_F(Sections, CloseStoresItsRowsOfTheShownPeriodsAndItsTotal) {
  for (const SectionCase& k : section_cases()) {
    SCOPED_TRACE(k.name);
    open(4, 2, 2);
    for (int p = 1; p <= 4; ++p) {
      for (int r = k.first_row; r <= k.last_row; ++r) bs(r, p) = Cell(kSentinel);
      for (const auto& [r, v] : k.initial) bs(r, p) = Cell(v);
      pl(92, p) = Cell(128.0);
      // Net assets of 10,000 for the equity's difference: the summary works
      // them out from the assets' total.
      if (k.index == 4) bs(27, p) = Cell(10000.0);
    }
    show();
    BalanceSheetSection& s = section(k.index);
    // Every row shows as stored, schedule results and totals included.
    for (int r = 1; r < s.grid().k(); ++r) {
      const int row = s.grid().row(r).aus_row;
      const double shown = row == 150 ? 128 : k.initial.count(row) ? k.initial.at(row) : kSentinel;
      EXPECT_EQ(s.grid().amount(r, 1), shown) << s.grid().row(r).name;
    }
    ASSERT_TRUE(s.cmdClose_Click());
    EXPECT_EQ(company().DataChanged, 1);
    for (int p = 1; p <= 4; ++p) {
      const bool shown = p == 2 || p == 3;
      for (int r = k.first_row; r <= k.last_row; ++r) {
        if (r == 150) {
          EXPECT_EQ(num(r, p), 128) << "row 150 of every period, period " << p;  // written at load
          continue;
        }
        double expected = k.initial.count(r) ? k.initial.at(r) : kSentinel;
        if (shown && k.stored.count(r)) expected = k.stored.at(r);
        EXPECT_EQ(num(r, p), expected) << "row " << r << " period " << p;
      }
    }
    EXPECT_EQ(summary_text(k.summary_row, 0), k.summary_text);
    EXPECT_EQ(summary_text(k.summary_row, 1), k.summary_text);
    if (k.index == 4) {
      // Worked out by the document after the equity's total, shown as
      // every total is.
      EXPECT_EQ(summary_text(StatBSFrm::kDiff, 1), "9,489");
    }
  }
}

// A section shows the document's figures, follows a figure the document
// takes while it is open, and on Close hands it only the figures typed:
// lines nobody typed stay as the table holds them (a fraction, a cell as
// loaded), the total is worked out from the whole amounts shown.
TEST_F(Sections, CloseHandsTheDocumentTheTypedFiguresAndLeavesTheOthersAsTheTableHoldsThem) {
  struct TypedCase {
    const char* name;
    int index;
    int16_t kept_as_held, typed_in_document, typed, left_empty, total;
    int summary_row;
  };
  namespace abs = aus::bs;
  const TypedCase cases[] = {
      {"current assets", 0, abs::Cash, abs::Loans_Debt_CA, abs::Other_CA, abs::Oth_Debtors, abs::TCA,
       StatBSFrm::kTCA},
      {"current liabilities", 2, abs::Accrual, abs::Hire_CL, abs::Oth_CL, abs::Oth_Cred, abs::TCL, StatBSFrm::kTCL},
      {"non-current liabilities", 3, abs::Cred, abs::Hire_NCL, abs::Oth_NCL, abs::Leases_NCL, abs::TNCL,
       StatBSFrm::kTNCL},
      {"non-current assets", 1, abs::Inv_Eqty, abs::FITB, abs::Cap_WIP, abs::Oth_Dt_CA, abs::TNCA, StatBSFrm::kTNCA},
      {"shareholders' equity", 4, abs::Iss_Cap, abs::Oth_Res, abs::Min_In_BS, abs::Num_Shares, abs::TSE,
       StatBSFrm::kTSE},
  };
  for (const TypedCase& k : cases) {
    SCOPED_TRACE(k.name);
    open(2);
    bs(k.kept_as_held, 1) = Cell(12.5);
    const Cell untouched = bs(k.left_empty, 1);
    show();
    BalanceSheetSection& s = section(k.index);
    YearColumnGrid& g = s.grid();
    EXPECT_EQ(g.text(s.grid_row_of(k.kept_as_held), 0), "13");
    company_document(*state_).set_amount(k.typed_in_document, 1, 700);
    EXPECT_EQ(g.text(s.grid_row_of(k.typed_in_document), 0), "700");
    EXPECT_EQ(g.text(s.grid_row_of(k.total), 0), "713");
    g.set_text(s.grid_row_of(k.typed), 0, "300");
    ASSERT_TRUE(s.cmdClose_Click());
    EXPECT_EQ(num(k.typed, 1), 300);
    EXPECT_EQ(bs(k.kept_as_held, 1), Cell(12.5));
    EXPECT_EQ(bs(k.left_empty, 1), untouched);
    EXPECT_EQ(bs(k.left_empty, 2), untouched);
    EXPECT_EQ(num(k.total, 1), 1013);
    EXPECT_EQ(summary_text(k.summary_row, 0), "1,013");
  }
}

// The boxes show switches loaded as -1 ticked and store 1; while the
// adjustments are locked they are disabled and their states written back.
// The controls that follow the cells in the tab order, by name, as the
// sections were designed (the hidden default button is no control here;
// the non-current liabilities have no designed order).
TEST_F(Sections, ControlsFollowTheCellsInTheDesignedTabOrder) {
  const std::map<int, std::vector<std::string>> designed = {
      {0, {"chkUnInc", "chkDefExp", "cmdStock", "chkProvDDebt", "cmdClose"}},
      {1,
       {"chkProvDep", "chkConsIP", "cmdBttn_5", "cmdBttn_4", "cmdBttn_3", "cmdBttn_2", "cmdBttn_1", "cmdBttn_0",
        "cmdClose"}},
      {2, {"chkAdvInc", "cmdClose", "Command2"}},
      {4, {"chkFCT", "chkARR", "cmdClose"}},
  };
  open(3);
  show();
  for (const auto& [index, want] : designed) {
    BalanceSheetSection& s = section(index);
    SCOPED_TRACE(s.objectName().toStdString());
    EXPECT_EQ(testing::controls_after_cells(s, s.grid()), want);
  }
}

// Every caption label of every section shows whole, those indented under a
// heading ("RESERVES") too, clear of the switch box beside it.
TEST_F(Sections, EveryCaptionShowsWholeBesideItsSwitchBox) {
  open(6);
  show();
  for (int index = 0; index < 5; ++index) {
    BalanceSheetSection& s = section(index);
    SCOPED_TRACE(s.objectName().toStdString());
    Save_Screenshot(s, "au_section_" + s.objectName().toStdString());
    const YearColumnGrid& g = s.grid();
    for (int r = 0; r < g.k(); ++r) {
      if (QLabel* label = g.label(r); label && label->isVisible()) {
        // The room the text needs: the indent it is drawn after, and the text.
        const int need = std::max(0, label->indent()) + label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(need, label->contentsRect().width() - 2 * label->margin()) << label->text().toStdString();
        EXPECT_TRUE(shows_whole(*label)) << label->text().toStdString();
        for (QCheckBox* box : s.findChildren<QCheckBox*>())
          EXPECT_FALSE(box->geometry().intersects(label->geometry()))
              << label->text().toStdString() << " under " << box->objectName().toStdString();
      }
    }
  }
}

// Every schedule button of every section is as wide as its caption asks,
// with the button's own margins about it, and stays clear of the cells.
TEST_F(Sections, EveryScheduleButtonHasRoomForItsCaption) {
  open(6);
  show();
  for (int index = 0; index < 5; ++index) {
    BalanceSheetSection& s = section(index);
    SCOPED_TRACE(s.objectName().toStdString());
    const YearColumnGrid& g = s.grid();
    for (int r = 0; r < g.k(); ++r) {
      QPushButton* button = g.button(r);
      if (!button || !button->isVisible()) continue;
      const std::string caption = button->text().toStdString();
      EXPECT_TRUE(shows_whole(*button)) << caption;
      EXPECT_LE(button->sizeHint().width(), button->width()) << caption;
      for (int c = 0; c < g.n(); ++c)
        EXPECT_FALSE(button->geometry().intersects(g.cell(r, c)->geometry())) << caption;
    }
  }
}

TEST_F(Sections, SwitchBoxesShowAndStoreTheirSwitches) {
  struct BoxCase {
    int index;
    std::vector<std::pair<const char*, int16_t AdjustmentSwitches::*>> boxes;
  };
  using S = AdjustmentSwitches;
  const std::vector<BoxCase> cases = {
      {0, {{"chkProvDDebt", &S::Prov_DDebts}, {"chkDefExp", &S::DefExp}, {"chkUnInc", &S::UnearnInc_CA}}},
      {1, {{"chkProvDep", &S::ProvDep}, {"chkConsIP", &S::ConsIP}}},
      {2, {{"chkAdvInc", &S::AdvInc_CL}}},
      {3, {{"chkAdvInc", &S::AdvInc_NCL}}},
      {4, {{"chkARR", &S::ARR}, {"chkFCT", &S::For_Cur}}},
  };
  for (const BoxCase& k : cases) {
    for (const bool locked : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "section " << k.index << (locked ? " locked" : ""));
      open(2);
      company().AdjLocked = locked ? 1 : 0;
      for (size_t i = 0; i < k.boxes.size(); ++i) switches().*(k.boxes[i].second) = i == 0 ? int16_t{-1} : int16_t{0};
      show();
      BalanceSheetSection& s = section(k.index);
      for (size_t i = 0; i < k.boxes.size(); ++i) {
        auto* box = s.findChild<QCheckBox*>(k.boxes[i].first);
        ASSERT_NE(box, nullptr) << k.boxes[i].first;
        EXPECT_EQ(box->isChecked(), i == 0) << k.boxes[i].first;
        EXPECT_EQ(box->isEnabled(), !locked) << k.boxes[i].first;
      }
      ASSERT_TRUE(s.cmdClose_Click());
      for (size_t i = 0; i < k.boxes.size(); ++i)
        EXPECT_EQ(switches().*(k.boxes[i].second), i == 0 ? 1 : 0) << k.boxes[i].first;
    }
  }
}

// Each schedule button asks the opener for its schedule over the section.
TEST_F(Sections, ScheduleButtonsOpenThroughTheOpener) {
  struct ButtonCase {
    int index;
    const char* button;
    BalanceSchedule schedule;
  };
  const ButtonCase cases[] = {
      {0, "cmdStock", BalanceSchedule::Stock},
      {1, "cmdBttn_0", BalanceSchedule::Intangibles},
      {1, "cmdBttn_1", BalanceSchedule::DeferredExpenditure},
      {1, "cmdBttn_2", BalanceSchedule::Patents},
      {1, "cmdBttn_3", BalanceSchedule::Receivables},
      {1, "cmdBttn_4", BalanceSchedule::Investments},
      {1, "cmdBttn_5", BalanceSchedule::OtherNonCurrentAssets},
      {2, "Command2", BalanceSchedule::OtherFunds},
      {3, "cmdProvision", BalanceSchedule::Provisions},
  };
  for (const ButtonCase& k : cases) {
    SCOPED_TRACE(k.button);
    open(2);
    std::vector<std::pair<QObject*, BalanceSchedule>> opened;
    show({.open_schedule = [&](BalanceSheetSection& s, BalanceSchedule which) { opened.emplace_back(&s, which); }});
    BalanceSheetSection& s = section(k.index);
    s.findChild<QPushButton*>(k.button)->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, &s);
    EXPECT_EQ(opened[0].second, k.schedule);
  }
  EXPECT_EQ(FormName_Of(BalanceSchedule::Intangibles), 1);
  EXPECT_EQ(FormName_Of(BalanceSchedule::Investments), 5);
  EXPECT_EQ(FormName_Of(BalanceSchedule::Stock), 0);
}

// The buttons show the real schedules modally over their section; a
// schedule's new subtotal replaces the cell it feeds and moves the section's
// total by the change.
TEST_F(Sections, RealSchedulesFeedTheirSection) {
  struct FeedCase {
    int index;
    const char* button;
    const char* schedule;
    int16_t form_name;  // 0: not a paired asset schedule
    int fed_row, total_row;  // BSArr rows of the section
    int16_t typed_row;       // a typed line, the rest of the total
  };
  const FeedCase cases[] = {
      {0, "cmdStock", "frmStock", 0, 22, 27, aus::bs::Cash},
      {1, "cmdBttn_2", "frmIntang", 3, 45, 82, aus::bs::Inv_Eqty},
      {1, "cmdBttn_5", "frmOthNCA", 0, 67, 82, aus::bs::Inv_Eqty},
      {2, "Command2", "frmOthFund", 0, 106, 112, aus::bs::Tr_Cred},
      {3, "cmdProvision", "frmProvision", 0, 131, 136, aus::bs::Cred},
  };
  for (const FeedCase& k : cases) {
    SCOPED_TRACE(k.schedule);
    open(2);
    for (int p = 1; p <= 2; ++p) {
      bs(k.fed_row, p) = Cell(40.0);
      bs(k.typed_row, p) = Cell(960.0);
      bs(k.total_row, p) = Cell(1000.0);
    }
    show();
    BalanceSheetSection& s = section(k.index);
    int fed = -1, total = -1;
    for (int r = 1; r < s.grid().k(); ++r) {
      if (s.grid().row(r).aus_row == k.fed_row) fed = r;
      if (s.grid().row(r).aus_row == k.total_row) total = r;
    }
    ASSERT_GE(fed, 0);
    std::string shown_over;
    int16_t form_name = 0;
    QTimer::singleShot(0, [&] {
      auto* schedule = qobject_cast<YearColumnDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(schedule, nullptr);
      shown_over = schedule->objectName().toStdString();
      form_name = company().FormName;
      YearColumnGrid& g = schedule->grid();
      int first_entry = 1;
      while (g.row(first_entry).kind != CellKind::Entry) ++first_entry;
      g.set_text(first_entry, 0, "100");
      company().DataChanged = 1;
      schedule->cmdClose_Click();
    });
    s.findChild<QPushButton*>(k.button)->click();
    EXPECT_EQ(shown_over, k.schedule);
    if (k.form_name) {
      EXPECT_EQ(form_name, k.form_name);
    }
    EXPECT_EQ(s.grid().text(fed, 0), "100");
    EXPECT_EQ(s.grid().text(total, 0), "1,060");
    // The section's Close works its total out again, the new subtotal in it.
    ASSERT_TRUE(s.cmdClose_Click());
    EXPECT_EQ(num(k.total_row, 1), 1060);
    EXPECT_EQ(num(k.fed_row, 1), 100);  // stored by the schedule
  }
}

// Net stock is set only by its schedule, yet an arrow in it recomputes the
// column and any key marks the screen edited.
TEST_F(Sections, NetStockCellTakesNoTypingButRecomputesOnAnArrow) {
  open(1);
  bs(22, 1) = Cell(300.0);
  bs(2, 1) = Cell(50.0);
  show();
  auto& s = static_cast<frmY1CA&>(section(0));
  QLineEdit* stock = s.grid().cell(s.grid_row_of(aus::bs::NetStock), 0);
  stock->setFocus();
  QApplication::processEvents();
  key(Qt::Key_X, "x");
  EXPECT_EQ(stock->text(), "300");
  EXPECT_EQ(company().DataChanged, 1);
  EXPECT_EQ(s.grid().text(s.grid_row_of(aus::bs::TCA), 0), "0");
  key(Qt::Key_Down);
  EXPECT_EQ(s.grid().text(s.grid_row_of(aus::bs::TCA), 0), "350");
  EXPECT_EQ(QApplication::focusWidget(), s.grid().cell(s.grid_row_of(aus::bs::UnearnInc_CA), 0));
}

// The depreciation box asks before it switches the three depreciation
// adjustments; scripted answers.
TEST_F(Sections, DepreciationBoxSwitchesTheTrioAfterAsking) {
  struct Case {
    const char* what;
    int16_t provdep;
    std::vector<MsgAnswer> answers;
    int asset_marked;  // 0: none
    bool ticked_after;
    int16_t provdep_after, data_changed, file_changed;
    bool notice;
  };
  const Case cases[] = {
      {"on, cancel", 1, {MsgAnswer::Cancel}, 0, true, 1, 0, 0, false},
      {"on, OK", 1, {MsgAnswer::Ok}, 0, false, 0, 1, 0, false},
      {"off, refused", 0, {MsgAnswer::Ok}, 2, false, 0, 0, 0, false},
      {"off, switched on", 0, {MsgAnswer::Ok, MsgAnswer::Ok}, 0, true, 1, 0, 1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    open(1);
    switches().ProvDep = switches().DepExp_COGS = switches().DepExp_OC = k.provdep;
    switches().ConsIP = 0;
    if (k.asset_marked) state_->engine.Asset_Recs[k.asset_marked].RollOver = -1;
    show();
    auto& s = static_cast<frmY1NCA&>(section(1));
    prompter_.messages.clear();
    prompter_.answers.assign(k.answers.begin(), k.answers.end());
    s.chkProvDep()->click();
    EXPECT_EQ(s.chkProvDep()->isChecked(), k.ticked_after);
    EXPECT_EQ(switches().ProvDep, k.provdep_after);
    EXPECT_EQ(switches().DepExp_COGS, k.provdep_after);
    EXPECT_EQ(switches().DepExp_OC, k.provdep_after);
    EXPECT_EQ(company().DataChanged, k.data_changed);
    EXPECT_EQ(company().FileChanged, k.file_changed);
    ASSERT_FALSE(prompter_.messages.empty());
    EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
    EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(prompter_.messages.back().title == "Capitalisation Adjustments", k.notice);
    if (k.notice) {
      EXPECT_EQ(prompter_.messages.back().help_topic, 29);
      EXPECT_TRUE(s.chkConsIP()->isChecked());  // refreshed from the switch turned on with its group
    }
    ASSERT_TRUE(s.cmdClose_Click());
    EXPECT_EQ(switches().ProvDep, k.provdep_after);
    if (k.notice) {
      EXPECT_EQ(switches().ConsIP, 1);
    }
  }
  // The first asset rolled over: the box is disabled from the start.
  open(1);
  state_->engine.Asset_Recs[1].RollOver = -1;
  show();
  EXPECT_FALSE(static_cast<frmY1NCA&>(section(1)).chkProvDep()->isEnabled());
}

// The equity section shows the P&L's closing retained profit as it stands
// at each opening.
TEST_F(Sections, EquityShowsTheCurrentRetainedProfit) {
  open(2);
  pl(92, 2) = Cell(500.0);
  show();
  BalanceSheetSection& first = section(4);
  EXPECT_EQ(first.grid().text(first.grid_row_of(aus::bs::Ret_Prof_EYr_BS), 1), "500");
  ASSERT_TRUE(first.cmdClose_Click());
  pl(92, 2) = Cell(1500.0);
  BalanceSheetSection& s = section(4);
  EXPECT_EQ(s.grid().text(s.grid_row_of(aus::bs::Ret_Prof_EYr_BS), 1), "1,500");
  ASSERT_TRUE(s.cmdClose_Click());
  EXPECT_EQ(num(152, 2), 1500);
  EXPECT_EQ(num(157, 2), -1500);
  EXPECT_EQ(summary_text(StatBSFrm::kTSE, 1), "1,500");
  EXPECT_EQ(summary_text(StatBSFrm::kDiff, 1), "-1,500");  // worked out by the document
}

}  // namespace
}  // namespace qv
