/*
 * Shows lease payments and a discount rate per year, and works out totals, discount factors,
 * present values and an interest charge from them. Display_Details fills the grid from the
 * engine's tables. Leaving the rate cell by an arrow key goes through own_key to
 * Calc_OpLease_Details, which runs compute_column under the grid's guard, and store_column repeats
 * that calculation before it copies a column back to AdjArr. The present values are the exception:
 * compute_column writes them to the table itself. One row table per country layout maps grid rows
 * to AdjArr rows.
 */
#include "operating_leases_screen.h"

#include <cmath>
#include <string>
#include <utility>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "adjustment_rows.h"
#include "entry_checks.h"
#include "form_helpers.h"
#include "lease_present_value_view.h"
#include "number_format.h"
#include "prompter.h"
#include "qv_error.h"
#include "refusal.h"
#include "statement_item.h"

namespace qv {

namespace aa = aus::adj;
namespace ua = us::adj;

namespace {

using R = OperatingLeasesScreen;

// AdjArr rows per grid row, Australian / US (0: not stored from that row).
constexpr int kAusRows[] = {
    0,        0,           aa::OPL_1,   aa::OPL_1to2, aa::OPL_2to5, aa::OPL_5,    aa::Tot_OPL, aa::Disc_Rate,
    aa::DF_1, aa::DF_1to2, aa::DF_2to5, aa::DF_5,     aa::Tot_PV_L, aa::Int_Rate, aa::Lease,   aa::Int_Chrge};
// Both tables must keep the order of lease_rows, because the grid row is the index: position 7 is
// Disc_Rate here and Discount there. A row inserted in one place only would shift every value
// below it.
constexpr int kUsRows[] = {
    0,        0,           ua::OPL_1,   ua::OPL_1to2, ua::OPL_2to5, ua::OPL_5,    ua::Tot_OPL, ua::Disc_Rate,
    ua::DF_1, ua::DF_1to2, ua::DF_2to5, ua::DF_5,     ua::Tot_PV_L, ua::Int_Rate, ua::Lease,   ua::Int_Chrge};
// The present values of the four bands.
constexpr int kAusPV = aa::PV_1, kUsPV = ua::PV_1;

constexpr std::string_view kPicDiscount = "###0.00";
constexpr std::string_view kPicShownRate = "#0.00";
constexpr std::string_view kPicFactor4 = "###0.0000";
constexpr std::string_view kPicCharge = "#,##0.0";
// The stored form has no thousands separator: a charge shown as "1,234.5" is kept as "1234.5".
constexpr std::string_view kPicStoredCharge = "##0.0";

// The order of this list gives the grid rows their numbers. Rows without a kind are the ones the
// analyst fills in. Discount alone has its own key and leave handling, because its entry is a rate
// and not an amount.
std::vector<GridRow> lease_rows() {
  const auto computed = CellKind::Computed;
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .back_colour = kColourDarkBlue},
      {.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading},
      {.name = "Pay1", .caption = "Amnt Payable : <= 1 Yr"},
      {.name = "Pay1to2", .caption = "  > 1 Yr and <= 2 Yrs"},
      {.name = "Pay2to5", .caption = "  > 2 Yrs and <= 5 Yrs"},
      {.name = "Pay5", .caption = "  > 5 Yrs"},
      {.name = "Tot", .caption = "TOTAL", .kind = computed, .bold = true},
      {.name = "Discount", .caption = "Discount Factor (%)", .key_form = KeyForm::Own, .bold = true,
       .own_leave = true},
      {.name = "Cal1", .caption = "Calculated : <= 1 Yr", .kind = computed},
      {.name = "Cal1to2", .caption = "  > 1 Yr and <= 2 Yrs", .kind = computed},
      {.name = "Cal2to5", .caption = "  > 2 Yrs and <= 5 Yrs", .kind = computed},
      {.name = "Cal5", .caption = "  > 5 Yrs", .kind = computed},
      {.name = "TPV", .caption = "Tot.&PV Oper.Leases", .caption_kind = CaptionKind::Button, .kind = computed,
       .bold = true},
      {.name = "IntRate", .caption = "Interest Rate used", .kind = computed},
      {.name = "Lease", .caption = "Lease outstanding", .kind = computed},
      {.name = "IntChrge", .caption = "Int. Chrge Calculated", .kind = computed},
  };
}

