#include "company_import.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "analysis.h"
#include "capitalisation_tables.h"
#include "carried_forward.h"
#include "carried_forward_rows.h"
#include "command_boundary.h"
#include "company_context.h"
#include "company_document.h"
#include "company_names.h"
#include "company_tables.h"
#include "statement_tables.h"
#include "import_box_title.h"
#include "store_session.h"
#include "entry_checks.h"
#include "error_messages.h"
#include "graph_data.h"
#include "import_cells.h"
#include "import_reader.h"
#include "number_format.h"
#include "progress_bar.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "recalc_driver.h"
#include "statement_item.h"
#include "switch_tables.h"
#include "text_case.h"
#include "valuation_actuals.h"
#include "valuation_periods.h"
#include "valuation_results.h"
#include "value_based_bs.h"
#include "value_based_pl.h"

namespace qv {
namespace {

constexpr const char* kNameTitle = "Input New Company Name";
constexpr int kNameTopic = 24;
constexpr int kNameRuleTopic = 8;  // the name boxes' refusals
constexpr size_t kListedFaults = 10;

// Update codes of the message table for the library's stores.

// The country menu's items.
constexpr int kCountryUS = 0, kCountryAUS = 1, kCountryUK = 2;

// A failure already reported where it happened.
struct Reported {};

// Sets Importing for the command's run.
class ImportingGuard {
 public:
  explicit ImportingGuard(CompanyState& c) : c_(c) { c_.Importing = kTrue; }
  ~ImportingGuard() { c_.Importing = kFalse; }
  ImportingGuard(const ImportingGuard&) = delete;
  ImportingGuard& operator=(const ImportingGuard&) = delete;

