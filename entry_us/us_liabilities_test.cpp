// The US balance sheet's liabilities headless: the current and other
// liabilities sections over the summary, their provisions schedules, and
// the real pension schedule and allocation choice they open.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QRadioButton>
#include <QShortcut>

#include "allocation_choice_dialog.h"
#include "company_document.h"
#include "notifier.h"
#include "prepaid_pension_schedule.h"
#include "screenshot.h"
#include "statement_section_model.h"
#include "us_balance_sections.h"
#include "us_balance_sheet_fixture.h"
#include "us_current_liabilities_section.h"
#include "us_other_liabilities_section.h"
#include "us_provisions_schedules.h"

namespace qv {
namespace {

using S = frmStatBS_US;
using CL = frmY1CL_US;
// The grid row of a current-liabilities line.
int cl_row(int16_t item) { return Section_Grid_Row(us::bs::kCurrentLiabilities, item); }
// The grid row of an other-liabilities line.
int ol_row(int16_t item) { return Section_Grid_Row(us::bs::kOtherLiabilities, item); }
using OL = frmY1NCL_US;
using OF = frmOthFund_US;
using PR = frmProvision_US;

// The four screens, in the order the tables below name them.
enum Screen { kCL, kOL, kOF, kPR };

class UsLiabilities : public UsBalanceSheetFixture {
 protected:
  // Opens a screen over the summary: a section, or a schedule over its
  // section (shown, not waited for, its own window).
  YearColumnDialog& screen(Screen which) {
    schedule_.reset();
    switch (which) {
      case kCL: return section<CL>();
      case kOL: return section<OL>();
      case kOF: schedule_ = std::make_unique<OF>(*state_, section<CL>()); break;
      case kPR: schedule_ = std::make_unique<PR>(*state_, section<OL>()); break;
    }
    schedule_->show();
    QApplication::processEvents();
    return *schedule_;
  }
  void type_key(QWidget* w, Qt::Key k, const QString& text) {
    w->setFocus();
    QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &ev);
    QApplication::processEvents();
  }

  std::unique_ptr<YearColumnDialog> schedule_;
};

constexpr int kCells[] = {19, 19, 12, 9};

// ---------------------------------------------------------------------------
// Navigation

TEST_F(UsLiabilities, ArrowKeysMoveWithinTheColumnsAndStopAtTheirBounds) {
  for (Screen which : {kCL, kOL, kOF, kPR}) {
    const int k = kCells[which];
    for (int16_t periods : {1, 6}) {
      SCOPED_TRACE(std::to_string(which) + " over " + std::to_string(periods) + " periods");
      open(periods);
      summary();
      YearColumnDialog& d = screen(which);
      YearColumnGrid& g = d.grid();
      ASSERT_EQ(g.k(), k);
      ASSERT_EQ(g.n(), periods);
      EXPECT_EQ(g.LastColumnStart, k * (periods - 1));
      EXPECT_EQ(g.LastCellIndex, k * periods - 1);
      EXPECT_EQ(g.cell_at(g.LastCellIndex)->property("TabIndex").toInt(), k * periods - 1);
      const int last = periods - 1;
      // Left in column 1 and Right in the last column: nothing moves, the key is used up.
      for (auto [col, code] : {std::pair{0, int16_t{37}}, std::pair{last, int16_t{39}}}) {
        g.cell(1, col)->setFocus();
        int16_t key_code = code;
        g.GoToNextCntrl(key_code);
        EXPECT_EQ(key_code, 0);
        EXPECT_EQ(QApplication::focusWidget(), g.cell(1, col));
      }
      // A read-only cell takes the focus and swallows other keys.
      const QString total = g.text(k - 1, last);
      type_key(g.cell(k - 1, last), Qt::Key_7, "7");
      EXPECT_EQ(g.text(k - 1, last), total);
      EXPECT_EQ(QApplication::focusWidget(), g.cell(k - 1, last));
      key(g.cell(k - 1, last), Qt::Key_Down);
      EXPECT_EQ(QApplication::focusWidget(), g.cell(k - 1, last));  // the last cell
      key(g.cell(0, 0), Qt::Key_Up);
      EXPECT_EQ(QApplication::focusWidget(), g.cell(0, 0));  // the first cell
      if (periods == 6) {
        key(g.cell(0, 1), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), g.cell(k - 1, 0));
        key(g.cell(k - 1, 2), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), g.cell(0, 3));
        key(g.cell(1, 2), Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), g.cell(1, 3));
      }
      d.cmdClose_Click();
    }
  }
}

