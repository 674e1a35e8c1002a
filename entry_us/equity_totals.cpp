#include "equity_totals.h"

#include "int16.h"
#include "number_format.h"

namespace qv {
namespace {

// ChangeEqtyArr rows kept by their schedules.
constexpr int kRetEarn = 24, kNetInvestGain = 35;
// BSArr rows.
constexpr int kTotalAssets = 79, kTotalLiabilities = 147, kBSComShares = 150, kBSPrefStock = 151,
              kBSConvSec = 152, kBSPaidInCapital = 153, kBSForCurTrans = 154, kBSOther = 155, kBSTotal = 159,
              kBSESOPOblig = 161, kBSTreasury = 162, kBSMinPenLiab = 163, kBSTSE = 165, kBSTLSE = 167,
              kBSDifference = 169;

Cell whole(int32_t v) { return Cell(static_cast<double>(v)); }

}  // namespace

int32_t Balance_At_End_Of_Year(int32_t BalBegOfYr, int32_t AdjReOrg) { return sub32(BalBegOfYr, AdjReOrg); }

EquityTotals Equity_Totals(const EquityLines& l, int32_t liabilities, int32_t assets) {
  EquityTotals t;
  for (int32_t v : {l.ComShares, l.PrefStock, l.ConvSec, l.BalEndOfYr, l.ForCurTrans, l.Other, l.RetEarn,
                    l.NetInvestGain})
    t.Total = add32(t.Total, v);
  t.TSE = sub32(t.Total, add32(add32(l.ESOPOblig, l.TreasuryShare), l.MinPenLiab));
  t.TLSE = add32(t.TSE, liabilities);
  t.Diff = sub32(assets, t.TLSE);
  return t;
}

EquityLines Equity_Lines_Of_Period(const AppState& state, int16_t p) {
  const Table& ce = state.engine.ChangeEqtyArr;
  EquityLines l;
  for (const EquityLineRow& r : kEquityLineRows) l.*r.line = cell_to_int32(ce(r.row, p));
  return l;
}

void Calc_TLSE_Details(AppState& state, int16_t n, const EquityLines& lines) {
  Table& bs = state.engine.BSArr;
  const EquityTotals t =
      Equity_Totals(lines, cell_to_int32(bs(kTotalLiabilities, n)), cell_to_int32(bs(kTotalAssets, n)));
  bs(kBSTotal, n) = Cell(t.Total);
  bs(kBSTSE, n) = Cell(t.TSE);
  bs(kBSTLSE, n) = Cell(t.TLSE);
  bs(kBSDifference, n) = Cell(t.Diff);
}

void Calc_TLSE_Details(AppState& state, int16_t n) { Calc_TLSE_Details(state, n, Equity_Lines_Of_Period(state, n)); }

void Save_Equity_Lines(AppState& state, int16_t p, const EquityLines& l) {
  Table& bs = state.engine.BSArr;
  const EquityTotals t =
      Equity_Totals(l, cell_to_int32(bs(kTotalLiabilities, p)), cell_to_int32(bs(kTotalAssets, p)));
  Table& ce = state.engine.ChangeEqtyArr;
  for (const EquityLineRow& r : kEquityLineRows)
    if (r.row != kRetEarn && r.row != kNetInvestGain) ce(r.row, p) = whole(l.*r.line);
  const std::pair<int, int32_t> copies[] = {
      {kBSComShares, l.ComShares}, {kBSPrefStock, l.PrefStock},         {kBSConvSec, l.ConvSec},
      {kBSPaidInCapital, l.BalEndOfYr}, {kBSForCurTrans, l.ForCurTrans}, {kBSOther, l.Other},
      {kBSESOPOblig, l.ESOPOblig}, {kBSTreasury, l.TreasuryShare},      {kBSMinPenLiab, l.MinPenLiab}};
  for (const auto& [row, v] : copies) bs(row, p) = whole(v);
  bs(kBSTotal, p) = Cell(t.Total);
  bs(kBSTSE, p) = Cell(t.TSE);
  bs(kBSTLSE, p) = Cell(t.TLSE);
  bs(kBSDifference, p) = Cell(t.Diff);
}

}  // namespace qv
