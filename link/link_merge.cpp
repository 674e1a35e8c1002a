// The merge of linked periods into statement tables.

#include "link_merge.h"

#include <algorithm>

#include "aus_rows.h"
#include "country_code.h"
#include "int16.h"
#include "number_format.h"
#include "us_rows.h"

namespace qv {
namespace {

// Cells are converted to 32-bit integers on reading, so the carry-forward works on whole numbers
// whatever the cell held.
int32_t get(const Table& t, int row, int col) { return cell_to_int32(t(row, col)); }
void put(Table& t, int row, int col, int32_t v) { t(row, col) = Cell(v); }

// Chains column i to the closing balance of column i - 1. With a previous closing of 500, net
// profit 120 and appropriations -20, the opening is 500, the available amount 620 and the closing
// 600.
void carry_aus(Table& PL, Table& BS, int i) {
  put(PL, aus::pl::Ret_Prof_BYr, i, get(PL, aus::pl::Ret_Prof_EYr, i - 1));
  const int32_t avail = add32(get(PL, aus::pl::Net_Prof, i), get(PL, aus::pl::Ret_Prof_BYr, i));
  put(PL, aus::pl::NetAndOpening, i, avail);
  put(PL, aus::pl::Ret_Prof_EYr, i, add32(avail, get(PL, aus::pl::Av_Approp, i)));
  // The old figure must be read before it is overwritten, because the equity totals are moved by
  // the difference instead of being summed again. If it was 550 and becomes 600, both totals rise
  // by 50.
  const int32_t old_retained = get(BS, aus::bs::Ret_Prof_EYr_BS, i);
  put(BS, aus::bs::Ret_Prof_EYr_BS, i, get(PL, aus::pl::Ret_Prof_EYr, i));
  const int32_t delta = sub32(get(BS, aus::bs::Ret_Prof_EYr_BS, i), old_retained);
  for (int row : {aus::bs::Eq_Ch_Ent, aus::bs::TSE}) put(BS, row, i, add32(get(BS, row, i), delta));
  put(BS, aus::bs::Diff, i, sub32(get(BS, aus::bs::TNA, i), get(BS, aus::bs::TSE, i)));
}

// The balance sheet's retained earnings follow the equity statement's
// closing balance after adjustments, as the US entry screens have it.
void carry_us(Table& BS, Table& CE, int i) {
  // The same difference method: an old opening of 300 replaced by 350 raises both closing rows of
  // this column by 50, which keeps the movements entered between them.
  const int32_t old_open = get(CE, us::ce::RetEarnBegYr, i);
  put(CE, us::ce::RetEarnBegYr, i, get(CE, us::ce::RetEarnEYrBefAdj, i - 1));
  const int32_t delta_ce = sub32(get(CE, us::ce::RetEarnBegYr, i), old_open);
  for (int row : {us::ce::RetEarnEYrBefAdj, us::ce::RetEarnEYrAfterAdj})
    put(CE, row, i, add32(get(CE, row, i), delta_ce));
  const int32_t old_retained = get(BS, us::bs::RetEarnEYrAfterAdj, i);
  put(BS, us::bs::RetEarnEYrAfterAdj, i, get(CE, us::ce::RetEarnEYrAfterAdj, i));
  const int32_t delta = sub32(get(BS, us::bs::RetEarnEYrAfterAdj, i), old_retained);
  for (int row : {us::bs::Total_SE, us::bs::TSE, us::bs::TLSE}) put(BS, row, i, add32(get(BS, row, i), delta));
  // Comes last because it needs the total just shifted.
  put(BS, us::bs::Diff, i, sub32(get(BS, us::bs::TA, i), get(BS, us::bs::TLSE, i)));
}

}  // namespace

// For N = 3 and L = 2, append gives columns 4 to 5, overwrite last 3 to 4 and the default 1 to 2.
// The range is L columns wide in the three cases.
LinkColumns Linked_Columns(int16_t N, int16_t L, int16_t mode) {
  switch (mode) {
    case kLinkAppend: return {add16(N, 1), add16(N, L)};
    case kLinkOverwriteLast: return {N, sub16(add16(N, L), 1)};
    default: return {1, L};
  }
}

void Copy_Linked_Periods(const Table& Source, Table& Target, int16_t FirstCol, int16_t LastCol, int16_t Count) {
  const int periods = std::min(Count, LastCol);
  for (int r = 1; r <= Source.rows() - 1; ++r)
    for (int j = 1; j <= periods; ++j) Target(r, FirstCol + j - 1) = Source(r, j);
}

void Carry_Forward_Linked_Retained_Income(Table& PL, Table& BS, Table& SHEqty, const std::string& country,
                                          int16_t FirstCol, int16_t LastCol) {
  // Column 1 has no column before it to take an opening balance from.
  if (FirstCol <= 1) return;
  const bool aus = is_aus_any_case(country);
  // Must run upwards, since each column reads the closing balance that the previous pass has just
  // written.
  for (int i = FirstCol; i <= LastCol; ++i) {
    if (aus)
      carry_aus(PL, BS, i);
    else
      carry_us(BS, SHEqty, i);
  }
}

int16_t Merge_Linked_Periods(const LinkState& link, LinkTargetTables t, int16_t N, const LinkSettings& settings,
                             IQuarvelGenFunc& lib, PeriodArray<CostRec>* CostRec_Arr) {
  const int16_t L = link.NumLinkedPeriods;
  const LinkColumns cols = Linked_Columns(N, L, link.LinkWriteMode);
  // The wizard refuses more periods than the tables hold; a merge that would
  // still pass them changes nothing.
  if (cols.First < 1 || cols.Last > settings.NumCol || cols.Last < cols.First) raise(kSubscript);
  const std::string& country = settings.Country;
  const bool us = is_us_any_case(country);

  // Clearing has to precede the copy, or it would wipe the linked periods just written.
  lib.Initialise_StatPLArr(t.PL, cols.First, settings.NumCol, country);
  lib.Initialise_BSArr(t.BS, t.PL, t.SHEqty, country, cols.First, settings.NumCol);
  lib.Initialise_AdjArr(t.Adj, country, cols.First, settings.NumCol);
  if (us) lib.Initialise_ChangeSHEqty_Arr(t.SHEqty, cols.First, settings.NumCol);

  Copy_Linked_Periods(link.LinkedPLArr, t.PL, cols.First, cols.Last, L);
  Copy_Linked_Periods(link.LinkedBSArr, t.BS, cols.First, cols.Last, L);
  Copy_Linked_Periods(link.LinkedAdjArr, t.Adj, cols.First, cols.Last, L);
  if (us) Copy_Linked_Periods(link.LinkedSHEqtyArr, t.SHEqty, cols.First, cols.Last, L);

  // Runs after the copy because it replaces the linked opening balances with ones that follow from
  // the company's own earlier column.
  Carry_Forward_Linked_Retained_Income(t.PL, t.BS, t.SHEqty, country, cols.First, cols.Last);

  if (settings.HasCostRecords && CostRec_Arr) {
    // With First = 4, linked record 1 goes to column 4 and record 2 to column 5; records before
    // First are kept.
    for (int j = 1; j <= L; ++j) (*CostRec_Arr)[cols.First + j - 1] = link.LinkedCostRec[j];
    for (int c = cols.Last + 1; c <= PeriodArray<CostRec>::upper(); ++c) (*CostRec_Arr)[c] = CostRec{};
  }
  return cols.Last;
}

}  // namespace qv