// ---------------------------------------------------------------------------
// Totals: a distinctive amount in every line, so a missing term shows.

struct TotalCase {
  Screen screen;
  std::vector<int> lines;  // BSArr rows, in the column's order, amounts 1, 2, 4, ...
  int left_out;            // a row the total must not count
  int total_row;           // its grid row
  const char* total;
};

TEST_F(UsLiabilities, TotalsCountEveryLineOnce) {
  const std::vector<TotalCase> cases = {
      {kCL, {83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 109, 111, 112}, 110, cl_row(us::bs::TCL),
       "131,071"},
      {kOL, {117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 138, 140, 141, 142, 143}, 139,
       ol_row(us::bs::TOL), "131,071"},
      {kOF, {98, 99, 100, 101, 102, 103, 104, 105, 106, 107}, 108, OF::kTOF, "1,023"},
      {kPR, {130, 131, 132, 133, 134, 135, 136}, 137, PR::kTotProv, "127"},
  };
  for (const TotalCase& t : cases) {
    SCOPED_TRACE(t.screen);
    open(1);
    double amount = 1;
    for (int r : t.lines) {
      bs(r, 1) = Cell(amount);
      amount *= 2;
    }
    bs(t.left_out, 1) = Cell(amount);
    summary();
    YearColumnDialog& d = screen(t.screen);
    YearColumnGrid& g = d.grid();
    for (size_t i = 0; i < t.lines.size(); ++i) EXPECT_EQ(g.amount(static_cast<int>(i) + 1, 0), 1 << i);
    EXPECT_EQ(text(g, t.total_row, 0), "0");  // the stored total as stored
    // A key other than an arrow marks the screen, but on the other
    // liabilities, where only a recomputation does.
    company().DataChanged = 0;
    key(g.cell(1, 0), Qt::Key_5);
    EXPECT_EQ(company().DataChanged, t.screen == kOL ? 0 : 1);
    key(g.cell(1, 0), Qt::Key_Return);        // Enter works every column out
    EXPECT_EQ(text(g, t.total_row, 0), t.total);
    d.cmdClose_Click();
  }
  // The other liabilities with only accounts payable and provisions.
  open(1);
  bs(117, 1) = Cell(1000.0);
  bs(138, 1) = Cell(250.0);
  summary();
  OL& s = section<OL>();
  s.grid().set_text(ol_row(us::bs::AccntPayable_NCL), 0, "");
  key(s.grid().cell(ol_row(us::bs::AccntPayable_NCL), 0), Qt::Key_Down);  // a blank line becomes 0
  EXPECT_EQ(text(s.grid(), ol_row(us::bs::AccntPayable_NCL), 0), "0");
  EXPECT_EQ(text(s.grid(), ol_row(us::bs::TOL), 0), "250");
  EXPECT_EQ(company().DataChanged, 1);
  s.grid().set_text(ol_row(us::bs::AccntPayable_NCL), 0, "1000");
  key(s.grid().cell(ol_row(us::bs::AccntPayable_NCL), 0), Qt::Key_Up);
  EXPECT_EQ(text(s.grid(), ol_row(us::bs::TOL), 0), "1,250");
  EXPECT_EQ(QApplication::focusWidget(), s.grid().cell(0, 0));
}

// A liabilities section: its screen, its lines, a typed line and its total.
struct LiabilitySectionCase {
  Screen screen;
  SectionLines lines;
  int16_t typed;
  int16_t total;
};
const LiabilitySectionCase kLiabilitySections[] = {
    {kCL, us::bs::kCurrentLiabilities, us::bs::Oth_CL, us::bs::TCL},
    {kOL, us::bs::kOtherLiabilities, us::bs::OthCommitment, us::bs::TOL},
};

