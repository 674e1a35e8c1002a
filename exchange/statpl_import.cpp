// The P&L schedules of one imported period.

#include "import_steps.h"

namespace qv {

using exchange::Writer;

// The steps below differ in the writer they pass, which selects the line-table entries and with
// them the StatPLArr rows to fill. FromOwnExport must be set before the first of them runs, since
// it decides how the cells are read.
void ExchangeImportSteps::Import_StatPL_Sales_Data(AppState& s, const StatementWrites& tables, const Table& a,
                                                   int16_t j) {
  import_period(s, tables, Writer::PL_Sales, a, j);
}
void ExchangeImportSteps::Import_StatPL_OthInc_Data(AppState& s, const StatementWrites& tables, const Table& a,
                                                    int16_t j) {
  import_period(s, tables, Writer::PL_OthInc, a, j);
}
void ExchangeImportSteps::Import_StatPL_COGS_Data(AppState& s, const StatementWrites& tables, const Table& a,
                                                  int16_t j) {
  import_period(s, tables, Writer::PL_COGS, a, j);
}
// For a template this step also leaves the period's net interest in TemplateNetInt, so it has to
// run before the totals of the same period, which may add it in.
void ExchangeImportSteps::Import_StatPL_Interest_Data(AppState& s, const StatementWrites& tables, const Table& a,
                                                      int16_t j) {
  import_period(s, tables, Writer::PL_Interest, a, j);
}
void ExchangeImportSteps::Import_StatPL_NonOpCost_Data(AppState& s, const StatementWrites& tables, const Table& a,
                                                       int16_t j) {
  import_period(s, tables, Writer::PL_NonOpCost, a, j);
}
void ExchangeImportSteps::Import_StatPL_VarExp_Data(AppState& s, const StatementWrites& tables, const Table& a,
                                                    int16_t j) {
  import_period(s, tables, Writer::PL_VarExp, a, j);
}
void ExchangeImportSteps::Import_StatPL_FixExp_Data(AppState& s, const StatementWrites& tables, const Table& a,
                                                    int16_t j) {
  import_period(s, tables, Writer::PL_FixExp, a, j);
}
// Runs last of the schedules, after the other costs. That step is not among these forwarding ones
// because it also stores the period's write-off amounts in Cap_Arr and the CapExp records.
void ExchangeImportSteps::Import_StatPL_ExtItems_Data(AppState& s, const StatementWrites& tables, const Table& a,
                                                      int16_t j) {
  import_period(s, tables, Writer::PL_ExtItems, a, j);
}

}  // namespace qv
