#include "retained_earnings_screen.h"

#include <vector>

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "form_helpers.h"
#include "number_format.h"
#include "retained_earnings_roll.h"
#include "balance_summary_totals.h"
#include "column_sums.h"
#include "us_rows.h"

namespace qv {

namespace uc = us::ce;

namespace {

constexpr int kRetainedCaptionWidth = 3300;     // twips
constexpr int kRetainedFirstColumnLeft = 3660;  // twips, room for the boxes after the captions
constexpr int kRetainedIndent = 225;            // twips: "Other Changes" under the dividends

// ChangeEqtyArr rows of the grid rows 1 to 8.
constexpr int kTableRows[] = {0,
                              uc::RetEarnBegYr,
                              uc::NetIncome,
                              uc::DivDeclared,
                              uc::OthCharges,
                              uc::RetEarnEYrBefAdj,
                              uc::PoolIntAdj,
                              uc::ReOrgAdj_RE,
                              uc::RetEarnEYrAfterAdj};
// BSArr rows.

std::vector<GridRow> retained_earnings_rows() {
  const auto computed = CellKind::Computed;
  auto entry = [](const char* name, const char* caption, int top) {
    return GridRow{.name = name, .caption = caption, .top = top};
  };
  return {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .top = 90, .back_colour = kColourDarkBlue},
      // Typed only in the first column of a page from period 1; the locked
      // ones keep the entry keys (an arrow recomputes from their column).
      {.name = "BalBegYr", .caption = "Balance at Beginning of Year", .top = 540, .entry_keys = true},
      {.name = "NetInc", .caption = "Net Income", .kind = computed, .bold = true, .top = 900},
      entry("DivDeclared", "Less : Dividends Declared", 1260),
      entry("OthChanges", "Other Changes", 1620),
      {.name = "RetEarnEYrBefAdj", .caption = "Ret.Earnings End Yr Bef' Adjust's", .kind = computed, .bold = true,
       .top = 1980},
      entry("PoolIntAdj", "Add Pooling of Interest Adjust.", 2430),
      entry("AdjReOrg", "Less Adjust. for Re-Organiz.", 2790),
      {.name = "RetEarnEYrAfterAdj", .caption = "Ret.Earnings End-of-Yr After Adjustments", .kind = computed,
       .bold = true, .top = 3330},
  };
}

}  // namespace

frmRetEarn_US::frmRetEarn_US(AppState& state, QWidget* parent)
    : YearColumnDialog(state, retained_earnings_rows(), CloseSequence::Guarded, parent) {
  setObjectName("frmRetEarn_US");
  setWindowTitle("Retained Earnings");
  YearColumnGrid& g = grid();
  g.set_first_column_left(kRetainedFirstColumnLeft);
  g.set_caption_width(kRetainedCaptionWidth);
  QLabel* other = g.label(kOthChanges);
  other->move(other->x() + twips_to_pixels(g, kRetainedIndent), other->y());
  // The last caption runs over two lines beside its cell.
  QLabel* after = g.label(kRetEarnEYrAfterAdj);
  after->setWordWrap(true);
  after->setGeometry(after->x(), after->y() - twips_to_pixels(g, 225), after->width(), twips_to_pixels(g, 540));
  AdjustmentSwitches& s = state.engine.Switches;
  chkPoolInt_ = add_switch_box("chkBox_0", s.PoolInt, kPoolIntAdj);
  chkReorgAdj_ = add_switch_box("chkBox_1", s.ReorgAdj_EYr, kAdjReOrg);
  Load();
  // Leaving any opening cell rolls the periods forward.
  for (int c = 0; c < g.n(); ++c) g.cell(kBalBegYr, c)->installEventFilter(this);
}

bool frmRetEarn_US::eventFilter(QObject* watched, QEvent* event) {
  if (Leaves_TextBox(*event)) {
    const auto at = grid().locate(watched);
    if (at && at->first == kBalBegYr) grid().run_guarded([this] { CalcOffScreenRetEarn(); });
  }
  return YearColumnDialog::eventFilter(watched, event);
}