// A section's total as it shows while the analyst types is the one the
// company's document works out from the same figures.
TEST_F(UsLiabilities, EachSectionShowsTheTotalTheDocumentWorksOut) {
  for (const LiabilitySectionCase& t : kLiabilitySections) {
    SCOPED_TRACE(t.screen);
    open(1);
    double amount = 1000.5;  // each line a half: counted as its column shows it
    for (const SectionLine& line : t.lines) {
      if (line.kind == LineKind::WorkedOut) continue;
      bs(line.item, 1) = Cell(line.item == t.typed ? -amount : amount);
      amount += 1000;
    }
    summary();
    YearColumnGrid& g = screen(t.screen).grid();
    EXPECT_EQ(text(g, Section_Grid_Row(t.lines, t.typed), 0), "-17,001");
    key(g.cell(1, 0), Qt::Key_Return);
    EXPECT_EQ(text(g, Section_Grid_Row(t.lines, t.total), 0), "119,015");
    company_document(*state_).work_out(t.lines, 1);
    EXPECT_EQ(num(t.total, 1), 119015);
  }
}

// While a section is open, a figure the document takes shows at once with
// the total it moves; a typed figure shows its total at once and reaches
// the table on Close.
TEST_F(UsLiabilities, EachSectionShowsTheDocumentsFiguresAndHandsItTheTypedOnesOnClose) {
  for (const LiabilitySectionCase& t : kLiabilitySections) {
    SCOPED_TRACE(t.screen);
    open(1);
    summary();
    YearColumnDialog& d = screen(t.screen);
    YearColumnGrid& g = d.grid();
    StatementSectionModel& model = t.screen == kCL ? static_cast<CL&>(d).model() : static_cast<OL&>(d).model();
    EXPECT_EQ(model.lines().data(), t.lines.data());
    EXPECT_EQ(model.columnCount(), 1);
    const int16_t first = t.lines[0].item;
    company_document(*state_).set_amount(first, 1, 700);
    EXPECT_EQ(text(g, 1, 0), "700");
    EXPECT_EQ(text(g, Section_Grid_Row(t.lines, t.total), 0), "700");
    g.set_text(Section_Grid_Row(t.lines, t.typed), 0, "25");
    key(g.cell(Section_Grid_Row(t.lines, t.typed), 0), Qt::Key_Down);
    EXPECT_EQ(text(g, Section_Grid_Row(t.lines, t.total), 0), "725");
    EXPECT_EQ(num(t.typed, 1), 0);
    ASSERT_TRUE(d.cmdClose_Click());
    EXPECT_EQ(num(t.typed, 1), 25);
    EXPECT_EQ(num(t.total, 1), 725);
    EXPECT_EQ(text(summary_->grid(), t.screen == kCL ? S::kTCL : S::kTNCL, 0), "725");
  }
}

// ---------------------------------------------------------------------------
// What Close writes, in every shown period and no other: a schedule its
// total and the total of the section that counts it; a section its total;
// each worked out from the lines as its column shows them, then the
// summary's totals worked out from the section's total (liabilities,
// liabilities and equity, the difference), and nothing nobody typed.

struct WrittenCase {
  Screen screen;
  std::set<int> rows;
};

TEST_F(UsLiabilities, CloseStoresTheScreensRowsOfTheShownPeriodsOnly) {
  const std::vector<WrittenCase> cases = {
      {kCL, {114, 147, 167, 169}},
      {kOL, {145, 147, 167, 169}},
      {kOF, {109, 114, 147, 167, 169}},
      {kPR, {138, 145, 147, 167, 169}},
  };
  for (const WrittenCase& t : cases) {
    SCOPED_TRACE(t.screen);
    open(10, 3);
    // A fraction in every figure: a stored figure comes back whole, the
    // others stay as held.
    auto initial = [](int r, int p) { return r * 100 + p + 0.6; };
    for (int p = 1; p <= 10; ++p)
      for (int r = 80; r <= 196; ++r) bs(r, p) = Cell(initial(r, p));
    summary();
    YearColumnDialog& d = screen(t.screen);
    EXPECT_EQ(d.grid().text(1, 0).toStdString(), format_number(std::round(initial(d.grid().row(1).us_row, 3)),
                                                                kPicAmount));
    ASSERT_TRUE(d.cmdClose_Click());
    for (int p = 1; p <= 10; ++p) {
      for (int r = 80; r <= 196; ++r) {
        const double v = num(r, p);
        if (p >= 3 && p <= 8 && t.rows.count(r)) {
          EXPECT_EQ(v, std::round(v)) << "row " << r << " period " << p;
          EXPECT_NE(v, initial(r, p)) << "row " << r << " period " << p;
        } else {
          EXPECT_EQ(v, initial(r, p)) << "row " << r << " period " << p;
        }
      }
    }
  }
}

