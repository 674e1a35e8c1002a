/*
 * Lets the analyst enter the cost-of-capital inputs for each shown year, or type a WACC directly,
 * and stores the result for the analysis. Each column follows its latest edit: a changed input has
 * the WACC recomputed at closing at the latest, while a typed WACC zeroes the inputs and is kept.
 * Closing checks all columns before it writes any, then saves, runs the analysis chain, unloads
 * and redraws the screen behind if that screen depends on it.
 */
#include "wacc_dialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "busy_cursor.h"
#include "cost_of_capital_rows.h"
#include "entry_checks.h"
#include "form_helpers.h"
#include "number_format.h"
#include "prompter.h"
#include "recalc_driver.h"
#include "refusal.h"
#include "statement_item.h"
#include "value_based_rows.h"
#include "wacc_formulas.h"

namespace qv {
namespace {

using W = frmWACC;

// WACC_Arr rows of the stored cells.
constexpr int kStoredRows[][2] = {
    {W::kRFRate, wacc::RFRate}, {W::kMKRate, wacc::MKRate},   {W::kRIndex, wacc::RIndex},
    {W::kCEqty, wacc::CEqty},   {W::kIntDebt, wacc::IntDebt}, {W::kTaxIntDebt, wacc::TaxIntDebt},
    {W::kCDebt, wacc::CDebt},   {W::kTgtDebt, wacc::TgtDebt}, {W::kWACC, wacc::WACC}};
// Editing one of these marks its column for recomputing. The WACC row is left out because typing
// there has the opposite effect.
constexpr int kInputRows[] = {W::kRFRate, W::kMKRate, W::kRIndex, W::kIntDebt, W::kTaxIntDebt, W::kTgtDebt};
// The inputs and the two costs derived from them, but neither the WACC itself nor the actual debt
// ratio, which comes from the balance sheet.
constexpr int kClearedRows[] = {W::kRFRate,  W::kMKRate,     W::kRIndex, W::kCEqty,
                                W::kIntDebt, W::kTaxIntDebt, W::kCDebt,  W::kTgtDebt};

// Cells are addressed by row number through the Row constants, so the order here has to match
// them. WACC is not a Computed row because it can also be typed.
std::vector<GridRow> wacc_rows() {
  const auto computed = CellKind::Computed;
  auto entry = [](const char* name, const char* caption, int top) {
    return GridRow{.name = name, .caption = caption, .top = top, .own_leave = true};
  };
  return {
      {.name = "Year", .caption = "Year", .kind = CellKind::Heading, .top = 90},
      {.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .top = 450},
      entry("RFRate", "Risk-Free Rate", 900),
      entry("MKRate", "Market Rate", 1260),
      entry("RIndex", "Risk Index", 1620),
      {.name = "CEqty", .caption = "Cost of Equity", .kind = computed, .bold = true, .top = 1980},
      entry("IntDebt", "Interest % Debt", 2475),
      entry("TaxIntDebt", "Tax % Interest", 2835),
      {.name = "CDebt", .caption = "Cost of Debt", .kind = computed, .bold = true, .top = 3195},
      {.name = "DbtToCap", .caption = "Actual Debt to Capital %", .kind = computed, .top = 3645},
      entry("TgtDebt", "Target Debt %", 4005),
      {.name = "WACC", .caption = " WACC", .key_form = KeyForm::Own, .bold = true, .top = 4500, .own_leave = true},
  };
}

float single_of(const QString& text) { return static_cast<float>(leading_number(text.toStdString())); }

// A table cell as a 32-bit whole number (halves to even); text that is no
// number, and a value beyond 32 bits, read 0.
int32_t whole_of(const Cell& c) {
  // Halves go to the even neighbour: 2.5 reads 2 and 3.5 reads 4. The range test must precede the
  // cast, since converting a double that does not fit is undefined in C++.
  const double v = round_half_even(cell_leading_number(c));
  if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) return 0;
  return static_cast<int32_t>(v);
}

}  // namespace

