#pragma once
// The retained profit carried through the periods. The roll itself
// (Retained_Profit_At_End, Roll_Retained_Profit) is a plain function over
// numbers shared by both layouts and by the screens and the tables: the
// Australian P&L screen (what it shows while the analyst types), the
// company's document (the carry after a P&L figure moved) and
// Update_RetProf_Details (au_retained_carry.h), the US retained-earnings
// screen and its roll over ChangeEqtyArr.
//
// Over the tables of the Australian P&L (StatPLArr aus::pl::Ret_Prof_BYr,
// Av_Approp and Ret_Prof_EYr), whether or not the P&L screen is shown: the
// roll-over command and the balance sheet summary after a roll-over.

#include <cstdint>
#include <span>
#include <vector>

#include "app_state.h"

namespace qv {

// What moves the retained profit of one period. The Australian layout adds
// the net profit and the other appropriation (a signed total); the US layout
// adds the net income and takes off the dividends declared and the other
// changes.
struct RetainedProfitMovement {
  int32_t NetProfit = 0;
  int32_t Appropriation = 0;
  int32_t Dividends = 0;
  int32_t OtherChanges = 0;
};

struct RetainedProfitBalances {
  int32_t Opening = 0;
  int32_t Closing = 0;

  bool operator==(const RetainedProfitBalances&) const = default;
};

// opening + net profit + appropriation - (dividends + other changes), in
// that order, 32-bit (error 6 beyond).
int32_t Retained_Profit_At_End(int32_t opening, const RetainedProfitMovement& m);

// The periods in order, the first opening with `opening`, each later one
// with the closing balance of the one before. Every period is worked out
// before the result is given, so a sum beyond 32 bits raises 6 and gives
// nothing.
std::vector<RetainedProfitBalances> Roll_Retained_Profit(int32_t opening,
                                                         std::span<const RetainedProfitMovement> periods);

// A P&L table cell read as a whole 32-bit amount: numbers and numeric text by
// value, other text by the number it begins with, empty as 0; beyond 32 bits
// raises 6.
int32_t Whole_Table_Amount(const Cell& c);

// The balance sheet's (BSArr's) 150 of period p := the P&L's (StatPLArr's)
// 92 (a whole 32-bit amount); an unchanged amount keeps its cell. True when
// the cell changed. The document hands the balance sheet to write and works
// out the equity totals that follow it by the equity section's rule.
bool Copy_BS_Retained_Profit(Table& bs, const Table& pl, int p);

}  // namespace qv