// The summary shows the total the document works out; its other cell of the
// side is no one's to rewrite.
TEST_F(UsLiabilities, SectionCloseWithoutAnEditStoresItsTotalWhichTheSummaryShows) {
  for (Screen which : {kCL, kOL}) {
    SCOPED_TRACE(which);
    open(2);
    for (int p = 1; p <= 2; ++p) {
      bs(83, p) = Cell(1234.6);
      bs(117, p) = Cell(1234.6);
      bs(114, p) = Cell(5000.0);  // both totals wrong, the summary's cells too
      bs(145, p) = Cell(7000.0);
    }
    summary();
    summary_->grid().set_text(S::kTCL, 1, "1");
    summary_->grid().set_text(S::kTNCL, 1, "1");
    YearColumnDialog& d = screen(which);
    EXPECT_EQ(text(d.grid(), 1, 1), "1,235");
    company().DataChanged = 0;
    ASSERT_TRUE(d.cmdClose_Click());
    EXPECT_EQ(company().DataChanged, 1);
    const bool cl = which == kCL;
    EXPECT_EQ(num(cl ? 83 : 117, 2), 1234.6);  // nobody typed it
    EXPECT_EQ(num(cl ? 114 : 145, 2), 1235);
    EXPECT_EQ(text(summary_->grid(), S::kTCL, 1), cl ? "1,235" : "1");
    EXPECT_EQ(text(summary_->grid(), S::kTNCL, 1), cl ? "1" : "1,235");
  }
}

// The other liabilities built and filled as they load, never shown: wider
// cells, the columns 20 twips closer than the gap; the current liabilities
// at the grid's own width and gap (each as designed, then widened and moved
// alike for the widest amount and the longest caption).
TEST_F(UsLiabilities, OtherLiabilitiesBuildTheirColumnsAsTheyLoad) {
  open(6);
  company().New_TextBox_Gap = 285;
  for (int p = 1; p <= 6; ++p) bs(124, p) = Cell(100.0 * p);
  summary();
  OL s(*state_, *summary_);
  CL c(*state_, *summary_);
  YearColumnGrid& g = s.grid();
  ASSERT_FALSE(s.isVisible());
  ASSERT_EQ(g.n(), 6);
  constexpr int kLeft = 3500;
  for (int col = 0; col < 6; ++col) {
    EXPECT_EQ(text(g, 0, col), "Dec - " + std::to_string(2001 + col));
    EXPECT_EQ(g.amount(ol_row(us::bs::Trm_Loans_NCL), col), 100 * (col + 1));
    EXPECT_EQ(g.cell(0, col)->x(),
              twips_to_pixels(g, kLeft + col * (1155 + 285 - 20)) + g.shifted_pixels() + col * g.widened_pixels())
        << col;
    EXPECT_EQ(c.grid().cell(0, col)->x(), twips_to_pixels(g, kLeft + col * (1095 + 285)) +
                                                      c.grid().shifted_pixels() + col * c.grid().widened_pixels())
        << col;
  }
  EXPECT_EQ(g.cell(0, 0)->width(), twips_to_pixels(g, 1155) + g.widened_pixels());
  EXPECT_EQ(g.cell(ol_row(us::bs::TOL), 0)->width(), twips_to_pixels(g, 1140) + g.widened_pixels());
  EXPECT_EQ(c.grid().cell(cl_row(us::bs::TCL), 0)->width(), twips_to_pixels(g, 1095) + c.grid().widened_pixels());
  g.set_text(ol_row(us::bs::OthCommitment), 5, "12,345");
  ASSERT_TRUE(s.cmdClose_Click());
  EXPECT_EQ(num(143, 6), 12345);
  EXPECT_EQ(num(124, 6), 600);
  EXPECT_EQ(num(145, 6), 12945);
}

// The summary's buttons open the real sections, and the summary works its
// totals out once they have closed.
TEST_F(UsLiabilities, SummaryButtonsOpenTheLiabilitiesSections) {
  open(1);
  bs(31, 1) = Cell(900.0);
  bs(83, 1) = Cell(100.0);
  bs(117, 1) = Cell(200.0);
  S& s = summary();
  std::vector<std::string> seen;
  for (int i : {2, 3}) {
    on_modal<UsBalanceSheetSection>([&seen](UsBalanceSheetSection& d) {
      seen.push_back(d.objectName().toStdString() + " " + d.windowTitle().toStdString());
      d.cmdClose_Click();
    });
    ASSERT_TRUE(s.CmdBttn(i)->isEnabled());
    s.CmdBttn(i)->click();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"frmY1CL_US Current Liabilities", "frmY1NCL_US Other Liabilities"}));
  EXPECT_EQ(text(s.grid(), S::kTCL, 0), "100");
  EXPECT_EQ(text(s.grid(), S::kTNCL, 0), "200");
  EXPECT_EQ(num(147, 1), 300);
  EXPECT_EQ(text(s.grid(), S::kTL, 0), "300");
  EXPECT_EQ(num(169, 1), 600);
}

