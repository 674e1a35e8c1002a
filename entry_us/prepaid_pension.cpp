/*
 * Posts a period's two pension amounts into balance sheet sections and keeps the section totals in
 * step. plan_posting reads the stored cells and works out the new values, add_posting turns them
 * into cell writes, and put_cells passes the batch to the company's document. Save_Prepaid_Pension
 * puts the block's own rows and both postings into one such batch.
 */
#include "prepaid_pension.h"

#include <array>
#include <utility>

#include "changes_in_equity_rules.h"
#include "company_document.h"
#include "int16.h"
#include "number_format.h"

namespace qv {
namespace {

// The new values of a section pair's four rows.
struct Posting {
  // Not owned: it points at the sections the caller passed in, which must outlive the posting.
  const PensionSections* rows;
  std::array<int32_t, 4> values;  // first item, first total, second item, second total
};

// Takes the old item out of its total before adding the new one, so posting the same amount twice
// leaves the totals unchanged. With a first item of 100 in a total of 1,000, a second of 0 in 500,
// and 150 sent to the second, the values are 0, 900, 150 and 650.
Posting plan_posting(const Table& bs, const PensionSections& s, int32_t amount, bool to_second, int16_t n) {
  const int32_t first_item = cell_to_int32(bs(s.first_item, n));
  const int32_t first_total = cell_to_int32(bs(s.first_total, n));
  const int32_t second_item = cell_to_int32(bs(s.second_item, n));
  const int32_t second_total = cell_to_int32(bs(s.second_total, n));
  const int32_t in_first = to_second ? 0 : amount;
  const int32_t in_second = to_second ? amount : 0;
  return {&s,
          {in_first, add32(sub32(first_total, first_item), in_first), in_second,
           add32(sub32(second_total, second_item), in_second)}};
}

// The posting's four cells.
void add_posting(StatementCells& cells, const Posting& p, int16_t n) {
  const PensionSections& s = *p.rows;
  // This order must match that of Posting::values, since value k is written to row k.
  const int rows[] = {s.first_item, s.first_total, s.second_item, s.second_total};
  for (size_t k = 0; k < p.values.size(); ++k)
    cells.push_back({Statement::BalanceSheet, static_cast<int16_t>(rows[k]), n, Cell(p.values[k])});
}

}  // namespace

void Allocate_Pension_Amount(AppState& state, const PensionSections& sections, int32_t amount, bool to_second,
                             int16_t n) {
  StatementCells cells;
  add_posting(cells, plan_posting(state.engine.BSArr, sections, amount, to_second, n), n);
  company_document(state).put_cells(cells);
}

void Allocate_PrepaidPen_Details(AppState& state, int32_t amount, int16_t n, bool other_assets) {
  // True selects the second pair of rows, PrepaidRetCost and TOA.
  Allocate_Pension_Amount(state, kPrepaidPenSections, amount, other_assets, n);
}

void Allocate_EmpCompBen_Details(AppState& state, int32_t amount, int16_t n, bool other_liabilities) {
  // True selects EmplCompBen_NCL and TOL.
  Allocate_Pension_Amount(state, kEmpCompBenSections, amount, other_liabilities, n);
}

void Save_Prepaid_Pension(AppState& state, int16_t n, const PensionInputs& in, bool prepaid_other_assets,
                          bool empcomp_other_liabilities) {
  const Table& bs = state.engine.BSArr;
  const PensionResults r = Calc_Pension(in);
  // Both postings are planned from the table as it stands before any write. This works because one
  // pair lies in assets and the other in liabilities: with a shared total, the second plan would
  // miss the first one's change.
  const Posting prepaid = plan_posting(bs, kPrepaidPenSections, r.PrepaidPen, prepaid_other_assets, n);
  const Posting empcomp = plan_posting(bs, kEmpCompBenSections, r.EmpCompBen, empcomp_other_liabilities, n);
  namespace b = us::bs;
  const std::pair<int, int32_t> block[] = {{b::AnnuityPartAsset, in.AnnParAsset},
                                           {b::UnrecogPriorServCost, in.UnrecogPriorServCost},
                                           {b::UnrecogNetOblig, in.UnrecogNetOblig},
                                           {b::UnrecogNetLoss, in.UnrecogNetLoss},
                                           {b::TotalPart1, r.Total1},
                                           {b::PVBenOblig, in.PVBenOblig},
                                           {b::PVPostRetOblig, in.PVPostRetOblig},
                                           {b::UnrecogNetBen, in.UnrecogNetBen},
                                           {b::UnrecogNetGain, in.UnrecogNetGain},
                                           {b::TotalPart2, r.Total2},
                                           {b::NetPrepayObligBefPlanAsset, r.NetPrepay},
                                           {b::PlanAssetFairVal, in.PlanAssetFairVal}};
  StatementCells cells;
  for (const auto& [row, v] : block)
    cells.push_back({Statement::BalanceSheet, static_cast<int16_t>(row), n, Cell(static_cast<double>(v))});
  // Each result is stored twice: in the block's own row here, and in the chosen section's row
  // through its posting.
  cells.push_back({Statement::BalanceSheet, b::PrepaidPension, n, Cell(r.PrepaidPen)});
  cells.push_back({Statement::BalanceSheet, b::EmpCompBen, n, Cell(r.EmpCompBen)});
  add_posting(cells, prepaid, n);
  add_posting(cells, empcomp, n);
  company_document(state).put_cells(cells);
}

}  // namespace qv
