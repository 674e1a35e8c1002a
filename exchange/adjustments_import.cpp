// The additional adjustments of one imported period.

#include "import_steps.h"

namespace qv {

void ExchangeImportSteps::Import_ManAdj_Data(AppState& state, const StatementWrites& tables, const Table& ImportArr,
                                             int16_t j) {
  import_period(state, tables, exchange::Writer::Adjustments, ImportArr, j);
}

}  // namespace qv
