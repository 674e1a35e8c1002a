/*
 * Checks the value-based balance-sheet layout in both its shapes: which rows carry a caption,
 * which carry a separator, and which row numbers other code may rely on. Each test asks the
 * support helpers for a state already dimensioned for a country, runs the full initialiser or a
 * single loader on it, and reads back VBABS_Labels and VBABS_Arr. The expected rows are written
 * out here as literal numbers and lists instead of being taken from the layout table, so a change
 * to that table fails until the lists here are changed too.
 */
#include "vbabs_layout.h"

#include <gtest/gtest.h>

#include "layout_test_support.h"
#include "value_based_rows.h"

namespace qv {
namespace {

using testing::captioned_items;
using testing::dimensioned_state;
using testing::expect_error;
using testing::item_set;
using testing::LayoutCase;

// The figures account for every row once: 101 captioned rows, 6 rows with neither caption nor
// rule, 20 rows in the next list of separators and 1 in the last make 128. A row added to or taken
// from the layout changes the total and shifts every later number in the three lists, so they have
// to be edited together.
const LayoutCase kVBABSAus{
    "AUS", 128, 101, "4, 54, 75, 82, 91, 122",
    "12, 14, 24, 26, 28, 36, 38, 46, 48, 50, 52, 69, 71, 74, 101, 103, 115, 117, 119, 126", "128"};
// The same sum holds here: 135 captions, 13 blank rows, 23 separators in the one list and 9 in the
// other make 180. Row 180 is itself blank, so the last separator stands on row 179, under the
// differential on row 178.
const LayoutCase kVBABSUs{
    "US", 180, 135, "6, 12, 37, 41, 68, 76, 94, 120, 138, 142, 155, 166, 180",
    "15, 30, 32, 47, 60, 62, 64, 82, 86, 93, 95, 103, 105, 108, 130, 132, 145, 147, 160, 162, 170, "
    "172, 174",
    "17, 34, 49, 66, 88, 110, 149, 176, 179"};

// The parameter is the whole expectation for one country, so one test body serves both shapes and
// a further country needs only another value in the instantiation.
class VBABSLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(VBABSLayout, CaptionsAndSeparatorsOfTheLayout) {
  const LayoutCase& c = GetParam();
  auto s = dimensioned_state(c.country, 1);  // one period: separators still in all 44 columns
  Initialise_VBABS_Details(*s);
  // Labels and cells are checked against the same case, because a row that has lost its caption
  // and a row that has gained a rule are different faults of one table. The caption texts
  // themselves are left to the sample tests below.
  testing::expect_captions_and_separators(s->engine.VBABS_Labels, s->engine.VBABS_Arr, c);
}

// UK stands for a country code that is not Australian: with_country reuses the US expectation
// under that code, so the test fails if such a code is ever given the 128-row table.
INSTANTIATE_TEST_SUITE_P(Countries, VBABSLayout,
                         ::testing::Values(kVBABSAus, kVBABSUs, testing::with_country(kVBABSUs, "UK")));

// The rows that the valuation, the reports and the transfer file read by
// number, and captions that recur on rows of their own.
TEST(VBABSLayout, RowsReadByNumber) {
  // The flag picks the layout (true for the Australian one) and the number is the row. Numbers are
  // literals on purpose, since a caption cannot serve as a key: "Deferred Income Taxes" stands on
  // US rows 14, 43, 165 and 169, and "Bank Loans" on 114 and 123. The same total also moves
  // between layouts, as with total debt on row 102 in one and 148 in the other.
  const testing::CaptionSample samples[] = {
      {true, 51, "*TOTAL NET ASSETS"},
      {false, 65, "*TOTAL NET ASSETS"},
      {true, 73, "*TOTAL EQUITY CAPITAL"},
      {false, 109, "*TOTAL EQUITY CAPITAL"},
      {true, 102, "*TOTAL DEBT"},
      {false, 148, "*TOTAL DEBT"},
      {true, 118, "*TOTAL CAPITAL EMPLOYED"},
      {false, 175, "*TOTAL CAPITAL"},
      {true, 127, "*Diff. Should = 0"},
      {false, 177, "*BALANCE (should = 0)"},
      {false, 178, "*Differential ="},
      {false, 114, "Bank Loans"},
      {false, 123, "Bank Loans"},
      {false, 131, "*Sub Total"},
      {false, 146, "*Sub Total"},
      {false, 14, "Deferred Income Taxes"},
      {false, 43, "Deferred Income Taxes"},
      {false, 165, "Deferred Income Taxes"},
      {false, 169, "Deferred Income Taxes"},
      {true, 110, "-Provision for  Dividend"},
      {false, 80, "Less:  Dividends Declared"},
      {false, 81, "       Other Changes"},
      {true, 1, "*CURRENT ASSETS"},
      {false, 1, "*CURRENT ASSETS"},
  };
  // The loader and a pointer to the label member are passed in, so the same helper can check any
  // label table of EngineState. The value-based P&L tests use it with their own loader and table.
  testing::expect_sample_captions(Initialise_VBABS_Details, &EngineState::VBABS_Labels, samples);
}

// The catalogue's names of the value-based balance-sheet rows stand on the rows of
// their captions.
TEST(VBABSLayout, TheCatalogueNamesRowsByTheirCaptions) {
  // Here the row comes from the named constant and only the caption is literal, which ties the
  // constants of value_based_rows.h to the layout. If a row is inserted in the layout and the
  // constants below it are not moved, they land on a neighbour's caption and the comparison fails.
  // The match is on the exact text: the Australian "-Provision for dividend" and "-Provision for
  // Dividend" are two rows told apart by a capital and a double space.
  const testing::CaptionSample samples[] = {
      {true, vba::aus::bs::NetTradeDebtors, "Net Trade Debtors"},
      {true, vba::aus::bs::OtherDebtors, "Other Debtors"},
      {true, vba::aus::bs::RawMaterial, "-Raw Material"},
      {true, vba::aus::bs::WorkInProgress, "-Work-in-Progress"},
      {true, vba::aus::bs::FinishedGoods, "-Fin.Goods(Net of Prov.Obsol.)"},
      {true, vba::aus::bs::OtherStock, "-Other Stock"},
      {true, vba::aus::bs::OtherCurrentAssets, "Other"},
      {true, vba::aus::bs::TotalCurrentAssets, "*TOTAL CURRENT ASSETS"},
      {true, vba::aus::bs::TradeCreditors, "Trade Creditors"},
      {true, vba::aus::bs::OtherCreditors, "Other Creditors"},
      {true, vba::aus::bs::Accruals, "Accruals"},
      {true, vba::aus::bs::ProvisionIncomeTax, "Provision Income Tax"},
      {true, vba::aus::bs::OtherCurrentLiabilities, "Other Current Liabilities"},
      {true, vba::aus::bs::TotalCurrentLiabilities, "*TOTAL CURRENT LIABILITIES"},
      {true, vba::aus::bs::OtherNCA, "Other NCA"},
      {true, vba::aus::bs::PropertyPlantEquipment, "Property Plant&Equip."},
      {true, vba::aus::bs::ConstructionInProgress, "Construction in progress"},
      {true, vba::aus::bs::Intangibles, "Intangibles"},
      {true, vba::aus::bs::NetInvestments, "Net Investments"},
      {true, vba::aus::bs::FITB, "F.I.T.B"},
      {true, vba::aus::bs::TotalNCL, "*TOTAL NCL"},
      {true, vba::aus::bs::TotalNetNCA, "*TOTAL NET NCA"},
      {true, vba::aus::bs::IssuedCapital, "Issued Capital $"},
      {true, vba::aus::bs::ConvertibleNotes, "Convertible Notes"},
      {true, vba::aus::bs::SharePremium, "-Share Premium"},
      {true, vba::aus::bs::CapitalProfits, "-Capital Profits"},
      {true, vba::aus::bs::AssetRevaluationReserve, "-Asset Reval. Reserve"},
      {true, vba::aus::bs::ForeignCurrencyTranslation, "-F.C. Translation"},
      {true, vba::aus::bs::OtherReserves, "-Other"},
      {true, vba::aus::bs::CompanyLoansEquityExNCL, "Co.Loans - Equity(Ex NCL)"},
      {true, vba::aus::bs::RetainedProfits, "Retained Profits"},
      {true, vba::aus::bs::MinorityInterest, "Add Minority Interest"},
      {true, vba::aus::bs::OtherDebtExNCA, "Other Debt(Ex NCA)"},
      {true, vba::aus::bs::AssocCoLoansExCA, "-Assoc. Co. Loans"},
      {true, vba::aus::bs::CashAndShortTermDeposits, "-Cash & Shrt Term Dep."},
      {true, vba::aus::bs::OwingByRelatedCompanies, "Owing by related companies(Ex NCA)"},
      {true, vba::aus::bs::BankOverdraft, "-Bank Over Draft"},
      {true, vba::aus::bs::BankLoansExCL, "-Bank Loans"},
      {true, vba::aus::bs::OtherDebtExCL, "-Other Debt"},
      {true, vba::aus::bs::AssocCoLoansExNCL, "-Assoc. Co Loans"},
      {true, vba::aus::bs::OperatingLeasesPV, "Oper.Leases(Pres.Value)"},
      {true, vba::aus::bs::TotalDebt, "*TOTAL DEBT"},
      {true, vba::aus::bs::DividendProvisionExCL, "-Provision for dividend"},
      {true, vba::aus::bs::TaxProvisionExCL, "-Prov. for Taxation"},
      {true, vba::aus::bs::DeferredTaxProvisionExCL, "-Prov. for Deferred Tax"},
      {true, vba::aus::bs::DividendProvisionExNCL, "-Provision for  Dividend"},
      {true, vba::aus::bs::TaxProvisionExNCL, "-Prov. Income Tax"},
      {true, vba::aus::bs::DeferredTaxProvisionExNCL, "-Prov. Deferred Tax"},
      {true, vba::aus::bs::FITBExNCA, "FITB(Ex NCA)"},
      {true, vba::aus::bs::ConstructionAndReceivables, "Construct-in-Progress & Recvbles"},
      {true, vba::aus::bs::TotalCapital, "*TOTAL CAPITAL EMPLOYED"},
      {true, vba::aus::bs::NumIssuedShares, "Num.Issued Shares"},
      {true, vba::aus::bs::NumConvertibleNotes, "Num.Conv. Notes"},
      {true, vba::aus::bs::BalanceDifference, "*Diff. Should = 0"},
      {false, vba::us::bs::NetAccountsReceivable, "Net Account Receivable"},
      {false, vba::us::bs::OtherReceivables, "Other Receivables"},
      {false, vba::us::bs::TradingSecurities, "Securities for Trading"},
      {false, vba::us::bs::PrepaidPensionCurrent, "Prepaid Pension(Retirement Cost)"},
      {false, vba::us::bs::RawMaterial, "-Raw Material"},
      {false, vba::us::bs::WorkInProgress, "-Work-in-Progress"},
      {false, vba::us::bs::FinishedGoods, "-Fin.Goods(Net of Prov.Obsol.)"},
      {false, vba::us::bs::OtherStock, "-Other Stock"},
      {false, vba::us::bs::OtherCurrentAssets, "Other Current Assets"},
      {false, vba::us::bs::TotalCurrentAssets, "*TOTAL CURRENT ASSETS"},
      {false, vba::us::bs::AccountsPayable, "Accounts Payable"},
      {false, vba::us::bs::OtherAccountsPayable, "Other Accounts Payable"},
      {false, vba::us::bs::Accruals, "Accruals"},
      {false, vba::us::bs::EmployeeCompensation, "Employee Compensation & Benefits"},
      {false, vba::us::bs::OtherCurrentLiabilities, "Other Current Liabilities"},
      {false, vba::us::bs::TotalCurrentLiabilities, "*TOTAL CURRENT LIABILITIES"},
      {false, vba::us::bs::Intangibles, "Intangibles"},
      {false, vba::us::bs::PropertyPlantEquipment, "*Property Plant & Equipment (Net)"},
      {false, vba::us::bs::ConstructionInProgress, "Construction-in-Progress"},
      {false, vba::us::bs::PrepaidPension, "Prepaid Pension (Retirement) Costs"},
      {false, vba::us::bs::NetInvestments, "Net Investments"},
      {false, vba::us::bs::OtherAssets, "Other Assets"},
      {false, vba::us::bs::TotalOtherLiabilities, "*TOTAL OTHER LIABILITIES"},
      {false, vba::us::bs::TotalNetOtherAssets, "*Total NET OTHER ASSETS"},
      {false, vba::us::bs::CommonShares, "Common Shares"},
      {false, vba::us::bs::PreferredStock, "Preferred Stock"},
      {false, vba::us::bs::ConvertibleSecurities, "Convertible Securities"},
      {false, vba::us::bs::AdditionalPaidInCapital, "Additional Paid-in-Capital"},
      {false, vba::us::bs::OtherEquity, "Other"},
      {false, vba::us::bs::ForeignCurrencyTranslation, "Foreign Currency Translation"},
      {false, vba::us::bs::RetainedEarningsOpening, "Balance at Beginning of Year"},
      {false, vba::us::bs::RetainedEarningsAfterNetIncome, "*Ret.Earnings End Yr After Net Inc.Adj."},
      {false, vba::us::bs::PoolingOfInterestAdjustment, "Add Pooling of Interest Adjust."},
      {false, vba::us::bs::ReorganisationAdjustment, "Less Adjust.for Re-Organisation"},
      {false, vba::us::bs::RetainedEarnings, "*Retained Earnings End Yr After Adj."},
      {false, vba::us::bs::NetInvestmentGain, "Total Net Investment Gain (Loss)"},
      {false, vba::us::bs::LoansEquityExCL, "Loans - Equity (Ex Cur. Liabilities)"},
      {false, vba::us::bs::AssocCoLoansEquityExOL, "Assoc.Co.Loans - Equity (Ex O.Liab's)"},
      {false, vba::us::bs::AssetRevaluationReserve, "Asset Reval. Reserve (Ex Additional Adj.)"},
      {false, vba::us::bs::ESOPObligations, "ESOP Obligations& Def.Charges"},
      {false, vba::us::bs::TreasuryShares, "Treasury Shares"},
      {false, vba::us::bs::MinimumPensionLiability, "Minimum Pension Liab.Adjust."},
      {false, vba::us::bs::LoansEquityExCA, "Loans - Equity (Ex Cur. Assets)"},
      {false, vba::us::bs::AssocCoLoansEquityExOA, "Assoc.Co.Loans-Equity(ExO.Assets)"},
      {false, vba::us::bs::InvestAssocCoEquityExOA, "Invest.-Assoc.Co.Equity(Ex.O.Assets)"},
      {false, vba::us::bs::MinorityInterest, "Add Minority Interest"},
      {false, vba::us::bs::BankOverdraft, "Bank Overdraft"},
      {false, vba::us::bs::BankLoansExCL, "Bank Loans"},
      {false, vba::us::bs::OtherDebtExCL, "Other Debt"},
      {false, vba::us::bs::AssocCoLoansDebtExOL, "Assoc. Co. Loans - Debt"},
      {false, vba::us::bs::OperatingLeasesPV, "PV of Operating Leases"},
      {false, vba::us::bs::LoansDebtExCA, "Loans-Debt"},
      {false, vba::us::bs::ShortTermDeposit, "Short term deposit"},
      {false, vba::us::bs::Cash, "Cash"},
      {false, vba::us::bs::OtherLoansDebtExOA, "Other Loans-Debt"},
      {false, vba::us::bs::AssocCoLoansDebtExOA, "Assoc. Co. Loans - Debt"},
      {false, vba::us::bs::TotalDebt, "*TOTAL DEBT"},
      {false, vba::us::bs::IncomeTaxExCL, "Accrued Income Tax (Cur.Tax Prov)"},
      {false, vba::us::bs::DeferredIncomeTaxExCL, "Deferred Income Tax"},
      {false, vba::us::bs::IncomeTaxExOL, "Accrued Income Tax (Tax Prov)"},
      {false, vba::us::bs::DeferredIncomeTaxExOL, "Deferred Income Tax"},
      {false, vba::us::bs::DeferredIncomeTaxesExCA, "Deferred Income Taxes"},
      {false, vba::us::bs::DeferredIncomeTaxesExOA, "Deferred Income Taxes"},
      {false, vba::us::bs::TotalOtherFunding, "*TOTAL OTHER FUNDING"},
      {false, vba::us::bs::TotalCapital, "*TOTAL CAPITAL"},
      {false, vba::us::bs::BalanceDifference, "*BALANCE (should = 0)"},
  };
  testing::expect_sample_captions(Initialise_VBABS_Details, &EngineState::VBABS_Labels, samples);
}

// Each section loader writes exactly its own captions, and the seven together
// write every caption of the layout.
TEST(VBABSLayout, SectionLoadersWriteOnlyTheirSections) {
  // One loader with the rows it may write in each layout. The ranges are text in the form item_set
  // parses, and there are two because the same section starts and ends on different rows in the
  // two layouts.
  struct Section {
    void (*loader)(AppState&);
    const char* aus;
    const char* us;
  };
  // The ranges follow one another without overlap, and each includes the blank and separator rows
  // of its section, so a loader writes fewer rows than its range holds. Two rows belong to no
  // section: Australian row 75, between equity and debt, and US row 180, after the last separator.
  // Neither has a caption.
  const Section sections[] = {
      {Load_VBABS_CA_Labels, "1-14", "1-17"},      {Load_VBABS_CL_Labels, "15-28", "18-34"},
      {Load_VBABS_NCA_Labels, "29-38", "35-49"},   {Load_VBABS_NCL_Labels, "39-52", "50-66"},
      {Load_VBABS_SE_Labels, "53-74", "67-110"},   {Load_VBABS_Debt_Labels, "76-103", "111-149"},
      {Load_VBABS_OthFund_Labels, "104-128", "150-179"},
  };
  for (const char* country : {"AUS", "US"}) {
    // The conversion to std::string makes this a comparison of text; comparing the two const char
    // pointers would compare addresses.
    const bool aus = std::string(country) == "AUS";
    // This state is filled by the combined loader and serves as the reference for the texts and
    // the set of captioned rows that the single loaders are measured against.
    auto full = dimensioned_state(country);
    Load_VBABS_Labels(*full);
    const std::set<int> all = captioned_items(full->engine.VBABS_Labels);
    // Collects the rows over all seven loaders of one country. It is declared inside the country
    // loop because the row numbers of the two layouts must not mix.
    std::set<int> seen;
    for (const Section& sec : sections) {
      // Each loader gets a fresh state, so a caption left by an earlier section cannot be taken
      // for one that this loader wrote.
      auto s = dimensioned_state(country);
      const std::set<int> written = testing::items_written_by(*s, s->engine.VBABS_Labels, sec.loader);
      const std::set<int> range = item_set(aus ? sec.aus : sec.us);
      // Without this a loader that writes nothing would pass, since the loop below would have no
      // rows to check.
      EXPECT_FALSE(written.empty());
      for (int i : written) {
        // Containment is tested and not equality, because the range also covers rows without a
        // caption. US rows 15 and 17, for example, lie in the current-assets range 1-17 but are
        // separators.
        EXPECT_TRUE(range.count(i)) << country << " item " << i;
        // The section run alone must leave the same text as the combined run. A difference would
        // mean that another loader overwrites the row or that the text depends on what ran before.
        EXPECT_EQ(s->engine.VBABS_Labels(i), full->engine.VBABS_Labels(i));
        // insert returns false in second when the row is already in the set, which happens only if
        // an earlier section also wrote it. This keeps the sections disjoint.
        EXPECT_TRUE(seen.insert(i).second) << country << " item " << i << " written twice";
      }
      // Section loaders touch captions only. The separator cells are the business of
      // Initialise_VBABS_Details, so the period table must still be empty after each loader.
      EXPECT_TRUE(testing::all_empty(s->engine.VBABS_Arr));
    }
    // Equality works in both directions: a caption of the combined run that no section writes
    // fails here, and so does a section row that the combined run lacks.
    EXPECT_EQ(seen, all) << country;
  }
}

// With the Australian code and a table of the US shape, all 128 row numbers would fit into the 180
// rows, so running off the end could not raise the error. The 9 has to come from comparing shapes,
// and that has to happen before the first write.
TEST(VBABSLayout, TablesOfTheOtherShapeRaise9AndStayEmpty) {
  for (const char* country : {"AUS", "US"}) {
    auto s = testing::state_of_other_shape(country);
    expect_error(kSubscript, [&] { Initialise_VBABS_Details(*s); });
    // A section loader called directly must make the same check itself and not rely on the
    // initialiser. It can run on the same state because the failed call before it has to leave the
    // tables untouched.
    expect_error(kSubscript, [&] { Load_VBABS_Debt_Labels(*s); });
    // Empty tables after both failures show that the error came before any caption or separator
    // was written, not halfway through.
    EXPECT_TRUE(captioned_items(s->engine.VBABS_Labels).empty()) << country;
    EXPECT_TRUE(testing::all_empty(s->engine.VBABS_Arr));
  }
}

}  // namespace
}  // namespace qv