// The rows that are locked for a consolidated view and unlocked otherwise; the remaining rows are
// headings or results.
constexpr int kEntryRows[] = {R::kPay1, R::kPay1to2, R::kPay2to5, R::kPay5, R::kDiscount};

QString plain(int32_t v) { return QString::number(v); }

}  // namespace

namespace {
constexpr const char* kRateRule = "The discount rate is a number above -100.";
}  // namespace

// A blank is accepted and own_key turns it into 0. The lower bound is exclusive: -99.9 passes,
// -100 does not. The upper bound keeps the value well inside the range of the float it is
// converted to later.
bool is_acceptable_rate(std::string_view text) {
  if (is_blank_entry(text)) return true;
  const std::optional<double> v = parse_numeric_text(text);
  return v && std::isfinite(*v) && *v > -100.0 && *v < 1.0e30;
}

OperatingLeasesScreen::OperatingLeasesScreen(AppState& state, std::function<void(AppState&)> recalculate,
                                             QWidget* parent)
    : AdjustmentGridScreen(state, std::move(recalculate), parent) {
  setObjectName("frmOpLeases");
  setWindowTitle("Operating Leases");
  grid_ = new YearColumnGrid(state_, lease_rows());
  grid_->set_caption_width(1950);
  grid_->set_hooks({.recompute_column = [this](int col) { compute_column(col); },
                    .own_key = [this](int r, int c, QKeyEvent& e) { return own_key(r, c, e); },
                    .own_leave = [this](int r, int c) { return own_leave(r, c); }});
  cmdY1PV_ = grid_->button(kTPV);
  cmdY1PV_->setObjectName("cmdY1PV");
  // Keeps Enter in a dialog from pressing this button while the analyst is typing in the grid.
  cmdY1PV_->setAutoDefault(false);
  connect(cmdY1PV_, &QPushButton::clicked, this, [this] { cmdY1PV_Click(); });
  chkTPV_ = new QCheckBox(grid_);
  chkTPV_->setObjectName("chkTPV");
  // Places the box 90 twips beyond the caption width of 1950 set above, level with its row.
  chkTPV_->move(twips_to_pixels(*grid_, 2040), grid_->caption(kTPV)->y());
  grid_->add_trailing_control(chkTPV_);
  // Any change the analyst makes marks the screen edited.
  mark_edited_by(chkTPV_);
  // Has to come last: displaying the details needs both the grid and the check box.
  load(ScreenCode::OpLeases);
}

// Not meant for the Year and Month rows, whose entry 0 only says that they have no row in AdjArr.
int OperatingLeasesScreen::adj_row(int row) const { return (aus_ ? kAusRows : kUsRows)[row]; }

void OperatingLeasesScreen::Display_Details() {
  YearColumnGrid& g = *grid_;
  const EngineState& e = state_.engine;
  auto table = [&](int row, int p) -> const Cell& { return e.AdjArr(adj_row(row), p); };
  auto put = [&](int row, int col, const std::string& text) { g.set_text(row, col, QString::fromStdString(text)); };
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    put(kYear, i, cell_text(e.StatPLArr(pl::Heading, p)));
    put(kMonth, i, cell_text(e.StatPLArr(pl::Months, p)));
    for (int r : {kPay1, kPay1to2, kPay2to5, kPay5, kTot}) put(r, i, format_cell(table(r, p), kPicAmount));
    // The rate may be stored as text, as store_column writes it, so its leading number is taken
    // and narrowed to float, the type compute_column uses as well.
    put(kDiscount, i,
        format_number(static_cast<float>(cell_leading_number(table(kDiscount, p))), kPicShownRate));
    // Shown without a format because store_column keeps these as they were displayed, and the
    // total present value is a whole number. The charge therefore appears without a thousands
    // separator until the column is next computed.
    for (int r : {kCal1, kCal1to2, kCal2to5, kCal5, kTPV, kLease, kIntChrge}) put(r, i, cell_text(table(r, p)));
    put(kIntRate, i, format_cell(table(kIntRate, p), kPicShownRate));
  }
  g.Reset_Navigation_Bounds();
  // Consolidated figures can be read but not typed over.
  if (is_true(e.GraphSeries.ConSol)) {
    Disable_EditBoxes();
  } else {
    Enable_EditBoxes();
  }
  chkTPV_->setChecked(e.Switches.Tot_PV_L != 0);
}

