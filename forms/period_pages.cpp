#include "period_pages.h"

#include <algorithm>
#include <array>

#include "company_document.h"
#include "entry_checks.h"
#include "int16.h"
#include "number_format.h"
#include "statement_item.h"
#include "valuation_periods.h"

namespace qv {
namespace {

constexpr int kPageSize = 6;
constexpr int16_t kMostPeriods = 24;  // the most "Add Last Period" allows
constexpr int kShiftLeftItem = 8;     // File "S&hift Left"
constexpr int kAddPeriodItem = 11;    // Edit "Add Last Period"
constexpr int kDeletePeriodItem = 12; // Edit "Delete Last Period"

// The number value of a text or cell as the nearest 16-bit whole number.
int16_t number_value16(double v) { return to_int16_checked(static_cast<long long>(round_half_even(v))); }

// The year part of the heading of period p.
std::string year_of(const AppState& state, int p) {
  return Get_Heading_Part(state.engine.StatPLArr(pl::Heading, p), 2);
}

// The years of the first and the last period shown; a page of one period
// shows its year alone.
std::string page_text(const AppState& state, int first, int last) {
  if (first == last) return year_of(state, first);
  return year_of(state, first) + " - " + year_of(state, last);
}

}  // namespace

std::string Get_Period_Month_Name(const CompanyState& company, int16_t months) {
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Remainders are taken from 0 to 11 so that no count names a month outside the year.
  int r = ((months % 12) + 12) % 12;
  if (r == 0) r = 12;
  r = (((r + company.CurrYearEndMonth) % 12) + 12) % 12;
  return r == 0 ? "Dec" : kMonths[static_cast<size_t>(r - 1)];
}

void Set_Period_Headings(AppState& state, MainWindowView& view) {
  CompanyState& c = state.company;
  const Table& pl = state.engine.StatPLArr;
  c.NumDispPeriods = c.NumYrs <= kPageSize ? c.NumYrs : static_cast<int16_t>(kPageSize);
  if (c.NumYrs < 1) return;
  CompanyDocument& document = company_document(state);

  int16_t year = number_value16(leading_number(year_of(state, 1)));
  // A year-end month of 0 names December, for the counter as for the names:
  // counted as 0 it would hold the year back for a whole period.
  int16_t month = c.CurrYearEndMonth == 0 ? int16_t{12} : c.CurrYearEndMonth;
  int16_t total = 0;
  document.set_heading(1, Get_Period_Month_Name(c, 12) + " - " + std::to_string(year));
  for (int i = 2; i <= c.NumYrs; ++i) {
    const int16_t m = number_value16(cell_leading_number(pl(pl::Months, i)));
    month = add16(month, m);
    if (month > 12) {
      month = static_cast<int16_t>(month % 12 == 0 ? 12 : month % 12);
      year = add16(year, int16_t{1});
    }
    total = add16(total, m);
    document.set_heading(static_cast<int16_t>(i), Get_Period_Month_Name(c, total) + " - " + std::to_string(year));
  }
  c.LastPeriodYear = year;
  Load_Valuation_Years(state);

  if (c.NumYrs <= kPageSize) {
    view.set_page_text(page_text(state, c.FirstDispPeriod, c.NumYrs));
  } else if (c.NumYrs > kPageSize) {
    view.set_page_text(page_text(state, c.FirstDispPeriod, c.FirstDispPeriod + kPageSize - 1));
  }
}

void Set_Period_Page_Controls(AppState& state, MainWindowView& view) {
  CompanyState& c = state.company;
  view.set_menu_item_enabled(MainMenu::Edit, kAddPeriodItem, true);
  view.set_menu_item_enabled(MainMenu::Edit, kDeletePeriodItem, true);
  if (c.NumYrs < kMostPeriods) view.set_menu_item_enabled(MainMenu::File, kShiftLeftItem, false);

  // Up to a page of periods: no arrows, every period shown; a single period
  // is not deleted.
  if (c.NumYrs >= 1 && c.NumYrs <= kPageSize) {
    for (int arrow = 0; arrow <= 3; ++arrow) view.set_arrow_enabled(arrow, false);
    view.set_page_text(page_text(state, c.FirstDispPeriod, c.NumYrs));
    c.NumDispPeriods = c.NumYrs;
    if (c.NumYrs == 1) view.set_menu_item_enabled(MainMenu::Edit, kDeletePeriodItem, false);
    return;
  }
  if (c.NumYrs > kPageSize) {
    const bool previous = c.FirstDispPeriod != 1;
    view.set_arrow_enabled(0, previous);
    view.set_arrow_enabled(1, previous);
    view.set_arrow_enabled(2, true);
    view.set_arrow_enabled(3, true);
    view.set_page_text(page_text(state, c.FirstDispPeriod, c.FirstDispPeriod + kPageSize - 1));
    c.NumDispPeriods = kPageSize;
  }
  if (c.NumYrs == kMostPeriods) {
    view.set_menu_item_enabled(MainMenu::Edit, kAddPeriodItem, false);
    if (!is_true(state.engine.GraphSeries.ConSol)) view.set_menu_item_enabled(MainMenu::File, kShiftLeftItem, true);
  }
}

namespace {

void set_previous_arrows(MainWindowView& view, bool enabled) {
  view.set_arrow_enabled(0, enabled);
  view.set_arrow_enabled(1, enabled);
}

void set_next_arrows(MainWindowView& view, bool enabled) {
  view.set_arrow_enabled(2, enabled);
  view.set_arrow_enabled(3, enabled);
}

constexpr int16_t kPageStep = 5;  // two consecutive pages share one period

}  // namespace

void View_Previous_Years(CompanyState& c, MainWindowView& view, int16_t page) {
  if (c.FirstDispPeriod > page) {
    c.FirstDispPeriod = static_cast<int16_t>(c.FirstDispPeriod - kPageStep);
    set_previous_arrows(view, true);
  } else {
    c.FirstDispPeriod = 1;
    set_previous_arrows(view, false);
  }
  set_next_arrows(view, true);
}

void View_Previous_Year(CompanyState& c, MainWindowView& view) {
  if (c.FirstDispPeriod > 1) {
    c.FirstDispPeriod = static_cast<int16_t>(c.FirstDispPeriod - 1);
    set_previous_arrows(view, c.FirstDispPeriod > 1);
  }
  set_next_arrows(view, true);
}

void View_Next_Year(CompanyState& c, MainWindowView& view, int16_t upper) {
  if (c.FirstDispPeriod < upper) {
    c.FirstDispPeriod = static_cast<int16_t>(c.FirstDispPeriod + 1);
    set_next_arrows(view, c.FirstDispPeriod < upper);
  }
  set_previous_arrows(view, true);
}

void View_Next_Years(CompanyState& c, MainWindowView& view, int16_t lower, int16_t upper) {
  if (c.FirstDispPeriod < lower) {
    c.FirstDispPeriod = static_cast<int16_t>(c.FirstDispPeriod + kPageStep);
    set_next_arrows(view, true);
  } else if (c.FirstDispPeriod <= upper) {
    c.FirstDispPeriod = upper;
    set_next_arrows(view, false);
  }
  set_previous_arrows(view, true);
}

void View_Last_Years(CompanyState& c, MainWindowView& view) {
  if (c.NumYrs > kPageSize && c.FirstDispPeriod < c.NumYrs - (kPageSize - 1)) {
    c.FirstDispPeriod = static_cast<int16_t>(c.NumYrs - (kPageSize - 1));
    set_previous_arrows(view, true);
    set_next_arrows(view, false);
  }
}

void Change_Period_Page(AppState& state, MainWindowView& view, int16_t index) {
  CompanyState& c = state.company;
  if (c.NumYrs < 1) return;  // no company: no page
  const auto last_page = static_cast<int16_t>(c.NumYrs - (kPageSize - 1));
  switch (index) {
    case 0: View_Previous_Years(c, view, kPageSize); break;
    case 1: View_Previous_Year(c, view); break;
    case 2: View_Next_Year(c, view, last_page); break;
    case 3: View_Next_Years(c, view, static_cast<int16_t>(c.NumYrs - 2 * kPageStep), last_page); break;
    default: break;
  }
  // Every period on the one page: there is nowhere to move, so no arrow is
  // on, as when the company opened.
  if (c.NumYrs <= kPageSize && index >= 0 && index <= 3)
    for (int arrow = 0; arrow <= 3; ++arrow) view.set_arrow_enabled(arrow, false);
  const int last_shown = std::min<int>(c.FirstDispPeriod + (kPageSize - 1), c.NumYrs);
  view.set_page_text(page_text(state, c.FirstDispPeriod, last_shown));
}

VbBool isPeriodOnPage(const CompanyState& company, int16_t p) {
  return to_vb(company.FirstDispPeriod <= p && p <= company.FirstDispPeriod + company.NumDispPeriods - 1);
}

}  // namespace qv
