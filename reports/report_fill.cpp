/*
 * Collects headings and captions as plain values, so that a failed table read happens before any
 * grid is changed.
 */
#include "report_fill.h"

#include "number_format.h"
#include "report_cells.h"
#include "statement_item.h"

namespace qv {

std::vector<ValueFill::Period> Period_Headings(const AppState& state) {
  const Table& pl = state.engine.StatPLArr;
  std::vector<ValueFill::Period> out;
  // A negative NumYrs counts as 0; cast directly to size_t it would ask for an enormous
  // reservation.
  out.reserve(static_cast<size_t>(std::max<int16_t>(state.company.NumYrs, 0)));
  for (int p = 1; p <= state.company.NumYrs; ++p)
    out.push_back({cell_text(pl(pl::Heading, p)), cell_text(pl(pl::Months, p))});
  return out;
}

void Add_Caption(CaptionFill& fill, int row, const std::string& label, bool write_blank) {
  CaptionCell caption = Caption_Cell(label);
  if (caption.skip && !write_blank) return;
  fill.rows.push_back({row, std::move(caption.text), caption.bold});
}

}  // namespace qv
