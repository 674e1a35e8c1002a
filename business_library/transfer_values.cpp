/*
 * Fills the transfer file's value table from the company's statement tables, one column per
 * period. The header loader covers the periods in one call, while the others take one period each;
 * the two statement loaders use the Australian layout for its country code and the US layout for
 * any other. Amounts are read as 32-bit integers and summed in checked steps, and results go
 * straight into their cells, so an error leaves the lines before it in place. In the profit and
 * loss some lines are worked out from others, which fixes the order of those steps.
 */
#include "transfer_values.h"

#include <initializer_list>
#include <string_view>

#include "aus_rows.h"
#include "cost_of_capital_rows.h"
#include "country_code.h"
#include "heading_year.h"
#include "int16.h"
#include "number_format.h"
#include "statement_item.h"
#include "us_rows.h"
#include "value_based_rows.h"

namespace qv {
namespace {

// ---- Reading the sources ---------------------------------------------------

int32_t amount(const Table& t, int row, int col) { return cell_to_int32(t(row, col)); }

// Rows of one period summed left to right in 32 bits; a negative entry is a
// row that is subtracted ("30 plus 32 plus 35 less 47" is {30, 32, 35, -47}).
int32_t sum_rows(const Table& t, int col, std::initializer_list<int> rows) {
  // Each step is checked, not just the end result, so the order of the entries counts: a running
  // total that leaves the 32-bit range raises even if a later subtraction would bring it back.
  int32_t total = 0;
  for (int r : rows) total = r < 0 ? sub32(total, amount(t, -r, col)) : add32(total, amount(t, r, col));
  return total;
}

// Both ends are included, and a last row before the first gives 0. Where the ends are named rows,
// the sum depends on the table's order: a row placed between them joins it.
int32_t sum_row_range(const Table& t, int col, int first, int last) {
  int32_t total = 0;
  for (int r = first; r <= last; ++r) total = add32(total, amount(t, r, col));
  return total;
}

// The checked subtraction matters for -2147483648, which has no positive 32-bit counterpart and so
// raises instead of overflowing.
int32_t negative(int32_t v) { return sub32(0, v); }

// A cost-of-capital rate in single precision, optionally as a fraction.
float rate(const Table& t, int row, int col, bool percent) {
  // Narrowed to single before the division, which is then done in single too; dividing in double
  // first could differ in the last bit. 6.5 as a percentage gives 0.065.
  const float v = cell_to_single(t(row, col));
  return percent ? v / 100.0f : v;
}

// ---- Writing the value cells -----------------------------------------------

void put_amount(Table& TransVal, int row, int col, int32_t v) { TransVal(row, col) = Cell(v); }
void put_short(Table& TransVal, int row, int col, int16_t v) { TransVal(row, col) = Cell(v); }
void put_zero(Table& TransVal, int row, int col) { put_short(TransVal, row, col, 0); }

// ---- Header ------------------------------------------------------------------

constexpr const char* kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string two_digits(int v) { return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10); }

// "d-mmm-yyyy", the month in English whatever the regional settings.
std::string date_text(const LocalDateTime& t) {
  // A month outside 1 to 12 falls back to January, which keeps the index below within the twelve
  // names.
  const int m = t.month >= 1 && t.month <= 12 ? t.month : 1;
  return std::to_string(t.day) + "-" + kMonthAbbreviations[m - 1] + "-" + std::to_string(t.year);
}

// "hh:mm:ss", 24-hour.
std::string time_text(const LocalDateTime& t) {
  return two_digits(t.hour) + ":" + two_digits(t.minute) + ":" + two_digits(t.second);
}

// The file name without a ".csv" ending in any mix of capitals.
std::string name_without_csv(const std::string& FileName) {
  // A shorter name cannot hold the ending, and size() - 4 would wrap around for it.
  if (FileName.size() < 4) return FileName;
  const std::string_view ending = std::string_view(FileName).substr(FileName.size() - 4);
  static constexpr std::string_view kCsv = ".csv";
  for (size_t i = 0; i < 4; ++i) {
    char ch = ending[i];
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    if (ch != kCsv[i]) return FileName;
  }
  return FileName.substr(0, FileName.size() - 4);
}

// ---- Profit and loss ---------------------------------------------------------

// A group of five adjustment-trail rows: kind "COS" the cost-of-sales rows,
// any other kind the other-cost rows.
int32_t Sum_Audit_Five(const Table& AuditArr, int j, std::string_view kind, bool aus) {
  // The kind is compared exactly, capitals included; "FCOS", which the expense lines pass, reaches
  // the other-cost rows because it is not "COS".
  if (kind == "COS") return aus ? sum_row_range(AuditArr, j, 28, 32) : sum_row_range(AuditArr, j, 16, 20);
  return aus ? sum_row_range(AuditArr, j, 58, 62) : sum_row_range(AuditArr, j, 67, 71);
}

// The group of three of the US layout.
int32_t Sum_Audit_Three(const Table& AuditArr, int j, std::string_view kind) {
  if (kind == "COS") return sum_rows(AuditArr, j, {13, 14, 15});
  return sum_rows(AuditArr, j, {61, 65, 66});
}

// Lines 13, 16 and 17: variable and fixed cost of sales and its
// depreciation; the US line 13 is what is left of the cost of sales.
void Trans_COS_Values(int j, bool aus, Table& TransVal, const Table& StatPLArr, const Table& AuditArr,
                      const Table& VBAPL_Arr) {
  if (aus) {
    put_amount(TransVal, 13, j, amount(StatPLArr, aus::pl::VCS, j));
    put_amount(TransVal, 16, j, amount(StatPLArr, aus::pl::FCS, j));
    int32_t dep = sub32(amount(AuditArr, 36, j), cell_to_int32(TransVal(13, j)));
    dep = sub32(dep, cell_to_int32(TransVal(16, j)));
    put_amount(TransVal, 17, j, sub32(dep, Sum_Audit_Five(AuditArr, j, "COS", aus)));
  } else {
    put_amount(TransVal, 16, j, amount(StatPLArr, us::pl::FCS, j));
    int32_t dep =
        add32(amount(VBAPL_Arr, vba::us::pl::DepreciationCostOfSales, j), Sum_Audit_Three(AuditArr, j, "COS"));
    put_amount(TransVal, 17, j, add32(dep, Sum_Audit_Five(AuditArr, j, "COS", aus)));
    int32_t variable = sub32(amount(VBAPL_Arr, vba::us::pl::TotalCostOfSales, j), cell_to_int32(TransVal(16, j)));
    put_amount(TransVal, 13, j, sub32(variable, cell_to_int32(TransVal(17, j))));
  }
}

// Line 20, the depreciation among the expenses; returns it for line 19.
int32_t Trans_DepExp_Value(int j, bool aus, Table& TransVal, const Table& StatPLArr, const Table& AuditArr,
                           const Table& VBAPL_Arr) {
  int32_t dep;
  if (aus) {
    dep = add32(Sum_Audit_Five(AuditArr, j, "FCOS", aus), amount(StatPLArr, aus::pl::DepExpense, j));
  } else {
    dep = add32(Sum_Audit_Five(AuditArr, j, "FCOS", aus), Sum_Audit_Three(AuditArr, j, "FCOS"));
    dep = add32(dep, amount(VBAPL_Arr, vba::us::pl::FixedExpensesDepreciation, j));
  }
  put_amount(TransVal, 20, j, dep);
  return dep;
}

// Line 19, the fixed expenses less their depreciation (line 20).
void Trans_FixExp_Value(int j, bool aus, int32_t dep_expense, Table& TransVal, const Table& StatPLArr,
                        const Table& AuditArr, const Table& VBAPL_Arr) {
  int32_t base;
  // The Australian base has two sources: trail rows 67 and 84 when Tot_Costs is above 0, otherwise
  // the total expenses of VBAPL_Arr. The test reads a double, so 0.4 counts as above 0, where a
  // rounded whole number would be 0.
  if (aus)
    base = cell_to_double(StatPLArr(aus::pl::Tot_Costs, j)) > 0 ? sum_rows(AuditArr, j, {67, 84})
                                                                : amount(VBAPL_Arr, vba::aus::pl::TotalExpenses, j);
  else
    base = sum_rows(VBAPL_Arr, j, {vba::us::pl::TotalFixedExpenses, vba::us::pl::TotalOtherExpenses});
  put_amount(TransVal, 19, j, sub32(base, dep_expense));
}

// Lines 22 to 25: overdraft, short-term, received and long-term interest.
void Trans_Interest_Values(int j, bool aus, Table& TransVal, const Table& StatPLArr, const Table& AuditArr) {
  if (aus) {
    put_amount(TransVal, 22, j, amount(StatPLArr, aus::pl::ODInt, j));
    // Capitalised interest comes off the short-term interest before the trail row is added. Mind
    // the trail rows: here short-term takes 92 and long-term 91, while the US layout has 181 for
    // short-term and 182 for long-term.
    put_amount(TransVal, 23, j,
               add32(sum_rows(StatPLArr, j, {aus::pl::STInt, -aus::pl::CapInt}), amount(AuditArr, 92, j)));
    put_amount(TransVal, 24, j, amount(StatPLArr, aus::pl::IntRecv, j));
    put_amount(TransVal, 25, j, add32(amount(StatPLArr, aus::pl::LTInt, j), amount(AuditArr, 91, j)));
  } else {
    put_amount(TransVal, 22, j, amount(StatPLArr, us::pl::ODInt, j));
    put_amount(TransVal, 23, j,
               add32(sum_rows(StatPLArr, j, {us::pl::STInt, -us::pl::CapInt}), amount(AuditArr, 181, j)));
    put_amount(TransVal, 24, j, amount(StatPLArr, us::pl::IntRecv, j));
    put_amount(TransVal, 25, j, add32(amount(StatPLArr, us::pl::LTInt, j), amount(AuditArr, 182, j)));
  }
}

// Line 28, the non-operating income.
void Trans_NonOpInc_Value(int j, bool aus, Table& TransVal, const Table& StatPLArr, const Table& VBAPL_Arr) {
  int32_t v;
  if (aus) {
    v = add32(amount(VBAPL_Arr, vba::aus::pl::ExtraordinaryProfitAfterTax, j),
              sum_rows(StatPLArr, j, {aus::pl::OthGains, aus::pl::NonOpInc}));
  } else {
    namespace up = vba::us::pl;
    v = sum_rows(StatPLArr, j, {us::pl::OthGains, us::pl::NonOpInc});
    v = add32(v, sum_rows(VBAPL_Arr, j,
                          {up::NetExtraordinaryIncome, up::DiscontinuedOperations, up::AccountingChangesEffect}));
  }
  put_amount(TransVal, 28, j, v);
}

// ---- Balance sheet -----------------------------------------------------------

// Line 39, the other fixed assets.
void Trans_OthFA_Value(int j, bool aus, Table& TransVal, const Table& VBABS_Arr) {
  namespace ab = vba::aus::bs;
  namespace ub = vba::us::bs;
  // Liabilities are netted off the assets, so the line can turn negative: assets of 170 against
  // liabilities of 300 give -130.
  put_amount(
      TransVal, 39, j,
      aus ? sum_rows(VBABS_Arr, j, {ab::OtherNCA, ab::ConstructionInProgress, ab::FITB, -ab::TotalNCL})
          : sum_rows(VBABS_Arr, j,
                     {ub::ConstructionInProgress, ub::PrepaidPension, ub::OtherAssets, -ub::TotalOtherLiabilities}));
}

int32_t Get_Dist_Reserves(int j, bool aus, const Table& VBABS_Arr) {
  namespace ab = vba::aus::bs;
  namespace ub = vba::us::bs;
  if (aus)
    return add32(amount(VBABS_Arr, ab::CapitalProfits, j),
                 sum_row_range(VBABS_Arr, j, ab::OtherReserves, ab::CompanyLoansEquityExNCL));
  return sum_rows(VBABS_Arr, j,
                  {ub::OtherEquity, ub::LoansEquityExCL, ub::AssocCoLoansEquityExOL, -ub::LoansEquityExCA,
                   -ub::AssocCoLoansEquityExOA, -ub::InvestAssocCoEquityExOA});
}

int32_t Get_NonDist_Reserves(int j, bool aus, const Table& VBABS_Arr) {
  namespace ab = vba::aus::bs;
  namespace ub = vba::us::bs;
  if (aus)
    return sum_rows(VBABS_Arr, j, {ab::SharePremium, ab::AssetRevaluationReserve, ab::ForeignCurrencyTranslation});
  return sum_rows(
      VBABS_Arr, j,
      {ub::AdditionalPaidInCapital, ub::ForeignCurrencyTranslation, ub::NetInvestmentGain, ub::AssetRevaluationReserve,
       -ub::ESOPObligations, -ub::TreasuryShares, -ub::MinimumPensionLiability});
}

// Lines 49 to 57: equity, cash and debt.
void Trans_Equity_Debt_Values(int j, bool aus, Table& TransVal, const Table& VBABS_Arr) {
  namespace ab = vba::aus::bs;
  namespace ub = vba::us::bs;
  const Table& v = VBABS_Arr;
  put_amount(TransVal, 49, j, amount(v, aus ? ab::RetainedProfits : ub::RetainedEarnings, j));
  put_amount(TransVal, 50, j,
             aus ? sum_rows(v, j, {ab::IssuedCapital, ab::ConvertibleNotes})
                 : sum_rows(v, j, {ub::CommonShares, ub::PreferredStock, ub::ConvertibleSecurities}));
  put_amount(TransVal, 51, j, Get_Dist_Reserves(j, aus, v));
  put_amount(TransVal, 52, j, Get_NonDist_Reserves(j, aus, v));
  put_amount(TransVal, 53, j, amount(v, aus ? ab::MinorityInterest : ub::MinorityInterest, j));
  put_amount(TransVal, 54, j, amount(v, aus ? ab::BankOverdraft : ub::BankOverdraft, j));
  // Cash is written as a negative amount among the debt lines: in the US layout a deposit of 300
  // and cash of 200 give -500.
  put_amount(
      TransVal, 55, j,
      negative(aus ? amount(v, ab::CashAndShortTermDeposits, j) : sum_rows(v, j, {ub::ShortTermDeposit, ub::Cash})));
  put_amount(TransVal, 56, j,
             aus ? add32(amount(v, ab::AssocCoLoansExCA, j), sum_row_range(v, j, ab::BankLoansExCL, ab::OtherDebtExCL))
                 : add32(amount(v, ub::LoansDebtExCA, j), sum_row_range(v, j, ub::BankLoansExCL, ub::OtherDebtExCL)));
  put_amount(TransVal, 57, j,
             aus ? add32(sum_rows(v, j, {ab::OtherDebtExNCA, ab::OwingByRelatedCompanies}),
                         sum_row_range(v, j, ab::AssocCoLoansExNCL, ab::OperatingLeasesPV))
                 : add32(sum_rows(v, j, {ub::OtherLoansDebtExOA, ub::AssocCoLoansDebtExOA}),
                         sum_row_range(v, j, ub::AssocCoLoansDebtExOL, ub::OperatingLeasesPV)));
}

// Lines 58 to 61: tax provisions, future tax benefit, other capital balances.
void Trans_Tax_Values(int j, bool aus, Table& TransVal, const Table& VBABS_Arr) {
  namespace ab = vba::aus::bs;
  namespace ub = vba::us::bs;
  const Table& v = VBABS_Arr;
  put_amount(TransVal, 58, j,
             aus ? sum_rows(v, j, {ab::TaxProvisionExCL, ab::TaxProvisionExNCL})
                 : sum_rows(v, j, {ub::IncomeTaxExCL, ub::IncomeTaxExOL}));
  put_amount(TransVal, 59, j,
             aus ? sum_rows(v, j, {ab::DeferredTaxProvisionExCL, ab::DeferredTaxProvisionExNCL})
                 : sum_rows(v, j, {ub::DeferredIncomeTaxExCL, ub::DeferredIncomeTaxExOL}));
  put_amount(TransVal, 60, j,
             negative(aus ? amount(v, ab::FITBExNCA, j)
                          : sum_rows(v, j, {ub::DeferredIncomeTaxesExCA, ub::DeferredIncomeTaxesExOA})));
  put_amount(
      TransVal, 61, j,
      aus ? sum_rows(v, j, {ab::DividendProvisionExCL, ab::DividendProvisionExNCL, ab::ConstructionAndReceivables})
          : sum_rows(v, j,
                     {ub::TotalOtherFunding, -ub::DeferredIncomeTaxesExCA, -ub::DeferredIncomeTaxesExOA,
                      -ub::IncomeTaxExCL, -ub::DeferredIncomeTaxExCL, -ub::IncomeTaxExOL, -ub::DeferredIncomeTaxExOL}));
}

}  // namespace

