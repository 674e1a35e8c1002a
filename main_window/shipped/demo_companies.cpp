#include "demo_companies.h"

#include <array>

#include "adjustment_commands.h"
#include "aus_rows.h"
#include "company_save.h"
#include "company_tables.h"
#include "cost_of_capital_rows.h"
#include "main_window_view.h"
#include "new_company_defaults.h"
#include "number_format.h"
#include "operating_profit_after_tax.h"
#include "period_pages.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "recalc_driver.h"
#include "reset_all_tables.h"
#include "us_rows.h"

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
void start_company(AppState& state, const StatementWrites& tables, const DemoCompany& company, MainWindowView& view) {
  CompanyState& c = state.company;
  c.CurrCountry = company.country;
  Initialisation(state, tables, view);
  Set_New_Company_Defaults(state);
  Turn_All_Adjustment_Groups_On(state);

  c.CurrComName = company.name;
  c.NumYrs = kDemoPeriods;
  c.CurrYearEndMonth = company.year_end_month;
  c.FirstDispPeriod = 1;
  Table& pl = tables.pl;
  pl(pl::Heading, 1) = Cell(std::to_string(company.first_year));
  for (int p = 1; p <= kDemoPeriods; ++p) pl(pl::Months, p) = Cell(std::string("12"));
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
    e.WACC_Arr(wacc::RFRate, p) = rate(in.risk_free);
    e.WACC_Arr(wacc::MKRate, p) = rate(in.market);
    e.WACC_Arr(wacc::RIndex, p) = rate(in.risk_index);
    e.WACC_Arr(wacc::CEqty, p) = rate(equity);
    e.WACC_Arr(wacc::IntDebt, p) = rate(in.interest);
    e.WACC_Arr(wacc::TaxIntDebt, p) = rate(in.tax);
    e.WACC_Arr(wacc::CDebt, p) = rate(debt);
    e.WACC_Arr(wacc::TgtDebt, p) = rate(in.target_debt);
    e.WACC_Arr(wacc::WACC, p) = rate(wacc);
    e.GraphSeries.CostOfCapital[p] = static_cast<float>(round_by_picture(wacc, kPicRate2));
  }
  e.LastWACC = round_by_picture(wacc, kPicRate);
}

