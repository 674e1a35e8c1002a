#include "period_columns.h"

#include <array>

#include "aus_rows.h"
#include "cost_of_capital_rows.h"
#include "country_code.h"
#include "new_period_tax_rate.h"
#include "number_format.h"
#include "quarvel_gen_func.h"
#include "retained_income.h"
#include "row_block.h"
#include "statement_initialisers.h"
#include "statement_item.h"
#include "statement_writes.h"
#include "us_rows.h"
#include "valuation_actuals.h"
#include "valuation_periods.h"
#include "valuation_results.h"

namespace qv {

namespace ap = aus::pl;
namespace up = us::pl;

namespace {

constexpr int16_t kLastColumn = 44;

// The P&L rows Clear_StatPL_Arr empties: the catalogue's items from the
// first cleared row to the last. The heading of the extraordinary items keeps
// its name; the heading of the other appropriations is emptied as well.
constexpr RowBlock kClearedAus = items_block({aus::pl::kItems}, ap::Sales, ap::Ret_Prof_EYr, {ap::ExtItemsLabel});
constexpr RowBlock kClearedUs = items_block({us::pl::kItems}, up::Sales1, up::NetIncCommonSH);
constexpr int kOpeningRetainedAus = ap::Ret_Prof_BYr, kClosingRetainedAus = ap::Ret_Prof_EYr;

// The first row of each capitalised-expense block of Cap_Arr: the write-off
// amount, the months (+ 1) and the value-based amortisation (+ 3).
constexpr std::array kCapBlocks = {1, 8, 15};

Cell zero() { return Cell(int16_t{0}); }

}  // namespace

void Clear_StatPL_Arr(AppState& state, const StatementWrites& tables, int16_t f) {
  EngineState& e = state.engine;
  Table& pl = tables.pl;
  PeriodArray<CostRec>& records = tables.costs;
  const bool aus = is_aus_exact(state.company.CurrCountry);
  for (int i = f; i <= kLastColumn; ++i) {
    pl(pl::Heading, i) = zero();
    pl(pl::Months, i) = Cell(int16_t{i == 1 ? int16_t{12} : int16_t{0}});
    if (aus) {
      zero_rows(pl, kClearedAus, i);
      pl(ap::OthApprLabel, i) = zero();
      if (i > 1) {
        pl(kOpeningRetainedAus, i) = pl(kClosingRetainedAus, i - 1);
        pl(kClosingRetainedAus, i) = pl(kClosingRetainedAus, i - 1);
      }
    } else {
      zero_rows(pl, kClearedUs, i);
    }
    records[i] = CostRec{};
    e.WACC_Arr(wacc::TaxIntDebt, i) = Cell(kDefaultTaxRate);
  }
}

void Clear_Cap_Arr(AppState& state, int16_t f) {
  EngineState& e = state.engine;
  for (int i = f; i <= kLastColumn; ++i) {
    for (int r : kCapBlocks) {
      e.Cap_Arr(r, i) = zero();
      e.Cap_Arr(r + 1, i) = zero();
      e.Cap_Arr(r + 3, i) = zero();
    }
    for (CapExp_Record* record : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) {
      record->WO_CapExp[i] = 0;
      record->WO_Month[i] = 0;
      record->VBA_Amort[i] = 0;
      record->Years_To_Dep[i] = 0;
    }
  }
}

void Clear_Data_Arrays(AppState& state, const StatementWrites& tables, int16_t f) {
  EngineState& e = state.engine;
  const std::string& country = state.company.CurrCountry;
  Clear_StatPL_Arr(state, tables, f);
  Clear_Cap_Arr(state, f);
  Put_Statement_Cells(tables, Balance_Sheet_Initial(e.StatPLArr, e.ChangeEqtyArr, country, f, kLastColumn));
  Put_Statement_Cells(tables, Retained_Income_Carried(e.StatPLArr, e.ChangeEqtyArr, f, country));
  QuarvelGenFunc lib;
  lib.Initialise_AdjArr(e.AdjArr, country, f, kLastColumn);
  lib.Initialise_WACC_Arr(e.WACC_Arr, f, kLastColumn);
  e.WACC_Arr(wacc::TaxIntDebt, f) = Cell(kDefaultTaxRate);
}

void Adjust_Valuation_Dates_After_Delete(AppState& state) {
  // The valuation steps follow the company's new shape: its range, the
  // projection's shares and its target results (valuation_shape.h).
  Load_Valuation_Details(state, state.company.NumYrs);
  Calc_Projected_Periods(state);
  Calc_Valuation_Results(state);
}

}  // namespace qv
