// Starting values of the engine's result tables: the value-based balance
// sheet, the value-based P&L and the adjustment trail. Only figure rows are
// written; headings, blank rows and separator lines stay as the table set-up
// left them. Column 1 is the base year: the trail resets its base-year block
// only there and its period-to-period blocks only after it, and the
// value-based P&L resets only its bottom line there.

#include <initializer_list>

#include "country_code.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "row_block.h"

namespace qv {
namespace {

// Value-based balance sheet, one block per step, the same in every column.
struct VBABSBlocks {
  // The seven blocks share one type and are filled by position, each as first row, last row and
  // the rows between to leave alone. Changing the order here without changing both tables below
  // would still compile, and the steps would then clear the wrong rows.
  RowBlock CA, CL, NCA, NCL, SE, Debt, OthFund;
};
// Per column these blocks clear 9 + 10 + 7 + 9 + 15 + 20 + 15 = 85 rows. The first, for instance,
// is rows 2 to 13, which is 12 rows, less rows 4, 5 and 12.
constexpr VBABSBlocks kVBABS_AUS{
    {2, 13, {4, 5, 12}},
    {16, 27, {24, 26}},
    {30, 37, {36}},
    {40, 51, {46, 48, 50}},
    {56, 73, {58, 69, 71}},
    {77, 102, {78, 82, 83, 91, 92, 101}},
    {106, 127, {109, 115, 117, 119, 122, 123, 126}},
};
constexpr VBABSBlocks kVBABS_US{
    {2, 16, {6, 7, 12, 15}},
    {19, 33, {30, 32}},
    {36, 48, {37, 41, 47}},
    {51, 65, {60, 62, 64}},
    {70, 109, {76, 77, 82, 86, 88, 93, 95, 96, 103, 105, 108}},
    {113, 148, {120, 121, 130, 132, 133, 134, 138, 139, 142, 143, 145, 147}},
    {152, 178, {155, 156, 160, 162, 163, 164, 166, 167, 170, 172, 174, 176}},
};

// Value-based P&L: the rows of the columns after the first, and the bottom line.
constexpr RowBlock kVBAPL_AUS{1, 45, {3, 5, 6, 7, 12, 14, 15, 18, 21, 23, 24, 27, 29, 30, 33, 36, 40, 44}};
constexpr RowBlock kVBAPL_US{1, 30, {3, 5, 6, 11, 13, 16, 19, 22, 25, 29}};
// Rows 33 to 116 are 84 rows, less the 21 left alone: 63. With the 20 of kVBAPL_US, a US column
// after the first has 83 rows reset; rows 31 and 32 lie between the two blocks and stay.
constexpr RowBlock kVBAPL_US_Detail{33, 116, {43, 45, 46, 50, 52, 53, 66, 68, 69, 80, 82,
                                              83, 95, 97, 98, 103, 105, 106, 108, 111, 115}};
// Keep these equal to the last rows of kVBAPL_AUS and kVBAPL_US, because column 1 reaches the
// bottom line only through them.
constexpr int kVBAPL_AUS_BottomLine = 45;
constexpr int kVBAPL_US_BottomLine = 30;

// Adjustment trail. Sales are the same in both layouts.
constexpr RowBlock kAudit_Sales{1, 8, {7}};
// The members follow the steps, not the row numbers: in the US layout OthInc starts at row 165 and
// COGS at row 11. Both tables below are filled by position, so they must change together with this
// list.
struct AuditBlocks {
  RowBlock OthInc, COGS, FixExp, OthCost, IntPaid, ExtItems, ClosingRetInc, PPE, CAAdj, NCAAdj, CLAdj, NCLAdj;
};
constexpr AuditBlocks kAudit_AUS{
    {11, 21, {20}},
    {24, 36, {35}},
    {39, 67, {50, 54, 55, 66}},
    {70, 84, {79, 80, 83}},
    {87, 94, {89, 93}},
    {97, 111, {99, 101, 104, 106, 107, 110}},
    {114, 166, {142, 147, 148, 158, 165}},
    {170, 212, {181, 187, 188, 191, 195, 197, 207, 209, 211}},
    {215, 250, {217, 219, 222, 224, 227, 229, 232, 234, 235, 239, 240, 242, 244, 247, 249}},
    {253, 294, {255, 257, 258, 261, 263, 265, 266, 269, 271, 272, 273, 276, 278, 279, 282, 284, 287, 289, 293}},
    {298, 313, {300, 302, 303, 306, 308, 309, 312}},
    {317, 334, {319, 321, 322, 325, 327, 328, 331, 333}},
};
constexpr AuditBlocks kAudit_US{
    {165, 177, {176}},
    {11, 28, {22, 24, 27}},
    {41, 81, {44, 60, 64, 76, 78}},
    {115, 161, {121, 123, 125, 126, 127, 131, 135, 139, 141, 142, 146, 150, 154, 158, 160}},
    {180, 184, {183}},
    {205, 233, {208, 212, 216, 220, 221, 225, 226, 229, 232}},
    {236, 314, {293, 298, 308, 309, 313}},
    {500, 541, {524, 526, 536, 538, 540}},
    {358, 414, {361, 365, 371, 373, 374, 375, 376, 377, 382, 384, 385,
                390, 392, 394, 396, 398, 401, 403, 405, 407, 411}},
    {445, 497, {448, 452, 454, 458, 462, 463, 467, 471, 474, 475, 484, 486, 487, 491, 492, 496}},
    {544, 593, {547, 551, 552, 553, 554, 555, 556, 557, 558, 559, 560, 564, 568, 569, 573, 577, 581, 585, 589, 592}},
    {596, 632, {599, 603, 607, 611, 612, 616, 620, 624, 626, 628, 629, 631}},
};
// US-only blocks, worked only for the code "US" exactly.
constexpr RowBlock kAudit_US_VarExp{31, 38, {34}};
// In the Australian numbering rows 84 to 111 run across OthCost, IntPaid and ExtItems, so this
// block must not be worked on that layout.
constexpr RowBlock kAudit_US_PenRet{84, 111, {89, 92, 97, 99, 100, 104, 108, 110}};
constexpr RowBlock kAudit_US_DiscontOper{188, 202, {191, 193, 194, 199, 201}};
// Australian reserves and transfer pricing.
constexpr RowBlock kAudit_AUS_Reserves{338, 375, {340, 342, 343, 347, 349, 350, 351, 354, 356,
                                                  357, 358, 362, 364, 365, 368, 370, 371, 374}};

const VBABSBlocks& vbabs_blocks(const std::string& country) {
  // A code that is not Australian, such as "UK", falls to the US layout. The reference is to a
  // constant that lives as long as the program.
  return is_aus_any_case(country) ? kVBABS_AUS : kVBABS_US;
}
void Initialise_VBAPL_Other(Table& t, int p) { zero_rows(t, kVBAPL_US_Detail, p); }

const AuditBlocks& audit_blocks(const std::string& country) {
  return is_aus_any_case(country) ? kAudit_AUS : kAudit_US;
}
void Initialise_AuditArr_OthInc(Table& t, const std::string& c, int p) { zero_rows(t, audit_blocks(c).OthInc, p); }
void Initialise_AuditArr_COGS(Table& t, const std::string& c, int p) { zero_rows(t, audit_blocks(c).COGS, p); }
void Initialise_AuditArr_FixExp(Table& t, const std::string& c, int p) { zero_rows(t, audit_blocks(c).FixExp, p); }
void Initialise_AuditArr_OthCost(Table& t, const std::string& c, int p) { zero_rows(t, audit_blocks(c).OthCost, p); }
void Initialise_AuditArr_VarExp(Table& t, int p) { zero_rows(t, kAudit_US_VarExp, p); }
void Initialise_AuditArr_PenRet(Table& t, int p) { zero_rows(t, kAudit_US_PenRet, p); }
void Initialise_AuditArr_DiscontOper(Table& t, int p) { zero_rows(t, kAudit_US_DiscontOper, p); }
void Initialise_AuditArr_IntPaid(Table& t, const std::string& c, int p) { zero_rows(t, audit_blocks(c).IntPaid, p); }
void Initialise_AuditArr_ExtItems(Table& t, const std::string& c, int p) { zero_rows(t, audit_blocks(c).ExtItems, p); }
void Initialise_AuditArr_Closing_RetInc(Table& t, const std::string& c) { zero_rows(t, audit_blocks(c).ClosingRetInc, 1); }

// Goes row by row instead of through zero_rows because one Australian row takes a value that
// depends on the column: the tests expect row 182 to hold 0 in column 1 and a single space in
// later columns. The other rows of the block get 0.
void Initialise_AuditArr_PPE(Table& t, const std::string& c, int p) {
  const bool aus = is_aus_any_case(c);
  for_each_row(audit_blocks(c).PPE, t, [&](int row) {
    t(row, p) = aus && row == kAudit_AUS_OpeningExtItems ? audit_aus_opening_ext_items_reset(p) : zero16();
  });
}

void Initialise_AuditArr_CAAdj(Table& t, const std::string& c, int p) { zero_rows(t, audit_blocks(c).CAAdj, p); }
void Initialise_AuditArr_NCAAdj(Table& t, const std::string& c, int p) { zero_rows(t, audit_blocks(c).NCAAdj, p); }
void Initialise_AuditArr_CLAdj(Table& t, const std::string& c, int p) { zero_rows(t, audit_blocks(c).CLAdj, p); }
void Initialise_AuditArr_NCLAdj(Table& t, const std::string& c, int p) { zero_rows(t, audit_blocks(c).NCLAdj, p); }

void Initialise_AuditArr_OthAdj(Table& t, const std::string& c, int p) {
  Initialise_AuditArr_CAAdj(t, c, p);
  Initialise_AuditArr_NCAAdj(t, c, p);
  Initialise_AuditArr_CLAdj(t, c, p);
  Initialise_AuditArr_NCLAdj(t, c, p);
  // The US trail leaves rows 338 to 355 untouched and has its CAAdj block at 358 to 414, so
  // working the reserves there would clear figures that the US steps keep.
  if (is_aus_any_case(c)) zero_rows(t, kAudit_AUS_Reserves, p);
}

}  // namespace

void QuarvelGenFunc::Initialise_VBABS_Arr(Table& VBABS_Arr, int16_t StartPos, int16_t NumCol,
                                          const std::string& CurrCountry) {
  // Every cell is set to the same 0: block by block over all the columns.
  const VBABSBlocks& b = vbabs_blocks(CurrCountry);
  // NumCol is the last column, not a count: StartPos 2 with NumCol 44 resets columns 2 to 44 and
  // leaves column 1 as it was.
  for (const RowBlock* block : {&b.CA, &b.CL, &b.NCA, &b.NCL, &b.SE, &b.Debt, &b.OthFund})
    zero_rows(VBABS_Arr, *block, StartPos, NumCol);
}

void QuarvelGenFunc::Initialise_VBAPL_Arr(Table& VBAPL_Arr, int16_t StartPos, int16_t NumCol,
                                          const std::string& CurrCountry) {
  // The match is exact here, unlike the balance sheet and the trail: "aus" is worked with the US
  // rows, so the table then needs 116 rows or the detail block raises a subscript error.
  const bool aus = is_aus_exact(CurrCountry);
  for (int p = StartPos; p <= NumCol; ++p) {
    if (p > 1) {
      zero_rows(VBAPL_Arr, aus ? kVBAPL_AUS : kVBAPL_US, p);
      if (!aus) Initialise_VBAPL_Other(VBAPL_Arr, p);
    }
    // From column 2 on, the block above has already covered this row (45 or 30); in column 1 this
    // is the only write.
    VBAPL_Arr(aus ? kVBAPL_AUS_BottomLine : kVBAPL_US_BottomLine, p) = zero16();
  }
}

void QuarvelGenFunc::Initialise_AuditArr(Table& AuditArr, int16_t StartPos, int16_t NumCol,
                                         const std::string& CurrCountry) {
  const std::string& c = CurrCountry;
  // Only "US" itself turns on the three extra blocks. "UK" uses the US layout without them, so 7 +
  // 20 + 10 = 37 rows in each later column keep what they held.
  const bool us = is_us_exact(c);
  for (int p = StartPos; p <= NumCol; ++p) {
    if (p > 1) {
      zero_rows(AuditArr, kAudit_Sales, p);
      Initialise_AuditArr_OthInc(AuditArr, c, p);
      Initialise_AuditArr_COGS(AuditArr, c, p);
      Initialise_AuditArr_FixExp(AuditArr, c, p);
      Initialise_AuditArr_OthCost(AuditArr, c, p);
      if (us) {
        Initialise_AuditArr_VarExp(AuditArr, p);
        Initialise_AuditArr_PenRet(AuditArr, p);
        Initialise_AuditArr_DiscontOper(AuditArr, p);
      }
      Initialise_AuditArr_IntPaid(AuditArr, c, p);
      Initialise_AuditArr_ExtItems(AuditArr, c, p);
    } else if (p == 1) {
      // A column below 1 takes neither branch and first touches the table in the PPE step, which
      // raises the subscript error.
      Initialise_AuditArr_Closing_RetInc(AuditArr, c);
    }
    // These steps run in every column. In the Australian base year they add 34 and 83 rows to the
    // 48 of the closing step, 165 in all.
    Initialise_AuditArr_PPE(AuditArr, c, p);
    Initialise_AuditArr_OthAdj(AuditArr, c, p);
  }
}

}  // namespace qv
