#include "row_number_check.h"

namespace qv {

// Files that still write numbers the row check takes for statement rows, and
// why.
constexpr RowNumberException kExceptions[] = {
    {"adjustments/group_commands.cpp", 2, "kPLRepScreen and kBSRepScreen are screen numbers, not rows"},
    {"consolidation/allocation_check.cpp", 2, "kPLSettings and kBSSettings are positions in the allocation list"},
    {"main_window/main_menu_screen.cpp", 2, "kPLRep and kBSRep are screen numbers, not rows"},
    {"main_window/window_commands.cpp", 2, "kPLRep and kBSRep are screen numbers, not rows"},
    {"engine/recalc_driver.cpp", 1,
     "Initialise_StatPLArr(e.StatPLArr, 1, ...): 1 is the first period column, not a row"},
};

std::span<const RowNumberException> row_number_exceptions() { return kExceptions; }

}  // namespace qv
