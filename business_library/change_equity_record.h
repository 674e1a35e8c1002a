#pragma once
// The changes-in-equity load step, run by the balance-sheet load on the
// connection it has open.

#include <cstdint>

#include "database.h"
#include "table.h"

namespace qv {

// Fills ChangeEqtyArr (the 25 fields by item row) and the 11 US balance-sheet
// rows mirrored from them, for at most NumCol period columns, from the
// owner's ChangeSHEqty rows. No row: nothing changes and nothing is reported.
// Returns the period columns filled.
int16_t Load_ChangeSHEqty_Details(Database& db, int32_t ComCode, int32_t SubCode, Table& BSArr, Table& ChangeEqtyArr,
                                  int16_t NumCol);

}  // namespace qv
