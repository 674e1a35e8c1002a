#pragma once
// The cost-reconciliation record of a period (CostRec_Arr), no Qt: the
// detailed expenses (the expense schedules' total), the automatic expenses
// (the sales less the operating profit) and their difference. One rule
// works it out: the difference is the detailed expenses less the automatic
// ones. What moves a record is said by a CostRecordChange; the company's
// document is its one writer (CompanyDocument::set_cost_record). Whole
// currency units in signed 32-bit integers; a result beyond that range
// raises 6 before anything is written.

#include <cstdint>
#include <optional>

#include "app_state.h"

namespace qv {

// What moves a period's record; what is not given stays.
struct CostRecordChange {
  std::optional<int32_t> detailed{};   // the detailed expenses
  std::optional<int32_t> automatic{};  // the automatic expenses
  // A detailed total a summary shows without storing it: the difference is
  // worked out against it, the detailed expenses stay.
  std::optional<int32_t> shown_detailed{};
  // The detailed expenses are kept in the statement too, as the P&L's total
  // expenses (US layout: the company's save stores them from there).
  bool detailed_in_statement = false;
  bool operator==(const CostRecordChange&) const = default;
};

// The record once `change` moved it.
CostRec Cost_Record_After(const CostRec& record, const CostRecordChange& change);

// The difference of the detailed expenses against the automatic ones,
// detailed - automatic.
int32_t Expenses_Difference(int32_t detailed, int32_t automatic);

// The automatic expenses the operating profit (income) leaves of the sales,
// sales - operating profit, without writing them. Those written into a
// period's record are the document's (CompanyDocument::set_cost_record with
// Operating_Profit_Change).
int32_t Automatic_Expenses_Of(int32_t sales, int32_t operating_income);

// The automatic expenses the analyst's operating profit (income) leaves of
// the sales: sales - operating profit.
CostRecordChange Operating_Profit_Change(int32_t sales, int32_t operating_profit);

// The total sales became `sales`: while some period's expenses differ
// (`expenses_differ`), the operating income (`op_inc`) stays and the
// automatic expenses take up the change (sales - op_inc); otherwise the
// expenses shown (`expense`) stay.
CostRecordChange Sales_Change(bool expenses_differ, int32_t sales, int32_t op_inc, int32_t expense);

}  // namespace qv