void Load_Trans_Header(const std::string& FileDesc, int16_t NumYears, int16_t YearEndMonth,
                       const std::string& FileName, Table& TransVal, const Table& StatPLArr, const LocalClock& clock) {
  put_short(TransVal, 1, 1, 3);
  TransVal(1, 2) = Cell(date_text(clock()));
  TransVal(1, 3) = Cell(time_text(clock()));
  TransVal(1, 4) = Cell("");
  TransVal(1, 5) = Cell("");

  put_short(TransVal, 2, 1, NumYears);
  TransVal(2, 2) = Cell(name_without_csv(FileName));
  TransVal(2, 3) = Cell(FileDesc);

  for (int j = 1; j <= NumYears; ++j) {
    put_short(TransVal, 3, j, j == 1 ? int16_t{0} : Get_Heading_Year(StatPLArr(pl::Heading, j)));
    put_amount(TransVal, 4, j, amount(StatPLArr, pl::Months, j));
  }
  put_short(TransVal, 5, 1, Get_Heading_Year(StatPLArr(pl::Heading, 1)));
  put_short(TransVal, 6, 1, YearEndMonth);
  put_short(TransVal, 7, 1, 30);
  put_short(TransVal, 8, 1, 12);
  put_short(TransVal, 9, 1, 31);
  put_short(TransVal, 10, 1, sub16(NumYears, 1));
  for (int row = 5; row <= 10; ++row)
    for (int j = 2; j <= NumYears; ++j) put_zero(TransVal, row, j);
}

