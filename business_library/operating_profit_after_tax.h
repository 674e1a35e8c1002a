#pragma once
// The Australian operating profit after tax before the extraordinary items
// (the P&L's aus::pl::OpProfAT_B, the StatPL field OpProfAT_B): the profit
// before tax (aus::pl::Prof_BTax) less the income tax (aus::pl::Tax). The one
// home of the line's rule: a P&L column's totals (document/), the P&L
// screen's load and the saved P&L record all work it out here.

#include <cstdint>

#include "table.h"

namespace qv {

// Of whole amounts; a result beyond the signed 32-bit range raises 6.
int32_t Operating_Profit_After_Tax(int32_t profit_before_tax, int32_t tax);
// Of amounts read in double precision (a column as a screen shows it, or as
// a linked source gives it).
double Operating_Profit_After_Tax(double profit_before_tax, double tax);

// Whether the line is worked out: not while the switch shows the profits
// after the extraordinary items alone (Disp_Before on, 1 or -1).
inline bool Works_Out_Operating_Profit_After_Tax(int16_t Disp_Before) { return Disp_Before == 0; }

// Of period p of the P&L as the table holds it, each amount read as the
// number its text begins with, in double precision (what the P&L screen
// shows as it loads).
double Operating_Profit_After_Tax_Shown(const Table& pl, int16_t p);

// What a saved P&L record of period p holds: the rule of the column's whole
// amounts (cell_to_int32), or 0 while the line is not worked out.
int32_t Operating_Profit_After_Tax_Stored(const Table& pl, int16_t p, int16_t Disp_Before);

}  // namespace qv