// ---------------------------------------------------------------------------
// The provisions schedules hand their figures to the document; their
// section shows the totals it works out.

TEST_F(UsLiabilities, ProvisionsReplaceTheirOldTotalInsideTheSectionTotal) {
  open(2);
  bs(us::bs::Accrual, 1) = Cell(700.0);
  bs(114, 1) = Cell(1000.0);
  bs(109, 1) = Cell(300.0);  // the schedule's stored total: its lines say 450
  bs(98, 1) = Cell(400.0);
  bs(107, 1) = Cell(50.0);
  bs(108, 1) = Cell(9.0);
  bs(us::bs::OthLiab, 2) = Cell(1900.0);
  bs(145, 2) = Cell(2000.0);
  bs(138, 2) = Cell(100.0);
  bs(130, 2) = Cell(60.0);
  bs(136, 2) = Cell(70.0);
  bs(137, 2) = Cell(9.0);
  summary();
  {
    CL& s = section<CL>();
    on_modal<OF>([this](OF& d) {
      EXPECT_EQ(d.windowTitle(), "CURRENT LIABILITIES - Provision");
      EXPECT_TRUE(d.parentWidget()->isEnabled());  // the section stays enabled beneath
      EXPECT_EQ(text(d.grid(), OF::kTOF, 0), "300");
      company().DataChanged = 0;
      key(d.grid().cell(OF::kDeffTax, 1), Qt::Key_5);
      EXPECT_EQ(company().DataChanged, 1);  // a key in a line marks the screen
      company().DataChanged = 0;
      d.Command1()->click();  // the default button works the columns out
      EXPECT_EQ(text(d.grid(), OF::kTOF, 0), "450");
      ASSERT_TRUE(d.cmdClose_Click());
      EXPECT_EQ(company().DataChanged, 0);
      EXPECT_EQ(company().FileChanged, 0);
    });
    ASSERT_TRUE(s.Command2()->isEnabled());
    s.Command2()->click();
    EXPECT_EQ(num(109, 1), 450);
    EXPECT_EQ(num(114, 1), 1150);
    EXPECT_EQ(num(108, 1), 9);
    EXPECT_EQ(text(s.grid(), cl_row(us::bs::TotProv_CL), 0), "450");
    EXPECT_EQ(text(s.grid(), cl_row(us::bs::TCL), 0), "1,150");
    EXPECT_EQ(text(s.grid(), cl_row(us::bs::TCL), 1), "0");
    bs(109, 1) = Cell(450.4);  // the section never stores the provisions total
    s.cmdClose_Click();
    EXPECT_EQ(num(109, 1), 450.4);
    EXPECT_EQ(num(114, 1), 1150);  // worked out again at Close, the provisions inside
    EXPECT_EQ(text(summary_->grid(), S::kTCL, 0), "1,150");
  }
  {
    OL& s = section<OL>();
    on_modal<PR>([this](PR& d) {
      EXPECT_EQ(d.windowTitle(), "PROVISIONS - Other Liabilities");
      EXPECT_EQ(text(d.grid(), PR::kTotProv, 1), "100");
      d.cmdClose_Click();
    });
    ASSERT_TRUE(s.cmdProvision()->isEnabled());
    s.cmdProvision()->click();
    EXPECT_EQ(num(138, 2), 130);
    EXPECT_EQ(num(137, 2), 9);
    EXPECT_EQ(text(s.grid(), ol_row(us::bs::TotProv_NCL), 1), "130");
    EXPECT_EQ(text(s.grid(), ol_row(us::bs::TOL), 1), "2,030");
    EXPECT_EQ(text(s.grid(), ol_row(us::bs::TOL), 0), "0");
    s.cmdClose_Click();
    EXPECT_EQ(num(138, 2), 130);
    EXPECT_EQ(num(145, 2), 2030);
    EXPECT_EQ(text(summary_->grid(), S::kTNCL, 1), "2,030");
  }
}

