#pragma once
// The rows of the value-based statements (VBAPL_Arr, VBABS_Arr) and of the
// value report (ValueReportArr) that code outside the engine reads or that
// the engine writes outside its tables of lines: the WACC dialog's debt and
// capital, the EVA framework's figures and the capital spread's, the
// transfer file's values, the US retained earnings and the balance check.
// Each layout has rows of its own where the tables differ. A run of rows
// read as one (sum_row_range) is named by its first and last rows.

#include <cstdint>

namespace qv::vba {

// The value-based P&L: the income, the same rows in both layouts.
namespace pl {
inline constexpr int16_t Sales = 1;        // "SALES" / "Sales"
inline constexpr int16_t OtherIncome = 2;  // "Add Other Income" / "Other Income"
inline constexpr int16_t TotalIncome = 4;  // "*TOTAL INCOME" / "*Total Income"
}  // namespace pl

namespace aus::pl {
inline constexpr int16_t CostOfGoodsSold = 8;   // "-Cost of Goods Sold"
inline constexpr int16_t VariableExpenses = 9;  // "-Variable Expenses", then the fixed and other expenses
inline constexpr int16_t TotalExpenses = 13;    // "*TOTAL EXPENSES"
inline constexpr int16_t EBIT = 16;             // "*E.B.I.T"
inline constexpr int16_t NetInterest = 17;      // "Less Net Interest"
inline constexpr int16_t ProfitBeforeTax = 19;  // "*OPER. PROFIT-B.TAX"
inline constexpr int16_t IncomeTax = 20;        // "Less INCOME TAX"
inline constexpr int16_t ExtraordinaryProfitAfterTax = 28;  // "*Prof(Loss)Ext.Items-A.Tax"
inline constexpr int16_t OutsideEquityInterest = 35;        // "Less Outside Eqty Int."
inline constexpr int16_t TransferFromReserves = 39;         // "Trans.From Reserves"
inline constexpr int16_t TransferToReserves = 43;           // "Trans. To Reserves"
inline constexpr int16_t RetainedProfitsEndOfYear = 45;     // "*RET.PROF.END-OF-YEAR"
}  // namespace aus::pl

namespace us::pl {
inline constexpr int16_t CostOfSales = 7;       // "Cost of Sales"
inline constexpr int16_t VariableExpenses = 8;  // "Other:  Variable Expenses", then the fixed and other expenses
inline constexpr int16_t EBIT = 14;             // "*E.B.I.T."
inline constexpr int16_t NetInterest = 15;      // "Net Interest Expense"
inline constexpr int16_t ProfitBeforeTax = 17;  // "*Operating Income Before Tax"
inline constexpr int16_t IncomeTax = 18;        // "Less Income Tax"
inline constexpr int16_t NetExtraordinaryIncome = 21;  // "Net Extraord.Income(Loss)"
inline constexpr int16_t PreferredDividends = 27;      // "Less  Prefered Stock Dividends"
inline constexpr int16_t MinorityInterest = 28;        // "      Minority Interest"
inline constexpr int16_t NetIncomeToCommon = 30;       // "*Net Income(loss)to common s/h's"
// The detail of the expenses.
inline constexpr int16_t DepreciationCostOfSales = 65;    // "Depreciation cost of sales"
inline constexpr int16_t TotalCostOfSales = 67;           // "*Cost of Sales"
inline constexpr int16_t FixedExpensesDepreciation = 94;  // "CVA Oth: Fix.Exp.Dep.& Amort"
inline constexpr int16_t TotalFixedExpenses = 96;         // "*Total Fixed Expenses"
inline constexpr int16_t TotalOtherExpenses = 104;        // "*VBA Other Expenses"
inline constexpr int16_t OtherLosses = 107;               // "Other Losses"
inline constexpr int16_t DiscontinuedOperations = 113;    // "*VBA Tot.Net Oth.Inc.(Loss) Discont.Oper"
inline constexpr int16_t AccountingChangesEffect = 114;   // "Net Cum.Effect on Prior Yrs.of Acc.Ch."
}  // namespace us::pl

// The value-based balance sheet.
namespace aus::bs {
// Current assets and liabilities.
inline constexpr int16_t NetTradeDebtors = 2;           // "Net Trade Debtors"
inline constexpr int16_t OtherDebtors = 3;              // "Other Debtors"
inline constexpr int16_t RawMaterial = 6;               // "-Raw Material"
inline constexpr int16_t WorkInProgress = 7;            // "-Work-in-Progress"
inline constexpr int16_t FinishedGoods = 8;             // "-Fin.Goods(Net of Prov.Obsol.)"
inline constexpr int16_t OtherStock = 9;                // "-Other Stock"
inline constexpr int16_t OtherCurrentAssets = 10;       // "Other"
inline constexpr int16_t TotalCurrentAssets = 13;       // "*TOTAL CURRENT ASSETS"
inline constexpr int16_t TradeCreditors = 16;           // "Trade Creditors"
inline constexpr int16_t OtherCreditors = 17;           // "Other Creditors"
inline constexpr int16_t Accruals = 18;                 // "Accruals"
inline constexpr int16_t ProvisionIncomeTax = 19;       // "Provision Income Tax", first of the provisions
inline constexpr int16_t OtherCurrentLiabilities = 23;  // "Other Current Liabilities", last of them
inline constexpr int16_t TotalCurrentLiabilities = 25;  // "*TOTAL CURRENT LIABILITIES"
// Non-current assets and liabilities.
inline constexpr int16_t OtherNCA = 30;                 // "Other NCA"
inline constexpr int16_t PropertyPlantEquipment = 31;   // "Property Plant&Equip."
inline constexpr int16_t ConstructionInProgress = 32;   // "Construction in progress"
inline constexpr int16_t Intangibles = 33;              // "Intangibles"
inline constexpr int16_t NetInvestments = 34;           // "Net Investments"
inline constexpr int16_t FITB = 35;                     // "F.I.T.B"
inline constexpr int16_t TotalNCL = 47;                 // "*TOTAL NCL"
inline constexpr int16_t TotalNetNCA = 49;              // "*TOTAL NET NCA"
// Shareholders' equity.
inline constexpr int16_t IssuedCapital = 56;               // "Issued Capital $"
inline constexpr int16_t ConvertibleNotes = 57;            // "Convertible Notes"
inline constexpr int16_t SharePremium = 59;                // "-Share Premium"
inline constexpr int16_t CapitalProfits = 60;              // "-Capital Profits"
inline constexpr int16_t AssetRevaluationReserve = 61;     // "-Asset Reval. Reserve"
inline constexpr int16_t ForeignCurrencyTranslation = 62;  // "-F.C. Translation"
inline constexpr int16_t OtherReserves = 63;               // "-Other", first of the distributable reserves
inline constexpr int16_t CompanyLoansEquityExNCL = 67;     // "Co.Loans - Equity(Ex NCL)", last of them
inline constexpr int16_t RetainedProfits = 68;             // "Retained Profits"
inline constexpr int16_t MinorityInterest = 72;            // "Add Minority Interest"
// Debt.
inline constexpr int16_t OtherDebtExNCA = 77;            // "Other Debt(Ex NCA)"
inline constexpr int16_t AssocCoLoansExCA = 79;          // "-Assoc. Co. Loans" of "Short Term Debt(Ex CA)"
inline constexpr int16_t CashAndShortTermDeposits = 80;  // "-Cash & Shrt Term Dep."
inline constexpr int16_t OwingByRelatedCompanies = 81;   // "Owing by related companies(Ex NCA)"
inline constexpr int16_t BankOverdraft = 84;             // "-Bank Over Draft"
inline constexpr int16_t BankLoansExCL = 85;             // "-Bank Loans" of "*Short Term Debt(Ex CL)"
inline constexpr int16_t OtherDebtExCL = 90;             // "-Other Debt", the last of them
inline constexpr int16_t AssocCoLoansExNCL = 93;         // "-Assoc. Co Loans" of "*Long Term Debt(Ex NCL)"
inline constexpr int16_t OperatingLeasesPV = 100;        // "Oper.Leases(Pres.Value)", the last of them
inline constexpr int16_t TotalDebt = 102;                // "*TOTAL DEBT"
// Other funding, the numbers of shares and the balance check.
inline constexpr int16_t DividendProvisionExCL = 106;       // "-Provision for dividend" of "*Other Funding (Ex. CL)"
inline constexpr int16_t TaxProvisionExCL = 107;            // "-Prov. for Taxation"
inline constexpr int16_t DeferredTaxProvisionExCL = 108;    // "-Prov. for Deferred Tax"
inline constexpr int16_t DividendProvisionExNCL = 110;      // "-Provision for  Dividend" of "*Other Funding(Ex NCL)"
inline constexpr int16_t TaxProvisionExNCL = 111;           // "-Prov. Income Tax"
inline constexpr int16_t DeferredTaxProvisionExNCL = 112;   // "-Prov. Deferred Tax"
inline constexpr int16_t FITBExNCA = 113;                   // "FITB(Ex NCA)"
inline constexpr int16_t ConstructionAndReceivables = 114;  // "Construct-in-Progress & Recvbles"
inline constexpr int16_t TotalCapital = 118;                // "*TOTAL CAPITAL EMPLOYED"
inline constexpr int16_t NumIssuedShares = 120;             // "Num.Issued Shares"
inline constexpr int16_t NumConvertibleNotes = 121;         // "Num.Conv. Notes"
inline constexpr int16_t BalanceDifference = 127;           // "*Diff. Should = 0"
}  // namespace aus::bs

namespace us::bs {
// Current assets and liabilities.
inline constexpr int16_t NetAccountsReceivable = 2;     // "Net Account Receivable"
inline constexpr int16_t OtherReceivables = 3;          // "Other Receivables"
inline constexpr int16_t TradingSecurities = 4;         // "Securities for Trading"
inline constexpr int16_t PrepaidPensionCurrent = 5;     // "Prepaid Pension(Retirement Cost)"
inline constexpr int16_t RawMaterial = 8;               // "-Raw Material"
inline constexpr int16_t WorkInProgress = 9;            // "-Work-in-Progress"
inline constexpr int16_t FinishedGoods = 10;            // "-Fin.Goods(Net of Prov.Obsol.)"
inline constexpr int16_t OtherStock = 11;               // "-Other Stock"
inline constexpr int16_t OtherCurrentAssets = 13;       // "Other Current Assets"
inline constexpr int16_t TotalCurrentAssets = 16;       // "*TOTAL CURRENT ASSETS"
inline constexpr int16_t AccountsPayable = 19;          // "Accounts Payable"
inline constexpr int16_t OtherAccountsPayable = 20;     // "Other Accounts Payable"
inline constexpr int16_t Accruals = 21;                 // "Accruals"
inline constexpr int16_t EmployeeCompensation = 22;     // "Employee Compensation & Benefits", first of the provisions
inline constexpr int16_t OtherCurrentLiabilities = 29;  // "Other Current Liabilities", last of them
inline constexpr int16_t TotalCurrentLiabilities = 31;  // "*TOTAL CURRENT LIABILITIES"
// Other assets and liabilities.
inline constexpr int16_t Intangibles = 36;              // "Intangibles"
inline constexpr int16_t PropertyPlantEquipment = 40;   // "*Property Plant & Equipment (Net)"
inline constexpr int16_t ConstructionInProgress = 42;   // "Construction-in-Progress"
inline constexpr int16_t PrepaidPension = 44;           // "Prepaid Pension (Retirement) Costs"
inline constexpr int16_t NetInvestments = 45;           // "Net Investments"
inline constexpr int16_t OtherAssets = 46;              // "Other Assets"
inline constexpr int16_t TotalOtherLiabilities = 61;    // "*TOTAL OTHER LIABILITIES"
inline constexpr int16_t TotalNetOtherAssets = 63;      // "*Total NET OTHER ASSETS"
// Shareholders' equity.
inline constexpr int16_t CommonShares = 70;                    // "Common Shares"
inline constexpr int16_t PreferredStock = 71;                  // "Preferred Stock"
inline constexpr int16_t ConvertibleSecurities = 72;           // "Convertible Securities"
inline constexpr int16_t AdditionalPaidInCapital = 73;         // "Additional Paid-in-Capital"
inline constexpr int16_t OtherEquity = 74;                     // "Other"
inline constexpr int16_t ForeignCurrencyTranslation = 75;      // "Foreign Currency Translation"
inline constexpr int16_t RetainedEarningsOpening = 78;         // "Balance at Beginning of Year", then "Net Income",
                                                               // "Less:  Dividends Declared", "       Other Changes"
inline constexpr int16_t RetainedEarningsAfterNetIncome = 83;  // "*Ret.Earnings End Yr After Net Inc.Adj."
inline constexpr int16_t PoolingOfInterestAdjustment = 84;     // "Add Pooling of Interest Adjust."
inline constexpr int16_t ReorganisationAdjustment = 85;        // "Less Adjust.for Re-Organisation"
inline constexpr int16_t RetainedEarnings = 87;                // "*Retained Earnings End Yr After Adj."
inline constexpr int16_t NetInvestmentGain = 89;               // "Total Net Investment Gain (Loss)"
inline constexpr int16_t LoansEquityExCL = 90;                 // "Loans - Equity (Ex Cur. Liabilities)"
inline constexpr int16_t AssocCoLoansEquityExOL = 91;          // "Assoc.Co.Loans - Equity (Ex O.Liab's)"
inline constexpr int16_t AssetRevaluationReserve = 92;         // "Asset Reval. Reserve (Ex Additional Adj.)"
inline constexpr int16_t ESOPObligations = 97;                 // "ESOP Obligations& Def.Charges"
inline constexpr int16_t TreasuryShares = 98;                  // "Treasury Shares"
inline constexpr int16_t MinimumPensionLiability = 99;         // "Minimum Pension Liab.Adjust."
inline constexpr int16_t LoansEquityExCA = 100;                // "Loans - Equity (Ex Cur. Assets)"
inline constexpr int16_t AssocCoLoansEquityExOA = 101;         // "Assoc.Co.Loans-Equity(ExO.Assets)"
inline constexpr int16_t InvestAssocCoEquityExOA = 102;        // "Invest.-Assoc.Co.Equity(Ex.O.Assets)"
inline constexpr int16_t MinorityInterest = 107;               // "Add Minority Interest"
// Debt.
inline constexpr int16_t BankOverdraft = 113;         // "Bank Overdraft" of "*Ex Current Liabilities:"
inline constexpr int16_t BankLoansExCL = 114;         // "Bank Loans"
inline constexpr int16_t OtherDebtExCL = 119;         // "Other Debt", the last of them
inline constexpr int16_t AssocCoLoansDebtExOL = 122;  // "Assoc. Co. Loans - Debt" of "*Ex Other Liabilities:"
inline constexpr int16_t OperatingLeasesPV = 129;     // "PV of Operating Leases", the last of them
inline constexpr int16_t LoansDebtExCA = 135;         // "Loans-Debt" of "*Ex Current Assets:"
inline constexpr int16_t ShortTermDeposit = 136;      // "Short term deposit"
inline constexpr int16_t Cash = 137;                  // "Cash"
inline constexpr int16_t OtherLoansDebtExOA = 140;    // "Other Loans-Debt" of "*Ex Other Assets:"
inline constexpr int16_t AssocCoLoansDebtExOA = 141;  // "Assoc. Co. Loans - Debt"
inline constexpr int16_t TotalDebt = 148;             // "*TOTAL DEBT"
// Other funding and the balance check.
inline constexpr int16_t IncomeTaxExCL = 153;  // "Accrued Income Tax (Cur.Tax Prov)" of "*Ex Current Liabilities:"
inline constexpr int16_t DeferredIncomeTaxExCL = 154;    // "Deferred Income Tax"
inline constexpr int16_t IncomeTaxExOL = 158;            // "Accrued Income Tax (Tax Prov)" of "*Ex Other Liabilities:"
inline constexpr int16_t DeferredIncomeTaxExOL = 159;    // "Deferred Income Tax"
inline constexpr int16_t DeferredIncomeTaxesExCA = 165;  // "Deferred Income Taxes" of "*Ex Current Assets:"
inline constexpr int16_t DeferredIncomeTaxesExOA = 169;  // "Deferred Income Taxes" of "*Ex Other Assets:"
inline constexpr int16_t TotalOtherFunding = 173;        // "*TOTAL OTHER FUNDING"
inline constexpr int16_t TotalCapital = 175;             // "*TOTAL CAPITAL"
inline constexpr int16_t BalanceDifference = 177;        // "*BALANCE (should = 0)"
}  // namespace us::bs

}  // namespace qv::vba

// The value report: the NOPAT block and the opening capital are the same rows
// in both layouts; from the closing capital's block on the Australian rows
// lie two higher.
namespace qv::value_report {

inline constexpr int16_t AdjustedTax = 10;     // "*Adjusted Inc. Tax"
inline constexpr int16_t Nopat = 12;           // "*VBA NOPAT"
inline constexpr int16_t StatNopat = 33;       // "*STATUTORY NOPAT"
inline constexpr int16_t ClosingCapital = 37;  // "Closing Capital"
inline constexpr int16_t AverageCapital = 38;  // "Average Capital"
// The components of the statutory closing capital, one row each from here:
// "Net Debtors" / "Net Accounts Receivables" first.
inline constexpr int16_t FirstCapitalComponent = 43;

namespace aus {
inline constexpr int16_t CostOfCapital = 71;  // "  Cost of Capital"
}  // namespace aus

namespace us {
inline constexpr int16_t CostOfCapital = 69;  // "  Cost of Capital"
}  // namespace us

}  // namespace qv::value_report
