/*
 * Builds one consolidated company in memory from a list of names. Process_Consolidation trims the
 * names, refuses duplicates and calls run() inside its error handlers; run() loads the base,
 * passes the further names to Consolidate_Next_Comp one by one and lets prepare_result finish.
 * Loading the base's P&L yields the period count n and the first slot s that later steps depend
 * on, so it comes before the other loads. A step stops the run through its Success flag or by
 * throwing, and either way Process_Consolidation resets the half-filled tables.
 */
#include "consolidation_driver.h"

#include <exception>

#include "adjustment_commands.h"
#include "adjustments_consolidation.h"
#include "allocation_check.h"
#include "asset_records.h"
#include "balance_sheet_consolidation.h"
#include "capital_consolidation.h"
#include "carried_forward_consolidation.h"
#include "change_equity_consolidation.h"
#include "company_tables.h"
#include "consolidation_help.h"
#include "country_code.h"
#include "entry_checks.h"
#include "error_messages.h"
#include "graph_data_consolidation.h"
#include "int16.h"
#include "kept_connection.h"
#include "main_commands.h"
#include "number_format.h"
#include "period_slots.h"
#include "profit_loss_consolidation.h"
#include "progress_bar.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"
#include "reset_all_tables.h"
#include "statement_item.h"

namespace qv::consolidation {
namespace {

constexpr const char* kErrorTitle = "Consolidation Error";

// Strips spaces only, not tabs or other white space; a name made up of spaces becomes empty.
std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<CompanyCodes> as_company(const CompanyState& company, IQuarvelGenFunc& lib, const std::string& name) {
  if (!lib.IsCompanyExist(company.CurrDB, name, company.CurrCountry)) return std::nullopt;
  // A company is given subsidiary code 0, so the pair of codes tells it apart from its
  // subsidiaries.
  return CompanyCodes{lib.GetComCode(company.CurrDB, name, company.CurrCountry), 0};
}

std::optional<CompanyCodes> as_subsidiary(const CompanyState& company, IQuarvelGenFunc& lib,
                                          const std::string& name) {
  if (!lib.IsSubsidiaryExist(company.CurrDB, name, company.CurrCountry)) return std::nullopt;
  CompanyCodes codes;
  lib.GetSubCode(company.CurrDB, name, company.CurrCountry, codes.CCode, codes.SCode);
  return codes;
}

void company_not_found() {
  message_box("Company cannot be found. Consolidation terminated.", MsgButtons::Ok, MsgIcon::Exclamation,
              "Consolidation");
}

// True (after its message) when two names of the selection resolve to the
// same company or subsidiary. Names found nowhere are left to the run.
bool names_one_company(const CompanyState& company, const std::vector<std::string>& names) {
  std::vector<CompanyCodes> found;
  for (size_t i = 0; i < names.size(); ++i) {
    // Codes are compared, not names, and each name is resolved by its position just as the run
    // will do it. With a company and a subsidiary both called "Parent", the selection Parent,
    // Parent passes, since the first resolves to the company and the second to the subsidiary; a
    // third Parent would resolve to the subsidiary again and be refused.
    const std::optional<CompanyCodes> codes =
        i == 0 ? Resolve_Base(company, names[i]) : Resolve_Further(company, names[i]);
    if (!codes) continue;
    for (const CompanyCodes& other : found)
      if (other == *codes) {
        message_box("Cannot Consolidate this Company by itself.", MsgButtons::OkHelp, MsgIcon::Exclamation,
                    kErrorTitle, company.HelpFileName, kHelpTopic);
        return true;
      }
    found.push_back(*codes);
  }
  return false;
}

void report_error(int number, const std::string& text) {
  message_box("Error [" + std::to_string(number) + "]. The consolidation could not be completed.\n" + text,
              MsgButtons::Ok, MsgIcon::Critical, kErrorTitle);
}

void advance(AppState& state, MainWindowView& view, float step) {
  Advance_Progress_Bar(state.company, view, step, kTrue);
}

// Moves the base's slots s to s + n - 1 into columns 1 to n and resets the
// columns after them.
void move_to_first_columns(AppState& state, const StatementWrites& tables, int16_t n, int16_t s) {
  EngineState& e = state.engine;
  Shift_Table_Periods(tables.pl, e.NumStatPLRows, n, s);
  PeriodArray<CostRec>& costs = tables.costs;
  // With n = 3 and s = 42, slots 42, 43 and 44 go to 1, 2 and 3. The caller ensures s > 1, so each
  // read lies ahead of the write and copying upwards in place never reads a slot already
  // overwritten.
  for (int j = 1; j <= n; ++j) costs[j] = costs[s + j - 1];
  Shift_Table_Periods(tables.bs, e.NumBSRows, n, s);
  Shift_Table_Periods(e.AdjArr, e.NumAdjRows, n, s);
  if (is_us_exact(state.company.CurrCountry)) Shift_Table_Periods(tables.equity, 39, n, s);
  Shift_GraphData_Periods(state, n, s);
  Shift_Capital_Periods(state, n, s);
  Shift_CapWO_Periods(state, n, s);
  // This has to be last, because the columns after n still hold what the shifts above read.
  Initialise_Unused_Periods(state, tables, n);
}

void prepare_result(AppState& state, const StatementWrites& tables, MainWindowView& view, int16_t n, int16_t s) {
  CompanyState& company = state.company;
  // With s = 1 the periods already stand in columns 1 to n. The headings below are read from
  // column n, so the move must be done by then.
  if (s > 1) move_to_first_columns(state, tables, n, s);
  const Table& pl = state.engine.StatPLArr;
  // The year is the second part of the last heading: "JUN - 2001" gives 2001.
  company.LastPeriodYear = to_int16_checked(
      static_cast<long long>(round_half_even(leading_number(Get_Heading_Part(pl(pl::Heading, n), 2)))));
  company.LastPeriodMonths = cell_to_int16(pl(pl::Months, n));
  company.NumYrs = n;

  Turn_All_Adjustment_Groups_On(state);
  Set_Asset_Adjustment_Status(state);
  Restore_Base_Allocations(state);
  advance(state, view, 5);

  Put_Statement_Cells(tables, Run_Consolidation_Chain(state, n, [&] { advance(state, view, 5); }));
}

Outcome run(AppState& state, const StatementWrites& tables, MainWindowView& view,
            const std::vector<std::string>& names) {
  CompanyState& company = state.company;
  company.ProgressTotal = 100;
  Reset_Progress_Bar(company, view);
  {
    QuarvelGenFunc lib;
    // The tables are reset before the base is looked up, so even a base that is not found costs
    // the company that was in them.
    Initialise_All_Arrays(state, tables, lib);
  }
  Clear_Allocation_Flags(state);
  Initialise_History_Sum(state);
  advance(state, view, 5);

  const std::optional<CompanyCodes> base = Resolve_Base(company, names.front());
  if (!base) {
    company_not_found();
    return Outcome::BaseNotFound;
  }

  int16_t n = 0;
  int16_t s = 0;
  {
    // The block closes this session before the further companies are read, each of which opens its
    // own in Consolidate_Next_Comp.
    StoreSession db(company.CurrDB, StoreSession::Mode::Connection);
    // Fills n and s. With n = 0 the base has no P&L rows, and s would give the loads below no slot
    // to start from.
    Load_PL_Details(state, tables, view, db, base->CCode, base->SCode, n, s);
    if (n == 0) {
      message_box("Error. Statutory P&L records not found.", MsgButtons::Ok, MsgIcon::Critical, kErrorTitle);
      return Outcome::Stopped;
    }
    // Element 1 belongs to the base; element 2 receives a further company's count.
    company.NumConSolRecs[1] = n;
    Load_BS_Details(state, tables, view, db, base->CCode, base->SCode, s);
    Load_Adj_Details(state, view, db, base->CCode, base->SCode, s);
    Load_GraphData_Details(state, view, db, base->CCode, base->SCode, s);
    Load_Capital_Details(state, view, db, base->CCode, base->SCode, s);
    Load_CapWO_Details(state, view, db, base->CCode, base->SCode, s);
    Load_AccumCF_Details(state, view, db, base->CCode, base->SCode);
    if (is_us_exact(company.CurrCountry)) Load_ChangeSHEqty_Details(state, tables, db, base->CCode, base->SCode, s);
    advance(state, view, 4);
    company.CurrYearEndMonth = Read_YearEnd_Month(company, db, base->CCode, base->SCode);
    // The last argument selects the base's flags; further companies are loaded with 2 before
    // isAllocationConsistent is asked.
    Load_Allocation_Flags(state, view, db, base->CCode, base->SCode, 1);
  }

  VbBool success = kTrue;
  // The first company that fails ends the loop. Amounts added by the companies before it stay in
  // the tables until Process_Consolidation resets them.
  for (size_t i = 1; i < names.size() && success; ++i)
    Consolidate_Next_Comp(state, tables, view, base->CCode, base->SCode, names[i], n, success);
  if (!success) return Outcome::Stopped;

  prepare_result(state, tables, view, n, s);
  return Outcome::Completed;
}

}  // namespace

std::optional<CompanyCodes> Resolve_Base(const CompanyState& company, const std::string& name) {
  QuarvelGenFunc lib;
  if (auto codes = as_company(company, lib, name)) return codes;
  return as_subsidiary(company, lib, name);
}

std::optional<CompanyCodes> Resolve_Further(const CompanyState& company, const std::string& name) {
  QuarvelGenFunc lib;
  if (auto codes = as_subsidiary(company, lib, name)) return codes;
  return as_company(company, lib, name);
}

void Consolidate_Next_Comp(AppState& state, const StatementWrites& tables, MainWindowView& view, int32_t BaseCCode,
                           int32_t BaseSCode, const std::string& name, int16_t n, VbBool& Success) {
  const std::optional<CompanyCodes> codes = Resolve_Further(state.company, trimmed(name));
  if (!codes) {
    company_not_found();
    Success = kFalse;
    return;
  }
  const int32_t c = codes->CCode;
  const int32_t sc = codes->SCode;
  StoreSession db(state.company.CurrDB, StoreSession::Mode::Connection);
  const int16_t s2 = StartPosition(db, c, sc);

  // The allocation check stands before the first addition, so a company that fails it has added
  // nothing to the tables.
  Load_Allocation_Flags(state, view, db, c, sc, 2);
  if (!isAllocationConsistent(state)) {
    Success = kFalse;
    return;
  }
  // The additions work directly on the tables and nothing here undoes them. Steps that are not
  // handed Success can stop the run only by throwing.
  Consol_GraphData_Details(state, db, c, sc, s2);
  // The advances in this method come to 18 for a company that passes, or 20 with the US equity
  // step.
  advance(state, view, 1);
  Consol_PL_Details(state, tables, db, c, sc, s2, n, Success);
  advance(state, view, 2);
  if (!Success) return;
  if (is_us_exact(state.company.CurrCountry)) {
    Consol_ChangeSHEqty_Details(state, tables, db, c, sc, s2, Success);
    advance(state, view, 2);
    if (!Success) return;
  }
  Consol_BS_Details(state, tables, db, c, sc, s2, Success);
  advance(state, view, 2);
  if (!Success) return;
  Consol_Adj_Details(state, db, c, sc, s2, Success);
  advance(state, view, 2);
  if (!Success) return;
  Consol_Cap_Details(state, db, c, sc, s2);
  advance(state, view, 2);
  // The one step here that needs the base's codes beside those of the further company.
  Consol_Cap_History_Details(state, db, BaseCCode, BaseSCode, c, sc);
  advance(state, view, 2);
  Consol_CapWO_Details(state, db, c, sc, s2);
  advance(state, view, 5);
  // No test follows this last step: the caller's loop reads Success.
  Consol_AccumCF_Details(state, db, c, sc, Success);
  advance(state, view, 2);
}

Outcome Process_Consolidation(AppState& state, const StatementWrites& tables, MainWindowView& view,
                              const std::vector<std::string>& selection) {
  std::vector<std::string> names;
  for (const std::string& name : selection) names.push_back(trimmed(name));
  // Returns without a message and before anything has changed; run() relies on it when it takes
  // names.front().
  if (names.size() < 2) return Outcome::Refused;
  // Every lookup and load of the run goes through the working database's
  // kept connection instead of opening the file (and reading its schema)
  // again each time.
  keep_working_connection(state.working_database, state.company.CurrDB);

  // A lookup error at this point gets its own handler, because no table has been touched yet and
  // the outcome must be Refused, not Stopped with a reset.
  try {
    if (names_one_company(state.company, names)) return Outcome::Refused;
  } catch (const QvError& e) {
    report_error(e.number(), Error_Cause_Text(e));
    return Outcome::Refused;
  }

  Disable_Main_Commands(state, view);
  Outcome outcome = Outcome::Stopped;
  try {
    outcome = run(state, tables, view, names);
  } catch (const QvError& e) {
    report_error(e.number(), Error_Cause_Text(e));
    outcome = Outcome::Stopped;
  } catch (const std::exception& e) {
    // Errors other than QvError carry no number of their own and are reported as 0.
    report_error(0, e.what());
    outcome = Outcome::Stopped;
  }
  // BaseNotFound needs no second reset: run() has cleared the tables and loaded nothing since.
  if (outcome == Outcome::Stopped) {
    try {
      Reset_Stopped_Run(state, tables);
    } catch (const QvError& e) {
      // A QvError from the reset is reported and not passed on, so the progress bar is still
      // hidden below.
      report_error(e.number(), Error_Cause_Text(e));
    }
  }
  view.set_progress_bar_visible(false);
  return outcome;
}

void Reset_Stopped_Run(AppState& state, const StatementWrites& tables) {
  QuarvelGenFunc lib;
  // run() starts with the same two resets, with the allocation flags cleared between them.
  Initialise_All_Arrays(state, tables, lib);
  Initialise_History_Sum(state);
}

void Close_Consolidated_Company(AppState& state, const StatementWrites& tables, MainWindowView& view) {
  Disable_Main_Commands(state, view);
  Initialisation(state, tables, view);
  view.set_company_caption("");
  Disable_Cmds(view);
}

}  // namespace qv::consolidation