// ---------------------------------------------------------------------------
// The pension schedule from the liabilities

TEST_F(UsLiabilities, PensionScheduleMovesTheEmployeeCompensationBetweenTheSections) {
  open(1);
  bs(183, 1) = Cell(100.0);  // the obligation: employee compensation 100
  bs(195, 1) = Cell(100.0);
  bs(84, 1) = Cell(100.0);
  bs(83, 1) = Cell(1000.0);
  bs(114, 1) = Cell(1100.0);
  bs(117, 1) = Cell(500.0);
  bs(145, 1) = Cell(500.0);
  switches().EmpCompAlloc_Stat = 0;
  switches().PrepaidPension = 0;
  summary();
  {
    CL& s = section<CL>();
    s.chkBox(0)->setChecked(true);
    bool seen_box = false;
    on_modal<frmPrepaidPen_US>([&seen_box](frmPrepaidPen_US& d) {
      EXPECT_EQ(d.CurScrn(), 2);
      seen_box = d.chkNetPrepay()->isChecked();
      d.chkNetPrepay()->click();           // handed back cleared
      d.OptEmpCompBenStat(1)->click();     // "Other Liabilities"
      d.cmdClose_Click();
    });
    s.cmdEmpCompBen()->click();
    EXPECT_TRUE(seen_box);
    EXPECT_FALSE(s.chkBox(0)->isChecked());
    EXPECT_EQ(switches().EmpCompAlloc_Stat, 1);
    EXPECT_EQ(text(s.grid(), cl_row(us::bs::EmplCompBen_CL), 0), "0");
    EXPECT_EQ(text(s.grid(), cl_row(us::bs::TCL), 0), "1,000");
    s.cmdClose_Click();
    EXPECT_EQ(num(84, 1), 0);
    EXPECT_EQ(num(114, 1), 1000);
    EXPECT_EQ(num(118, 1), 100);
    EXPECT_EQ(num(145, 1), 600);
    EXPECT_EQ(text(summary_->grid(), S::kTNCL, 0), "600");
    EXPECT_EQ(switches().PrepaidPension, 0);
  }
  {
    OL& s = section<OL>();
    EXPECT_EQ(text(s.grid(), ol_row(us::bs::EmplCompBen_NCL), 0), "100");
    // Back to the current liabilities, but the schedule moves nothing: the
    // amount stays where it is stored and is counted once.
    on_modal<frmPrepaidPen_US>([this](frmPrepaidPen_US& d) {
      EXPECT_EQ(d.CurScrn(), 3);
      d.OptEmpCompBenStat(0)->click();
      company().DataChanged = 0;
      d.cmdClose_Click();
    });
    s.cmdEmpCompBen()->click();
    EXPECT_EQ(switches().EmpCompAlloc_Stat, 0);
    EXPECT_EQ(text(s.grid(), ol_row(us::bs::EmplCompBen_NCL), 0), "100");
    EXPECT_EQ(text(s.grid(), ol_row(us::bs::TOL), 0), "600");
    s.cmdClose_Click();
  }
  section<CL>().cmdClose_Click();
  EXPECT_EQ(num(84, 1), 0);
  EXPECT_EQ(num(114, 1), 1000);
  EXPECT_EQ(num(118, 1), 100);
  EXPECT_EQ(num(145, 1), 600);
}

// ---------------------------------------------------------------------------
// Switch boxes and the lock

TEST_F(UsLiabilities, BoxesShowTheirSwitchesAndStoreThemAtClose) {
  open(1);
  summary();
  AdjustmentSwitches& w = switches();
  int16_t AdjustmentSwitches::* const cl[] = {&AdjustmentSwitches::PrepaidPension,
                                               &AdjustmentSwitches::TermBenAccrued_CL,
                                               &AdjustmentSwitches::DefCompLiab_CL, &AdjustmentSwitches::AdvInc_CL};
  int16_t AdjustmentSwitches::* const ol[] = {&AdjustmentSwitches::PrepaidPension,
                                               &AdjustmentSwitches::TermBenAccrued_NCL,
                                               &AdjustmentSwitches::DefCompLiab_CL, &AdjustmentSwitches::AdvInc_NCL};
  for (auto sw : cl) w.*sw = -1;
  w.TermBenAccrued_NCL = w.AdvInc_NCL = 0;
  {
    CL& s = section<CL>();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(s.chkBox(i)->isChecked()) << i;
    company().DataChanged = 0;
    s.chkBox(3)->click();
    EXPECT_EQ(company().DataChanged, 1);
    s.cmdClose_Click();
    EXPECT_EQ(w.*cl[0], 1);
    EXPECT_EQ(w.*cl[3], 0);
  }
  {
    // The deferred compensation box is the same switch on both sections.
    OL& s = section<OL>();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.chkBox(i)->isChecked(), w.*ol[i] != 0) << i;
    s.chkBox(2)->click();
    s.chkBox(1)->click();
    s.cmdClose_Click();
    EXPECT_EQ(w.DefCompLiab_CL, 0);
    EXPECT_EQ(w.TermBenAccrued_NCL, 1);
  }
  EXPECT_FALSE(section<CL>().chkBox(2)->isChecked());
}

