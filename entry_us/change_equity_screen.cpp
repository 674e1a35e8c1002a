/*
 * Runs the US statement of changes in shareholders' equity as a year-column grid with three switch
 * boxes and three buttons. Typed figures go into the section's edit, which previews the totals on
 * the screen; the document gets them only when the screen commits. A commit stores the figures,
 * then the switches, and then recalculates. The retained earnings and net investment buttons open
 * their schedules, after which the matching row is read again from the document.
 */
#include "change_equity_screen.h"

#include <vector>

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "adjustment_commands.h"
#include "allocation_choice_dialog.h"
#include "busy_cursor.h"
#include "command_boundary.h"
#include "company_document.h"
#include "net_investment_schedule.h"
#include "number_format.h"
#include "recalculation.h"
#include "retained_earnings_screen.h"
#include "screen_scroll_area.h"
#include "section_grid_rows.h"
#include "statement_item.h"
#include "us_balance_sections.h"
#include "us_equity_sections.h"
#include "us_rows.h"

namespace qv {

namespace uc = us::ce;

namespace {

constexpr int kEquityRowPitch = 345;  // twips: cells 315 high with a small gap
constexpr int kEquityTopMargin = 60;
constexpr int kEquityIndent = 225;  // twips: the paid-in capital lines under their heading
// Twips: the row captions, the column of switch boxes and "...", and the
// first year column.
constexpr int kEquityCaptionWidth = 3200;
constexpr int kEquityBoxLeft = 3300;
constexpr int kEquityFirstColumnLeft = 3600;

// The rows from the paid-in capital on stand one slot lower: its heading
// takes the slot above them.
constexpr int equity_row_top(int r) {
  // A row r above kBalBegOfYr stands at 60 + 345 * r, and from there on at 60 + 345 * (r + 1). Row
  // 10 would be at 3510 or at 3855.
  return kEquityTopMargin + kEquityRowPitch * (r + (r >= frmChangeSHEqty::kBalBegOfYr ? 1 : 0));
}

// The item a grid row shows (0 for the headings).
int statement_item_of_row(int row) {
  if (row < kChangeEquityHeadings) return 0;
  return uc::kEquityStatement[static_cast<size_t>(row - kChangeEquityHeadings)].item;
}

}  // namespace

std::vector<GridRow> frmChangeSHEqty::rows() {
  // The section's rows under the headings, at the screen's own tops.
  std::vector<GridRow> rows = Section_Grid_Rows(uc::kEquityStatement, false);
  rows[kYear].caption = "YEAR";
  rows.insert(rows.begin() + kMonth,
              GridRow{.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading});
  // The tops are set after the months row is in, because equity_row_top counts that row too.
  for (size_t r = 0; r < rows.size(); ++r) rows[r].top = equity_row_top(static_cast<int>(r));
  return rows;
}

frmChangeSHEqty::frmChangeSHEqty(AppState& state, ChangeSHEqtyLinks links, QWidget* parent)
    : QWidget(parent), state_(state), links_(std::move(links)) {
  setObjectName("frmChangeSHEqty");
  setWindowTitle("Statement of Changes in Shareholder's Equity");
  grid_ = new YearColumnGrid(state, rows());
  grid_->set_first_column_left(kEquityFirstColumnLeft);
  grid_->set_caption_width(kEquityCaptionWidth);
  grid_->set_hooks({.recompute_column = [this](int col) { calc_column(col); }});

  lblPaidInCapital_ = grid_->add_heading("lblPaidInCapital", "Additional Paid-in-Capital",
                                         equity_row_top(kBalBegOfYr) - kEquityRowPitch, HeadingFont::Bold);
  for (int r : {kBalBegOfYr, kAdjReOrg, kBalEndOfYr}) {
    QLabel* l = grid_->label(r);
    l->move(l->x() + twips_to_pixels(*grid_, kEquityIndent), l->y());
  }
  // In a dialog a push button is auto-default unless told otherwise, and Enter pressed in a cell
  // could then set it off.
  for (int r : {kRetEarn, kNetInvestGain}) grid_->button(r)->setAutoDefault(false);

  // The boxes beside the lines their switches adjust, and "..." beside the
  // treasury shares, in the column left of the first year column.
  struct Box {
    const char* name;
    int row;
  };
  // This order is shared with the value lists in Display_ChangeSHEqty_Status and
  // Save_ChangeSHEqty_Status: index 0 is For_Cur, 1 is ReorgAdj_BYr and 2 is MinPenLiab.
  // Reordering one list alone would tie boxes to the wrong switches.
  const Box boxes[] = {{"chkBox_0", kForCurTrans}, {"chkBox_1", kAdjReOrg}, {"chkBox_2", kMinPenLiab}};
  for (size_t i = 0; i < chkBox_.size(); ++i) {
    auto* box = new QCheckBox(grid_);
    box->setObjectName(boxes[i].name);
    box->move(twips_to_pixels(*grid_, kEquityBoxLeft), twips_to_pixels(*grid_, equity_row_top(boxes[i].row)));
    // A mouse press with any button marks the edit, as does any change the
    // analyst makes from the keyboard.
    box->installEventFilter(this);
    // setChecked does not send clicked, so showing the switches from code leaves DataChanged as it
    // was.
    connect(box, &QCheckBox::clicked, this, [this] { state_.company.DataChanged = 1; });
    chkBox_[i] = box;
  }
  bttnTreasury_ = new QPushButton("...", grid_);
  bttnTreasury_->setObjectName("bttnTreasury");
  bttnTreasury_->setToolTip("Click to specify allocation in Value Balance Sheet");
  bttnTreasury_->setFont(lblPaidInCapital_->font());  // bold, as the heading
  bttnTreasury_->setAutoDefault(false);
  bttnTreasury_->setGeometry(twips_to_pixels(*grid_, kEquityBoxLeft - 15),
                             twips_to_pixels(*grid_, equity_row_top(kTreasuryShare)), twips_to_pixels(*grid_, 285),
                             twips_to_pixels(*grid_, 315));
  // Tab order after the cells: the boxes and buttons from the top down.
  for (QCheckBox* box : {chkBox_[1], chkBox_[0]}) grid_->add_trailing_control(box);
  grid_->add_trailing_control(cmdRetEarn());
  grid_->add_trailing_control(cmdNetInvest());
  grid_->add_trailing_control(bttnTreasury_);
  grid_->add_trailing_control(chkBox_[2]);
  connect(cmdRetEarn(), &QPushButton::clicked, this, [this] { cmdRetEarn_Click(); });
  connect(cmdNetInvest(), &QPushButton::clicked, this, [this] { cmdNetInvest_Click(); });
  connect(bttnTreasury_, &QPushButton::clicked, this, [this] { bttnTreasury_Click(); });

  Fill_With_Scroll_Area(*this, grid_);

  // Form_Load
  state_.company.CurrScreenType = ScreenCode::ChangeSHEqty;
  grid_->Display_TextBoxes();
  Display_Details();
  Display_ChangeSHEqty_Status();
}

// The hook calls into this object, whose members are gone before the base QWidget deletes its
// children. Clearing it first keeps the grid from calling a half-destroyed screen.
frmChangeSHEqty::~frmChangeSHEqty() { grid_->set_hooks({}); }

// The mark is set at the press itself, so a right-button press, or one let go outside the box,
// counts although it toggles nothing. The event is not consumed, so the box still handles it.
bool frmChangeSHEqty::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (QCheckBox* box : chkBox_)
      if (watched == box && box->isEnabled()) state_.company.DataChanged = 1;
  }
  return QWidget::eventFilter(watched, event);
}

