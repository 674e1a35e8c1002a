/*
 * Supplies the per-file allowances that the project-wide test hands to Check_Row_Numbers; a count
 * must match its file exactly, since one bare number more is reported and so is an allowance left
 * too high.
 */
#include "row_number_check.h"

namespace qv {

// Files that still write numbers the row check takes for statement rows, and
// why.
constexpr RowNumberException kExceptions[] = {
    {"consolidation/allocation_check.cpp", 2, "kPLSettings and kBSSettings are positions in the allocation list"},
    {"engine/recalc_driver.cpp", 1, "Initialise_WACC_Arr(e.WACC_Arr, 1, ...): 1 is the first period column, not a row"},
    {"consolidation/graph_data_consolidation.cpp", 1,
     "Initialise_WACC_Arr(e.WACC_Arr, 1, ...): 1 is the first period column, not a row"},
    {"link/link_query.cpp", 2,
     "Initialise_StatPLArr(link.LinkedPLArr, 1, ...) and Initialise_ChangeSHEqty_Arr(link.LinkedSHEqtyArr, 1, ...): 1 "
     "is the first period column, not a row"},
    {"exchange/statpl_totals_import.cpp", 3, "kCapAmountRows are rows of the capitalised expenses (Cap_Arr)"},
    {"reports/graph_selection.cpp", 2, "kDefaultRow holds positions in the graph's list of items, not rows"},
    {"link/workbook_run.cpp", 1, "kMaxSheetOrRow is a spreadsheet's largest sheet or row number, not a statement row"},
};

// The span copies nothing: it views kExceptions, which lives as long as the program, and takes its
// length from the array, so adding or removing an entry needs no change here.
std::span<const RowNumberException> row_number_exceptions() { return kExceptions; }

}  // namespace qv
