#pragma once
// The link command: shows the link wizard and merges the periods it
// retrieved into the open company.
//
// The main window's "DBase &Link" runs Link_External_Data_Source after its
// guard, save offer and switch to the main menu screen, passing its wizard
// and a function that rebuilds the period headings and the page
// (Set_Period_Headings on the main window).

#include <cstdint>
#include <functional>

#include "app_state.h"
#include "quarvel_gen_func.h"
#include "statement_writes.h"

namespace qv {

// Shows the link wizard modally over the program state and returns when it
// has closed. The wizard leaves its outcome in state.link: LinkButtonClicked,
// LinkWriteMode, NumLinkedPeriods, LinkSourceFileType, the linked tables and
// the cost records of the linked periods.
class LinkWizardRunner {
 public:
  virtual ~LinkWizardRunner() = default;
  virtual void run(AppState& state) = 0;
};

// The settings of the program's own link: the company's country, 44 period
// columns, cost records kept, values as they arrive.
LinkSettings Program_Link_Settings(const CompanyState& company);

// Resets what the wizard reports back (as it does when it opens): no button,
// write mode "overwrite all", no linked period.
void Reset_Link_Outcome(LinkState& link);

// Runs the link command and returns the wizard's last button code. Only
// Start (3) with at least one linked period into an open company merges: the
// statement tables, NumYrs and the cost records take the linked periods by
// the write mode, retained earnings are carried forward, the headings are
// rebuilt unless the source is a workbook ("*.xls"), FileChanged is set and
// the recalculation chain runs inside the command boundary. Every other
// outcome (Cancel, the window's close) changes nothing. The statement tables
// and the cost records are those the document lent the
// command.
int16_t Link_External_Data_Source(AppState& state, const StatementWrites& tables, LinkWizardRunner& wizard,
                                  IQuarvelGenFunc& lib, const std::function<void()>& rebuild_headings);

}  // namespace qv