void OperatingLeasesScreen::Disable_EditBoxes() {
  for (int i = 0; i < grid_->n(); ++i)
    for (int r : kEntryRows) grid_->lock(r, i);
}

void OperatingLeasesScreen::Enable_EditBoxes() {
  for (int i = 0; i < grid_->n(); ++i)
    for (int r : kEntryRows) grid_->unlock(r, i);
}

void OperatingLeasesScreen::Enable_Switch_Boxes(bool enabled) { chkTPV_->setEnabled(enabled); }

void OperatingLeasesScreen::show_switches(AppState&, int16_t ticked) { chkTPV_->setChecked(ticked == 1); }

void OperatingLeasesScreen::Display_Switch_Boxes() {
  chkTPV_->setChecked(state_.engine.Switches.Tot_PV_L != 0);
}

// Gives the factors back through f1 to f4 and also writes them to the four Calculated rows of
// column k. compute_column calls it for that display; its present values come from
// Lease_Present_Values.
void OperatingLeasesScreen::Calc_Discount_Factor(float rate, float& f1, float& f2, float& f3, float& f4, int k) {
  const DiscountFactors d = Discount_Factors(rate);
  f1 = d.f[0];
  f2 = d.f[1];
  f3 = d.f[2];
  f4 = d.f[3];
  const int rows[] = {kCal1, kCal1to2, kCal2to5, kCal5};
  for (int i = 0; i < 4; ++i)
    grid_->set_text(rows[i], k, QString::fromStdString(format_number(d.f[i], kPicFactor4)));
}

// Returns false when the column could not be worked out. Callers must then neither store the
// column nor move on from the cell.
bool OperatingLeasesScreen::Calc_OpLease_Details(int k) {
  return grid_->run_guarded([&] { compute_column(k); }, k);
}

void OperatingLeasesScreen::compute_column(int k) {
  YearColumnGrid& g = *grid_;
  EngineState& e = state_.engine;
  const int p = g.period(k);
  // Everything is worked out before anything is shown or stored, so a total
  // beyond 32 bits leaves the column and the table as they were.
  std::array<int32_t, 4> pay{};
  const int pay_rows[] = {kPay1, kPay1to2, kPay2to5, kPay5};
  for (size_t i = 0; i < 4; ++i) pay[i] = g.amount(pay_rows[i], k);
  const int32_t total = Lease_Total(pay);
  const float rate = static_cast<float>(leading_number(g.text(kDiscount, k).toStdString()));
  const LeasePresentValues v = Lease_Present_Values(pay, rate);
  const int32_t tpv = v.TPV;
  // Only a positive rate gives a charge. A rate of -5 is acceptable and still discounts the
  // payments, but its charge is 0 and is shown as plain "0".
  const double charge = rate > 0 ? Lease_Interest_Charge(rate, cell_to_int16(e.StatPLArr(pl::Months, p)), tpv) : 0;
  g.set_text(kTot, k, QString::fromStdString(format_number(total, kPicAmount)));
  g.set_text(kDiscount, k, QString::fromStdString(format_number(rate, kPicDiscount)));
  float f1, f2, f3, f4;
  Calc_Discount_Factor(rate, f1, f2, f3, f4, k);
  g.set_text(kTPV, k, plain(tpv));
  const int first_pv = aus_ ? kAusPV : kUsPV;
  // The four present values have no grid row, so they go straight into consecutive AdjArr rows
  // from PV_1 on. This happens at every calculation, not only when the screen is saved.
  for (int i = 0; i < 4; ++i) e.AdjArr(first_pv + i, p) = Cell(v.PV[static_cast<size_t>(i)]);
  // Stored here as a number, which is why store_column leaves kTPV out of its lists.
  e.AdjArr(adj_row(kTPV), p) = Cell(tpv);
  g.set_text(kIntRate, k, QString::fromStdString(format_number(rate, kPicDiscount)));
  // The lease outstanding is the total present value again, not a separate calculation.
  g.set_text(kLease, k, plain(tpv));
  g.set_text(kIntChrge, k, rate > 0 ? QString::fromStdString(format_number(charge, kPicCharge)) : QString("0"));
}

