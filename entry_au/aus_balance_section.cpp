#include "aus_balance_section.h"

#include "qv_error.h"

namespace qv {

void Place_Section_Rows(std::vector<GridRow>& rows, std::span<const int> tops) {
  if (tops.size() != rows.size()) qv::raise(kSubscript);
  for (size_t r = 0; r < rows.size(); ++r) rows[r].top = tops[r];
}

AusBalanceSheetSection::AusBalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows,
                                               BalanceSummaryParent& summary)
    : BalanceSheetSection(state, lines, std::move(rows), summary) {}

}  // namespace qv
