#include "equity_totals.h"

#include "int16.h"
#include "number_format.h"
#include "section_rules.h"
#include "us_rows.h"

namespace qv {
namespace {

// ChangeEqtyArr rows kept by their schedules.
constexpr int kRetEarn = 24, kNetInvestGain = 35;
// BSArr rows.

Cell whole(int32_t v) { return Cell(static_cast<double>(v)); }

}  // namespace

int32_t Balance_At_End_Of_Year(int32_t BalBegOfYr, int32_t AdjReOrg) { return sub32(BalBegOfYr, AdjReOrg); }

EquityTotals Equity_Totals(const EquityLines& l, int32_t liabilities, int32_t assets) {
  // The section's rule over the lines given, each read as the balance
  // sheet's line it is copied to.
  namespace bs = us::bs;
  const std::pair<int16_t, int32_t> amounts[] = {
      {bs::CommonShares, l.ComShares},   {bs::PrefStock, l.PrefStock},
      {bs::ConvSec, l.ConvSec},          {bs::AddPaidInCap, l.BalEndOfYr},
      {bs::For_Cur, l.ForCurTrans},      {bs::Oth_Res, l.Other},
      {bs::RetEarnEYrAfterAdj, l.RetEarn}, {bs::TotNetInvestGain, l.NetInvestGain},
      {bs::ESOPOblig, l.ESOPOblig},      {bs::TreasuryShares, l.TreasuryShare},
      {bs::MinPensionLiab, l.MinPenLiab}, {bs::TL, liabilities},
      {bs::TA, assets}};
  const auto amount = [&amounts](int16_t item) {
    for (const auto& [line, v] : amounts)
      if (line == item) return v;
    return int32_t{0};
  };
  EquityTotals t;
  for (const ItemAmount& w : US_Equity_Totals(amount)) {
    if (w.item == bs::Total_SE) t.Total = w.amount;
    if (w.item == bs::TSE) t.TSE = w.amount;
    if (w.item == bs::TLSE) t.TLSE = w.amount;
    if (w.item == bs::Diff) t.Diff = w.amount;
  }
  return t;
}

void Calc_TLSE_Details(AppState& state, int16_t n, const EquityLines& lines) {
  Table& bs = state.engine.BSArr;
  const EquityTotals t =
      Equity_Totals(lines, cell_to_int32(bs(us::bs::TL, n)), cell_to_int32(bs(us::bs::TA, n)));
  bs(us::bs::Total_SE, n) = Cell(t.Total);
  bs(us::bs::TSE, n) = Cell(t.TSE);
  bs(us::bs::TLSE, n) = Cell(t.TLSE);
  bs(us::bs::Diff, n) = Cell(t.Diff);
}

void Save_Equity_Lines(AppState& state, int16_t p, const EquityLines& l) {
  Table& bs = state.engine.BSArr;
  const EquityTotals t =
      Equity_Totals(l, cell_to_int32(bs(us::bs::TL, p)), cell_to_int32(bs(us::bs::TA, p)));
  Table& ce = state.engine.ChangeEqtyArr;
  for (const EquityLineRow& r : kEquityLineRows)
    if (r.row != kRetEarn && r.row != kNetInvestGain) ce(r.row, p) = whole(l.*r.line);
  const std::pair<int, int32_t> copies[] = {
      {us::bs::CommonShares, l.ComShares},   {us::bs::PrefStock, l.PrefStock},
      {us::bs::ConvSec, l.ConvSec},          {us::bs::AddPaidInCap, l.BalEndOfYr},
      {us::bs::For_Cur, l.ForCurTrans},      {us::bs::Oth_Res, l.Other},
      {us::bs::ESOPOblig, l.ESOPOblig},      {us::bs::TreasuryShares, l.TreasuryShare},
      {us::bs::MinPensionLiab, l.MinPenLiab}};
  for (const auto& [row, v] : copies) bs(row, p) = whole(v);
  bs(us::bs::Total_SE, p) = Cell(t.Total);
  bs(us::bs::TSE, p) = Cell(t.TSE);
  bs(us::bs::TLSE, p) = Cell(t.TLSE);
  bs(us::bs::Diff, p) = Cell(t.Diff);
}

}  // namespace qv