void Load_Trans_PL_Values(int16_t j, const std::string& CurrCountry, Table& TransVal, const Table& StatPLArr,
                          const Table& AuditArr, const Table& VBAPL_Arr) {
  const bool aus = is_aus_any_case(CurrCountry);
  // From the second period on, the five helpers work these lines out, with the depreciation before
  // the fixed expenses that need it. The list in the else branch names exactly the lines the
  // helpers write; a line added to one of them belongs there too, or period 1 keeps whatever the
  // table held.
  if (j >= 2) {
    Trans_COS_Values(j, aus, TransVal, StatPLArr, AuditArr, VBAPL_Arr);
    const int32_t dep_expense = Trans_DepExp_Value(j, aus, TransVal, StatPLArr, AuditArr, VBAPL_Arr);
    Trans_FixExp_Value(j, aus, dep_expense, TransVal, StatPLArr, AuditArr, VBAPL_Arr);
    Trans_Interest_Values(j, aus, TransVal, StatPLArr, AuditArr);
    Trans_NonOpInc_Value(j, aus, TransVal, StatPLArr, VBAPL_Arr);
  } else {
    for (int row : {13, 16, 17, 19, 20, 22, 23, 24, 25, 28}) put_zero(TransVal, row, j);
  }
  namespace ap = vba::aus::pl;
  namespace up = vba::us::pl;
  const Table& v = VBAPL_Arr;
  put_amount(TransVal, 11, j, amount(v, vba::pl::Sales, j));
  put_short(TransVal, 12, j, 1);
  put_short(TransVal, 14, j, 1);
  put_short(TransVal, 15, j, 1);
  put_amount(TransVal, 18, j, amount(v, aus ? ap::VariableExpenses : up::VariableExpenses, j));
  put_amount(TransVal, 21, j, amount(v, vba::pl::OtherIncome, j));
  put_amount(TransVal, 26, j, amount(v, aus ? ap::IncomeTax : up::IncomeTax, j));
  put_short(TransVal, 27, j, 0);
  put_amount(TransVal, 30, j, amount(v, aus ? ap::OutsideEquityInterest : up::MinorityInterest, j));
  put_short(TransVal, 33, j, 1);
  if (aus) {
    // Other losses and the dividends count from the second period.
    for (auto [row, source] : {std::pair<int, int>{29, aus::pl::OthLoss}, std::pair<int, int>{31, aus::pl::PrefDiv},
                               std::pair<int, int>{32, aus::pl::OrdDiv}}) {
      if (j >= 2)
        put_amount(TransVal, row, j, amount(StatPLArr, source, j));
      else
        put_zero(TransVal, row, j);
    }
    put_amount(TransVal, 34, j, amount(v, ap::TransferToReserves, j));
    put_amount(TransVal, 35, j, amount(v, ap::TransferFromReserves, j));
  } else {
    put_amount(TransVal, 29, j, amount(v, up::OtherLosses, j));
    put_zero(TransVal, 31, j);
    put_amount(TransVal, 32, j, amount(v, up::PreferredDividends, j));
    put_zero(TransVal, 34, j);
    put_zero(TransVal, 35, j);
  }
}

