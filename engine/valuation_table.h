#pragma once
// The valuation table ValuationArr (146 items x 45 columns): items 1-5
// describe the column, items 6-69 are the value-based block around base item
// 14 and items 70-133 the statutory block around base item 78 (each statutory
// item is its value-based twin + 64), items 134-146 hold the discount factor,
// the components of the other balances, outside equity and the months.
// Columns 1..NumYrs are the actual periods, then the projected ones up to
// NumValPeriods, then the end-value column.
//
// Also the resetting of the projection settings and the one rule for the
// number of projected periods a company can have.

#include <cstdint>

#include "app_state.h"

namespace qv {

namespace valuation {
inline constexpr int16_t kVBABase = 14;    // base item of the value-based block
inline constexpr int16_t kStatBase = 78;   // base item of the statutory block
inline constexpr int16_t kStatOffset = 64; // statutory item = value-based item + 64

// Offsets from a block's base.
inline constexpr int kDebt = -8;
inline constexpr int kEquity = -7;
inline constexpr int kOtherBalances = -6;
inline constexpr int kCapital = -4;  // closing capital
inline constexpr int kShares = -1;
inline constexpr int kWACC = 0;
inline constexpr int kNopat = 1;
inline constexpr int kCapCharge = 2;
inline constexpr int kEcRoce = 3;
inline constexpr int kSpread = 4;
inline constexpr int kSWC = 6;

// Items outside the blocks.
inline constexpr int kLabel = 1;
inline constexpr int kBegDate = 2;
inline constexpr int kYearNo = 3;
inline constexpr int kEndDate = 4;
inline constexpr int kMonths = 146;
}  // namespace valuation

// Clears items first_item..69 and their statutory twins, and items 134-145,
// in columns first_col..last_col: blank rows get the empty text, rule rows
// are left alone, every other item the 16-bit 0 (item 69 ends as 0). Item 146
// is never cleared. With reset true the projection settings are reset too.
void Clear_Valuation_Array(AppState& state, int16_t first_item, int16_t first_col, int16_t last_col,
                           VbBool reset);

// The columns after `last_col` (up to 45) as the start of a company leaves
// them: every cell emptied, then cleared (Clear_Valuation_Array from item 1).
// A company valued over fewer periods than before keeps nothing of the longer
// valuation there.
void Reset_Valuation_Columns_After(AppState& state, int16_t last_col);

// ProjectionSettings := the defaults (start and end the number 0, free-cash
// -flow valuation, NOPAT in perpetuity, constant projection of NOPAT, no
// projected periods, every rate 0, report type 1) and SpecificProjArr := 12
// x 21 cells of the 16-bit 0.
void Set_Projection_Defaults(AppState& state);

// True when the company's actual periods and n projected periods fit the
// tables: 0 <= n <= 20 and NumYrs + n <= 44.
bool Proj_Years_Fit(const AppState& state, int n);

// numprojyears := n when it fits, else 0. Returns whether n was taken.
bool Set_NumProjYears(AppState& state, int n);

}  // namespace qv
