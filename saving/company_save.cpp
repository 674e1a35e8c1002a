#include "company_save.h"

#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "busy_cursor.h"
#include "capitalisation_tables.h"
#include "carried_forward.h"
#include "carried_forward_rows.h"
#include "company_tables.h"
#include "error_messages.h"
#include "graph_data.h"
#include "kept_connection.h"
#include "progress_bar.h"
#include "projection_tables.h"
#include "prompter.h"
#include "statement_tables.h"
#include "store_session.h"
#include "switch_tables.h"
#include "text_case.h"
#include "valuation_shape.h"

namespace qv {
namespace {

// Update codes of the library's stores, and of the rest of the save.

// The codes of the open subsidiary, or of the open company (SCode 0); nothing
// when neither is in the database.
std::optional<std::pair<int32_t, int32_t>> resolve_codes(const CompanyState& c, IQuarvelGenFunc& genFunc) {
  int32_t CCode = 0;
  int32_t SCode = 0;
  if (is_true(genFunc.IsSubsidiaryExist(c.CurrDB, c.CurrSubName, c.CurrCountry))) {
    genFunc.GetSubCode(c.CurrDB, c.CurrSubName, c.CurrCountry, CCode, SCode);
    return std::make_pair(CCode, SCode);
  }
  if (!is_true(genFunc.IsCompanyExist(c.CurrDB, c.CurrComName, c.CurrCountry))) return std::nullopt;
  return std::make_pair(genFunc.GetComCode(c.CurrDB, c.CurrComName, c.CurrCountry), int32_t{0});
}

// How the steps of a save ended.
enum class Outcome { Stored, SaverFailed, StoreFailed };

// How a store failed: its update code and its error.
struct StoreFailure {
  int16_t code = 0;
  std::exception_ptr error;
};

// Steps 3 to 18 of the save on one connection and in one transaction. A
// saver that fails has reported itself (ErrorFlag set); a store that raises
// leaves its update code and error in `failure`. Either way the transaction
// is rolled back and the file closed when this returns.
Outcome run_save_steps(AppState& state, MainWindowView& view, int32_t CCode, int32_t SCode, StoreFailure& failure) {
  CompanyState& c = state.company;
  EngineState& e = state.engine;
  auto advance = [&](float step) { Advance_Progress_Bar(c, view, step, kFalse); };
  auto saver_failed = [&] { return is_true(c.ErrorFlag); };
  int16_t code = kSaveActionCode;
  try {
    StoreSession save(c.CurrDB, StoreSession::Mode::Write);

    code = update_code::YearEnd;
    Save_YearEnd_Month(c, CCode, SCode);
    advance(5);
    code = update_code::StatPL;
    Save_StatPL_Table(state, CCode, SCode, c.NumYrs, e.Switches.Disp_Before);
    advance(15);
    code = update_code::StatBS;
    Save_StatBSheet_Table(state, CCode, SCode, c.NumYrs);
    advance(15);
    if (same_text_any_case(c.CurrCountry, "US")) {
      code = update_code::ChangeEqty;
      Save_ChangeSHEqty_Table(state, CCode, SCode, c.NumYrs);
    }
    advance(10);
    code = update_code::Adjustments;
    Save_Adjustments_Table(state, CCode, SCode, c.NumYrs);
    advance(15);
    code = update_code::WACC;
    Save_CostOfEqty_Table(state, CCode, SCode, c.NumYrs);

    // The program's savers report their own failures.
    code = kSaveActionCode;
    // Each saver, then how far the progress bar moves after it.
    const std::pair<std::function<void()>, int> savers[] = {
        {[&] { Save_Capitalisation_Tables(state, CCode, SCode); }, 10},
        {[&] { Save_AccumCF_Table(state, CCode, SCode); }, 5},
        {[&] { Save_GraphData_Table(state, CCode, SCode, c.NumYrs); }, 5},
        {[&] { Save_StatPLStatus_Table(state, CCode, SCode); }, 5},
        {[&] { Save_StatBSStatus_Table(state, CCode, SCode); }, 10},
        {[&] { Save_AdjStatus_Table(state, CCode, SCode); }, 0}};
    for (const auto& [save_table, progress] : savers) {
      save_table();
      if (saver_failed()) return Outcome::SaverFailed;
      if (progress > 0) advance(progress);
    }

    // The range, the projection and the target results stored stand on
    // the company as it is stored.
    Follow_Company_Shape(state);
    Save_Projection_Details(state, CCode, SCode);
    advance(5);
    Save_Valuation_Results(c, CCode, SCode);
    if (!is_true(e.ProjectionSettings.OverwriteDefaultWACC)) Save_Nominated_WACC(c, CCode, SCode);

    save.commit();
  } catch (const QvError&) {
    failure = {code, std::current_exception()};
    return Outcome::StoreFailed;
  }
  return Outcome::Stored;
}

}  // namespace

bool Save_Current_Company(AppState& state, MainWindowView& view) {
  HourglassGuard hourglass;
  CompanyState& c = state.company;
  QuarvelGenFunc genFunc;
  bool saved = false;
  if (!c.CurrSubName.empty()) {
    bool exists = false;
    int32_t CCode = 0;
    try {
      exists = is_true(genFunc.IsSubsidiaryExist(c.CurrDB, c.CurrSubName, c.CurrCountry));
      if (!exists) CCode = genFunc.GetComCode(c.CurrDB, c.CurrComName, c.CurrCountry);
    } catch (const QvError&) {
      Show_Error_Message(c, kSaveActionCode);
      return false;
    }
    saved = exists ? Save_All_Details(state, view, genFunc)
                   : Save_New_Subsidiary(state, view, CCode, c.CurrSubName, c.CurrCountry);
  } else {
    saved = Save_All_Details(state, view, genFunc);
  }
  if (saved) {
    c.DataChanged = 0;
    c.FileChanged = 0;
  }
  return saved;
}

bool Save_All_Details(AppState& state, MainWindowView& view, IQuarvelGenFunc& genFunc) {
  CompanyState& c = state.company;
  // The look-ups and the stores use the working database's kept connection.
  keep_working_connection(state.working_database, c.CurrDB);
  std::optional<std::pair<int32_t, int32_t>> codes;
  try {
    codes = resolve_codes(c, genFunc);
  } catch (const QvError&) {
    Show_Error_Message(c, kSaveActionCode);
    return false;
  }
  if (!codes) {
    message_box("Error. Company does not exist. Update unsucessful.", MsgButtons::Ok, MsgIcon::Exclamation, "");
    return false;
  }

  StoreFailure failure;
  Outcome outcome = Outcome::StoreFailed;
  for (int attempt = 1; attempt <= 2; ++attempt) {
    c.ProgressTotal = 100;
    Reset_Progress_Bar(c, view);
    outcome = run_save_steps(state, view, codes->first, codes->second, failure);
    // A store refused by a connection that was read-only or whose file
    // failed it is tried once more on the file opened afresh, before the
    // failure is reported.
    if (outcome != Outcome::StoreFailed || !renew_working_connection(state.working_database, c.CurrDB)) break;
  }
  switch (outcome) {
    case Outcome::Stored:
      c.FileChanged = 0;
      return true;
    case Outcome::SaverFailed:
      return false;
    case Outcome::StoreFailed:
      // Reported once the transaction is rolled back and the file closed.
      Show_Error_Message(c, failure.code, failure.error);
      return false;
  }
  return false;
}

bool Save_New_Subsidiary(AppState& state, MainWindowView& view, int32_t CCode, const std::string& SubName,
                         const std::string& Country) {
  CompanyState& c = state.company;
  // The row and the save are one transaction: never a row without its records.
  CompanyTransaction add;
  if (!add.begin(state, kSaveActionCode)) return false;
  if (!Add_Subsidiary_Record(c, CCode, SubName, Country)) return false;
  QuarvelGenFunc genFunc;
  int32_t found_company = 0;
  int32_t found_subsidiary = 0;
  try {
    genFunc.GetSubCode(c.CurrDB, SubName, Country, found_company, found_subsidiary);
  } catch (const QvError&) {
    Show_Error_Message(c, kSaveActionCode);
    return false;
  }
  if (found_subsidiary <= 0) {
    message_box("Error occurred in saving " + SubName + " Subsidiary.", MsgButtons::Ok, MsgIcon::Exclamation,
                "Save new Subsidiary");
    return false;
  }
  return Save_All_Details(state, view, genFunc) && add.commit(c, kSaveActionCode);
}

bool CompanyTransaction::begin(AppState& state, int16_t code) {
  CompanyState& c = state.company;
  keep_working_connection(state.working_database, c.CurrDB);
  try {
    session_.emplace(c.CurrDB, StoreSession::Mode::Write);
  } catch (const QvError&) {
    session_.reset();
    Show_Error_Message(c, code);
    return false;
  }
  return true;
}

bool CompanyTransaction::commit(CompanyState& company, int16_t code) {
  try {
    if (!session_) raise_engine("no transaction");
    session_->commit();
  } catch (const QvError&) {
    Show_Error_Message(company, code);
    return false;
  }
  return true;
}

}  // namespace qv