// Australian layout: the P&L screen with its sales and expenses schedules,
// the balance-sheet sections, each total as the screen computes it.
void fill_aus(const StatementWrites& into) {
  Table& pl = into.pl;
  Table& bs = into.bs;
  namespace ap = aus::pl;
  namespace ab = aus::bs;
  for (int p = 1; p <= kDemoPeriods; ++p) {
    const size_t i = static_cast<size_t>(p - 1);
    // Sales and other income: total other income and total sales.
    put(pl, ap::Sales, p, kSales[i]);
    put(pl, ap::Tot_OthInc, p, 0);
    put(pl, ap::Tot_Sales, p, get(pl, ap::Sales, p) + get(pl, ap::Tot_OthInc, p));
    // Expenses: variable and fixed; the detailed total adds cost of goods
    // sold, net interest, non-operating and other expenses.
    put(pl, ap::V_Costs, p, percent_of(kSales[i], kVariableCostPercent));
    put(pl, ap::F_Costs, p, kFixedCosts[i]);
    const int32_t costs = get(pl, ap::COGS, p) + get(pl, ap::V_Costs, p) + get(pl, ap::F_Costs, p) +
                          get(pl, ap::Oth_Costs, p) + get(pl, ap::Net_Int, p) + get(pl, ap::NonOpCost, p);
    put(pl, ap::Tot_Costs, p, costs);
    into.costs[p] = {costs, costs, 0};  // the expenses agree
    // The P&L: operating profit = sales and other income less the expenses.
    const int32_t profit = get(pl, ap::Tot_Sales, p) - costs;
    put(pl, ap::Prof_BTax, p, profit);
    put(pl, ap::Tax, p, percent_of(profit, kTaxPercent));
    const int32_t after_tax = Operating_Profit_After_Tax(get(pl, ap::Prof_BTax, p), get(pl, ap::Tax, p));
    put(pl, ap::OpProfAT_B, p, after_tax);  // extraordinary items shown after this line
    put(pl, ap::OpProfAT_A, p, after_tax + get(pl, ap::NetExtItems_B, p));
    put(pl, ap::Net_Prof, p, get(pl, ap::OpProfAT_A, p) - get(pl, ap::MinorityInt_PL, p));
    put(pl, ap::Ret_Prof_BYr, p, p == 1 ? kOpeningRetained : get(pl, ap::Ret_Prof_EYr, p - 1));
    put(pl, ap::NetAndOpening, p, get(pl, ap::Net_Prof, p) + get(pl, ap::Ret_Prof_BYr, p));
    put(pl, ap::Ret_Prof_EYr, p, get(pl, ap::Net_Prof, p) + get(pl, ap::Ret_Prof_BYr, p) + get(pl, ap::Av_Approp, p));

    // Shareholders' equity: retained profits from the P&L.
    put(bs, ab::Iss_Cap, p, kCapital);
    put(bs, ab::Ret_Prof_EYr_BS, p, get(pl, ap::Ret_Prof_EYr, p));
    int32_t members = 0;
    for (int r = ab::Iss_Cap; r <= ab::Ret_Prof_EYr_BS; ++r) members += get(bs, r, p);
    put(bs, ab::Eq_Ch_Ent, p, members);
    put(bs, ab::TSE, p, get(bs, ab::Eq_Ch_Ent, p) + get(bs, ab::Min_In_BS, p));
    put(bs, ab::Num_Shares, p, static_cast<int32_t>(kShares));
    // Stock schedule, plant, creditors and loans.
    put(bs, ab::FG, p, kStock[i]);
    put(bs, ab::Tot_Stock, p,
        get(bs, ab::RM, p) + get(bs, ab::WIP, p) + get(bs, ab::FG, p) + get(bs, ab::Oth_Stock, p));
    put(bs, ab::NetStock, p, get(bs, ab::Tot_Stock, p) - get(bs, ab::ProvObs, p));
    put(bs, ab::PPE, p, kPlantGross[i]);
    put(bs, ab::ProvDep, p, kDepreciationProvision[i]);
    put(bs, ab::NetPPE, p, get(bs, ab::PPE, p) - get(bs, ab::ProvDep, p));
    put(bs, ab::Tr_Cred, p, kCreditors[i]);
    put(bs, ab::Bnk_Loans_NCL, p, kLoans[i]);
    // Current liabilities: the 14 cells; non-current: the 12 cells.
    int32_t cl = 0;
    for (int r :
         {ab::Tr_Cred, ab::Oth_Cred, ab::Accrual, ab::LoansEqty, ab::Ov_Draft, ab::Bnk_Loans_CL, ab::Trm_Loans_CL,
          ab::Bill_Fac_CL, ab::Leases_CL, ab::Hire_CL, ab::Oth_Dbt_CL, ab::TOF, ab::AdvInc_CL, ab::Oth_CL})
      cl += get(bs, r, p);
    put(bs, ab::TCL, p, cl);
    int32_t ncl = 0;
    for (int r :
         {ab::Cred, ab::Loans_Eqty_NCL, ab::Loans_Debt_NCL, ab::Bnk_Loans_NCL, ab::Trm_Loans_NCL, ab::Bill_Fac_NCL,
          ab::Leases_NCL, ab::Hire_NCL, ab::Oth_Dbt_NCL, ab::TotProv_NCL, ab::Oth_NCL, ab::AdvInc_NCL})
      ncl += get(bs, r, p);
    put(bs, ab::TNCL, p, ncl);
    // Non-current assets: the 13 terms, plant through its net amount.
    int32_t nca = 0;
    for (int r : {ab::Inv_Eqty, ab::Net_Intang, ab::TONCA, ab::NetPPE, ab::Cap_WIP, ab::Oth_Dt_CA, ab::FITB,
                  ab::Net_DefExp, ab::Net_Patents, ab::Net_Receivables, ab::Net_Invst, ab::Owing_Debt, ab::Owing_Eqty})
      nca += get(bs, r, p);
    put(bs, ab::TNCA, p, nca);
    // Cash is what makes the assets meet liabilities and equity.
    int32_t other_ca = get(bs, ab::Net_Debtors, p) + get(bs, ab::NetStock, p);
    for (int r : {ab::Oth_Debtors, ab::Loans_Eqty_CA, ab::Loans_Debt_CA, ab::ST_Dep_Dt, ab::DefExp_CA, ab::UnearnInc_CA,
                  ab::Other_CA})
      other_ca += get(bs, r, p);
    put(bs, ab::Cash, p, get(bs, ab::TSE, p) + cl + ncl - nca - other_ca);
    put(bs, ab::TCA, p, other_ca + get(bs, ab::Cash, p));
    // The summary screen's derived totals.
    put(bs, ab::TA, p, get(bs, ab::TCA, p) + get(bs, ab::TNCA, p));
    put(bs, ab::TL, p, get(bs, ab::TCL, p) + get(bs, ab::TNCL, p));
    put(bs, ab::TNA, p, get(bs, ab::TA, p) - get(bs, ab::TL, p));
    put(bs, ab::Diff, p, get(bs, ab::TNA, p) - get(bs, ab::TSE, p));
  }
}

