// The balance sheet of one imported period, section by section.

#include "import_steps.h"

namespace qv {

using exchange::Writer;

// Works on one period only: j counts from 1 and is the column used in the file's cells and in the
// tables.
void ExchangeImportSteps::Import_StatBS_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr,
                                             int16_t j) {
  // Assets and liabilities come before equity because a template's later totals build on theirs:
  // total assets of 958 less liabilities of 400 give net assets of 558, and equity of 712 then
  // leaves a difference of -154.
  Import_StatBS_CA_Data(state, tables, ImportArr, j);
  Import_StatBS_NCA_Data(state, tables, ImportArr, j);
  Import_StatBS_CL_Data(state, tables, ImportArr, j);
  Import_StatBS_NCL_Data(state, tables, ImportArr, j);
  Import_StatBS_SE_Data(state, tables, ImportArr, j);
}

// The five section steps differ only in the Writer they pass on; import_period does the work, so a
// change there reaches every section.
void ExchangeImportSteps::Import_StatBS_CA_Data(AppState& s, const StatementWrites& tables, const Table& a, int16_t j) {
  import_period(s, tables, Writer::BS_CA, a, j);
}
void ExchangeImportSteps::Import_StatBS_NCA_Data(AppState& s, const StatementWrites& tables, const Table& a,
                                                 int16_t j) {
  import_period(s, tables, Writer::BS_NCA, a, j);
}
void ExchangeImportSteps::Import_StatBS_CL_Data(AppState& s, const StatementWrites& tables, const Table& a, int16_t j) {
  import_period(s, tables, Writer::BS_CL, a, j);
}
void ExchangeImportSteps::Import_StatBS_NCL_Data(AppState& s, const StatementWrites& tables, const Table& a,
                                                 int16_t j) {
  import_period(s, tables, Writer::BS_NCL, a, j);
}
void ExchangeImportSteps::Import_StatBS_SE_Data(AppState& s, const StatementWrites& tables, const Table& a, int16_t j) {
  import_period(s, tables, Writer::BS_SE, a, j);
}

}  // namespace qv