frmWACC::frmWACC(AppState& state, std::function<void()> redisplay_open_screen, QWidget* parent)
    : YearColumnDialog(state, wacc_rows(), CloseSequence::Plain, parent), redisplay_(std::move(redisplay_open_screen)) {
  setObjectName("frmWACC");
  setWindowTitle("Weighted Average Cost Of Capital");
  setProperty("HelpContextID", kHelpTopic);
  grid().set_hooks({.recompute_column = [this](int col) { Calc_WACC(col); },
                    .own_key = [this](int r, int c, QKeyEvent& e) { return own_key(r, c, e); },
                    .own_leave = [this](int r, int c) { return own_leave(r, c); }});
  Load();
  // One flag per shown column, true while an input has been typed since the last Calc_WACC.
  inputs_changed_.assign(static_cast<size_t>(grid().n()), false);
  for (int c = 0; c < grid().n(); ++c) {
    // Typing (never the program's own texts) in a WACC cell stands alone.
    connect(grid().cell(kWACC, c), &QLineEdit::textEdited, this, [this, c] {
      // Without clearing the flag, closing would recompute from the zeroed inputs and overwrite
      // the typed figure. With it cleared, a typed 12.5 is still 12.5 when it is saved.
      Clear_Current_Year(c);
      inputs_changed_[static_cast<size_t>(c)] = false;
    });
    for (int r : kInputRows)
      connect(grid().cell(r, c), &QLineEdit::textEdited, this,
              [this, c] { inputs_changed_[static_cast<size_t>(c)] = true; });
  }
}

// Shows the stored figures without recomputing them, so a WACC that was typed on its own earlier
// reappears beside its zero inputs.
void frmWACC::Display_WACC_Details() {
  YearColumnGrid& g = grid();
  const EngineState& e = state().engine;
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    g.set_text(kYear, i, QString::fromStdString(cell_text(e.StatPLArr(pl::Heading, p))));
    g.set_text(kMonth, i, QString::fromStdString(cell_text(e.StatPLArr(pl::Months, p))));
    for (const auto& [row, wacc_row] : kStoredRows) {
      const Cell& stored = e.WACC_Arr(wacc_row, p);
      g.set_text(row, i, QString::fromStdString(row == kWACC ? format_cell(stored, kPicRate) : cell_text(stored)));
    }
  }
  g.Reset_Navigation_Bounds();
  // The actual debt ratio has no row in kStoredRows, so it is worked out afresh at each display.
  Calc_DbtToCap_Details();
}

void frmWACC::Calc_DbtToCap_Details() {
  YearColumnGrid& g = grid();
  const EngineState& e = state().engine;
  const CompanyState& c = state().company;
  const bool aus = c.CurrCountry == "AUS";
  for (int p = 1; p <= c.NumYrs; ++p) {
    // Turns a period into a column: with FirstDispPeriod 3, period 5 is column 2. Periods outside
    // the shown range are skipped.
    const int col = p - c.FirstDispPeriod;
    if (col < 0 || col >= g.n()) continue;
    const int32_t capital = whole_of(e.VBABS_Arr(aus ? vba::aus::bs::TotalCapital : vba::us::bs::TotalCapital, p));
    const int32_t debt = whole_of(e.VBABS_Arr(aus ? vba::aus::bs::TotalDebt : vba::us::bs::TotalDebt, p));
    // No ratio without capital: the cell stays empty.
    const std::optional<double> ratio = Debt_To_Capital_Pct(debt, capital);
    g.set_text(kDbtToCap, col, ratio ? QString::fromStdString(format_number(*ratio, kPicRate)) : QString());
  }
}

// Reads the inputs from the cell texts, not from WACC_Arr, so it works on unsaved edits. Five
// inputs are narrowed to float while the target debt stays a double; changing either can alter the
// last digit shown.
void frmWACC::Calc_WACC(int c) {
  YearColumnGrid& g = grid();
  const WACCResults r = WACC_Of({.RFRate = single_of(g.text(kRFRate, c)),
                                 .MKRate = single_of(g.text(kMKRate, c)),
                                 .RIndex = single_of(g.text(kRIndex, c)),
                                 .IntDebt = single_of(g.text(kIntDebt, c)),
                                 .TaxIntDebt = single_of(g.text(kTaxIntDebt, c)),
                                 .TgtDebt = leading_number(g.text(kTgtDebt, c).toStdString())});
  g.set_text(kCEqty, c, QString::fromStdString(format_number(r.CEqty, kPicRate)));
  g.set_text(kCDebt, c, QString::fromStdString(format_number(r.CDebt, kPicRate)));
  g.set_text(kWACC, c, QString::fromStdString(format_number(r.WACC, kPicRate)));
  // inputs_changed_ is empty until the constructor has passed Load(), and the bound keeps a call
  // before that from indexing it.
  if (c < static_cast<int>(inputs_changed_.size())) inputs_changed_[static_cast<size_t>(c)] = false;
}

