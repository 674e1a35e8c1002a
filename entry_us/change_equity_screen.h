#pragma once
// frmChangeSHEqty, "Statement of Changes in Shareholder's Equity": the main
// window's screen of code 3 in the US layout. One year column of 15 cells
// per shown period: the period heading and months, then common shares,
// preferred stock, convertible securities, the additional paid-in capital
// (balance at the beginning of the year less the adjustment for
// re-organisation gives the balance at the end of the year), other, foreign
// currency translation, retained earnings and net investment gains (shown,
// kept by the schedules behind their row buttons) and the three deductions.
// Three switch boxes carry For_Cur (beside the foreign currency line),
// ReorgAdj_BYr (beside the re-organisation line) and MinPenLiab; "..."
// beside the treasury shares chooses where treasury stock appears in the
// value-based balance sheet.
//
// The rows show the lines of the statement's section us::ce::kEquityStatement
// (us_equity_sections.h) in their order, through a StatementSectionModel
// over the company's document. A figure typed is held in an open edit of
// the document as its cell is left; while the analyst types, the balance at
// the end of the year of every shown column shows what committing the edit
// would leave (DocumentEdit::preview). The retained earnings and the net
// investment gains show the document's figures: their schedules write them.
// The commit (with DataChanged 1) commits the edit, and the document works
// out every shown period's statement with it
// (CompanyDocument::work_out_equity_statement: the paid-in capital, the
// copies in the balance sheet and its equity totals), all or none; then the boxes into their switches, the
// recalculation chain and the company marked changed; leaving the screen
// always commits. The store before paging writes the same lines and totals,
// without the chain. A commit, an unload or a store finds a cell holding
// refused text first: it beeps, focuses the cell and stores nothing (the
// main window's hooks then raise EntryRefused); a total beyond the 32-bit
// range frames its cell, names the total and keeps what was typed.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <QWidget>

#include "app_state.h"
#include "section_binding.h"
#include "us_equity_sections.h"
#include "year_column_grid.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace qv {

// The grid rows: the two headings (the period and its months), then a row
// per line of the statement's section us::ce::kEquityStatement in its
// order; the grid row of a line's item (-1: none).
inline constexpr int kChangeEquityHeadings = 2;
constexpr int Change_Equity_Grid_Row(int16_t item) {
  const int line = line_of(us::ce::kEquityStatement, item);
  return line < 0 ? -1 : kChangeEquityHeadings + line;
}

// What the screen asks of the windows around it; each has a default.
struct ChangeSHEqtyLinks {
  // cmdRetEarn: shows the retained-earnings roll-forward modally. Default:
  // frmRetEarn_US (retained_earnings_screen.h).
  std::function<void()> open_retained_earnings{};
  // cmdNetInvest: shows the net investment gains schedule frmNetInv_US
  // modally. Default: frmNetInv_US (net_investment_schedule.h).
  std::function<void()> open_net_investment{};
  // bttnTreasury: shows the allocation choice (AllocType already 3)
  // modally. Default: IncTaxStatus.
  std::function<void()> open_treasury{};
  // The recalculation chain of a commit. Default: the whole chain, its
  // failure reported at the command boundary.
  std::function<void()> recalculate{};
};

class frmChangeSHEqty : public QWidget {
  Q_OBJECT

 public:
  // Loads the screen (Form_Load): screen code 3, the columns built, the page
  // and the switch boxes displayed.
  explicit frmChangeSHEqty(AppState& state, ChangeSHEqtyLinks links = {}, QWidget* parent = nullptr);
  ~frmChangeSHEqty() override;