// Takes the figures typed into column `i`, but refreshes the worked-out lines of every shown
// column, since one period's figures can carry into another.
void frmChangeSHEqty::calc_column(int i) { section_.show_preview(*grid_, i, Change_Equity_Grid_Row); }

bool frmChangeSHEqty::Calc_ChangeSHEqty_Details(int Index) {
  return grid_->run_guarded([&] { calc_column(Index); }, Index);
}

void frmChangeSHEqty::Display_Details() {
  YearColumnGrid& g = *grid_;
  section_.show(state_, g, statement_item_of_row, this);
  const Table& pl = state_.engine.StatPLArr;
  // The months row has no item in the section, so show leaves it without a figure and it is filled
  // from the P&L table.
  for (int i = 0; i < g.n(); ++i) g.set_text(kMonth, i, QString::fromStdString(cell_text(pl(pl::Months, g.period(i)))));
  g.Reset_Navigation_Bounds();
}

// The column goes unused: the document works out the equity section of period `n` from what it
// holds, not from cells.
void frmChangeSHEqty::Calc_TLSE_Details(int, int16_t n) { company_document(state_).work_out(us::bs::kEquity, n); }

bool frmChangeSHEqty::Save_ChangeSHEqty_Details() {
  // A bad cell ends the save before any figure is committed.
  if (grid_->refuse_if_bad_cell()) return false;
  // The edit and what the document works out of every shown period's
  // lines, together, all or none.
  std::vector<int16_t> periods;
  for (int i = 0; i < grid_->n(); ++i) periods.push_back(grid_->period(i));
  return grid_->run_guarded(
      [&] { section_.commit_all(*grid_, [&] { company_document(state_).work_out_equity_statement(periods); }); });
}

