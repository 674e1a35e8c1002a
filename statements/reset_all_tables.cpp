#include "reset_all_tables.h"

#include <algorithm>
#include <string>
#include <utility>

#include "adjustments_layout.h"
#include "audit_trail_layout.h"
#include "capital_layout.h"
#include "dimension_arrays.h"
#include "equity_layout.h"
#include "group_labels.h"
#include "label_rows.h"
#include "new_company_defaults.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"
#include "qv_error.h"
#include "statbs_layout.h"
#include "statpl_layout.h"
#include "value_report_layout.h"
#include "vbabs_layout.h"
#include "vbapl_layout.h"
#include "wacc_layout.h"

namespace qv {

namespace {

// The table shapes ignore letter case and the layouts do not, so a code such
// as "aus" would write US layouts into Australian-shaped tables. The program
// stores codes in upper case; a code that slips through stops the reset
// before it changes anything.
void check_layout_choice(const std::string& country) {
  if (is_aus_shape(country) != layout::is_aus_layout(country)) {
    raise(kInvalidCall, "The country code \"" + country +
                            "\" is not written as the program writes it (\"AUS\" or \"US\"); "
                            "the tables were not reset.");
  }
}

}  // namespace

void Clear_Current_Company(CompanyState& c) {
  c.FileChanged = 0;
  c.DataChanged = 0;
  c.ErrorFlag = kFalse;
  c.CurrComName.clear();
  c.CurrSubName.clear();
  c.NumYrs = 0;
  c.LastPeriodYear = 0;
  c.LastPeriodMonths = 0;
  c.CurrYearEndMonth = 0;
  c.CurrStartYear = Cell(int16_t{0});
  c.CurrEndYear = Cell(int16_t{0});
  c.ValResults = {};  // no target results of the former company reach the next one
  c.ValuedShape.reset();  // nor its shape the next one's valuation
  c.ValuedShapeChanged = false;
  c.RolledOver = kFalse;  // nor the roll-over step its balance sheet had still to take
}

void Initialisation(AppState& state, const StatementWrites& tables, MainWindowView& view) {
  CompanyState& c = state.company;
  check_layout_choice(c.CurrCountry);

  Clear_Current_Company(c);
  view.set_company_caption("");
  Set_New_Company_Defaults(state);
  c.FirstDispPeriod = 1;
  for (int arrow = 0; arrow <= 3; ++arrow) view.set_arrow_enabled(arrow, false);
  view.set_progress_bar_visible(false);

  Dimension_Arrays(state, tables);
  // The statutory P&L captions come first: the value-based P&L and the trail
  // repeat some of them.
  Initialise_StatPL_Details(state, tables);
  Initialise_ChangeSHEqty_Details(state, tables);
  Initialise_StatBS_Details(state, tables);
  Initialise_Adj_Details(state);
  Initialise_AT_Details(state);
  Initialise_VBAPL_Details(state);
  Initialise_VBABS_Details(state);
  Initialise_WACC_Details(state);
  Initialise_Valuation_Details(state);

  // The initialisers write only figure items, so the separators written
  // above stay in place.
  {
    QuarvelGenFunc lib;
    Initialise_All_Arrays(state, tables, lib);
  }

  // The value report takes its starting content after the figures are set.
  Initialise_Capital_Details(state);
  Initialise_ValRes_Details(state);
  Load_GRP_Labels(state, 0, 0);
}

namespace {

// Column p of the trail and the value report as Initialisation leaves it.
void reset_column(AppState& state, IQuarvelGenFunc& lib, int16_t p) {
  Initialise_AT_Column(state, p);
  lib.Initialise_AuditArr(state.engine.AuditArr, p, p, state.company.CurrCountry);
  Initialise_ValRes_Column(state, p);
}

}  // namespace

void Reset_Columns_After(AppState& state, IQuarvelGenFunc& lib, int16_t periods) {
  EngineState& e = state.engine;
  int first = std::max<int>(periods, 0) + 1;
  if (first == 1) reset_column(state, lib, static_cast<int16_t>(first++));  // the base year, laid out apart
  if (first > kPeriodCols) return;
  // Every later column starts alike: the first is made afresh, the others
  // copied from it (a plain copy costs less than asking first whether a
  // cell differs).
  reset_column(state, lib, static_cast<int16_t>(first));
  const std::pair<Table*, int> tables[] = {{&e.AuditArr, e.NumAuditRows}, {&e.ValueReportArr, e.NumValRepRows}};
  for (const auto& [table, items] : tables) {
    Table& t = *table;
    for (int item = 1; item <= items; ++item) t.fill_row(item, first + 1, kPeriodCols, t(item, first));
  }
}

}  // namespace qv