  // Row indexes of the grid, which are also the cells' places in a column:
  // the headings, then the rows of the section's lines.
  enum Row : int {
    kYear,
    kMonth,
    kComShares = Change_Equity_Grid_Row(us::ce::CommonShares),
    kPrefStock = Change_Equity_Grid_Row(us::ce::PrefStock),
    kConvSec = Change_Equity_Grid_Row(us::ce::ConvSec),
    kBalBegOfYr = Change_Equity_Grid_Row(us::ce::BalBegYr),
    kAdjReOrg = Change_Equity_Grid_Row(us::ce::ReOrgAdj),
    kBalEndOfYr = Change_Equity_Grid_Row(us::ce::AddPaidInCap),
    kOther = Change_Equity_Grid_Row(us::ce::Oth_Res),
    kForCurTrans = Change_Equity_Grid_Row(us::ce::For_Cur),
    kRetEarn = Change_Equity_Grid_Row(us::ce::RetEarnEYrAfterAdj),
    kNetInvestGain = Change_Equity_Grid_Row(us::ce::TotNetInvestGain),
    kESOPOblig = Change_Equity_Grid_Row(us::ce::ESOPOblig),
    kTreasuryShare = Change_Equity_Grid_Row(us::ce::TreasuryShares),
    kMinPenLiab = Change_Equity_Grid_Row(us::ce::MinPensionLiab),
  };
  static_assert(kMonth + 1 == kChangeEquityHeadings);

  YearColumnGrid& grid() { return *grid_; }
  // chkBox(0) For_Cur, (1) ReorgAdj_BYr, (2) MinPenLiab.
  QCheckBox* chkBox(int index) const { return chkBox_.at(static_cast<size_t>(index)); }
  QPushButton* cmdRetEarn() const { return grid_->button(kRetEarn); }
  QPushButton* cmdNetInvest() const { return grid_->button(kNetInvestGain); }
  QPushButton* bttnTreasury() const { return bttnTreasury_; }
  QLabel* lblPaidInCapital() const { return lblPaidInCapital_; }

  // Shows what committing the edit would leave, the figures typed into
  // column Index (from 0) handed to it: the balance at the end of the year
  // (beginning less the adjustment for re-organisation). False (after a
  // beep, the cells as they were) when a total leaves 32 bits.
  bool Calc_ChangeSHEqty_Details(int Index);
  // Fills every shown column from the tables and sets the navigation bounds.
  void Display_Details();
  // The store before paging and of the commit: the edit committed, the
  // document working out every shown period's statement with it (the
  // balance at the end of the year, the copies in the balance sheet and
  // the equity totals), all columns or none. False
  // when a cell was refused or a figure could not be worked out.
  bool Save_ChangeSHEqty_Details();
  // The boxes shown from their switches (ticked when not 0), enabled unless
  // the adjustments are locked; "..." follows the lock too.
  void Display_ChangeSHEqty_Status();
  // The boxes into their switches: 1 ticked, 0 clear.
  void Save_ChangeSHEqty_Status();
  // The equity totals of period n (shown in column i, from 1) worked out by
  // the document from the balance sheet's lines.
  void Calc_TLSE_Details(int i, int16_t n);
  // The commit: with DataChanged 1 stored, the boxes saved, the chain run,
  // DataChanged 0 and FileChanged 1; in every case FormUnloaded set. False
  // (nothing stored) when a cell was refused or a figure could not be
  // worked out.
  bool CommitHandler();
  // The unload: the edit marked, then the commit. False when a cell was
  // refused (the screen stays).
  bool Form_QueryUnload();

  // After a group command: 1 ticks the three boxes, any other value clears
  // them; nothing is marked.
  void Update_On_Screen_CheckBoxes(int16_t Adjust);
  // The lock and unlock dialogs: the boxes and "..." disabled or enabled.
  void Enable_Switch_Boxes(bool enabled);
  // The focus into Year(0).
  void focus_first_year();

  // The buttons; none marks an edit.
  void cmdRetEarn_Click();
  void cmdNetInvest_Click();
  void bttnTreasury_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<GridRow> rows();
  // The edit's preview from column i; raises 6 (nothing shown) beyond 32
  // bits.
  void calc_column(int i);
  // Every shown column's cell of a schedule's row := the document's line of
  // its period.
  void refresh_row(int row);

  AppState& state_;
  ChangeSHEqtyLinks links_;
  ShownSection section_{Statement::ChangesInEquity, us::ce::kEquityStatement, us::ce::kItems};
  YearColumnGrid* grid_;
  std::array<QCheckBox*, 3> chkBox_{};
  QPushButton* bttnTreasury_;
  QLabel* lblPaidInCapital_;
};

}  // namespace qv