// US layout: the P&L screen with its sales and expense schedules, the
// statement of changes in equity with the retained-earnings roll, the
// balance-sheet sections.
void fill_us(const StatementWrites& into) {
  Table& pl = into.pl;
  Table& ce = into.equity;
  Table& bs = into.bs;
  namespace up = us::pl;
  namespace ub = us::bs;
  namespace uc = us::ce;
  auto sum = [](const Table& t, std::initializer_list<int> rows, int p) {
    int32_t s = 0;
    for (int r : rows) s += get(t, r, p);
    return s;
  };
  for (int p = 1; p <= kDemoPeriods; ++p) {
    const size_t i = static_cast<size_t>(p - 1);
    // Sales: the first sales line and the total of the ten.
    put(pl, up::Sales1, p, 2 * kSales[i]);
    put(pl, up::Tot_Sales, p,
        sum(pl,
            {up::Sales1, up::Sales2, up::Sales3, up::Sales4, up::Sales5, up::Sales6, up::Sales7, up::Sales8, up::Sales9,
             up::Sales10},
            p));
    // Cost of sales from its first cost line; fixed expenses from the first
    // fixed-expense line.
    put(pl, up::Costs1, p, percent_of(2 * kSales[i], kVariableCostPercent));
    put(pl, up::TotCOS, p,
        sum(pl,
            {up::FCS, up::DepCOS, up::Costs1, up::Costs2, up::Costs3, up::Costs4, up::Costs5, up::Costs6, up::Costs7,
             up::Costs8, up::Costs9, up::Costs10},
            p));
    put(pl, up::FixExp1, p, 2 * kFixedCosts[i]);
    put(pl, up::TotFixExp, p,
        sum(pl,
            {up::OthTax_F, up::ESOPCompExp_F, up::FixExp1, up::FixExp2, up::FixExp3, up::FixExp4, up::OthFixExp,
             up::DepExpense},
            p));
    // The detailed expenses: the nine groups.
    put(pl, up::Tot_Costs, p,
        sum(pl,
            {up::TotCOS, up::TotSellGenAdmin, up::TotVarExp, up::TotFixExp, up::NetPenRetCosts, up::TotDefCompCost,
             up::TotOthExpContOper, up::NonOpCost, up::TotUnrealRealLoss},
            p));
    into.costs[p] = {get(pl, up::Tot_Costs, p), get(pl, up::Tot_Costs, p), 0};  // the expenses agree
    // The P&L totals.
    put(pl, up::OperIncome, p, get(pl, up::Tot_Sales, p) - get(pl, up::Tot_Costs, p));
    put(pl, up::IncContOperBT, p, get(pl, up::Tot_OthInc, p) + get(pl, up::OperIncome, p) - get(pl, up::NetIntPaid, p));
    put(pl, up::Tax, p, percent_of(get(pl, up::IncContOperBT, p), kTaxPercent));
    put(pl, up::IncContOperAT, p, get(pl, up::IncContOperBT, p) - get(pl, up::Tax, p));
    put(pl, up::IncBefExtrItem, p, get(pl, up::NetOthIncDiscOper, p) + get(pl, up::IncContOperAT, p));
    put(pl, up::NetIncome, p,
        get(pl, up::TotNetOthExtInc, p) + get(pl, up::IncBefExtrItem, p) + get(pl, up::Net_CumEffect, p));
    put(pl, up::NetIncCommonSH, p,
        get(pl, up::NetIncome, p) - get(pl, up::PrefStockDiv, p) - get(pl, up::MinorityInt_PL, p));

    // Changes in equity: common shares, and retained earnings rolled
    // forward from the first period's opening balance.
    put(ce, uc::CommonShares, p, 2 * kCapital);
    put(ce, uc::AddPaidInCap, p, get(ce, uc::BalBegYr, p) - get(ce, uc::ReOrgAdj, p));
    put(ce, uc::RetEarnBegYr, p, p == 1 ? 2 * kOpeningRetained : get(ce, uc::RetEarnEYrBefAdj, p - 1));
    put(ce, uc::NetIncome, p, get(pl, up::NetIncCommonSH, p));
    put(ce, uc::RetEarnEYrBefAdj, p,
        get(ce, uc::RetEarnBegYr, p) + get(ce, uc::NetIncome, p) - get(ce, uc::DivDeclared, p) -
            get(ce, uc::OthCharges, p));
    put(ce, uc::RetEarnEYrAfterAdj, p,
        get(ce, uc::PoolIntAdj, p) + get(ce, uc::RetEarnEYrBefAdj, p) - get(ce, uc::ReOrgAdj_RE, p));

    // Equity lines of the balance sheet, copied from the statement.
    for (const auto& [bs_row, ce_row] : uc::kBalanceSheetMirror) put(bs, bs_row, p, get(ce, ce_row, p));
    put(bs, ub::Total_SE, p,
        sum(ce,
            {uc::CommonShares, uc::PrefStock, uc::ConvSec, uc::AddPaidInCap, uc::For_Cur, uc::Oth_Res,
             uc::RetEarnEYrAfterAdj, uc::TotNetInvestGain},
            p));
    put(bs, ub::TSE, p, get(bs, ub::Total_SE, p) - sum(ce, {uc::ESOPOblig, uc::TreasuryShares, uc::MinPensionLiab}, p));
    put(bs, ub::Num_Shares, p, static_cast<int32_t>(kShares));

    // Stock schedule, plant, payables and loans.
    put(bs, ub::FG, p, 2 * kStock[i]);
    put(bs, ub::Tot_Stock, p, sum(bs, {ub::RM, ub::WIP, ub::FG, ub::Oth_Stock}, p));
    put(bs, ub::NetStock, p, get(bs, ub::Tot_Stock, p) - get(bs, ub::ProvObs, p));
    put(bs, ub::PPE, p, 2 * kPlantGross[i]);
    put(bs, ub::ProvDep, p, 2 * kDepreciationProvision[i]);
    put(bs, ub::NetPPE, p, get(bs, ub::PPE, p) - get(bs, ub::ProvDep, p));
    put(bs, ub::AccntPayable_CL, p, 2 * kCreditors[i]);
    put(bs, ub::Bnk_Loans_NCL, p, 2 * kLoans[i]);
    // Current liabilities: the 17 amount cells.
    const int32_t cl =
        sum(bs,
            {ub::AccntPayable_CL, ub::EmplCompBen_CL, ub::TermBenAccrued_CL, ub::DefCompLiab_CL, ub::OthAccntPayable,
             ub::Accrual, ub::LoansEqty, ub::Ov_Draft, ub::Bnk_Loans_CL, ub::Trm_Loans_CL, ub::Bill_Fac_CL,
             ub::Leases_CL, ub::Hire_CL, ub::Oth_Dbt_CL, ub::TotProv_CL, ub::DefdCredit_CL, ub::Oth_CL},
            p);
    put(bs, ub::TCL, p, cl);
    // Other liabilities: the cells of the section.
    const int32_t ncl =
        sum(bs,
            {ub::AccntPayable_NCL, ub::EmplCompBen_NCL, ub::TermBenAccrued_NCL, ub::DefCompLiab_NCL, ub::Loans_Eqty_NCL,
             ub::Loans_Debt_NCL, ub::Bnk_Loans_NCL, ub::Trm_Loans_NCL, ub::Bill_Fac_NCL, ub::Leases_NCL, ub::Hire_NCL,
             ub::Oth_Dbt_NCL, ub::TotProv_NCL, ub::OthLiab, ub::DefdCredit_NCL, ub::MinInterest_NCL, ub::OthCommitment},
            p);
    put(bs, ub::TOL, p, ncl);
    // Other assets: the sixteen terms, plant through its net amount.
    const int32_t oa = sum(bs,
                           {ub::Inv_Eqty, ub::Net_Intang, ub::TONCA, ub::NetPPE, ub::Cap_WIP, ub::Oth_Dt_CA,
                            ub::PrepaidRetCost, ub::DefdIncTax_OA, ub::OthDefDebit_OA, ub::Net_DefExp, ub::Net_Patents,
                            ub::Net_Receivables, ub::Net_Invst, ub::Owing_Debt, ub::Owing_Eqty, ub::UnearnInc_OA},
                           p);
    put(bs, ub::TOA, p, oa);
    // Cash is what makes the assets meet liabilities and equity.
    const int32_t other_ca =
        sum(bs,
            {ub::NetAccntRecvble, ub::PrepaidExp, ub::OthRecvble, ub::Loans_Eqty_CA, ub::Loans_Debt_CA, ub::ST_Dep_Dt,
             ub::DefExp_CA, ub::SecurityTrade, ub::PrepaidPension_CA, ub::NetStock, ub::OthDefDebit_CA, ub::Other_CA,
             ub::UnearnInc_CA, ub::DefIncTax_CA},
            p);
    put(bs, ub::Cash, p, get(bs, ub::TSE, p) + cl + ncl - oa - other_ca);
    put(bs, ub::TCA, p, other_ca + get(bs, ub::Cash, p));
    // The summary's totals.
    put(bs, ub::TA, p, get(bs, ub::TCA, p) + get(bs, ub::TOA, p));
    put(bs, ub::TL, p, get(bs, ub::TCL, p) + get(bs, ub::TOL, p));
    put(bs, ub::TLSE, p, get(bs, ub::TSE, p) + get(bs, ub::TL, p));
    put(bs, ub::Diff, p, get(bs, ub::TA, p) - get(bs, ub::TLSE, p));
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

void Fill_Demo_Company(AppState& state, const StatementWrites& tables, const DemoCompany& company) {
  RecordingMainWindowView view;  // no window: the controls are only recorded
  start_company(state, tables, company, view);
  if (company.country == "AUS")
    fill_aus(tables);
  else
    fill_us(tables);
  fill_cost_of_capital(state);
  // As the entry screens' commit does: the value-based accounts, the
  // analysis and the valuation follow the figures.
  Put_Statement_Cells(tables, Run_Recalculation_Chain(state));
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
