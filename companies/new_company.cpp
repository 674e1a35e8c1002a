/*
 * Takes a new company or subsidiary from the dialog's texts to a stored record.
 * Validate_Period_Details turns the texts into PeriodDetails; Create_New_Company_Whole then opens
 * a transaction, has Process_New_Company add the row and, inside the table replacement, has
 * Start_New_Company reset the program, write the periods and save. AppState carries the results
 * between the steps, so their order matters: country before reset, reset before the period fields,
 * those before the headings, and the commit last.
 */
#include "new_company.h"

#include <cmath>
#include <optional>

#include "adjustment_commands.h"
#include "analysis.h"
#include "asset_records.h"
#include "aus_rows.h"
#include "company_tables.h"
#include "company_save.h"
#include "error_messages.h"
#include "main_commands.h"
#include "number_format.h"
#include "period_pages.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "reset_all_tables.h"
#include "statement_item.h"
#include "text_case.h"
#include "working_databases.h"
#include "year_list.h"

namespace qv {

namespace {

constexpr int kCountryUS = 0, kCountryAUS = 1, kCountryUK = 2;

// Rounds to the nearest whole number, halves to the even one in the default rounding mode: "2.5"
// gives 2 and "3.5" gives 4. Text that is not numeric gives 0, so a caller that must tell it from
// a real zero checks first. The rounded value has to fit int16_t.
int16_t whole_of_text(const std::string& text) {
  const std::optional<double> v = parse_numeric_text(text);
  return v ? static_cast<int16_t>(std::nearbyint(*v)) : int16_t{0};
}

void name_error(const std::string& text, const std::string& title) {
  message_box(text, MsgButtons::Ok, MsgIcon::Critical, title);
}

}  // namespace

bool isValidNumYears(const std::string& text, const std::string& help_file) {
  const std::optional<double> v = parse_numeric_text(text);
  if (!v) return false;
  // The range is tested after rounding, the same rounding whole_of_text applies later, so the
  // count stored is the count checked: "1.5" becomes 2 and passes, "44.6" becomes 45 and is
  // refused.
  const double n = std::nearbyint(*v);
  if (n >= 2 && n <= 44) return true;
  message_box("Incorrect number of years. Must be between 2 and 44 inclusively.", MsgButtons::OkHelp,
              MsgIcon::Critical, "Edit check", help_file, 13);
  return false;
}

PeriodField Validate_Period_Details(const CompanyState& c, const std::string& last_year, const std::string& num_years,
                                    const std::string& months, const std::string& year_end, PeriodDetails& out) {
  QuarvelGenFunc lib;
  // Two characters cover both entry lengths: "6 - June" gives "6 ", trimmed to "6", and "12 -
  // December" gives "12". An empty text is allowed here, since substr(0, 2) of it is just empty.
  const std::string year_end_number(trim_blanks(year_end.substr(0, 2)));
  if (!is_true(lib.IsValidYear(last_year, c.HelpFileName))) return PeriodField::LastYear;
  if (!isValidNumYears(num_years, c.HelpFileName)) return PeriodField::NumYears;
  if (!is_true(lib.IsValidMonth(months, c.HelpFileName))) return PeriodField::NumMonths;
  if (!is_true(lib.IsValidYearEndMonth(year_end.substr(0, 2), c.HelpFileName))) return PeriodField::YearEnd;
  // Reached only with all four checks passed; after a failure `out` keeps what the caller put in
  // it.
  out.last_year = whole_of_text(last_year);
  out.num_years = whole_of_text(num_years);
  out.months = whole_of_text(months);
  out.year_end = whole_of_text(year_end_number);
  return PeriodField::None;
}

NewCompanyCheck Process_New_Company(AppState& state, MainWindowView& view, const std::string& ComName,
                                    const std::string& SubName, const PeriodDetails& details,
                                    const std::string& country) {
  CompanyState& c = state.company;
  QuarvelGenFunc lib;
  if (SubName.empty()) {
    if (is_true(lib.IsCompanyExist(c.CurrDB, ComName, country))) {
      name_error("Company with this name has already existed. Choose a different name then try again.", "Quarvex");
      return NewCompanyCheck::Refused;
    }
    if (!Add_Company_Record(c, ComName, details.num_years, details.year_end, country))
      return NewCompanyCheck::RowFailed;
  } else {
    // Tested before the parent, so a taken subsidiary name returns SubsidiaryTaken even when the
    // company name is unknown too.
    if (is_true(lib.IsSubsidiaryExist(c.CurrDB, SubName, country))) {
      name_error("A Subsidiary with this name already existed. Type in a different name or delete the existing one "
                 "before creating.",
                 "Create Subsidiary");
      return NewCompanyCheck::SubsidiaryTaken;
    }
    if (!is_true(lib.IsCompanyExist(c.CurrDB, ComName, country))) {
      name_error("Please select a Company from the list or create a new Company before create its Subsidiary.",
                 "Create Subsidiary");
      return NewCompanyCheck::Refused;
    }
    if (same_text_any_case(ComName, SubName)) {
      name_error("A Subsidiary cannot have the same name as its parent Company.Please choose a different name.",
                 "Create Subsidiary");
      return NewCompanyCheck::Refused;
    }
    if (!Add_Subsidiary_Record(c, lib.GetComCode(c.CurrDB, ComName, country), SubName, country))
      return NewCompanyCheck::RowFailed;
  }
  view.set_company_caption(SubName.empty() ? ComName : SubName);
  c.FileChanged = 1;
  return NewCompanyCheck::Created;
}

void Initialise_Details(AppState& state, const StatementWrites& tables, MainWindowView& view,
                        const std::string& country) {
  CompanyState& c = state.company;
  EngineState& e = state.engine;
  const bool switched = country != c.CurrCountry;
  if (switched) {
    c.CurrCountry = country;
    view.set_menu_item_checked(MainMenu::Country, kCountryAUS, country == "AUS");
    view.set_menu_item_checked(MainMenu::Country, kCountryUS, country == "US");
    view.set_menu_item_checked(MainMenu::Country, kCountryUK, false);
  }
  // Shapes, layouts, figures and the default graph-series names for the
  // country; the change flags are kept.
  const int16_t file_changed = c.FileChanged;
  // Must follow the change of CurrCountry, since the reset builds for the country it finds there.
  Initialisation(state, tables, view);
  c.FileChanged = file_changed;
  if (switched) {
    if (country == "AUS")
      e.StatPL_Labels(aus::pl::OpProfAT_B) = item_at(aus::pl::kItems, aus::pl::OpProfAT_B).caption;
    PeriodArray<CostRec>& records = tables.costs;
    // Clears every period slot, counted from 1, and not just those up to NumYrs, which
    // Start_New_Company sets only later.
    for (int p = 1; p <= kPeriodCols; ++p) records[p] = CostRec{};
  }
  Turn_All_Adjustment_Groups_On(state);
  Set_Asset_Adjustment_Status(state);
  Load_Labels(state);
  Initialise_Arrays(state);
  Enable_MainMenu_Buttons(view);
  Enable_Main_Commands(state, view);
}

// Counts back from the last period, so NumYrs, LastPeriodYear and LastPeriodMonths must be set
// first. With 3 periods, 2020 and 6 months, period 3 gets 2020 and 6, period 2 gets 2019 and 12,
// and period 1 gets 2018 and 12.
void Calc_Year_Month(AppState& state, const StatementWrites& tables) {
  const CompanyState& c = state.company;
  Table& pl = tables.pl;
  for (int i = c.NumYrs; i >= 1; --i) {
    const int k = c.NumYrs - i;
    pl(pl::Heading, i) = Cell(static_cast<int32_t>(c.LastPeriodYear - k));
    pl(pl::Months, i) = Cell(static_cast<int16_t>(i == c.NumYrs ? c.LastPeriodMonths : 12));
  }
}

std::vector<std::string> Display_Year_List(const CompanyState& company) {
  std::vector<std::string> years;
  try {
    // The whole list is read before the first entry is added, so a failed read returns an empty
    // list and the dialog can still open.
    for (double y : Read_Year_List(company.DBNamesFileName))
      years.push_back(std::to_string(static_cast<long>(std::nearbyint(y))));
  } catch (const QvError&) {
    // No list to offer.
  }
  return years;
}

bool Save_Year_List(const CompanyState& company, const std::vector<std::string>& years) {
  try {
    std::vector<float> numbers;
    for (const std::string& y : years) numbers.push_back(static_cast<float>(whole_of_text(y)));
    Write_Year_List(company.DBNamesFileName, numbers);
  } catch (const QvError& e) {
    message_box("The list of last years could not be stored: " + Error_Cause_Text(e), MsgButtons::Ok,
                MsgIcon::Exclamation, "Quarvex");
    return false;
  }
  return true;
}

bool Start_New_Company(AppState& state, const StatementWrites& tables, MainWindowView& view, const std::string& ComName,
                       const std::string& SubName, const PeriodDetails& details, const std::string& country,
                       const std::function<void()>& unload_current) {
  CompanyState& c = state.company;
  if (unload_current) unload_current();
  // The reset comes first so that it cannot wipe the names and period fields assigned below;
  // Calc_Year_Month and the headings then work from those fields.
  Initialise_Details(state, tables, view, country);
  c.CurrComName = ComName;
  c.CurrSubName = SubName;
  c.NumYrs = details.num_years;
  c.LastPeriodYear = details.last_year;
  c.LastPeriodMonths = details.months;
  c.CurrYearEndMonth = details.year_end;
  c.FirstDispPeriod = 1;
  view.set_company_caption(SubName.empty() ? ComName : SubName);
  Calc_Year_Month(state, tables);
  Set_Period_Headings(state, view);
  Set_Period_Page_Controls(state, view);
  // Read back from the heading row Calc_Year_Month has just filled: 6 periods ending in 2020 give
  // 2015 and 2020.
  c.CurrStartYear = state.engine.StatPLArr(pl::Heading, 1);
  c.CurrEndYear = state.engine.StatPLArr(pl::Heading, c.NumYrs);
  state.engine.ProjectionSettings.StartYear = c.CurrStartYear;
  state.engine.ProjectionSettings.EndYear = c.CurrEndYear;
  bool saved = false;
  {
    QuarvelGenFunc lib;
    saved = Save_All_Details(state, view, lib);
  }
  c.FileChanged = 1;
  return saved;
}

NewCompanyCheck Create_New_Company_Whole(AppState& state, MainWindowView& view, const std::string& ComName,
                                         const std::string& SubName, const PeriodDetails& details,
                                         const std::string& country, const ReplaceTables& replace_tables,
                                         const std::function<void()>& unload_current) {
  CompanyState& c = state.company;
  const int16_t row_code = SubName.empty() ? update_code::Companies : update_code::Subsidiary;
  // One transaction on one connection for the row and the first save: the
  // company is stored whole or not at all, whatever stops it.
  std::optional<CompanyTransaction> create(std::in_place);
  if (!create->begin(state, row_code)) return NewCompanyCheck::RowFailed;
  const NewCompanyCheck check = Process_New_Company(state, view, ComName, SubName, details, country);
  // Any other outcome leaves before the tables are touched, so the company open until now stays as
  // it was; the transaction ends uncommitted with `create`.
  if (check != NewCompanyCheck::Created) return check;
  NewCompanyCheck result = NewCompanyCheck::Created;
  // The step captures locals by reference and sets `result`, so replace_tables has to run it
  // before returning.
  replace_tables([&](const StatementWrites& tables) {
    try {
      // The commit is tried only after a successful save; a false from either falls through to the
      // rollback below.
      if (Start_New_Company(state, tables, view, ComName, SubName, details, country, unload_current) &&
          create->commit(c, row_code))
        return;
    } catch (...) {
      create.reset();
      throw;
    }
    // Rolled back: neither the row nor any of its records is kept, and the
    // program, already switched to the new company, is left with none open.
    create.reset();
    Close_Open_Company(state, tables, view);
    view.show_main_menu();
    result = NewCompanyCheck::SaveFailed;
  });
  return result;
}

}  // namespace qv
