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

// Rewrites the headings (StatPLArr pl::Heading, through the company's
// document, which announces each that changed) of periods 1 to NumYrs from
// the first year (the year part of period 1's heading, 0 when not a number),
// the year-end month and each period's months (pl::Months): period 1 carries
// the year-end month; each later period moves on by its months, the year
// growing by one whenever the month passes 12. Sets LastPeriodYear,
// NumDispPeriods (NumYrs up to 6, else 6), the valuation years and the page
// text (one period: its year alone).
void Set_Period_Headings(AppState& state, MainWindowView& view);

// Sets the page controls from NumYrs and FirstDispPeriod: "Add Last Period"
// and "Delete Last Period" on, "S&hift Left" off under 24 periods; with 1 to
// 6 periods all arrows off and every period shown (one period: the page text
// its year alone, "Delete Last Period" off); with more than 6 a page of six
// with the previous arrows on unless the page starts at period 1 and the
// next arrows on; with exactly 24 "Add Last Period" off and, unless ConSol,
// "S&hift Left" on.
void Set_Period_Page_Controls(AppState& state, MainWindowView& view);

// The page moves (F is FirstDispPeriod; the previous arrows are 0 and 1, the
// next arrows 2 and 3, each pair set together; "unchanged" leaves a pair as
// it is):
// View_Previous_Years(page): F > page -> F - 5, all arrows on; else F := 1,
//   previous off, next on.
// View_Previous_Year: F > 1 -> F - 1, previous on unless F became 1, next
//   on; F = 1 -> next on only.
// View_Next_Year(upper): F < upper -> F + 1, previous on, next off when F
//   reached upper; else previous on only.
// View_Next_Years(lower, upper): F < lower -> F + 5, all on; F up to upper ->
//   F := upper, previous on, next off; beyond -> previous on only.
// View_Last_Years: more than 6 periods and F before the last page -> the
//   last page, previous on, next off; else nothing.
void View_Previous_Years(CompanyState& company, MainWindowView& view, int16_t page);
void View_Previous_Year(CompanyState& company, MainWindowView& view);
void View_Next_Year(CompanyState& company, MainWindowView& view, int16_t upper);
void View_Next_Years(CompanyState& company, MainWindowView& view, int16_t lower, int16_t upper);
void View_Last_Years(CompanyState& company, MainWindowView& view);

// A period arrow's move (index 0 to 3: back a page, back one, on one, on a
// page; any other index moves nothing), then the page text: the year of
// period FirstDispPeriod, " - ", the year of the last period shown.
void Change_Period_Page(AppState& state, MainWindowView& view, int16_t index);

// True when period p is on the shown page.
VbBool isPeriodOnPage(const CompanyState& company, int16_t p);

}  // namespace qv