TEST_F(UsLiabilities, LockedAdjustmentsDisableEveryBoxAndTheAllocationButtons) {
  using A = AdjustmentSwitches;
  int16_t A::* const all[] = {&A::PrepaidPension, &A::TermBenAccrued_CL, &A::DefCompLiab_CL, &A::AdvInc_CL,
                              &A::TermBenAccrued_NCL, &A::AdvInc_NCL, &A::PostEmpBen_CL, &A::Prov_Empl_CL,
                              &A::Prov_Oth_CL, &A::WarrantyProv, &A::ProvCOSRet, &A::AccruedCOPRet,
                              &A::PostEmpBen_NCL, &A::Prov_Empl_NCL, &A::Prov_Oth_NCL};
  for (bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "unlocked");
    open(1);
    summary();
    company().AdjLocked = locked ? 1 : 0;
    AdjustmentSwitches& w = switches();
    for (size_t i = 0; i < std::size(all); ++i) w.*all[i] = i % 2 ? -1 : 0;
    for (Screen which : {kCL, kOL, kOF, kPR}) {
      YearColumnDialog& d = screen(which);
      const auto boxes = d.findChildren<QCheckBox*>();
      EXPECT_EQ(boxes.size(), std::vector<qsizetype>({4, 4, 6, 3})[which]);
      for (QCheckBox* b : boxes) EXPECT_EQ(b->isEnabled(), !locked) << b->objectName().toStdString();
      if (which == kOF || which == kPR) {
        EXPECT_EQ(static_cast<ProvisionsSchedule&>(d).allocation_button()->isEnabled(), !locked);
      }
      d.cmdClose_Click();
    }
    for (size_t i = 0; i < std::size(all); ++i) EXPECT_EQ(w.*all[i], i % 2 ? 1 : 0) << i;
  }
}

TEST_F(UsLiabilities, TheAllocationChoiceLeavesTheScheduleAsItWas) {
  open(1);
  bs(100, 1) = Cell(40.0);
  bs(109, 1) = Cell(40.0);
  bs(135, 1) = Cell(30.0);
  bs(138, 1) = Cell(30.0);
  summary();
  for (Screen which : {kOF, kPR}) {
    SCOPED_TRACE(which);
    switches().ProvIncTax_OthFund = 0;
    company().AllocType = 3;
    YearColumnDialog& d = screen(which);
    auto& schedule = static_cast<ProvisionsSchedule&>(d);
    std::vector<QString> before;
    for (int r = 0; r < d.grid().k(); ++r) before.push_back(d.grid().text(r, 0));
    EXPECT_EQ(schedule.allocation_button()->text(), "...");
    QString title;
    on_modal<IncTaxStatus>([&title](IncTaxStatus& a) {
      title = a.windowTitle();
      a.chkOthFund()->click();
      a.cmdClose_Click();
    });
    schedule.allocation_button()->click();
    EXPECT_EQ(title, "Tax Allocation");
    EXPECT_EQ(company().AllocType, 0);
    EXPECT_EQ(switches().ProvIncTax_OthFund, 1);
    for (int r = 0; r < d.grid().k(); ++r) EXPECT_EQ(d.grid().text(r, 0), before[static_cast<size_t>(r)]) << r;
    d.cmdClose_Click();
  }
}

