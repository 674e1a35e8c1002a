#pragma once
// The period headings of the open company and the period page of the main
// window: which periods are shown, the four arrows, the page text and the
// period items of the Edit and File menus.

#include <cstdint>
#include <string>

#include "app_state.h"
#include "main_window_view.h"

namespace qv {

// The month that lies `months` months after the year-end month
// (CurrYearEndMonth, 0 naming December): "Jan" to "Dec"; any multiple of 12
// gives the year-end month itself.
std::string Get_Period_Month_Name(const CompanyState& company, int16_t months);

// Rewrites the headings (StatPLArr row 1) of periods 1 to NumYrs from the
// first year (the year part of period 1's heading, 0 when not a number), the
// year-end month and each period's months (row 2): period 1 carries the
// year-end month; each later period moves on by its months, the year growing
// by one whenever the month passes 12. Sets LastPeriodYear, NumDispPeriods
// (NumYrs up to 6, else 6), the valuation years and, with 2 or more periods,
// the page text.
void Set_Period_Headings(AppState& state, MainWindowView& view);

// Sets the page controls from NumYrs and FirstDispPeriod: "Add Last Period"
// and "Delete Last Period" on, "S&hift Left" off under 24 periods; with 2 to
// 6 periods all arrows off and every period shown; with one period
// "Delete Last Period" off; with more than 6 a page of six with the previous
// arrows on unless the page starts at period 1 and the next arrows on; with
// exactly 24 "Add Last Period" off and, unless ConSol, "S&hift Left" on.
void Set_Period_Page_Controls(AppState& state, MainWindowView& view);

// True when period p is on the shown page.
VbBool isPeriodOnPage(const CompanyState& company, int16_t p);

}  // namespace qv