void frmChangeSHEqty::Display_ChangeSHEqty_Status() {
  const AdjustmentSwitches& s = state_.engine.Switches;
  const int16_t values[] = {s.For_Cur, s.ReorgAdj_BYr, s.MinPenLiab};
  for (size_t i = 0; i < chkBox_.size(); ++i) chkBox_[i]->setChecked(values[i] != 0);
  Enable_Switch_Boxes(!is_true(Is_Adjustment_Locked(state_.company)));
}

// Each box writes 0 or 1, so a switch that held another nonzero value becomes 1.
void frmChangeSHEqty::Save_ChangeSHEqty_Status() {
  AdjustmentSwitches& s = state_.engine.Switches;
  int16_t* values[] = {&s.For_Cur, &s.ReorgAdj_BYr, &s.MinPenLiab};
  for (size_t i = 0; i < chkBox_.size(); ++i) *values[i] = chkBox_[i]->isChecked() ? 1 : 0;
}

// The order matters. The figures go first, and a refusal returns with DataChanged still 1 and the
// switches unwritten, so a later call tries again. The switches are written before the
// recalculation so that it runs with the new ones. Without a pending change only FormUnloaded is
// set.
bool frmChangeSHEqty::CommitHandler() {
  CompanyState& c = state_.company;
  if (c.DataChanged == 1) {
    if (!Save_ChangeSHEqty_Details()) return false;
    Save_ChangeSHEqty_Status();
    if (links_.recalculate)
      links_.recalculate();
    else
      Run_At_Command_Boundary([this] { Recalculate_Company(state_); });
    c.DataChanged = 0;
    c.FileChanged = 1;
  }
  c.FormUnloaded = kTrue;
  return true;
}

bool frmChangeSHEqty::Form_QueryUnload() {
  if (grid_->refuse_if_bad_cell()) return false;
  HourglassGuard hourglass;
  CompanyState& c = state_.company;
  // Leaving always commits.
  if (c.NumYrs > 0) c.DataChanged = 1;
  if (!CommitHandler()) return false;
  c.FormUnloaded = kTrue;
  return true;
}

// Sets all three boxes alike: 1 checks them and any other value clears them. The switches
// themselves change only in Save_ChangeSHEqty_Status.
void frmChangeSHEqty::Update_On_Screen_CheckBoxes(int16_t Adjust) {
  for (QCheckBox* box : chkBox_) box->setChecked(Adjust == 1);
}

// The treasury button goes with the boxes, so locked adjustments also close the way to its
// allocation choice.
void frmChangeSHEqty::Enable_Switch_Boxes(bool enabled) {
  for (QCheckBox* box : chkBox_) box->setEnabled(enabled);
  bttnTreasury_->setEnabled(enabled);
}

void frmChangeSHEqty::focus_first_year() {
  // Without a first year cell the focus stays where it is.
  if (QLineEdit* box = grid_->cell(kYear, 0)) box->setFocus(Qt::OtherFocusReason);
}

// Puts the document's stored figures over what the row's cells show, in every shown column. It is
// meant for rows that show a line, as a heading row has only item 0.
void frmChangeSHEqty::refresh_row(int row) {
  const CompanyDocument& document = company_document(state_);
  const auto item = static_cast<int16_t>(statement_item_of_row(row));
  for (int i = 0; i < grid_->n(); ++i)
    grid_->set_amount(row, i, document.amount(Statement::ChangesInEquity, item, grid_->period(i)));
}

void frmChangeSHEqty::cmdRetEarn_Click() {
  if (links_.open_retained_earnings) {
    links_.open_retained_earnings();
  } else {
    frmRetEarn_US schedule(state_, this);
    schedule.exec();
  }
  // Reached once the link has returned or the modal schedule has closed, so the row shows what was
  // stored there.
  refresh_row(kRetEarn);
}

void frmChangeSHEqty::cmdNetInvest_Click() {
  if (links_.open_net_investment)
    links_.open_net_investment();
  else
    Run_At_Command_Boundary([this] { frmNetInv_US(state_, this).exec(); });
  refresh_row(kNetInvestGain);
}

void frmChangeSHEqty::bttnTreasury_Click() {
  // Set before either way of opening, so that the choice finds it in place. No row is read again
  // afterwards, unlike with the two schedules.
  state_.company.AllocType = 3;
  if (links_.open_treasury) {
    links_.open_treasury();
  } else {
    IncTaxStatus choice(state_, this);
    choice.exec();
  }
}

}  // namespace qv
