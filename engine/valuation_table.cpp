/*
 * Resets the valuation table by row class and guards the number of projected periods. A class
 * table built at compile time for items 1 to 69 drives the clearing of those rows and their twins
 * 64 higher. The column reset empties cells first and then hands over to that clearing, which goes
 * on to the projection defaults when asked.
 */
#include "valuation_table.h"

#include <algorithm>
#include <array>

namespace qv {
namespace {

enum class RowClass { Number, Blank, Rule };

// The class of item j (1..69) and of its statutory twin j + 64.
constexpr std::array<RowClass, 70> make_classes() {
  std::array<RowClass, 70> c{};
  c.fill(RowClass::Number);
  for (int j : {5, 12, 19, 30, 45, 50, 51, 57, 61, 68}) c[j] = RowClass::Blank;
  for (int j : {9, 11, 24, 27, 29, 35, 38, 40}) c[j] = RowClass::Rule;
  return c;
}
constexpr std::array<RowClass, 70> kClasses = make_classes();

constexpr int kLastBlockItem = 69;
constexpr int kFirstBalanceItem = 134;
constexpr int kLastBalanceItem = 145;

}  // namespace

void Clear_Valuation_Array(AppState& state, int16_t first_item, int16_t first_col, int16_t last_col,
                           VbBool reset) {
  Table& v = state.engine.ValuationArr;
  // Items 65-69 are written both as twins of 1-5 and in their own right; the
  // ascending order lets the later write stand.
  for (int j = first_item; j <= kLastBlockItem; ++j) {
    // A start below 1 raises on the first pass, before a cell is written; a start above 69 skips
    // the loop but still clears items 134-145.
    if (j < 1) raise(kSubscript);
    const RowClass cls = kClasses[static_cast<size_t>(j)];
    if (cls == RowClass::Rule) continue;
    const Cell value = cls == RowClass::Blank ? Cell("") : Cell(int16_t{0});
    v.fill_row(j, first_col, last_col, value);
    // From item 1, j = 5 writes the empty text to item 69 and j = 69 later replaces it with 0.
    v.fill_row(j + valuation::kStatOffset, first_col, last_col, value);
  }
  const Cell zero(int16_t{0});
  for (int item = kFirstBalanceItem; item <= kLastBalanceItem; ++item) v.fill_row(item, first_col, last_col, zero);
  if (is_true(reset)) Set_Projection_Defaults(state);
}

void Reset_Valuation_Columns_After(AppState& state, int16_t last_col) {
  Table& v = state.engine.ValuationArr;
  const int first = std::max<int>(last_col + 1, 1);
  if (first > v.cols()) return;
  // Emptying comes first because the clearing leaves the rule rows and item 146 alone, so old
  // contents would survive there.
  for (int col = first; col <= v.cols(); ++col)
    for (int item = 1; item <= v.rows(); ++item) v(item, col) = Cell();
  Clear_Valuation_Array(state, 1, static_cast<int16_t>(first), static_cast<int16_t>(v.cols()), kFalse);
}

void Set_Projection_Defaults(AppState& state) {
  state.engine.ProjectionSettings = Projection_Settings{};
}

bool Proj_Years_Fit(const AppState& state, int n) {
  // 30 actual periods take 14 more (44) but not 15.
  return n >= 0 && n <= kMaxProjPeriods && state.company.NumYrs + n <= kPeriodCols;
}

bool Set_NumProjYears(AppState& state, int n) {
  const bool fits = Proj_Years_Fit(state, n);
  state.engine.ProjectionSettings.numprojyears = fits ? static_cast<int16_t>(n) : int16_t{0};
  return fits;
}

}  // namespace qv
