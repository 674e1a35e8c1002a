/*
 * Builds whole company states in code, so that the recalculation can run on them without a
 * document. A full company is an empty one with layers added: new-company defaults, statement
 * figures, expense and asset records, then switches. The fills depend on the initialisation before
 * them, because they write only to cells it left numeric. Amounts come from fixed formulas, so
 * equal arguments give equal amounts.
 */
#include "recalc_fixture.h"

#include "adjustment_commands.h"
#include "dimension_arrays.h"
#include "new_company_defaults.h"
#include "number_format.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"
#include "statement_table_test_support.h"

namespace qv::testing {
namespace {

// A figure of 100 to 999 that differs from item to item and period to period.
int32_t figure(int table, int row, int p) { return 100 + (row * 37 + p * 13 + table * 101) % 900; }

// Gives every figure item (a cell the reset left holding a number) of the
// first `periods` columns its figure; text when the table holds text.
void fill_figures(Table& t, int table, int first_row, int16_t periods, bool as_text) {
  for (int row = first_row; row <= t.rows(); ++row) {
    for (int p = 1; p <= periods; ++p) {
      Cell& cell = t(row, p);
      if (!cell.is_number()) continue;
      // Row 3, period 1 of table 1 gives 100 + (111 + 13 + 101) % 900 = 325.
      const int32_t v = figure(table, row, p);
      cell = as_text ? Cell(number_text(v)) : Cell(v);
    }
  }
}

void fill_capitalised(CapExp_Record& r, int16_t periods, int32_t base, const char* allocation) {
  r.Method = "SL";
  r.Allocation = allocation;
  r.Percent_Dep = 20;
  for (int p = 1; p <= periods; ++p) {
    r.WO_CapExp[p] = base + 10 * p;
    r.WO_Month[p] = 12;
    r.Years_To_Dep[p] = 5;
  }
}

}  // namespace

void switch_everything_off(AppState& state) {
  set_every_switch(state.engine, 0);
}

std::unique_ptr<AppState> make_empty_company(const std::string& country, int16_t periods) {
  auto state = std::make_unique<AppState>();
  state->company.CurrCountry = country;
  state->company.NumYrs = periods;
  Dimension_Arrays(*state, test_writes(*state));
  QuarvelGenFunc lib;
  Initialise_All_Arrays(*state, test_writes(*state), lib);
  EngineState& e = state->engine;
  for (int p = 1; p <= periods; ++p) {
    writable(e.StatPLArr)(1, p) = Cell("Dec - " + std::to_string(2000 + p));
    writable(e.StatPLArr)(2, p) = Cell(int16_t{12});
  }
  // Comes after the initialisation so that no switch value set there survives.
  switch_everything_off(*state);
  return state;
}

std::unique_ptr<AppState> make_full_company(const std::string& country, int16_t periods) {
  auto state = make_empty_company(country, periods);
  EngineState& e = state->engine;
  // Has to follow make_empty_company, which ends by zeroing the switches and would wipe out the
  // default allocation switches.
  Set_New_Company_Defaults(*state);
  // Starts at row 3 because row 2 holds the months as a number, which the fill would overwrite.
  fill_figures(writable(e.StatPLArr), 1, 3, periods, false);
  fill_figures(writable(e.BSArr), 2, 1, periods, false);
  fill_figures(e.AdjArr, 3, 1, periods, true);
  fill_figures(e.WACC_Arr, 4, 1, periods, false);
  if (writable(e.ChangeEqtyArr).rows() > 0) fill_figures(writable(e.ChangeEqtyArr), 5, 1, periods, false);

  fill_capitalised(e.CapExp_RESDEV, periods, 1000, "FCOS");
  fill_capitalised(e.CapExp_CAPEXP, periods, 2000, "FC");
  fill_capitalised(e.CapExp_FUREXP, periods, 3000, "FC");
  for (int n = 1; n <= kNumAssets; ++n) {
    Asset_Record& a = e.Asset_Recs[n];
    // Odd assets get "SL" and even ones "DIM", while only assets 1 and 2 get "FCOS", so both
    // methods occur with both allocations.
    a.Method = n % 2 == 1 ? "SL" : "DIM";
    a.Allocation = n <= 2 ? "FCOS" : "FC";
    a.Stat_Percent_Dep = 20;
    a.VBA_Percent_Dep = 10;
    for (int p = 1; p <= periods; ++p) {
      a.Cap_WO[p] = 500 * n + 5 * p;
      a.Stat_Years_To_Dep[p] = 5;
      a.VBA_Years_To_Dep[p] = 8;
    }
  }
  // The added half keeps these amounts fractional: entry 1 holds 40.5.
  for (int k = 1; k <= kAccumCFEntries; ++k) e.AccumCF_Arr[k].Amount = 40.0 * k + 0.5;

  Turn_All_Adjustment_Groups_On(*state);
  AdjustmentSwitches& sw = e.Switches;
  sw.ProvDep = sw.DepExp_COGS = sw.DepExp_OC = 1;
  for (Asset_Record& a : e.Asset_Recs) a.AssetAdjOn = 1;
  return state;
}

// The chain runs to its end before the first returned cell is written, because arguments are
// evaluated before the call.
void recalculate_tables(AppState& state) { Put_Statement_Cells(test_writes(state), Run_Recalculation_Chain(state)); }

}  // namespace qv::testing
