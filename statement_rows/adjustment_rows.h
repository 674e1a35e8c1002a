#pragma once
// The items of the adjustment record (AdjArr, Adjustments) of each layout,
// each once: its row, its stored field and its line of the exchange file.
// The additional adjustments come first, the operating leases after them.
// The constants are named after the stored fields.

#include <cstdint>

#include "statement_item.h"

namespace qv::aus::adj {

// clang-format off
inline constexpr int16_t DecrFixExp_NCA = 2;
// Rows run on inside a group and skip numbers between groups: 2 to 5 here, then 8. Counting from
// the first constant to the last would also visit rows without an item; kItems gives only the
// items.
inline constexpr int16_t MN_IncrInc = 3;
inline constexpr int16_t MN_IncrARR = 4;
inline constexpr int16_t MN_IncrARRRes = 5;
inline constexpr int16_t DecrFixExp_CA = 8;
inline constexpr int16_t IncrOthDebtor = 12;
inline constexpr int16_t IncrBank = 13;
inline constexpr int16_t IncrOthCred = 16;
inline constexpr int16_t DecrBank = 17;
inline constexpr int16_t LifoRes = 20;
// The OPL, DF and PV groups list the same four bands in the same order, so one band's rows lie 9
// and 14 apart: OPL_2to5 is 24, DF_2to5 is 33, PV_2to5 is 38. A row inserted into one group breaks
// this spacing.
inline constexpr int16_t OPL_1 = 22;
inline constexpr int16_t OPL_1to2 = 23;
inline constexpr int16_t OPL_2to5 = 24;
inline constexpr int16_t OPL_5 = 25;
inline constexpr int16_t Tot_OPL = 27;
inline constexpr int16_t Disc_Rate = 29;
inline constexpr int16_t DF_1 = 31;
inline constexpr int16_t DF_1to2 = 32;
inline constexpr int16_t DF_2to5 = 33;
inline constexpr int16_t DF_5 = 34;
inline constexpr int16_t PV_1 = 36;
inline constexpr int16_t PV_1to2 = 37;
inline constexpr int16_t PV_2to5 = 38;
inline constexpr int16_t PV_5 = 39;
// Two free rows, 40 and 41, come before this one; the US layout leaves only row 45 free, so its
// lead over these rows drops from 5 to 4 from here on.
inline constexpr int16_t Tot_PV_L = 42;
inline constexpr int16_t Int_Rate = 44;
inline constexpr int16_t Lease = 45;
inline constexpr int16_t Int_Chrge = 46;

// Every item of the adjustment record, in row order.
inline constexpr StatementItem kItems[] = {
    {DecrFixExp_NCA, "DecrFixExp_NCA", nullptr, nullptr, 162, 0},
    {MN_IncrInc, "MN_IncrInc", nullptr, nullptr, 163, 0},
    {MN_IncrARR, "MN_IncrARR", nullptr, nullptr, 164, 0},
    {MN_IncrARRRes, "MN_IncrARRRes", nullptr, nullptr, 165, 0},
    {DecrFixExp_CA, "DecrFixExp_CA", nullptr, nullptr, 166, 0},
    {IncrOthDebtor, "IncrOthDebtor", nullptr, nullptr, 167, 0},
    {IncrBank, "IncrBank", nullptr, nullptr, 168, 0},
    {IncrOthCred, "IncrOthCred", nullptr, nullptr, 169, 0},
    {DecrBank, "DecrBank", nullptr, nullptr, 170, 0},
    {LifoRes, "LifoRes", nullptr, nullptr, 171, 0},
    {OPL_1, "OPL_1", nullptr, nullptr, 172, 0},
    {OPL_1to2, "OPL_1to2", nullptr, nullptr, 173, 0},
    {OPL_2to5, "OPL_2to5", nullptr, nullptr, 174, 0},
    {OPL_5, "OPL_5", nullptr, nullptr, 175, 0},
    {Tot_OPL, "Tot_OPL", nullptr, nullptr, 176, 0},
    {Disc_Rate, "Disc_Rate", nullptr, nullptr, 177, 0},
    {DF_1, "DF_1", nullptr, nullptr, 178, 0},
    {DF_1to2, "DF_1to2", nullptr, nullptr, 179, 0},
    {DF_2to5, "DF_2to5", nullptr, nullptr, 180, 0},
    {DF_5, "DF_5", nullptr, nullptr, 181, 0},
    {PV_1, "PV_1", nullptr, nullptr, 182, 0},
    {PV_1to2, "PV_1to2", nullptr, nullptr, 183, 0},
    {PV_2to5, "PV_2to5", nullptr, nullptr, 184, 0},
    {PV_5, "PV_5", nullptr, nullptr, 185, 0},
    {Tot_PV_L, "Tot_PV_L", nullptr, nullptr, 186, 0},
    {Int_Rate, "Int_Rate", nullptr, nullptr, 187, 0},
    {Lease, "Lease", nullptr, nullptr, 188, 0},
    {Int_Chrge, "Int_Chrge", nullptr, nullptr, 189, 0},
};
// clang-format on

}  // namespace qv::aus::adj

