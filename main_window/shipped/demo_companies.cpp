#include "demo_companies.h"

#include <array>

#include "adjustment_commands.h"
#include "company_records.h"
#include "company_save.h"
#include "main_window_view.h"
#include "new_company_defaults.h"
#include "number_format.h"
#include "period_pages.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"
#include "qv_error.h"
#include "reset_all_tables.h"

namespace qv::shipped {
namespace {

using Figures = std::array<int32_t, kDemoPeriods>;

// Both companies grow at the same pace; the US one reports in larger units.
constexpr Figures kSales = {1200000, 1290000, 1385000, 1470000, 1560000, 1650000};
constexpr Figures kFixedCosts = {300000, 310000, 320000, 330000, 340000, 350000};
constexpr Figures kStock = {180000, 190000, 205000, 215000, 230000, 240000};
constexpr Figures kPlantGross = {900000, 960000, 1030000, 1100000, 1180000, 1250000};
constexpr Figures kDepreciationProvision = {200000, 260000, 325000, 395000, 470000, 550000};
constexpr Figures kCreditors = {120000, 128000, 137000, 146000, 155000, 164000};
constexpr Figures kLoans = {400000, 380000, 360000, 340000, 320000, 300000};
constexpr int32_t kCapital = 500000;
constexpr int32_t kOpeningRetained = 250000;
constexpr double kShares = 1000000;
constexpr int32_t kVariableCostPercent = 52;
constexpr int32_t kTaxPercent = 30;

// The cost of capital of every period, as the analyst enters it on the cost
// of capital screen: risk-free and market rates, risk index, interest on
// debt and its tax, and the target share of debt.
struct CostOfCapitalInputs {
  float risk_free, market, risk_index, interest, tax, target_debt;
};
constexpr CostOfCapitalInputs kCostOfCapital = {5.0f, 11.0f, 1.1f, 7.0f, 30.0f, 20.0f};

void put(Table& t, int row, int p, int32_t v) { t(row, p) = Cell(static_cast<double>(v)); }
int32_t get(const Table& t, int row, int p) { return static_cast<int32_t>(t(row, p).number()); }
int32_t percent_of(int32_t amount, int32_t percent) {
  return static_cast<int32_t>((static_cast<int64_t>(amount) * percent + 50) / 100);
}

// The company's starting state: tables reset and laid out for the country,
// the switches of a new company with every group on, the headings.
void start_company(AppState& state, const DemoCompany& company, MainWindowView& view) {
  CompanyState& c = state.company;
  c.CurrCountry = company.country;
  Initialisation(state, view);
  Set_New_Company_Defaults(state);
  Turn_StatPL_Adjustments_On(state);
  Turn_StatBS_Adjustments_On(state);
  Turn_Additional_Adjustments_On(state);

  c.CurrComName = company.name;
  c.NumYrs = kDemoPeriods;
  c.CurrYearEndMonth = company.year_end_month;
  c.FirstDispPeriod = 1;
  Table& pl = state.engine.StatPLArr;
  pl(1, 1) = Cell(std::to_string(company.first_year));
  for (int p = 1; p <= kDemoPeriods; ++p) pl(2, p) = Cell(std::string("12"));
  Set_Period_Headings(state, view);
  c.LastPeriodMonths = 12;
}

// The cost of capital of every period worked out as the cost of capital
// screen works it out (cost of equity 11.60 %, cost of debt 4.90 %, WACC
// 10.26 %), so that a first valuation has a rate to discount by.
void fill_cost_of_capital(AppState& state) {
  EngineState& e = state.engine;
  const CostOfCapitalInputs& in = kCostOfCapital;
  const float equity = (in.market - in.risk_free) * in.risk_index + in.risk_free;
  const float debt = (1.0f - in.tax / 100.0f) * in.interest;
  const float h = in.target_debt / 100.0f;
  const float wacc = (1.0f - h) * equity + h * debt;
  auto rate = [](float v) { return Cell(round_by_picture(v, kPicRate)); };
  for (int p = 1; p <= kDemoPeriods; ++p) {
    e.WACC_Arr(1, p) = rate(in.risk_free);
    e.WACC_Arr(2, p) = rate(in.market);
    e.WACC_Arr(3, p) = rate(in.risk_index);
    e.WACC_Arr(5, p) = rate(equity);
    e.WACC_Arr(7, p) = rate(in.interest);
    e.WACC_Arr(8, p) = rate(in.tax);
    e.WACC_Arr(10, p) = rate(debt);
    e.WACC_Arr(12, p) = rate(in.target_debt);
    e.WACC_Arr(14, p) = rate(wacc);
    e.GraphSeries.CostOfCapital[p] = static_cast<float>(round_by_picture(wacc, kPicRate2));
  }
  e.LastWACC = round_by_picture(wacc, kPicRate);
}

// Australian layout: the P&L screen with its sales and expenses schedules,
// the balance-sheet sections, each total as the screen computes it.
void fill_aus(AppState& state) {
  Table& pl = state.engine.StatPLArr;
  Table& bs = state.engine.BSArr;
  for (int p = 1; p <= kDemoPeriods; ++p) {
    const size_t i = static_cast<size_t>(p - 1);
    // Sales and other income: total other income (13) and total sales (15).
    put(pl, 3, p, kSales[i]);
    put(pl, 13, p, 0);
    put(pl, 15, p, get(pl, 3, p) + get(pl, 13, p));
    // Expenses: variable (43) and fixed (45); the detailed total (62) adds
    // cost of goods sold (23), net interest (33), non-operating (41) and
    // other expenses (58).
    put(pl, 43, p, percent_of(kSales[i], kVariableCostPercent));
    put(pl, 45, p, kFixedCosts[i]);
    const int32_t costs =
        get(pl, 23, p) + get(pl, 43, p) + get(pl, 45, p) + get(pl, 58, p) + get(pl, 33, p) + get(pl, 41, p);
    put(pl, 62, p, costs);
    state.engine.CostRec_Arr[p] = {costs, costs, 0};  // the expenses agree
    // The P&L: operating profit = sales and other income less the expenses.
    const int32_t profit = get(pl, 15, p) - costs;
    put(pl, 64, p, profit);
    put(pl, 65, p, percent_of(profit, kTaxPercent));
    const int32_t after_tax = get(pl, 64, p) - get(pl, 65, p);
    put(pl, 67, p, after_tax);  // extraordinary items shown after this line
    put(pl, 74, p, after_tax + get(pl, 72, p));
    put(pl, 78, p, get(pl, 74, p) - get(pl, 76, p));
    put(pl, 79, p, p == 1 ? kOpeningRetained : get(pl, 92, p - 1));
    put(pl, 81, p, get(pl, 78, p) + get(pl, 79, p));
    put(pl, 92, p, get(pl, 78, p) + get(pl, 79, p) + get(pl, 90, p));

    // Shareholders' equity: retained profits from the P&L.
    put(bs, 143, p, kCapital);
    put(bs, 150, p, get(pl, 92, p));
    int32_t members = 0;
    for (int r = 143; r <= 150; ++r) members += get(bs, r, p);
    put(bs, 152, p, members);
    put(bs, 155, p, get(bs, 152, p) + get(bs, 153, p));
    put(bs, 159, p, static_cast<int32_t>(kShares));
    // Stock schedule, plant, creditors and loans.
    put(bs, 16, p, kStock[i]);
    put(bs, 19, p, get(bs, 14, p) + get(bs, 15, p) + get(bs, 16, p) + get(bs, 17, p));
    put(bs, 22, p, get(bs, 19, p) - get(bs, 20, p));
    put(bs, 70, p, kPlantGross[i]);
    put(bs, 71, p, kDepreciationProvision[i]);
    put(bs, 73, p, get(bs, 70, p) - get(bs, 71, p));
    put(bs, 87, p, kCreditors[i]);
    put(bs, 118, p, kLoans[i]);
    // Current liabilities (112): the 14 cells; non-current (136): the 12 cells.
    int32_t cl = 0;
    for (int r : {87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 106, 109, 110}) cl += get(bs, r, p);
    put(bs, 112, p, cl);
    int32_t ncl = 0;
    for (int r : {115, 116, 117, 118, 119, 120, 121, 122, 123, 131, 133, 134}) ncl += get(bs, r, p);
    put(bs, 136, p, ncl);
    // Non-current assets (82): the 13 terms, plant through its net amount.
    int32_t nca = 0;
    for (int r : {60, 33, 67, 73, 76, 77, 78, 39, 45, 51, 57, 79, 80}) nca += get(bs, r, p);
    put(bs, 82, p, nca);
    // Cash is what makes the assets meet liabilities and equity.
    int32_t other_ca = get(bs, 5, p) + get(bs, 22, p);
    for (int r : {7, 8, 9, 10, 11, 24, 25}) other_ca += get(bs, r, p);
    put(bs, 12, p, get(bs, 155, p) + cl + ncl - nca - other_ca);
    put(bs, 27, p, other_ca + get(bs, 12, p));
    // The summary screen's derived totals.
    put(bs, 84, p, get(bs, 27, p) + get(bs, 82, p));
    put(bs, 138, p, get(bs, 112, p) + get(bs, 136, p));
    put(bs, 140, p, get(bs, 84, p) - get(bs, 138, p));
    put(bs, 157, p, get(bs, 140, p) - get(bs, 155, p));
  }
}

// US layout: the P&L screen with its sales and expense schedules, the
// statement of changes in equity with the retained-earnings roll, the
// balance-sheet sections.
void fill_us(AppState& state) {
  Table& pl = state.engine.StatPLArr;
  Table& ce = state.engine.ChangeEqtyArr;
  Table& bs = state.engine.BSArr;
  auto sum = [](const Table& t, std::initializer_list<int> rows, int p) {
    int32_t s = 0;
    for (int r : rows) s += get(t, r, p);
    return s;
  };
  for (int p = 1; p <= kDemoPeriods; ++p) {
    const size_t i = static_cast<size_t>(p - 1);
    // Sales: the first sales line (5) and the total of the ten (16).
    put(pl, 5, p, 2 * kSales[i]);
    put(pl, 16, p, sum(pl, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, p));
    // Cost of sales (33) from its first cost line (22); fixed expenses (62)
    // from the first fixed-expense line (55).
    put(pl, 22, p, percent_of(2 * kSales[i], kVariableCostPercent));
    put(pl, 33, p, sum(pl, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}, p));
    put(pl, 55, p, 2 * kFixedCosts[i]);
    put(pl, 62, p, sum(pl, {53, 54, 55, 56, 57, 58, 59, 60}, p));
    // The detailed expenses: the nine groups.
    put(pl, 120, p, sum(pl, {33, 39, 50, 62, 74, 80, 92, 100, 118}, p));
    state.engine.CostRec_Arr[p] = {get(pl, 120, p), get(pl, 120, p), 0};  // the expenses agree
    // The P&L totals.
    put(pl, 122, p, get(pl, 16, p) - get(pl, 120, p));
    put(pl, 151, p, get(pl, 136, p) + get(pl, 122, p) - get(pl, 149, p));
    put(pl, 152, p, percent_of(get(pl, 151, p), kTaxPercent));
    put(pl, 154, p, get(pl, 151, p) - get(pl, 152, p));
    put(pl, 183, p, get(pl, 181, p) + get(pl, 154, p));
    put(pl, 203, p, get(pl, 194, p) + get(pl, 183, p) + get(pl, 201, p));
    put(pl, 207, p, get(pl, 203, p) - get(pl, 204, p) - get(pl, 205, p));

    // Changes in equity: common shares, and retained earnings rolled
    // forward from the first period's opening balance.
    put(ce, 1, p, 2 * kCapital);
    put(ce, 8, p, get(ce, 6, p) - get(ce, 7, p));
    put(ce, 14, p, p == 1 ? 2 * kOpeningRetained : get(ce, 19, p - 1));
    put(ce, 15, p, get(pl, 207, p));
    put(ce, 19, p, get(ce, 14, p) + get(ce, 15, p) - get(ce, 16, p) - get(ce, 17, p));
    put(ce, 24, p, get(ce, 21, p) + get(ce, 19, p) - get(ce, 22, p));

    // Equity lines of the balance sheet, copied from the statement.
    const std::pair<int, int> copies[] = {{150, 1},  {151, 2},  {152, 3},  {153, 8},  {154, 11}, {155, 10},
                                          {156, 24}, {157, 35}, {161, 37}, {162, 38}, {163, 39}};
    for (const auto& [bs_row, ce_row] : copies) put(bs, bs_row, p, get(ce, ce_row, p));
    put(bs, 159, p, sum(ce, {1, 2, 3, 8, 11, 10, 24, 35}, p));
    put(bs, 165, p, get(bs, 159, p) - sum(ce, {37, 38, 39}, p));
    put(bs, 171, p, static_cast<int32_t>(kShares));

    // Stock schedule, plant, payables and loans.
    put(bs, 18, p, 2 * kStock[i]);
    put(bs, 21, p, sum(bs, {16, 17, 18, 19}, p));
    put(bs, 24, p, get(bs, 21, p) - get(bs, 22, p));
    put(bs, 65, p, 2 * kPlantGross[i]);
    put(bs, 66, p, 2 * kDepreciationProvision[i]);
    put(bs, 67, p, get(bs, 65, p) - get(bs, 66, p));
    put(bs, 83, p, 2 * kCreditors[i]);
    put(bs, 123, p, 2 * kLoans[i]);
    // Current liabilities (114): the 17 amount cells.
    const int32_t cl = sum(bs, {83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 109, 111, 112}, p);
    put(bs, 114, p, cl);
    // Other liabilities (145): the cells of the section.
    const int32_t ncl =
        sum(bs, {117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 138, 140, 141, 142, 143}, p);
    put(bs, 145, p, ncl);
    // Other assets (77): the sixteen terms, plant through its net amount.
    const int32_t oa = sum(bs, {54, 36, 61, 67, 69, 70, 63, 71, 72, 40, 44, 48, 52, 73, 74, 75}, p);
    put(bs, 77, p, oa);
    // Cash is what makes the assets meet liabilities and equity.
    const int32_t other_ca = sum(bs, {4, 6, 7, 8, 9, 10, 11, 13, 14, 24, 26, 27, 28, 29}, p);
    put(bs, 12, p, get(bs, 165, p) + cl + ncl - oa - other_ca);
    put(bs, 31, p, other_ca + get(bs, 12, p));
    // The summary's totals.
    put(bs, 79, p, get(bs, 31, p) + get(bs, 77, p));
    put(bs, 147, p, get(bs, 114, p) + get(bs, 145, p));
    put(bs, 167, p, get(bs, 165, p) + get(bs, 147, p));
    put(bs, 169, p, get(bs, 79, p) - get(bs, 167, p));
  }
}

}  // namespace

