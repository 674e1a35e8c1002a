// Stand-ins for the importers of the sections not read yet: the balance
// sheet, the additional adjustments, the operating leases, the cost of
// capital, and the detail lines (capitalised expenditure, assets, switch
// states, carried-forward amounts, stored graph data). Until they are built
// these parts of a file are passed over, so an imported company keeps the
// values the reset for its country gave them: figures 0, switches on.
// Each is replaced by its importer, with the same declaration.

#include "import_steps.h"

namespace qv {

void ExchangeImportSteps::Import_StatBS_Data(AppState&, const Table&, int16_t) {}
void ExchangeImportSteps::Import_ManAdj_Data(AppState&, const Table&, int16_t) {}
void ExchangeImportSteps::Import_OpLease_Data(AppState&, const Table&, int16_t) {}
void ExchangeImportSteps::Import_WACC_Data(AppState&, const Table&, int16_t) {}

void ExchangeImportSteps::Import_Capital_Data(AppState&, const ImportFields&, int16_t) {}
void ExchangeImportSteps::Import_CapWO_Data(AppState&, const ImportFields&, int16_t) {}
void ExchangeImportSteps::Import_Adjustment_Status(AppState&, const ImportFields&, int16_t) {}
void ExchangeImportSteps::Import_AccumCF_Data(AppState&, const ImportFields&) {}
void ExchangeImportSteps::Import_GraphData(AppState&, const ImportFields&, int16_t) {}

void ExchangeImportSteps::Set_Capital_Import_Defaults(AppState&, CapExp_Record&) {}
void ExchangeImportSteps::Set_Asset_Import_Defaults(AppState&) {}

}  // namespace qv