void frmWACC::Clear_Current_Year(int c) {
  for (int r : kClearedRows) grid().set_text(r, c, "0");
}

// Stores what the cells show, so computed figures are saved with their displayed rounding. Call it
// only after the checks in cmdClose_Click, as it tests nothing itself.
void frmWACC::Save_WACC_Array() {
  HourglassGuard hourglass;
  YearColumnGrid& g = grid();
  EngineState& e = state().engine;
  for (int i = 0; i < g.n(); ++i) {
    const int p = g.period(i);
    for (const auto& [row, wacc_row] : kStoredRows)
      e.WACC_Arr(wacc_row, p) = Cell(leading_number(g.text(row, i).toStdString()));
    // The graph series keeps its own copy, rounded by a separate picture, and has to be updated
    // together with the table.
    e.GraphSeries.CostOfCapital[p] =
        static_cast<float>(round_by_picture(leading_number(g.text(kWACC, i).toStdString()), kPicRate2));
  }
  // Taken from the last shown column, which need not be the company's last period; with no columns
  // the old value stays.
  if (g.n() > 0) e.LastWACC = cell_leading_number(e.WACC_Arr(wacc::WACC, g.period(g.n() - 1)));
}

// Returns false, with the focus on the offending cell and nothing stored, when a check fails.
bool frmWACC::cmdClose_Click() {
  YearColumnGrid& g = grid();
  // An input that is no number never reaches the table.
  for (int pos = 0; pos < g.k() * g.n(); ++pos) {
    const int r = pos % g.k();
    const int c = pos / g.k();
    if (std::find(std::begin(kInputRows), std::end(kInputRows), r) == std::end(kInputRows)) continue;
    const std::string text = g.text(r, c).toStdString();
    if (is_blank_entry(text) || is_numeric_text(text)) continue;
    Refuse_Entry(g.cell(r, c), kRefusedNumberRule);
    g.cell(r, c)->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // Must come before the range check, which would otherwise judge a WACC that no longer matches
  // its inputs. Unmarked columns are skipped to preserve a typed WACC.
  for (int i = 0; i < g.n(); ++i)
    if (inputs_changed_[static_cast<size_t>(i)]) Calc_WACC(i);
  for (int i = 0; i < g.n(); ++i) {
    // Both limits are excluded, so 0 and 100 are refused, as is text that does not parse as a
    // number.
    const std::optional<double> wacc = parse_numeric_text(g.text(kWACC, i).toStdString());
    if (wacc && *wacc > 0 && *wacc < 100) continue;
    message_box("The WACC field must be greater than 0 and less than 100. Please re-enter.", MsgButtons::Ok,
                MsgIcon::Information, "Edit Check");
    g.cell(kWACC, i)->setFocus(Qt::OtherFocusReason);
    return false;
  }
  {
    HourglassGuard hourglass;
    Save_WACC_Array();
    // Follows the save so that the chain works from the new WACC figures.
    Run_At_Command_Boundary([this] { Run_Analysis_Chain(state()); });
    Unload();
    const ScreenCode screen = state().company.CurrScreenType;
    // Other screens are not redrawn. redisplay_ is tested because calling an empty std::function
    // throws.
    if ((screen == ScreenCode::ValueReport || screen == ScreenCode::Graph || screen == ScreenCode::Valuation) &&
        redisplay_)
      redisplay_();
  }
  // Set on every successful close, even if no figure was altered.
  state().engine.WACCChanged = kTrue;
  return true;
}

// Arrow keys are consumed here and move the focus; for other keys false leaves the event to the
// cell. DataChanged is set for both.
bool frmWACC::own_key(int, int, QKeyEvent& event) {
  state().company.DataChanged = 1;
  int16_t code = key_code_of(event);
  if (!is_true(isArrowKey(code))) return false;  // typing in the cell
  grid().GoToNextCntrl(code);
  return true;
}

// Blank text becomes "0" and a number lifts an earlier refusal; both return true. Other text is
// marked as refused and returns false.
bool frmWACC::own_leave(int row, int col) {
  const std::string text = grid().text(row, col).toStdString();
  if (is_blank_entry(text)) {
    grid().set_text(row, col, "0");
    return true;
  }
  if (is_numeric_text(text)) {
    Clear_Refusal(grid().cell(row, col));
    return true;
  }
  Refuse_Entry(grid().cell(row, col), kNumberRule);
  return false;
}

}  // namespace qv
