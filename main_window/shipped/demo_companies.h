#pragma once
// The demo companies of DEMODB2.mdb: an Australian and a US company of six
// twelve-month periods, with a few items filled in and every total computed
// as the entry screens compute it, so that each period balances, and a cost
// of capital in every period, so that a first valuation shows figures.

#include <cstdint>
#include <string>

#include "app_state.h"
#include "statement_writes.h"

namespace qv::shipped {

struct DemoCompany {
  std::string name;
  std::string country;  // "AUS" or "US"
  int16_t year_end_month;
  int16_t first_year;
};

const DemoCompany& Demo_Company_AUS();
const DemoCompany& Demo_Company_US();
inline constexpr int16_t kDemoPeriods = 6;

// The state of the company as the program holds it once entered: every
// table reset and laid out for the country, the switches of a new company
// with every group on, the headings, the figures and their totals, agreeing
// expenses, and the recalculation run over them. The statement tables are
// those the company document lent.
void Fill_Demo_Company(AppState& state, const StatementWrites& tables, const DemoCompany& company);

// Records the filled company in the working database CurrDB and saves it as
// the program saves a company. Raises error 5 when that fails.
void Save_Demo_Company(AppState& state);

}  // namespace qv::shipped
