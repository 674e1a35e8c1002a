#include "row_number_check.h"

namespace qv {

// Files that still write numbers the row check takes for statement rows, and
// why.
constexpr RowNumberException kExceptions[] = {
    {"adjustments/group_commands.cpp", 2, "kPLRepScreen and kBSRepScreen are screen numbers, not rows"},
    {"consolidation/allocation_check.cpp", 2, "kPLSettings and kBSSettings are positions in the allocation list"},
    {"main_window/screen_codes.h", 2, "kPLRep and kBSRep are screen numbers, not rows"},
    {"engine/recalc_driver.cpp", 2,
     "Initialise_StatPLArr(e.StatPLArr, 1, ...) and Initialise_ChangeSHEqty_Arr(e.ChangeEqtyArr, 1, ...): 1 is the "
     "first period column, not a row"},
    {"link/link_query.cpp", 2,
     "Initialise_StatPLArr(link.LinkedPLArr, 1, ...) and Initialise_ChangeSHEqty_Arr(link.LinkedSHEqtyArr, 1, ...): 1 "
     "is the first period column, not a row"},
    {"consolidation/consolidation_driver.cpp", 1,
     "Shift_Table_Periods(e.ChangeEqtyArr, 39, ...): 39 is the number of rows shifted, not a row"},
    {"consolidation/graph_data_consolidation.cpp", 1, "kRiskFreeRow is a cost-of-capital row (WACC_Arr)"},
    {"main_window/new_period_tax_rate.h", 1, "kTaxRateRow is a cost-of-capital row (WACC_Arr)"},
    {"exchange/statpl_totals_import.cpp", 3, "kCapAmountRows are rows of the capitalised expenses (Cap_Arr)"},
    {"reports/eva_framework.cpp", 14,
     "kAusRows, kUsRows, kRevenueRow and kTaxRow are rows of the value-based tables (VBAPL_Arr, VBABS_Arr) and the "
     "value report (ValueReportArr)"},
    {"reports/eva_spread.cpp", 2, "kNopatRow and kCapitalRow are rows of the value report (ValueReportArr)"},
    {"reports/graph_selection.cpp", 2, "kDefaultRow holds positions in the graph's list of items, not rows"},
    {"link/workbook_run.cpp", 1, "kMaxSheetOrRow is a spreadsheet's largest sheet or row number, not a statement row"},
};

std::span<const RowNumberException> row_number_exceptions() { return kExceptions; }

}  // namespace qv
