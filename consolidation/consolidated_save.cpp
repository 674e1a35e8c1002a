/*
 * Stores the consolidated figures held in the program state as a company, new or overwritten. The
 * name and the overwrite question are settled first; then the company record and its tables are
 * written within one write session, committed at the end. A failing step leaves by an exception
 * before the commit, and the state's current name and change flags are touched only after it.
 */
#include "consolidated_save.h"

#include <algorithm>

#include "capitalisation_tables.h"
#include "carried_forward.h"
#include "carried_forward_rows.h"
#include "company_tables.h"
#include "country_code.h"
#include "error_messages.h"
#include "graph_data.h"
#include "kept_connection.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "statement_tables.h"
#include "store_session.h"
#include "switch_tables.h"
#include "text_case.h"

namespace qv::consolidation {
namespace {

// Update codes of the library's stores, as the save driver reports them.

// The P&L is stored with the figures before the adjustments shown, whatever
// the switch holds.
constexpr int16_t kDispBefore = 1;

// Raised inside the transaction when a step has failed and reported itself.
struct StepReported {};

}  // namespace

// With counts of 5 and 3 the company is stored with 5 periods.
int16_t Consolidated_Period_Count(const CompanyState& company) {
  return std::max(company.NumConSolRecs[1], company.NumConSolRecs[2]);
}

std::vector<std::string> Overwritable_Companies(const CompanyState& company) {
  std::vector<std::string> names = Read_Names_Of_Companies_Without_Subsidiaries(company.CurrDB, company.CurrCountry);
  // Names that differ only in letter case compare equal and keep the order in which they were
  // read.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return upper_case(a) < upper_case(b); });
  return names;
}

SaveResult Save_Consolidated_Company(AppState& state, const std::string& name_in) {
  CompanyState& c = state.company;
  const std::string name(trim_blanks(name_in));
  if (name.empty()) {
    message_box("Company name is required.", MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
    return SaveResult::Refused;
  }
  const int16_t n = Consolidated_Period_Count(c);
  constexpr int32_t sc = 0;

  QuarvelGenFunc lib;
  // Holds the code of the step in progress, set before each step so that the handler below can
  // report which one failed.
  int16_t code = kSaveActionCode;
  try {
    keep_working_connection(state.working_database, c.CurrDB);
    StoreSession shared(c.CurrDB, StoreSession::Mode::Connection);
    const bool exists = is_true(lib.IsCompanyExist(c.CurrDB, name, c.CurrCountry));
    // Asked before the write session is opened, so no write transaction waits on the answer and
    // declining has nothing to undo.
    if (exists && message_box("This Company already exists. Overwrite it?", MsgButtons::OkCancel, MsgIcon::None,
                              "Save As") != MsgAnswer::Ok)
      return SaveResult::Declined;

    StoreSession save(c.CurrDB, StoreSession::Mode::Write);
    c.ErrorFlag = kFalse;
    // Turns a failure left in ErrorFlag into an exception. The flag is cleared just above, as an
    // old failure would otherwise stop the save.
    auto check = [&c] {
      if (is_true(c.ErrorFlag)) throw StepReported{};
    };
    if (!exists && !Add_Company_Record(c, name, n, c.CurrYearEndMonth, c.CurrCountry)) throw StepReported{};
    // Looked up after the adding, so a new and an existing company both get their code the same
    // way.
    const int32_t cc = lib.GetComCode(c.CurrDB, name, c.CurrCountry);
    if (cc <= 0) throw QvError(kSaveActionCode, "the company " + name + " was not found");

    code = update_code::StatPL;
    Save_StatPL_Table(state, cc, sc, n, kDispBefore);
    code = update_code::StatBS;
    Save_StatBSheet_Table(state, cc, sc, n);
    if (is_us_exact(c.CurrCountry)) {
      code = update_code::ChangeEqty;
      Save_ChangeSHEqty_Table(state, cc, sc, n);
    }
    code = update_code::Adjustments;
    Save_Adjustments_Table(state, cc, sc, n);
    code = update_code::WACC;
    Save_CostOfEqty_Table(state, cc, sc, n);

    // The savers report their own failures and leave ErrorFlag set.
    code = kSaveActionCode;
    using Saver = void (*)(AppState&, int32_t, int32_t);
    // Gives the graph data saver, which also takes a period count, the three-argument form of the
    // others. It captures nothing, as it must convert to a plain function pointer.
    const auto save_graph_data = [](AppState& s, int32_t ccode, int32_t scode) {
      Save_GraphData_Table(s, ccode, scode, Consolidated_Period_Count(s.company));
    };
    for (Saver saver : {Saver{&Save_Capitalisation_Tables}, Saver{&Save_WO_Capital_Table}, Saver{&Save_AccumCF_Table},
                        Saver{save_graph_data}, Saver{&Save_StatPLStatus_Table}, Saver{&Save_StatBSStatus_Table},
                        Saver{&Save_AdjStatus_Table}}) {
      // The flag is checked after each saver, so the first failure stops the rest and is reported
      // once.
      saver(state, cc, sc);
      check();
    }
    save.commit();
  } catch (const StepReported&) {
    // No message here: the failed step has already shown its own.
    return SaveResult::Failed;
  } catch (const QvError&) {
    Show_Error_Message(c, code);
    return SaveResult::Failed;
  }

  // The state takes the new name only once the commit has succeeded; after a failure it still
  // describes the unsaved result.
  c.CurrComName = name;
  c.CurrSubName.clear();
  c.DataChanged = 0;
  c.FileChanged = 0;
  return SaveResult::Saved;
}

}  // namespace qv::consolidation