namespace qv::us::adj {

// clang-format off
inline constexpr int16_t DecrFixExp_NCA = 1;
inline constexpr int16_t MN_IncrInc = 2;
inline constexpr int16_t MN_IncrARR = 3;
inline constexpr int16_t MN_IncrARRRes = 4;
inline constexpr int16_t DecrFixExp_CA = 6;
inline constexpr int16_t DecrESOPCompExp_Var = 9;
inline constexpr int16_t DecrESOPCompExp_Fix = 10;
inline constexpr int16_t DecrPlanAssetPlan = 13;
inline constexpr int16_t IncrOthRecv = 17;
inline constexpr int16_t IncrBank = 18;
inline constexpr int16_t IncrOthAccPay = 21;
inline constexpr int16_t DecrBank = 22;
inline constexpr int16_t LifoRes = 25;
// Row 27 is Tot_OPL in the Australian layout, so a constant from the wrong namespace still
// compiles but reaches another item.
inline constexpr int16_t OPL_1 = 27;
inline constexpr int16_t OPL_1to2 = 28;
inline constexpr int16_t OPL_2to5 = 29;
inline constexpr int16_t OPL_5 = 30;
inline constexpr int16_t Tot_OPL = 32;
inline constexpr int16_t Disc_Rate = 34;
inline constexpr int16_t DF_1 = 36;
inline constexpr int16_t DF_1to2 = 37;
inline constexpr int16_t DF_2to5 = 38;
inline constexpr int16_t DF_5 = 39;
inline constexpr int16_t PV_1 = 41;
inline constexpr int16_t PV_1to2 = 42;
inline constexpr int16_t PV_2to5 = 43;
inline constexpr int16_t PV_5 = 44;
inline constexpr int16_t Tot_PV_L = 46;
inline constexpr int16_t Int_Rate = 48;
inline constexpr int16_t Lease = 49;
inline constexpr int16_t Int_Chrge = 50;

// Every item of the adjustment record, in row order.
inline constexpr StatementItem kItems[] = {
    {DecrFixExp_NCA, "DecrFixExp_NCA", nullptr, nullptr, 268, 0},
    {MN_IncrInc, "MN_IncrInc", nullptr, nullptr, 269, 0},
    {MN_IncrARR, "MN_IncrARR", nullptr, nullptr, 270, 0},
    {MN_IncrARRRes, "MN_IncrARRRes", nullptr, nullptr, 271, 0},
    {DecrFixExp_CA, "DecrFixExp_CA", nullptr, nullptr, 272, 0},
    {DecrESOPCompExp_Var, "DecrESOPCompExp_Var", nullptr, nullptr, 273, 0},
    {DecrESOPCompExp_Fix, "DecrESOPCompExp_Fix", nullptr, nullptr, 274, 0},
    {DecrPlanAssetPlan, "DecrPlanAssetPlan", nullptr, nullptr, 275, 0},
    {IncrOthRecv, "IncrOthRecv", nullptr, nullptr, 276, 0},
    {IncrBank, "IncrBank", nullptr, nullptr, 277, 0},
    {IncrOthAccPay, "IncrOthAccPay", nullptr, nullptr, 278, 0},
    {DecrBank, "DecrBank", nullptr, nullptr, 279, 0},
    {LifoRes, "LifoRes", nullptr, nullptr, 280, 0},
    {OPL_1, "OPL_1", nullptr, nullptr, 281, 0},
    {OPL_1to2, "OPL_1to2", nullptr, nullptr, 282, 0},
    {OPL_2to5, "OPL_2to5", nullptr, nullptr, 283, 0},
    {OPL_5, "OPL_5", nullptr, nullptr, 284, 0},
    {Tot_OPL, "Tot_OPL", nullptr, nullptr, 285, 0},
    {Disc_Rate, "Disc_Rate", nullptr, nullptr, 286, 0},
    {DF_1, "DF_1", nullptr, nullptr, 287, 0},
    {DF_1to2, "DF_1to2", nullptr, nullptr, 288, 0},
    {DF_2to5, "DF_2to5", nullptr, nullptr, 289, 0},
    {DF_5, "DF_5", nullptr, nullptr, 290, 0},
    {PV_1, "PV_1", nullptr, nullptr, 291, 0},
    {PV_1to2, "PV_1to2", nullptr, nullptr, 292, 0},
    {PV_2to5, "PV_2to5", nullptr, nullptr, 293, 0},
    {PV_5, "PV_5", nullptr, nullptr, 294, 0},
    {Tot_PV_L, "Tot_PV_L", nullptr, nullptr, 295, 0},
    {Int_Rate, "Int_Rate", nullptr, nullptr, 296, 0},
    {Lease, "Lease", nullptr, nullptr, 297, 0},
    {Int_Chrge, "Int_Chrge", nullptr, nullptr, 298, 0},
};
// clang-format on

}  // namespace qv::us::adj