void frmRetEarn_US::Display_RetEarn_Details() {
  YearColumnGrid& g = grid();
  const EngineState& e = state().engine;
  if (state().company.FirstDispPeriod == 1)
    g.unlock(kBalBegYr, 0);
  else
    g.lock(kBalBegYr, 0);
  for (int c = 0; c < g.n(); ++c) {
    const int n = g.period(c);
    if (c > 0) g.lock(kBalBegYr, c);
    g.set_text(kYear, c, QString::fromStdString(cell_text(e.StatPLArr(pl::Heading, n))));
    for (int r = kBalBegYr; r <= kRetEarnEYrAfterAdj; ++r)
      g.set_amount(r, c, cell_leading_number(e.ChangeEqtyArr(kTableRows[r], n)));
  }
  g.Reset_Navigation_Bounds();
}

void frmRetEarn_US::Calc_RetEarn_Details(int col) {
  YearColumnGrid& g = grid();
  std::vector<RetainedProfitMovement> movements;
  for (int j = col; j < g.n(); ++j)
    movements.push_back({.NetProfit = g.amount(kNetInc, j),
                         .Dividends = g.amount(kDivDeclared, j),
                         .OtherChanges = g.amount(kOthChanges, j)});
  const std::string name = label_caption(g.row(kRetEarnEYrAfterAdj).caption).toStdString();
  const std::vector<RetainedProfitBalances> rolled =
      Named_Total_Lines(name, [&] { return Roll_Retained_Profit(g.amount(kBalBegYr, col), movements); });
  std::vector<int32_t> after;
  for (int j = col; j < g.n(); ++j)
    after.push_back(Named_Total(name, [&] {
      return Retained_Earnings_After_Adjustments(rolled[static_cast<size_t>(j - col)].Closing,
                                                 g.amount(kPoolIntAdj, j), g.amount(kAdjReOrg, j));
    }));
  for (int j = col; j < g.n(); ++j) {
    const int32_t before = rolled[static_cast<size_t>(j - col)].Closing;
    g.set_amount(kRetEarnEYrBefAdj, j, before);
    g.set_amount(kRetEarnEYrAfterAdj, j, after[static_cast<size_t>(j - col)]);
    if (j + 1 < g.n()) g.set_amount(kBalBegYr, j + 1, before);
  }
  Named_Total_Lines("the retained earnings of the periods after the page", [this] { CalcOffScreenRetEarn(); });
}

std::optional<int32_t> frmRetEarn_US::typed_opening() {
  if (state().company.FirstDispPeriod != 1) return std::nullopt;
  const std::string text = grid().text(kBalBegYr, 0).toStdString();
  if (!is_acceptable_entry(text)) return std::nullopt;
  return amount_of_text(text);
}

void frmRetEarn_US::CalcOffScreenRetEarn() { qv::CalcOffScreenRetEarn(state(), typed_opening()); }

void frmRetEarn_US::Save_RetEarn_Details(int colNo, int16_t n) {
  YearColumnGrid& g = grid();
  Table& ce = state().engine.ChangeEqtyArr;
  for (int r : {kBalBegYr, kDivDeclared, kOthChanges, kRetEarnEYrBefAdj, kPoolIntAdj, kAdjReOrg, kRetEarnEYrAfterAdj})
    ce(kTableRows[r], n) = Cell(static_cast<double>(g.amount(r, colNo - 1)));
}

void frmRetEarn_US::store_column(int col, int16_t period) {
  Save_RetEarn_Details(col + 1, period);
  stored_ = true;
}

void frmRetEarn_US::finish_close() {
  if (!stored_) return;
  // The last column was stored after its roll: roll once more, so the
  // periods after the page follow it, then the balance sheet's retained
  // earnings and difference of every period.
  grid().run_guarded([this] {
    AppState& s = state();
    Roll_Retained_Earnings_Forward(s, typed_opening());
    Table& bs = s.engine.BSArr;
    const Table& ce = s.engine.ChangeEqtyArr;
    std::vector<std::pair<int32_t, int32_t>> worked;
    for (int p = 1; p <= s.company.NumYrs; ++p)
      worked.emplace_back(cell_to_int32(ce(uc::RetEarnEYrAfterAdj, p)),
                          Balance_Difference(cell_to_int32(bs(us::bs::TA, p)), cell_to_int32(bs(us::bs::TLSE, p))));
    for (int p = 1; p <= s.company.NumYrs; ++p) {
      bs(us::bs::RetEarnEYrAfterAdj, p) = Cell(worked[static_cast<size_t>(p - 1)].first);
      bs(us::bs::Diff, p) = Cell(worked[static_cast<size_t>(p - 1)].second);
    }
  });
}

}  // namespace qv