 private:
  CompanyState& c_;
};

std::string trimmed(const std::string& s) { return std::string(trim_blanks(s)); }

// The year of a period heading as a number.
Cell heading_year(const Cell& heading) { return Cell(leading_number(Get_Heading_Part(heading, 2))); }

// The file was read, but the recalculation of the new company failed: the
// failing figure is worked out from several of the file's figures (a total,
// a sum over the periods, a value-based figure), so no one line or field of
// the file can be named. Beyond the range, the largest amounts are the ones
// to look at. A file of a country other than AUS or US is read in the US
// layout, whose steps of the changes in equity run for US alone: its
// country is named too.
void report_unworkable(int number, const std::string& text, const std::string& country) {
  std::string message = "Error occurred while importing data.\nThe file was read, but the new company's figures "
                        "cannot be worked out from it (error " + std::to_string(number) + ": " + text + "). The "
                        "figure that fails is worked out from several of the file's figures, such as a total or a "
                        "sum over the periods, so no one line of the file can be named";
  message += number == kOverflow ? ": look at the largest amounts of the file." : ".";
  if (country != "AUS" && country != "US") {
    // Only an own export can name another country (field 2 of its header).
    message += "\nLine 1, field 2 gives the country " + Field_Shown(Cell(country)) + ": a company of any country "
               "but AUS or US is read in the US layout, without the steps of its changes in equity.";
  }
  message_box(message, MsgButtons::Ok, MsgIcon::Critical, kImportTitle);
}

// One box listing what the reader left out; true when the analyst imports anyway.
bool import_anyway(const std::vector<std::string>& abandoned) {
  std::string text = "These parts of the file could not be imported:\n";
  for (size_t i = 0; i < abandoned.size() && i < kListedFaults; ++i) text += abandoned[i] + "\n";
  if (abandoned.size() > kListedFaults) {
    text += "... and " + std::to_string(abandoned.size() - kListedFaults) + " more.\n";
  }
  text += "\nImport the company anyway?";
  return message_box(text, MsgButtons::YesNo, MsgIcon::Exclamation, kImportTitle) == MsgAnswer::Yes;
}

}  // namespace

CompanyImport::CompanyImport(AppState& open, MainWindowView& view, ExchangeImportSteps& steps)
    : open_(open), view_(view), steps_(steps), context_(Make_Company_Context(open)), progress_view_(view) {
  context_->company.Importing = kTrue;
}

void CompanyImport::hide_progress() { view_.set_progress_bar_visible(false); }

bool CompanyImport::Read(const std::string& path) {
  return read([&](ImportReader& reader, const StatementWrites& tables) {
    return reader.Read_Import_File(path, tables, has_detail_);
  });
}

bool CompanyImport::Read(std::istream& in) {
  return read([&](ImportReader& reader, const StatementWrites& tables) {
    return reader.Read_Import_Stream(in, tables, has_detail_);
  });
}

bool CompanyImport::read(const std::function<bool(ImportReader&, const StatementWrites&)>& read_file) {
  ImportReader reader(steps_, *context_, progress_view_);
  bool file_read = false;
  // The context's own document lends the reader its tables.
  company_document(*context_).replace([&](const StatementWrites& tables) { file_read = read_file(reader, tables); });
  if (!file_read) return false;
  return steps_.Abandoned.empty() || import_anyway(steps_.Abandoned);
}

void CompanyImport::Recalculate() {
  AppState& s = *context_;
  CompanyState& c = s.company;
  EngineState& e = s.engine;
  const int16_t n = c.NumYrs;
  auto advance = [&](float percent) { Advance_Progress_Bar(c, progress_view_, percent, kTrue); };
  Calculate_Adjustments(s, n);
  advance(5);
  Calculate_VBA_PL(s, n);
  advance(5);
  company_document(s).put_cells(Calculate_VBA_BS(s, n));
  Recalculate_Analysis(s, to_vb(!is_true(has_detail_)));
  advance(3);
  e.ProjectionSettings.StartYear = heading_year(e.StatPLArr(pl::Heading, 1));
  e.ProjectionSettings.EndYear = heading_year(e.StatPLArr(pl::Heading, n));
  Load_Valuation_Details(s, n);
  Calc_Projected_Periods(s);
  Calc_Valuation_Results(s);
  // The key results worked out must fit where they are stored.
  Check_GraphData_Range(e.GraphSeries, n);
  advance(5);
}

bool CompanyImport::settle_name(std::string& name) {
  CompanyState& c = context_->company;
  auto refuse = [&c](NameFault fault) {
    prompter().beep();
    message_box(Name_Refusal(fault), MsgButtons::OkHelp, MsgIcon::Information, "Edit Check", c.HelpFileName,
                kNameRuleTopic);
  };
  // The box takes any length: a name longer than a stored one is refused
  // below with the limit named and offered again whole, for the analyst to
  // shorten.
  auto ask = [](const char* prompt, const std::string& shown) { return prompter().input({prompt, kNameTitle, shown}); };
  name = trimmed(name);
  if (name.empty()) {
    message_box("Please enter file name for the imported file.", MsgButtons::OkHelp, MsgIcon::Exclamation,
                "File Name", c.HelpFileName, kNameTopic);
    return false;
  }
  // The name proposed or typed in the dialog keeps the rule of every name;
  // the dialog's box is where it is put right.
  if (const NameFault fault = Check_Company_Name(name); fault != NameFault::None) {
    refuse(fault);
    return false;
  }
  QuarvelGenFunc lib;
  // Only companies of the file's country count. Every other name given
  // keeps the rule too, or is asked for again.
  const char* prompt = "This company already existed. Please enter in a different name.";
  while (is_true(lib.IsCompanyExist(c.CurrDB, name, c.CurrCountry))) {
    std::optional<std::string> answer = ask(prompt, name);
    for (;;) {
      if (!answer) return false;
      name = trimmed(*answer);
      if (name.empty()) {
        answer = ask("Please enter a Company name for the import file.", "");
        continue;
      }
      const NameFault fault = Check_Company_Name(name);
      if (fault == NameFault::None) break;
      refuse(fault);
      answer = ask("Please enter in a different name.", name);
    }
  }
  return true;
}

bool CompanyImport::Create_Import_Company(IQuarvelGenFunc& lib, const std::string& name, int32_t& CCode) {
  CompanyState& c = context_->company;
  CCode = -1;  // the row was not added (reported)
  if (!Add_Company_Record(c, name, c.NumYrs, c.CurrYearEndMonth, c.CurrCountry)) return false;
  CCode = lib.GetComCode(c.CurrDB, name, c.CurrCountry);
  if (CCode > 0) return true;
  CCode = 0;  // added, but not found
  return false;
}

std::optional<ImportedCompany> CompanyImport::Create_And_Store(const ImportRequest& request) {
  AppState& s = *context_;
  CompanyState& c = s.company;
  EngineState& e = s.engine;
  std::string name = request.typed_name;
  try {
    if (!settle_name(name)) {
      hide_progress();
      return std::nullopt;
    }
  } catch (const QvError&) {
    hide_progress();
    Report_Command_Error(std::current_exception());
    return std::nullopt;
  }

  auto advance = [&](float percent) { Advance_Progress_Bar(c, progress_view_, percent, kTrue); };
  const int16_t n = c.NumYrs;
  int32_t CCode = 0;
  // Shown once the transaction is rolled back and the file closed.
  std::function<void()> report;
  try {
    StoreSession store(c.CurrDB, StoreSession::Mode::Write);
    QuarvelGenFunc lib;
    c.ErrorFlag = kFalse;
    auto check_savers = [&c] {
      if (is_true(c.ErrorFlag)) throw Reported{};
    };
    if (!Create_Import_Company(lib, name, CCode)) {
      if (CCode == 0) {
        report = [] {
          message_box("Error in creating new file. Import process terminated.", MsgButtons::Ok, MsgIcon::Critical,
                      kImportTitle);
        };
      }
      throw Reported{};
    }
    advance(2);

    try {
      Recalculate();
    } catch (const QvError& e) {
      report = [number = e.number(), text = std::string(e.what()), country = c.CurrCountry] {
        report_unworkable(number, text, country);
      };
      throw Reported{};
    }

    int16_t code = update_code::StatPL;
    try {
      Save_StatPL_Table(s, CCode, 0, n, e.Switches.Disp_Before);
      advance(5);
      code = update_code::StatBS;
      Save_StatBSheet_Table(s, CCode, 0, n);
      advance(5);
      code = update_code::Adjustments;
      Save_Adjustments_Table(s, CCode, 0, n);
      advance(5);
      code = update_code::WACC;
      Save_CostOfEqty_Table(s, CCode, 0, n);
      if (c.CurrCountry == "US") {
        code = update_code::ChangeEqty;
        Save_ChangeSHEqty_Table(s, CCode, 0, n);
      }
    } catch (const QvError&) {
      report = [&c, code, error = std::current_exception()] { Show_Error_Message(c, code, error); };
      throw Reported{};
    }

    Save_Capitalisation_Tables(s, CCode, 0);
    check_savers();
    Save_AccumCF_Table(s, CCode, 0);
    check_savers();
    Save_GraphData_Table(s, CCode, 0, n);
    check_savers();
    advance(5);
    Save_StatPLStatus_Table(s, CCode, 0);
    check_savers();
    Save_StatBSStatus_Table(s, CCode, 0);
    check_savers();
    Save_AdjStatus_Table(s, CCode, 0);
    check_savers();
    advance(5);
    store.commit();
  } catch (const Reported&) {
  } catch (const std::exception&) {
    // A database or engine error outside the stores.
    report = [error = std::current_exception()] { Report_Command_Error(error); };
    CCode = 0;
  }
  if (report) {
    hide_progress();
    report();
    return std::nullopt;
  }
  if (CCode <= 0 || is_true(c.ErrorFlag)) {
    hide_progress();
    return std::nullopt;
  }
  Load_Labels(s);
  try {
    if (request.leave_open_screen) request.leave_open_screen();
  } catch (const std::exception&) {
    // A screen that refuses to close stays open; the new company is stored
    // and opens all the same.
  }
  open_new_company(name, CCode);
  return ImportedCompany{name, CCode};
}

void CompanyImport::open_new_company(const std::string& name, int32_t CCode) {
  CompanyState& o = open_.company;
  const CompanyState& n = context_->company;
  open_.engine = std::move(context_->engine);
  o.CurrCountry = n.CurrCountry;
  o.NumYrs = n.NumYrs;
  o.CurrYearEndMonth = n.CurrYearEndMonth;
  o.LastPeriodYear = n.LastPeriodYear;
  o.LastPeriodMonths = n.LastPeriodMonths;
  o.CurrStartYear = n.CurrStartYear;
  o.CurrEndYear = n.CurrEndYear;
  o.NumDispPeriods = n.NumDispPeriods;
  o.ValResults = n.ValResults;
  o.ValuedShape = n.ValuedShape;  // the valuation stands on the imported company
  o.ValuedShapeChanged = false;
  o.PerpWACC = n.PerpWACC;
  o.CurrComCode = CCode;
  o.CurrComName = name;
  o.CurrSubName.clear();
  o.FirstDispPeriod = 1;
  o.FileChanged = 0;
  o.DataChanged = 0;
  o.ErrorFlag = kFalse;
  o.RolledOver = kFalse;  // no roll-over step of the company before
  view_.set_company_caption(name);
  const bool aus = o.CurrCountry == "AUS";
  view_.set_menu_item_checked(MainMenu::Country, kCountryUS, !aus);
  view_.set_menu_item_checked(MainMenu::Country, kCountryAUS, aus);
  view_.set_menu_item_checked(MainMenu::Country, kCountryUK, false);
}

std::optional<ImportedCompany> Import_Company_File(AppState& open, MainWindowView& view, ExchangeImportSteps& steps,
                                                   const std::string& path, const ImportRequest& request) {
  ImportingGuard importing(open.company);
  CompanyImport import(open, view, steps);
  if (!import.Read(path)) {
    view.set_progress_bar_visible(false);
    return std::nullopt;
  }
  return import.Create_And_Store(request);
}

}  // namespace qv
