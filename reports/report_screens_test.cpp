#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <set>
#include <utility>
#include <vector>

#include "audit_trail_report.h"
#include "balance_check.h"
#include "report_test_support.h"
#include "statement_table_test_support.h"
#include "test_errors.h"
#include "value_report.h"
#include "vba_bs_report.h"
#include "vba_pl_report.h"

namespace qv {
namespace {

using testing::error_of;
using testing::numbered;
using testing::numbered_company;
using testing::numbered_text;

class ReportScreens : public testing::ReportTest {
 protected:
  // The screen at a working size, shown, once its first completed resize has
  // filled it.
  template <class Screen>
  std::unique_ptr<Screen> open(AppState& state) {
    auto screen = std::make_unique<Screen>(state);
    screen->resize(1000, 700);
    screen->show();
    for (int i = 0; i < 10 && (i == 0 || screen->resize_timer()->isActive()); ++i) QApplication::processEvents();
    EXPECT_FALSE(screen->resize_timer()->isActive());
    return screen;
  }

  // Every cell text of the grid, row by row.
  static std::vector<std::string> texts(const ReportGrid& g) {
    std::vector<std::string> out;
    for (int r = 0; r < g.rows(); ++r)
      for (int c = 0; c < g.cols(); ++c) out.push_back(g.text(r, c));
    return out;
  }
};

std::string heading(int p) { return "Dec - " + std::to_string(2000 + p); }

// Rows 0 and 1 of every period column: the heading centred, the months, the
// column's values right-aligned.
void expect_period_headings(const ReportGrid& g, int periods) {
  ASSERT_EQ(g.cols(), periods + 1);
  for (int p = 1; p <= periods; ++p) {
    EXPECT_EQ(g.text(0, p), heading(p));
    EXPECT_EQ(g.text(1, p), "12");
    EXPECT_EQ(g.alignment(0, p), Qt::AlignCenter);
    EXPECT_EQ(g.alignment(5, p), Qt::AlignRight | Qt::AlignVCenter);
  }
  EXPECT_EQ(g.alignment(5, 0), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST_F(ReportScreens, VbaProfitAndLossShowsTheBottomLineFirstThenEveryNumericItem) {
  struct Case {
    const char* country;
    int rows, bottom, shown;
  };
  for (const Case c : {Case{"AUS", 47, 45, 45}, Case{"US", 118, 30, 116}}) {
    SCOPED_TRACE(c.country);
    auto s = numbered_company(c.country, 3);
    Table& pl = s->engine.VBAPL_Arr;
    const std::set<std::pair<int, int>> not_shown = {{5, 2}, {6, 2}, {7, 3}};
    pl(5, 2) = Cell("________");
    pl(6, 2) = Cell("========");
    pl(7, 3) = Cell(" ");
    auto screen = open<frmPLRep>(*s);
    const ReportGrid& g = screen->MSFlexGrid1();

    EXPECT_EQ(s->company.CurrScreenType, ScreenCode::PLRep);
    EXPECT_EQ(s->company.PLRep_Loaded, kTrue);
    ASSERT_EQ(g.rows(), c.rows);
    expect_period_headings(g, 3);
    EXPECT_EQ(g.text(0, 0), "YEAR (Last actual year)");
    EXPECT_EQ(g.text(1, 0), "No. of Months");
    for (int k = 1; k <= c.shown; ++k) {
      EXPECT_EQ(g.text(k + 1, 0), "Item " + std::to_string(k));
      EXPECT_EQ(g.text(k + 1, 1), k == c.bottom ? numbered_text(k, 1) : "") << k;
      for (int p = 2; p <= 3; ++p)
        EXPECT_EQ(g.text(k + 1, p), not_shown.count({k, p}) ? "" : numbered_text(k, p)) << k << "," << p;
    }

    // The bottom line of the first period is written as it stands.
    pl(c.bottom, 1) = Cell("n/a");
    screen->Display_VBAPL_Details();
    EXPECT_EQ(g.text(c.bottom + 1, 1), "n/a");

    screen->unload(*s);
    EXPECT_EQ(s->company.PLRep_Loaded, kFalse);
  }
}

TEST_F(ReportScreens, VbaBalanceSheetShowsEveryNumericItemFromItemTwoInEveryPeriod) {
  for (const auto& [country, rows] : {std::pair{"AUS", 130}, std::pair{"US", 182}}) {
    SCOPED_TRACE(country);
    auto s = numbered_company(country, 3);
    Table& bs = s->engine.VBABS_Arr;
    bs(40, 1) = Cell("________");
    auto screen = open<frmBSRep>(*s);
    const ReportGrid& g = screen->MSFlexGrid1();

    EXPECT_EQ(s->company.CurrScreenType, ScreenCode::BSRep);
    EXPECT_EQ(s->company.BSRep_Loaded, kTrue);
    ASSERT_EQ(g.rows(), rows);
    expect_period_headings(g, 3);
    EXPECT_EQ(g.text(0, 0), "YEAR (Last Actual Year)");
    EXPECT_EQ(g.text(1, 0), "No. of Months");
    EXPECT_EQ(g.text(2, 0), "Item 1");
    for (int p = 1; p <= 3; ++p) {
      EXPECT_EQ(g.text(2, p), "");  // item 1: its caption only
      for (int k = 2; k <= rows - 2; ++k)
        EXPECT_EQ(g.text(k + 1, p), k == 40 && p == 1 ? "" : numbered_text(k, p)) << k << "," << p;
    }
    screen->unload(*s);
    EXPECT_EQ(s->company.BSRep_Loaded, kFalse);
  }
}

// The balance-check row shows exactly what the main window's check reads:
// less than half a unit either way shows 0 (the number pictures show no
// minus sign on a value that rounds to 0) and is balanced.
TEST_F(ReportScreens, BalanceCheckRowIsWhatTheMainWindowReads) {
  struct Case {
    double difference;
    const char* shown;
    bool balanced;
  };
  for (const auto& [country, item] : {std::pair{"AUS", 127}, std::pair{"US", 177}}) {
    auto s = numbered_company(country, 3);
    Table& bs = s->engine.VBABS_Arr;
    for (int p = 1; p <= 3; ++p) bs(item, p) = Cell(0.0);
    auto screen = open<frmBSRep>(*s);
    for (const Case c : {Case{0.4, "0", true}, Case{-0.4, "0", true}, Case{1, "1", false},
                         Case{-1250, "-1,250", false}}) {
      SCOPED_TRACE(std::string(country) + " " + c.shown);
      bs(item, 2) = Cell(c.difference);
      screen->Display_VBABS_Details();
      EXPECT_EQ(screen->MSFlexGrid1().text(item + 1, 2), c.shown);
      EXPECT_EQ(Balance_Check_Text(*s, 2), c.shown);
      EXPECT_EQ(VBA_Balance_Sheet_Balanced(*s), c.balanced);
    }
  }
}

// "*" captions bold without the mark (their values not bold); blank captions
// leave their cell as it was, except in the value report, which writes them.
TEST_F(ReportScreens, CaptionRule) {
  struct Case {
    const char* label;
    const char* shown;
    bool bold;
    const char* value_report_shows;
  };
  const Case cases[] = {{"*Diff. Should = 0", "Diff. Should = 0", true, "Diff. Should = 0"},
                        {"   ", "before", false, "   "},
                        {"Sales", "Sales", false, "Sales"}};
  auto s = numbered_company("AUS", 2);
  frmPLRep pl(*s);
  frmBSRep bs(*s);
  frmAuditTrail trail(*s);
  frmValueReport report(*s);
  for (ReportScreen* screen : std::initializer_list<ReportScreen*>{&pl, &bs, &trail, &report})
    screen->SSResizer1_ResizeComplete();
  constexpr int kItem = 12;  // grid row 13 of the P&L, balance sheet and value report; 12 of the trail
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    s->engine.VBAPL_Labels(kItem) = s->engine.VBABS_Labels(kItem) = s->engine.ValRep_Labels(kItem) = c.label;
    s->engine.Audit_Labels(kItem) = c.label;
    struct Shown {
      ReportScreen& screen;
      int row;
      std::function<void()> headings;
      std::string want;
    };
    for (Shown& x : std::vector<Shown>{
             {pl, kItem + 1, [&] { pl.Display_Row_Headings(); }, c.shown},
             {bs, kItem + 1, [&] { bs.Display_Row_Headings(); }, c.shown},
             {trail, kItem, [&] { trail.Display_Row_Headings(); }, c.shown},
             {report, kItem + 1, [&] { report.Display_Row_Headings(); }, c.value_report_shows}}) {
      ReportGrid& g = x.screen.MSFlexGrid1();
      g.set_text(x.row, 0, "before");
      g.set_bold(x.row, 0, false);
      x.headings();
      EXPECT_EQ(g.text(x.row, 0), x.want) << x.screen.windowTitle().toStdString();
      EXPECT_EQ(g.bold(x.row, 0), c.bold) << x.screen.windowTitle().toStdString();
      EXPECT_FALSE(g.bold(x.row, 2));
    }
  }
}

// Beyond six periods both scroll bars show and every refill brings the
// column of FirstDispPeriod to the front; the value report always has both.
TEST_F(ReportScreens, RefillScrollsToTheFirstDisplayedPeriod) {
  auto s = numbered_company("US", 10);
  s->company.FirstDispPeriod = 7;
  std::vector<std::unique_ptr<ReportScreen>> screens;
  screens.push_back(open<frmPLRep>(*s));
  screens.push_back(open<frmBSRep>(*s));
  screens.push_back(open<frmAuditTrail>(*s));
  screens.push_back(open<frmValueReport>(*s));
  for (auto& screen : screens) {
    SCOPED_TRACE(screen->windowTitle().toStdString());
    const ReportGrid& g = screen->MSFlexGrid1();
    EXPECT_EQ(g.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(g.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(g.left_col(), 7);
    s->company.FirstDispPeriod = 1;
    screen->refresh(*s);
    EXPECT_EQ(g.left_col(), 1);
    s->company.FirstDispPeriod = 7;
    screen->show_switches(*s, 1);
    EXPECT_EQ(g.left_col(), 7);
  }

  auto few = numbered_company("AUS", 3);
  EXPECT_EQ(open<frmPLRep>(*few)->MSFlexGrid1().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(open<frmValueReport>(*few)->MSFlexGrid1().horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

// A new period count: the grid takes NumYrs + 1 columns and fills them.
TEST_F(ReportScreens, RedisplayFollowsTheNumberOfPeriods) {
  auto s = numbered_company("AUS", 3);
  auto screen = open<frmBSRep>(*s);
  s->company.NumYrs = 4;
  writable(s->engine.StatPLArr)(1, 4) = Cell(heading(4));
  writable(s->engine.StatPLArr)(2, 4) = Cell(int16_t{12});
  testing::number_table(s->engine.VBABS_Arr, s->engine.VBABS_Labels, 4);
  screen->redisplay(*s);
  const ReportGrid& g = screen->MSFlexGrid1();
  EXPECT_EQ(g.cols(), 5);
  EXPECT_EQ(g.text(0, 4), heading(4));
  EXPECT_EQ(g.text(11, 4), numbered_text(10, 4));
  EXPECT_EQ(g.columnWidth(4), g.columnWidth(1));
}

// Renaming a line label rewrites the caption column only.
TEST_F(ReportScreens, RenamedLabelRewritesTheCaptionsOnly) {
  auto s = numbered_company("US", 3);
  auto pl = open<frmPLRep>(*s);
  auto trail = open<frmAuditTrail>(*s);
  s->engine.VBAPL_Labels(5) = "  Sales of widgets";
  s->engine.Audit_Labels(12) = "*Sales of widgets";
  s->engine.VBAPL_Arr(5, 2) = Cell(1.0);
  s->engine.AuditArr(12, 2) = Cell(1.0);
  pl->PLRep_Display_Row_Headings(*s);
  trail->AuditTrail_Display_Row_Headings(*s);
  EXPECT_EQ(pl->MSFlexGrid1().text(6, 0), "  Sales of widgets");
  EXPECT_EQ(pl->MSFlexGrid1().text(6, 2), numbered_text(5, 2));
  EXPECT_EQ(trail->MSFlexGrid1().text(12, 0), "Sales of widgets");
  EXPECT_TRUE(trail->MSFlexGrid1().bold(12, 0));
  EXPECT_EQ(trail->MSFlexGrid1().text(12, 2), numbered_text(12, 2));
}

// A table that cannot be read raises; the grid keeps what it showed.
TEST_F(ReportScreens, FillThatRaisesLeavesTheGridAsItWas) {
  auto s = numbered_company("AUS", 3);
  auto pl = open<frmPLRep>(*s);
  auto trail = open<frmAuditTrail>(*s);
  const auto pl_before = texts(pl->MSFlexGrid1());
  const auto trail_before = texts(trail->MSFlexGrid1());
  s->engine.VBAPL_Arr.dimension(20, 44);
  s->engine.AuditArr.dimension(200, 44);
  EXPECT_EQ(error_of([&] { pl->refresh(*s); }), kSubscript);
  EXPECT_EQ(error_of([&] { trail->refresh(*s); }), kSubscript);
  EXPECT_EQ(texts(pl->MSFlexGrid1()), pl_before);
  EXPECT_EQ(texts(trail->MSFlexGrid1()), trail_before);
  EXPECT_TRUE(pl->MSFlexGrid1().redraw());
}

// The adjustment trail's sections: which rows each period shows.
struct Rows {
  int first, last;
};
const std::vector<Rows> kAusEveryPeriod = {{170, 212}, {215, 250}, {253, 294}, {298, 313},
                                          {317, 334}, {338, 348}, {352, 355}, {359, 375}};
const std::vector<Rows> kAusFirstPeriod = {{114, 166}};
const std::vector<Rows> kAusLaterPeriods = {{11, 21}, {24, 36}, {39, 84}, {87, 94}, {97, 111}};
const std::vector<Rows> kUsEveryPeriod = {{317, 355}, {358, 441}, {445, 497}, {500, 541},
                                         {544, 593}, {596, 627}, {630, 632}};
const std::vector<Rows> kUsFirstPeriod = {{222, 233}, {236, 314}};
const std::vector<Rows> kUsLaterPeriods = {{11, 28}, {31, 161}, {165, 177}, {180, 202}, {205, 219}, {222, 233}};

bool in(const std::vector<Rows>& runs, int row) {
  for (const Rows& r : runs)
    if (row >= r.first && row <= r.last) return true;
  return false;
}

// What the trail shows in cell (row, p): the sales build-up (items 1-6 in rows
// 2-7, item 8 in row 9) from period 2, then the sections of the period.
std::string trail_cell(bool aus, int row, int p) {
  if (row <= 9) {
    if (p == 1 || row == 8) return "";
    return numbered_text(row == 9 ? 8 : row - 1, p);
  }
  const bool shown = in(aus ? kAusEveryPeriod : kUsEveryPeriod, row) ||
                     in(p == 1 ? (aus ? kAusFirstPeriod : kUsFirstPeriod) : (aus ? kAusLaterPeriods : kUsLaterPeriods),
                        row);
  return shown ? numbered_text(row, p) : "";
}

TEST_F(ReportScreens, AuditTrailShowsEachSectionInItsPeriods) {
  struct Case {
    const char* country;
    int rows;
    int16_t periods;
  };
  for (const Case c : {Case{"AUS", 377, 3}, Case{"US", 635, 3}, Case{"AUS", 377, 1}, Case{"US", 635, 1}}) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.periods));
    const bool aus = std::string(c.country) == "AUS";
    auto s = numbered_company(c.country, c.periods);
    EngineState& e = s->engine;
    e.Audit_Labels(2) = "*Unearned income";  // the build-up's captions stand as they are
    e.Audit_Labels(8) = "*VBA Sales";
    e.Audit_Labels(86) = "*INTEREST PAID";
    if (c.periods > 1) {
      e.AuditArr(12, 2) = Cell("________");  // separators in a section never show
      e.AuditArr(13, 2) = Cell("========");
    }
    auto screen = open<frmAuditTrail>(*s);
    const ReportGrid& g = screen->MSFlexGrid1();

    EXPECT_EQ(s->company.CurrScreenType, ScreenCode::AuditTrail);
    ASSERT_EQ(g.rows(), c.rows);
    expect_period_headings(g, c.periods);
    EXPECT_EQ(g.text(0, 0), "Year (Last Actual Year)");
    EXPECT_EQ(g.text(1, 0), "No. Months");
    EXPECT_EQ(g.text(3, 0), "*Unearned income");
    EXPECT_FALSE(g.bold(3, 0));
    EXPECT_EQ(g.text(8, 0), "");
    EXPECT_EQ(g.text(9, 0), "VBA Sales");
    EXPECT_TRUE(g.bold(9, 0));
    EXPECT_EQ(g.text(86, 0), "INTEREST PAID");
    EXPECT_TRUE(g.bold(86, 0));
    EXPECT_EQ(g.text(c.rows - 1, 0), "Item " + std::to_string(c.rows - 1));
    for (int p = 1; p <= c.periods; ++p)
      for (int row = 2; row < c.rows; ++row) {
        const bool separator = p == 2 && (row == 12 || row == 13);
        EXPECT_EQ(g.text(row, p), separator ? "" : trail_cell(aus, row, p)) << row << "," << p;
      }
  }
}

// The button and Enter show the carried-forward totals over the trail;
// closing them leaves the trail as it was.
TEST_F(ReportScreens, AccumulatedCarriedForwardOpensFromTheButtonAndEnter) {
  auto s = numbered_company("US", 3);
  auto screen = open<frmAuditTrail>(*s);
  EXPECT_EQ(screen->cmdAccumCF()->text(), "&Accum. C/Forwrd VBA");
  EXPECT_TRUE(screen->cmdAccumCF()->isDefault());
  const auto before = texts(screen->MSFlexGrid1());
  for (const bool by_enter : {false, true}) {
    std::string shown;
    QTimer::singleShot(0, [&shown] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      shown = modal->objectName().toStdString();
      if (auto* close = modal->findChild<QPushButton*>("cmdClose")) close->click();
    });
    if (by_enter) {
      screen->MSFlexGrid1().setFocus();
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(&screen->MSFlexGrid1(), &enter);
    } else {
      screen->cmdAccumCF()->click();
    }
    EXPECT_EQ(shown, "frmAccumCF") << by_enter;
    EXPECT_EQ(texts(screen->MSFlexGrid1()), before);
    EXPECT_EQ(s->company.CurrScreenType, ScreenCode::AuditTrail);
  }
}

TEST_F(ReportScreens, ValueReportShowsDecimalsAndEveryCaption) {
  for (const auto& [country, rows] : {std::pair{"AUS", 119}, std::pair{"US", 117}}) {
    SCOPED_TRACE(country);
    auto s = numbered_company(country, 3);
    Table& v = s->engine.ValueReportArr;
    v(20, 2) = Cell(12.5);
    v(21, 2) = Cell(12.257);
    v(22, 2) = Cell(-3.0);
    v(23, 2) = Cell(1000000.0);
    v(24, 2) = Cell(" ");
    auto screen = open<frmValueReport>(*s);
    const ReportGrid& g = screen->MSFlexGrid1();
    EXPECT_EQ(s->company.CurrScreenType, ScreenCode::ValueReport);
    EXPECT_EQ(s->company.ValueReport_Loaded, kTrue);
    ASSERT_EQ(g.rows(), rows);
    expect_period_headings(g, 3);
    EXPECT_EQ(g.text(0, 0), "YEAR (Last actual year)");
    EXPECT_EQ(g.text(1, 0), "No. of Months");
    EXPECT_EQ(g.text(2, 0), "Item 1");
    EXPECT_EQ(g.text(2, 1), "");  // item 1: its caption only
    EXPECT_EQ(g.text(3, 1), numbered_text(2, 1));
    EXPECT_EQ(g.text(rows - 1, 3), numbered_text(rows - 2, 3));
    const std::pair<int, const char*> shown[] = {{20, "12.5"}, {21, "12.26"}, {22, "-3"}, {23, "1,000,000"}, {24, ""}};
    for (const auto& [item, text] : shown) EXPECT_EQ(g.text(item + 1, 2), text) << item;
    screen->unload(*s);
    EXPECT_EQ(s->company.ValueReport_Loaded, kFalse);
  }
}

// Every fill hands the last period's NOPAT, capital and cost of capital to
// the valuation screen, as shown; the screen's load does so before it shows.
// The capital is the closing capital in both layouts (never the Australian
// average capital, item 38), the figure the valuation shows again as its
// opening data after a tab change.
TEST_F(ReportScreens, ValueReportHandsItsLastPeriodToTheValuation) {
  struct Case {
    const char* country;
    int capital;  // the item handed on as capital
    int wacc;
  };
  for (const Case c : {Case{"AUS", 37, 71}, Case{"US", 37, 69}}) {
    SCOPED_TRACE(c.country);
    auto s = numbered_company(c.country, 24);
    CompanyState& co = s->company;
    frmValueReport screen(*s);  // not shown yet
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(co.ValRep_Nopat, numbered(12, 24));
    EXPECT_EQ(co.ValRep_Capital, numbered(c.capital, 24));
    EXPECT_EQ(co.ValRep_WACC, numbered(c.wacc, 24));

    Table& v = s->engine.ValueReportArr;
    v(12, 24) = Cell(-1234.5);
    v(c.capital, 24) = Cell(12.257);
    v(c.wacc, 24) = Cell(" ");
    co.FirstDispPeriod = 1;  // the page shown does not matter
    // As the cost-of-capital dialog's close redisplays the open screen.
    static_cast<ChildScreen&>(screen).redisplay_after_dialog(*s);
    EXPECT_EQ(co.ValRep_Nopat, -1234.5);
    EXPECT_EQ(co.ValRep_Capital, 12.26);
    EXPECT_EQ(co.ValRep_WACC, 0.0);
    EXPECT_EQ(screen.MSFlexGrid1().text(13, 24), "-1,234.5");
  }
}

}  // namespace
}  // namespace qv
