// The link command.

#include "link_command.h"

#include "link_merge.h"
#include "recalc_driver.h"
#include "text_case.h"

namespace qv {

LinkSettings Program_Link_Settings(const CompanyState& company) {
  LinkSettings s;
  s.Country = company.CurrCountry;
  s.NumCol = kPeriodCols;
  s.HasCostRecords = true;
  s.WholeNumberValues = false;
  return s;
}

void Reset_Link_Outcome(LinkState& link) {
  link.LinkButtonClicked = kLinkButtonNone;
  link.LinkWriteMode = kLinkOverwriteAll;
  link.NumLinkedPeriods = 0;
}

// The outcome is reset before the wizard runs, so a Start code or period count left by an earlier
// link cannot trigger a second merge if the wizard closes without reporting one.
int16_t Link_External_Data_Source(AppState& state, const StatementWrites& tables, LinkWizardRunner& wizard,
                                  IQuarvelGenFunc& lib, const std::function<void()>& rebuild_headings) {
  LinkState& link = state.link;
  CompanyState& company = state.company;
  EngineState& engine = state.engine;
  Reset_Link_Outcome(link);
  wizard.run(state);
  const int16_t button = link.LinkButtonClicked;
  if (button != kLinkButtonStart || link.NumLinkedPeriods < 1 || company.NumYrs < 1) return button;

  const LinkSettings settings = Program_Link_Settings(company);
  // The merge gets the old NumYrs and returns the new one, which must be stored before the
  // headings and the recalculation use the company.
  company.NumYrs = Merge_Linked_Periods(link, {tables.pl, tables.bs, engine.AdjArr, tables.equity}, company.NumYrs,
                                        settings, lib, &tables.costs);
  if (!same_text_any_case(link.LinkSourceFileType, "*.xls") && rebuild_headings) rebuild_headings();
  company.FileChanged = 1;
  // The chain runs on the merged state, and Put_Statement_Cells then writes its result back into
  // the statement tables.
  Run_At_Command_Boundary([&] { Put_Statement_Cells(tables, Run_Recalculation_Chain(state)); });
  return button;
}

}  // namespace qv