const DemoCompany& Demo_Company_AUS() {
  static const DemoCompany company{"Demo Company Pty Ltd", "AUS", 6, 2019};
  return company;
}

const DemoCompany& Demo_Company_US() {
  static const DemoCompany company{"Demo Corporation Inc", "US", 12, 2019};
  return company;
}

void Fill_Demo_Company(AppState& state, const DemoCompany& company) {
  RecordingMainWindowView view;  // no window: the controls are only recorded
  start_company(state, company, view);
  if (company.country == "AUS")
    fill_aus(state);
  else
    fill_us(state);
  fill_cost_of_capital(state);
  // As the entry screens' commit does: the value-based accounts, the
  // analysis and the valuation follow the figures.
  Run_Recalculation_Chain(state);
}

void Save_Demo_Company(AppState& state) {
  CompanyState& c = state.company;
  if (!Add_Company_Record(c, c.CurrComName, c.NumYrs, c.CurrYearEndMonth, c.CurrCountry))
    raise(kInvalidCall, "The demo company could not be recorded.");
  RecordingMainWindowView view;  // no window: the progress bar is only recorded
  QuarvelGenFunc lib;
  if (!Save_All_Details(state, view, lib)) raise(kInvalidCall, "Storing the demo company failed.");
}

}  // namespace qv::shipped
