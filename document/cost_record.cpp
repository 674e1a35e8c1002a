/*
 * Works out a record's new figures, and the change that a new profit or sales figure makes to it,
 * as plain values; nothing here writes a record.
 */
#include "cost_record.h"

#include "int16.h"

namespace qv {

int32_t Expenses_Difference(int32_t detailed, int32_t automatic) { return sub32(detailed, automatic); }

int32_t Automatic_Expenses_Of(int32_t sales, int32_t operating_income) { return sub32(sales, operating_income); }

CostRec Cost_Record_After(const CostRec& record, const CostRecordChange& change) {
  const int32_t detailed = change.detailed.value_or(record.Detailed);
  const int32_t automatic = change.automatic.value_or(record.Automatic);
  // A shown total enters the difference alone: {650, 600} with shown_detailed 610 gives {650, 600,
  // 10}. The record's old difference is not read.
  return {detailed, automatic, Expenses_Difference(change.shown_detailed.value_or(detailed), automatic)};
}

CostRecordChange Operating_Profit_Change(int32_t sales, int32_t operating_profit) {
  return {.automatic = Automatic_Expenses_Of(sales, operating_profit)};
}

CostRecordChange Sales_Change(bool expenses_differ, int32_t sales, int32_t op_inc, int32_t expense) {
  return {.automatic = expenses_differ ? sub32(sales, op_inc) : expense};
}

}  // namespace qv