// A line that is not a number keeps a section or schedule open and stores nothing.
TEST_F(UsLiabilities, RefusedTextKeepsTheScreenOpen) {
  for (Screen which : {kCL, kOL, kOF, kPR}) {
    SCOPED_TRACE(which);
    open(1);
    summary();
    YearColumnDialog& d = screen(which);
    d.grid().set_text(1, 0, "12a");
    const int beeps = prompter_.beeps;
    EXPECT_FALSE(d.cmdClose_Click());
    EXPECT_GT(prompter_.beeps, beeps);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.grid().cell(1, 0));
    EXPECT_EQ(num(d.grid().row(d.grid().k() - 1).us_row, 1), 0);
    d.grid().set_text(1, 0, "12");
    EXPECT_TRUE(d.cmdClose_Click());
    EXPECT_EQ(num(d.grid().row(1).us_row, 1), 12);
  }
}

// ---------------------------------------------------------------------------
// Help and pictures

TEST_F(UsLiabilities, F1OpensTheSectionsHelpTopic) {
  open(1);
  summary();
  company().HelpFileName = "Quarvex_us.chm";
  std::vector<int> topics;
  const HelpHandler previous = set_help_handler([&](const std::string&, int topic) { topics.push_back(topic); });
  for (Screen which : {kCL, kOF, kOL, kPR}) {
    YearColumnDialog& d = screen(which);
    auto* f1 = d.findChild<QShortcut*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->key(), QKeySequence(Qt::Key_F1));
    emit f1->activated();
    d.cmdClose_Click();
  }
  set_help_handler(previous);
  EXPECT_EQ(topics, (std::vector<int>{48, 48, 49, 49}));
}

TEST_F(UsLiabilities, Screenshots) {
  open(6);
  for (int p = 1; p <= 6; ++p) {
    for (int r : {83, 88, 91, 117, 123, 124}) bs(r, p) = Cell(125000.0 * p + r);
    bs(84, p) = Cell(15000.0);
    for (int r = 98; r <= 107; ++r) bs(r, p) = Cell(1000.0 * (r - 97));
    bs(109, p) = Cell(55000.0);
    for (int r = 130; r <= 136; ++r) bs(r, p) = Cell(2000.0 * (r - 129));
    bs(138, p) = Cell(56000.0);
  }
  switches().DefCompLiab_CL = 1;
  switches().WarrantyProv = 1;
  summary();
  auto shoot = [this](YearColumnDialog& d, const std::string& name) {
    d.grid().press_default();
    QApplication::processEvents();
    expect_nothing_clipped(d.grid());
    Save_Screenshot(d, name);
  };
  {
    YearColumnDialog& d = screen(kCL);
    ASSERT_EQ(d.grid().n(), 6);
    auto& s = static_cast<CL&>(d);
    // The caption buttons on their rows, the boxes beside their lines.
    EXPECT_EQ(s.cmdEmpCompBen()->y(), d.grid().cell(cl_row(us::bs::EmplCompBen_CL), 0)->y());
    EXPECT_EQ(s.Command2()->y(), d.grid().cell(cl_row(us::bs::TotProv_CL), 0)->y());
    const int rows[] = {cl_row(us::bs::EmplCompBen_CL), cl_row(us::bs::TermBenAccrued_CL),
                        cl_row(us::bs::DefCompLiab_CL), cl_row(us::bs::DefdCredit_CL)};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(s.chkBox(i)->y(), d.grid().cell(rows[i], 0)->y()) << i;
      EXPECT_LT(s.chkBox(i)->geometry().right(), d.grid().cell(rows[i], 0)->x()) << i;
    }
    EXPECT_TRUE(s.close_button()->isVisible());
    shoot(d, "frmY1CL_US");
    d.cmdClose_Click();
  }
  {
    YearColumnDialog& d = screen(kOF);
    auto& s = static_cast<OF&>(d);
    const QRect dots = s.cmdProvIncTax()->geometry();
    EXPECT_LT(d.grid().label(OF::kProvIncTax)->geometry().right(), dots.left());
    EXPECT_LT(dots.right(), d.grid().cell(OF::kProvIncTax, 0)->x());
    EXPECT_EQ(dots.top(), d.grid().cell(OF::kProvIncTax, 0)->y());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.chkBox(i)->y(), d.grid().cell(OF::kPostEmpBen + i, 0)->y()) << i;
    EXPECT_EQ(s.Command1()->text(), "Command1");
    shoot(d, "frmOthFund_US");
    d.cmdClose_Click();
  }
  shoot(screen(kOL), "frmY1NCL_US");
  shoot(screen(kPR), "frmProvision_US");
}

}  // namespace
}  // namespace qv