bool OperatingLeasesScreen::refuse_if_bad_cell() {
  return refuse_first_cell(
      [this](int r, int c) {
        // Only unlocked rate cells are tested, so a consolidated view is not held up by a rate the
        // analyst cannot change.
        return r == kDiscount && !grid_->is_locked(r, c) && !is_acceptable_rate(grid_->text(r, c).toStdString());
      },
      std::string("Not done: the marked cell holds an entry that is not accepted. ") + kRateRule);
}

void OperatingLeasesScreen::store_column(int col) {
  if (!Calc_OpLease_Details(col)) return;  // an overflowing column is not stored
  YearColumnGrid& g = *grid_;
  Table& adj = state_.engine.AdjArr;
  const int p = g.period(col);
  // Payments are stored from their parsed amounts, not from the cell text, so the way they were
  // typed does not reach the table.
  for (int r : {kPay1, kPay1to2, kPay2to5, kPay5})
    adj(adj_row(r), p) = Cell(format_number(g.amount(r, col), kPicWhole));
  for (int r : {kTot, kDiscount, kCal1, kCal1to2, kCal2to5, kCal5, kIntRate, kLease})
    adj(adj_row(r), p) = Cell(g.text(r, col).toStdString());
  adj(adj_row(kIntChrge), p) = Cell(format_cell(Cell(g.text(kIntChrge, col).toStdString()), kPicStoredCharge));
}

bool OperatingLeasesScreen::Save_OpLease_Details() { return save_details(); }

void OperatingLeasesScreen::Save_OpLease_Status() {
  const int16_t on = chkTPV_->isChecked() ? 1 : 0;
  // One tick box drives two switches: the present value total and the interest charge are turned
  // on and off together.
  state_.engine.Switches.Tot_PV_L = on;
  state_.engine.Switches.Int_Chrge = on;
}

void OperatingLeasesScreen::focus_first_year() { grid_->cell(kYear, 0)->setFocus(Qt::OtherFocusReason); }

void OperatingLeasesScreen::cmdY1PV_Click() {
  frmPVOpLease view(state_, this);
  // Blocks until the view is closed; the focus then returns to the first year of the row whose
  // button opened it.
  view.exec();
  grid_->cell(kTPV, 0)->setFocus(Qt::OtherFocusReason);
}

// Returns true when the key has been dealt with, false to leave it to the cell's usual handling.
// An arrow key is what triggers the check, the calculation and the move.
bool OperatingLeasesScreen::own_key(int row, int col, QKeyEvent& event) {
  state_.company.DataChanged = 1;
  int16_t code = key_code_of(event);
  if (!is_true(isArrowKey(code))) return false;
  QLineEdit* box = grid_->cell(row, col);
  if (!is_acceptable_rate(box->text().toStdString())) {
    Refuse_Entry(box, kRateRule);
    return false;  // the arrow moves the caret inside the cell
  }
  Clear_Refusal(box);
  // Done before the calculation, so that a cleared cell counts as a rate of 0.
  if (is_blank_entry(box->text().toStdString())) box->setText("0");
  // If the calculation fails, the focus stays in this cell, but the arrow is still used up by the
  // true below.
  if (Calc_OpLease_Details(col)) grid_->GoToNextCntrl(code);
  return true;
}

// Applies the same test and wording as own_key, so a rate is judged alike when the cell is left by
// other means than an arrow.
bool OperatingLeasesScreen::own_leave(int row, int col) { return leave_cell(row, col, is_acceptable_rate, kRateRule); }

}  // namespace qv
