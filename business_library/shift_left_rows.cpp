/*
 * Holds the row numbers that a left shift of the statement tables works on, grouped by section,
 * with the Australian list before the US one. The profit and loss, equity, adjustment, lease and
 * cost of capital rows are written out by hand, while the balance sheet rows are picked from the
 * item catalogues by section. The functions at the end hand out read-only views of these
 * constants.
 */
#include "shift_left_rows.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "aus_rows.h"
#include "us_rows.h"

namespace qv::shift_left {

// Runs are inclusive and kept in the order written, without sorting or removing repeats. A bare
// number is a run of one row, so {3, 15} means rows 3 and 15, while {{5, 14}, 16} means rows 5 to
// 14 and row 16.
RowList::RowList(std::initializer_list<RowRun> runs) {
  for (const RowRun& run : runs)
    for (int r = run.first; r <= run.last; ++r) rows_.push_back(r);
}

namespace {

// ---- Profit and loss ---------------------------------------------------------

const SectionRows kPlHeading{"heading and months", {1, 2}, {1, 2}};

// The array size is fixed, so a new section needs the count raised as well.
const std::array<SectionRows, 9> kPlSections{{
    {"ShiftLeft_StatPL_Sales", {3, 15}, {{5, 14}, 16}},
    {"ShiftLeft_StatPL_OthInc", {{5, 11}, 13}, {{126, 134}, 136}},
    {"ShiftLeft_StatPL_COGS", {19, 20, 21, 23}, {{20, 31}, 33, 36, 37, 39}},
    {"ShiftLeft_StatPL_Interest", {26, 27, 28, 30, 31, 33}, {139, 140, 141, 143, 144, 146, 147, 149}},
    {"ShiftLeft_StatPL_VarExp", {43}, {{42, 48}, 50}},
    {"ShiftLeft_StatPL_FixExp", {45}, {{53, 60}, 62, {65, 69}, 71, 72, 74, 77, 78, 80}},
    {"ShiftLeft_StatPL_OthCost", {{47, 56}, 58, 60}, {{84, 90}, 92}},
    {"ShiftLeft_StatPL_NonOpCost", {36, 38, 39, 41}, {95, 97, 98, 100, 104, 105, 106, 108, {111, 114}, 116, 118}},
    {"ShiftLeft_StatPL_ExtItems", {69, 70, 72}, {186, 187, 188, 190, 191, 192, 194, 197, 198, 199, 201}},
}};

// None of these rows is also in a section above, so working through both lists meets each row
// once.
const SectionRows kPlTotals{"totals",
                            {62, 64, 65, 67, 74, 76, 78, 79, 84, 86, 87, 88, 90, 92},
                            {120, 122, 151, 152, 154, 183, 203, 204, 205, 207}};

const SectionRows kPlDiscontinued{
    "ShiftLeft_StatPL_DiscontOper",
    {},
    {158, 159, 160, 162, 163, 164, 166, 169, 170, 171, 173, 174, 175, 177, 179, 181}};

// ---- Balance sheet and changes in equity -------------------------------------

// The rows of a balance-sheet section: every item the catalogue places in
// it, and the headings given, in ascending order.
RowList bs_section_rows(StatementItems items, BsSection section, std::initializer_list<int> headings = {}) {
  std::vector<int> rows(headings);
  for (const StatementItem& item : items)
    if (item.section == section) rows.push_back(item.row);
  // The headings were put in first, so sorting is what brings them to their place among the items.
  // A heading that the catalogue also places in this section would be listed twice.
  std::sort(rows.begin(), rows.end());
  return RowList(std::move(rows));
}

SectionRows bs_section(const char* name, BsSection section, std::initializer_list<int> us_headings = {}) {
  return {name, bs_section_rows(aus::bs::kItems, section), bs_section_rows(us::bs::kItems, section, us_headings)};
}

const std::array<SectionRows, 5> kBsSections{{
    bs_section("ShiftLeft_StatBS_CA", BsSection::CurrentAssets),
    bs_section("ShiftLeft_StatBS_NCA", BsSection::NonCurrentAssets),
    bs_section("ShiftLeft_StatBS_CL", BsSection::CurrentLiabilities),
    bs_section("ShiftLeft_StatBS_NCL", BsSection::NonCurrentLiabilities),
    bs_section("ShiftLeft_StatBS_SE", BsSection::ShareholdersEquity, {us::bs::EquityHeading}),
}};

// Kept outside kBsSections, so a caller looping over bs_sections() must ask for these rows
// separately.
const SectionRows kBsPostRetirement = bs_section("ShiftLeft_StatBS_PostRetBen", BsSection::PostRetirement);

// The Australian list is empty, so there is nothing to shift in that layout.
const SectionRows kChangeEquity{
    "ShiftLeft_ChangeSHEqty",
    {},
    {{1, 3}, {6, 8}, 10, 11, {14, 17}, 19, 21, 22, 24, {27, 29}, {31, 33}, 35, {37, 39}}};

// ---- Additional adjustments, operating leases, cost of capital ---------------

const SectionRows kAdditionalAdjustments{
    "ShiftLeft_ManAdj", {2, 3, 4, 5, 8, 12, 13, 16, 17, 20}, {1, 2, 3, 4, 6, 9, 10, 13, 17, 18, 21, 22, 25}};

// The US rows are not at one fixed distance from the Australian ones: 22 to 39 lie five rows lower
// there (22 becomes 27), but 42 to 46 only four (42 becomes 46).
const SectionRows kOperatingLeases{
    "ShiftLeft_OpLeases",
    {{22, 25}, 27, 29, {31, 34}, {36, 39}, 42, {44, 46}},
    {{27, 30}, 32, 34, {36, 39}, {41, 44}, 46, {48, 50}}};

// One list without a country: these are nine single rows, not runs.
const RowList kCostOfCapital{1, 2, 3, 5, 7, 8, 10, 12, 14};

}  // namespace

const SectionRows& pl_heading() { return kPlHeading; }
std::span<const SectionRows> pl_sections() { return kPlSections; }
const SectionRows& pl_totals() { return kPlTotals; }
const SectionRows& pl_discontinued_operations() { return kPlDiscontinued; }
std::span<const SectionRows> bs_sections() { return kBsSections; }
const SectionRows& bs_post_retirement() { return kBsPostRetirement; }
const SectionRows& change_equity() { return kChangeEquity; }
const SectionRows& additional_adjustments() { return kAdditionalAdjustments; }
const SectionRows& operating_leases() { return kOperatingLeases; }
const RowList& cost_of_capital() { return kCostOfCapital; }

}  // namespace qv::shift_left
