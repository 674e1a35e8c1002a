#include "save_as.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "capitalisation_tables.h"
#include "carried_forward.h"
#include "carried_forward_rows.h"
#include "company_tables.h"
#include "error_messages.h"
#include "graph_data.h"
#include "kept_connection.h"
#include "projection_tables.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "statement_tables.h"
#include "store_session.h"
#include "switch_tables.h"
#include "text_case.h"
#include "valuation_shape.h"

namespace qv {

namespace {

// Raised inside the transaction when a step has failed and reported itself.
struct StepReported {};

struct Target {
  int32_t ccode = 0;
  int32_t scode = 0;
  bool exists = false;
};

bool asks_yes(const std::string& text) {
  return message_box(text, MsgButtons::YesNo, MsgIcon::Question, "Quarvex") == MsgAnswer::Yes;
}

void refuse(const std::string& text) { message_box(text, MsgButtons::Ok, MsgIcon::Critical, "Create Subsidiary"); }

// The row a new target needs, added inside the write's transaction.
struct TargetRow {
  bool add_subsidiary = false;
  bool add_company = false;
  int32_t parent = 0;  // the company of a new subsidiary
};

// How one write of the open company under the target ended.
enum class WriteOutcome { Stored, StepFailed, StoreFailed };

}  // namespace

void SaveAs_Capital(AppState& state, int32_t CCode, int32_t SCode) {
  const EngineState& e = state.engine;
  const bool capitalised =
      e.CapExp_CAPEXP.Method != "NONE" || e.CapExp_RESDEV.Method != "NONE" || e.CapExp_FUREXP.Method != "NONE";
  bool assets = false;
  for (int n = 1; n <= kNumAssets; ++n) assets = assets || e.Asset_Recs[n].Method != "NONE";
  if (capitalised) {
    Save_Capitalisation_Tables(state, CCode, SCode);
    if (is_true(state.company.ErrorFlag)) return;
  }
  if (assets) Save_WO_Capital_Table(state, CCode, SCode);
}

void SaveAs_Adj_Status(AppState& state, int32_t CCode, int32_t SCode) {
  Save_StatPLStatus_Table(state, CCode, SCode);
  if (!is_true(state.company.ErrorFlag)) Save_StatBSStatus_Table(state, CCode, SCode);
  if (!is_true(state.company.ErrorFlag)) Save_AdjStatus_Table(state, CCode, SCode);
}

void SaveAs_GraphData_Details(AppState& state, int32_t CCode, int32_t SCode) {
  Rewrite_GraphData_Rows(state, CCode, SCode);
}

namespace {

// Everything of the open company under the target, the new row first, in
// one transaction on the working database's kept connection: committed
// whole or rolled back. A step that fails has reported itself; a store that
// raises leaves its update code in `code` and its error in `error`. A new
// row's codes are set in `target`.
WriteOutcome write_target(AppState& state, IQuarvelGenFunc& lib, const std::string& ComName,
                          const std::string& SubName, const TargetRow& row, Target& target, int16_t& code,
                          std::exception_ptr& error) {
  CompanyState& c = state.company;
  EngineState& e = state.engine;
  code = kSaveActionCode;
  try {
    StoreSession save(c.CurrDB, StoreSession::Mode::Write);
    c.ErrorFlag = kFalse;
    auto check = [&c] {
      if (is_true(c.ErrorFlag)) throw StepReported{};
    };
    if (row.add_subsidiary) {
      if (!Add_Subsidiary_Record(c, row.parent, SubName, c.CurrCountry)) throw StepReported{};
      lib.GetSubCode(c.CurrDB, SubName, c.CurrCountry, target.ccode, target.scode);
    } else if (row.add_company) {
      if (!Add_Company_Record(c, ComName, c.NumYrs, c.CurrYearEndMonth, c.CurrCountry)) throw StepReported{};
      target.ccode = lib.GetComCode(c.CurrDB, ComName, c.CurrCountry);
    }
    const int32_t cc = target.ccode;
    const int32_t sc = target.scode;
    if (cc <= 0) throw QvError(kSaveActionCode, "the target company was not found");
    // An existing target's old capitalisation and asset records go before
    // the open company's are written.
    if (target.exists) Clear_Capital_Rows(c.CurrDB, cc, sc);

    code = update_code::YearEnd;
    Save_YearEnd_Month(c, cc, sc);
    code = update_code::StatPL;
    Save_StatPL_Table(state, cc, sc, c.NumYrs, e.Switches.Disp_Before);
    code = update_code::StatBS;
    Save_StatBSheet_Table(state, cc, sc, c.NumYrs);
    if (same_text_any_case(c.CurrCountry, "US")) {
      code = update_code::ChangeEqty;
      Save_ChangeSHEqty_Table(state, cc, sc, c.NumYrs);
    }
    code = update_code::Adjustments;
    Save_Adjustments_Table(state, cc, sc, c.NumYrs);
    code = update_code::WACC;
    Save_CostOfEqty_Table(state, cc, sc, c.NumYrs);

    code = kSaveActionCode;
    SaveAs_Capital(state, cc, sc);
    check();
    SaveAs_Adj_Status(state, cc, sc);
    check();
    Save_AccumCF_Table(state, cc, sc);
    check();
    SaveAs_GraphData_Details(state, cc, sc);
    Follow_Company_Shape(state);  // the range and projection stored stand on the company as it is
    Save_Projection_Details(state, cc, sc);
    check();
    save.commit();
  } catch (const StepReported&) {
    return WriteOutcome::StepFailed;
  } catch (const QvError&) {
    error = std::current_exception();
    return WriteOutcome::StoreFailed;
  }
  return WriteOutcome::Stored;
}

}  // namespace

SaveAsResult Save_Company_As(AppState& state, MainWindowView& view, const std::string& ComNameIn,
                             const std::string& SubNameIn, const std::function<void(AppState&)>& recalculate,
                             const SaveAsShown& shown) {
  CompanyState& c = state.company;
  const std::string ComName(trim_blanks(ComNameIn));
  const std::string SubName(trim_blanks(SubNameIn));
  if (ComName.empty()) {
    message_box("Company name is required.", MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
    return SaveAsResult::Refused;
  }

  const int16_t data_changed = c.DataChanged;
  const int16_t file_changed = c.FileChanged;
  QuarvelGenFunc lib;
  Target target;
  TargetRow row;
  try {
    keep_working_connection(state.working_database, c.CurrDB);
    // The target: an existing subsidiary or company after the question, or
    // a new row, added inside the transaction of the write.
    if (!SubName.empty()) {
      if (is_true(lib.IsSubsidiaryExist(c.CurrDB, SubName, c.CurrCountry))) {
        if (!asks_yes("This Subsidiary already exist. Overwrite?")) return SaveAsResult::Declined;
        lib.GetSubCode(c.CurrDB, SubName, c.CurrCountry, target.ccode, target.scode);
        target.exists = true;
      } else if (!is_true(lib.IsCompanyExist(c.CurrDB, ComName, c.CurrCountry))) {
        refuse("Please select a Company from the list or create a new Company before create its Subsidiary.");
        return SaveAsResult::Refused;
      } else if (same_text_any_case(SubName, ComName)) {
        refuse("A Subsidiary cannot have the same name as its parent Company.Please choose a different name.");
        return SaveAsResult::Refused;
      } else {
        row.add_subsidiary = true;
        row.parent = lib.GetComCode(c.CurrDB, ComName, c.CurrCountry);
      }
    } else if (is_true(lib.IsCompanyExist(c.CurrDB, ComName, c.CurrCountry))) {
      if (!asks_yes("This Company already exist. Overwrite?")) return SaveAsResult::Declined;
      target.ccode = lib.GetComCode(c.CurrDB, ComName, c.CurrCountry);
      target.exists = true;
    } else {
      row.add_company = true;
    }
  } catch (const QvError&) {
    Show_Error_Message(c, kSaveActionCode);
    return SaveAsResult::Failed;
  }

  // A write refused by a connection that was read-only or whose file failed
  // it is tried once more on the file opened afresh, before the failure is
  // reported (as the save does).
  WriteOutcome outcome = WriteOutcome::StoreFailed;
  int16_t code = kSaveActionCode;
  std::exception_ptr error;
  for (int attempt = 1; attempt <= 2; ++attempt) {
    Target written = target;
    outcome = write_target(state, lib, ComName, SubName, row, written, code, error);
    if (outcome == WriteOutcome::Stored) target = written;
    if (outcome != WriteOutcome::StoreFailed || !renew_working_connection(state.working_database, c.CurrDB)) break;
  }
  if (outcome != WriteOutcome::Stored) {
    c.DataChanged = data_changed;
    c.FileChanged = file_changed;
    if (outcome == WriteOutcome::StoreFailed) Show_Error_Message(c, code, error);
    return SaveAsResult::Failed;
  }

  c.DataChanged = 0;
  c.FileChanged = 0;
  c.CurrComName = ComName;
  c.CurrSubName = SubName;
  c.CurrComCode = target.ccode;
  view.set_company_caption(SubName.empty() ? ComName : SubName);
  if (shown && c.CurrScreenType == ScreenCode::MainMenu) shown(state);
  recalculate(state);
  return SaveAsResult::Saved;
}

}  // namespace qv