void Load_Trans_BS_Values(int16_t j, const std::string& CurrCountry, Table& TransVal, const Table& BSArr,
                          const Table& VBABS_Arr) {
  // Period 1 is treated like any other here. No line reads another one back, so the order of the
  // steps does not change the figures; it decides only which cells are already filled when an
  // error stops the load.
  const bool aus = is_aus_any_case(CurrCountry);
  Trans_OthFA_Value(j, aus, TransVal, VBABS_Arr);
  Trans_Equity_Debt_Values(j, aus, TransVal, VBABS_Arr);
  Trans_Tax_Values(j, aus, TransVal, VBABS_Arr);
  namespace ab = vba::aus::bs;
  namespace ub = vba::us::bs;
  const Table& v = VBABS_Arr;
  put_amount(TransVal, 36, j, amount(v, aus ? ab::PropertyPlantEquipment : ub::PropertyPlantEquipment, j));
  put_amount(TransVal, 37, j, amount(v, aus ? ab::NetInvestments : ub::NetInvestments, j));
  put_amount(TransVal, 38, j, amount(v, aus ? ab::Intangibles : ub::Intangibles, j));
  put_amount(TransVal, 40, j, amount(v, aus ? ab::FinishedGoods : ub::FinishedGoods, j));
  put_amount(TransVal, 41, j, amount(v, aus ? ab::RawMaterial : ub::RawMaterial, j));
  put_amount(TransVal, 42, j, amount(v, aus ? ab::WorkInProgress : ub::WorkInProgress, j));
  put_amount(TransVal, 43, j, amount(v, aus ? ab::OtherStock : ub::OtherStock, j));
  put_amount(TransVal, 44, j, amount(v, aus ? ab::NetTradeDebtors : ub::NetAccountsReceivable, j));
  put_amount(
      TransVal, 45, j,
      aus ? sum_rows(v, j, {ab::OtherDebtors, ab::OtherCurrentAssets})
          : sum_rows(v, j,
                     {ub::OtherReceivables, ub::TradingSecurities, ub::PrepaidPensionCurrent, ub::OtherCurrentAssets}));
  put_amount(TransVal, 46, j, amount(v, aus ? ab::TradeCreditors : ub::AccountsPayable, j));
  put_amount(TransVal, 47, j,
             aus ? sum_rows(v, j, {ab::OtherCreditors, ab::Accruals})
                 : sum_rows(v, j, {ub::OtherAccountsPayable, ub::Accruals}));
  put_amount(TransVal, 48, j,
             aus ? sum_row_range(v, j, ab::ProvisionIncomeTax, ab::OtherCurrentLiabilities)
                 : sum_row_range(v, j, ub::EmployeeCompensation, ub::OtherCurrentLiabilities));
  // BSArr is read in this US branch alone, so a table too short for the three share rows raises 9
  // here, after the period's other balance sheet lines are filled.
  put_amount(TransVal, 68, j,
             aus ? sum_rows(v, j, {ab::NumIssuedShares, ab::NumConvertibleNotes})
                 : sum_rows(BSArr, j, {us::bs::Num_Shares, us::bs::NumPrefStock, us::bs::NumCommonStockEquiv}));
}

void Load_Trans_WACC_Values(int16_t j, Table& TransVal, const Table& WACC_Arr) {
  TransVal(62, j) = Cell(rate(WACC_Arr, wacc::RFRate, j, true));
  TransVal(63, j) = Cell(rate(WACC_Arr, wacc::MKRate, j, true));
  TransVal(64, j) = Cell(rate(WACC_Arr, wacc::RIndex, j, false));
  TransVal(65, j) = Cell(rate(WACC_Arr, wacc::IntDebt, j, true));
  TransVal(66, j) = Cell(rate(WACC_Arr, wacc::TaxIntDebt, j, true));
  TransVal(67, j) = Cell(rate(WACC_Arr, wacc::TgtDebt, j, true));
}

}  // namespace qv
