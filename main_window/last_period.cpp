#include "last_period.h"

#include "company_document.h"
#include "entry_checks.h"
#include "int16.h"
#include "number_format.h"
#include "period_columns.h"
#include "period_pages.h"
#include "prompter.h"
#include "refusal.h"
#include "retained_income.h"
#include "screen_code.h"
#include "statement_item.h"
#include "statement_writes.h"
#include "valuation_shape.h"
#include "window_commands.h"

namespace qv {
namespace {

constexpr int16_t kMostPeriods = 24;

// The year of period p's heading as a number.
int16_t heading_year(const AppState& state, int p) {
  const double year = leading_number(Get_Heading_Part(state.engine.StatPLArr(pl::Heading, p), 2));
  return to_int16_checked(static_cast<long long>(round_half_even(year)));
}

bool closes_on_add(ScreenCode code) {
  return (code >= ScreenCode::StatPL && code <= ScreenCode::OpLeases) || code == ScreenCode::Graph ||
         code == ScreenCode::Valuation;
}
bool closes_on_delete(ScreenCode code) {
  return (code >= ScreenCode::StatPL && code <= ScreenCode::OpLeases) || code == ScreenCode::Graph;
}

// The main menu screen shows the company's period count.
void show_period_count(AppState& state, ScreenHost& screens) {
  if (ChildScreen* menu = screens.open_screen(ScreenCode::MainMenu)) menu->redisplay(state);
}

// The deletion itself, once the limit is passed and the open screen has
// committed its shown columns.
void delete_last_period(AppState& state, const StatementWrites& tables, ScreenHost& screens, MainWindowView& view) {
  CompanyState& c = state.company;
  Follow_Company_Shape(state);  // the shape the valuation follows from
  if (c.NumYrs > 6 && c.FirstDispPeriod + 5 == c.NumYrs) --c.FirstDispPeriod;
  --c.NumYrs;
  c.LastPeriodYear = heading_year(state, c.NumYrs);
  c.LastPeriodMonths = cell_to_int16(state.engine.StatPLArr(pl::Months, c.NumYrs));
  Clear_Data_Arrays(state, tables, static_cast<int16_t>(c.NumYrs + 1));
  Set_Period_Page_Controls(state, view);
  Adjust_Valuation_Dates_After_Delete(state);
  if (c.CurrScreenType == ScreenCode::Valuation && c.NumYrs < 2) {
    // No valuation of one period: the main menu, saying why.
    screens.Unload_Current_Frm();
    screens.Show_Screen(ScreenCode::MainMenu);
    show_period_count(state, screens);
    Show_Status_Text(kValuationNeedsTwoPeriods);
  } else if (c.CurrScreenType == ScreenCode::MainMenu) {
    show_period_count(state, screens);
  } else {
    screens.Display_Current_Form();
  }
  c.FileChanged = 1;
}

}  // namespace

void Add_Last_Period(AppState& state, ScreenHost& screens, MainWindowView& view) {
  CompanyState& c = state.company;
  EngineState& e = state.engine;
  if (c.NumYrs >= kMostPeriods) {
    message_box("The maximum number of periods is 24.", MsgButtons::Ok, MsgIcon::Information, "Edit Check");
    return;
  }
  // The open screen commits first, so the new period continues from what
  // the analyst typed and no screen writes into it afterwards. A cell it
  // refuses stops the command before any table changes: the typing stays
  // as it is, the cell marked.
  if (closes_on_add(c.CurrScreenType)) screens.Unload_Current_Frm();
  company_document(state).replace([&](const StatementWrites& tables) {
    Follow_Company_Shape(state);  // the shape the valuation follows from
    const auto added = static_cast<int16_t>(c.NumYrs + 1);
    tables.pl(pl::Months, added) = Cell(c.LastPeriodMonths);
    Put_Statement_Cells(tables, Retained_Income_Carried(e.StatPLArr, e.ChangeEqtyArr, added, c.CurrCountry));
    c.NumYrs = added;
    Set_Period_Headings(state, view);
    c.LastPeriodYear = heading_year(state, c.NumYrs);
    View_Last_Years(c, view);
    Set_Period_Page_Controls(state, view);
    switch (c.CurrScreenType) {
      case ScreenCode::Valuation: screens.Show_Screen(ScreenCode::StatBS); break;
      case ScreenCode::MainMenu: show_period_count(state, screens); break;
      default: screens.Display_Current_Form(); break;
    }
    c.FileChanged = 1;
  });
}

void Delete_Last_Period(AppState& state, ScreenHost& screens, MainWindowView& view) {
  CompanyState& c = state.company;
  if (c.NumYrs <= 1) {
    message_box("Minimum number of years is 1. Cannot delete the last year.", MsgButtons::Ok, MsgIcon::Information,
                "Quarvex", c.HelpFileName, 36);
    return;
  }
  // The open screen commits its shown columns before any table changes:
  // once the removed period is cleared, nothing may write into it again. A
  // cell it refuses stops the command with the typing as it is.
  if (closes_on_delete(c.CurrScreenType)) screens.Unload_Current_Frm();
  company_document(state).replace([&](const StatementWrites& tables) {
    // A step that fails puts the company back exactly as it was.
    const AppState before = state;
    try {
      delete_last_period(state, tables, screens, view);
    } catch (...) {
      state = before;
      throw;
    }
  });
}

}  // namespace qv
