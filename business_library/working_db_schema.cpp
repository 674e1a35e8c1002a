/*
 * Builds the table layouts as lists of typed fields and turns them into SQLite statements.
 * build_tables fills the list once, tables() keeps it for the rest of the run, the look-ups hand
 * out pointers into it, and the statement builders read a TableDef and return text without running
 * anything. A table must be created before its indexes, because an index statement names the table
 * and its columns. The type checking rests on the value rules written into each column, since
 * SQLite alone would store a fraction or an overlong text there.
 */
#include "working_db_schema.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "qv_error.h"

namespace qv::working_db {
namespace {

// The four-iterator form of std::equal also compares the lengths, so "CCode" does not match "CCod"
// and a shorter b is never read past its end. The bytes are taken as unsigned char because tolower
// is undefined for negative values, which a plain char above 127 can be.
bool same_name(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A run of consecutive fields of one type.
struct Run {
  // Without a size, a text run gets the default of 255 and any other type gets 0, so only texts
  // that need a tighter limit have to name one.
  Run(FieldType type, std::initializer_list<const char*> names)
      : Run(type, type == FieldType::Text ? kDefaultTextSize : 0, names) {}
  // Each name becomes one field in the order given, with the shared type and size. The key flag
  // stays false, so a run made this way cannot declare a plain integer key; only its Counter
  // fields become keys.
  Run(FieldType type, int size, std::initializer_list<const char*> names) {
    for (const char* n : names) fields.push_back(FieldDef{n, type, size});
  }
  // Takes ready-made fields as they stand, for leading groups whose fields differ in type.
  explicit Run(std::vector<FieldDef> f) : fields(std::move(f)) {}
  std::vector<FieldDef> fields;
};

// The two codes that begin every table of a company's or subsidiary's rows.
Run company_keys() { return Run({{"CCode", FieldType::Long}, {"SCode", FieldType::Long}}); }

// The five fields that begin every period-record table.
Run period_keys(FieldType month_type) {
  // The month's type varies by table: ChangeSHEqty passes Long, the other callers Integer. Both
  // get the same 32-bit rule from value_rule, so the difference shows only in the declared column
  // type, LONG against INTEGER. The year is text and the period a number, so the period is what
  // the company index can sort by.
  return Run({{"CCode", FieldType::Long},
              {"SCode", FieldType::Long},
              {"YearNum", FieldType::Text, kDefaultTextSize},
              {"Month", month_type},
              {"PeriodNum", FieldType::Integer}});
}

// A scratch table of the company search: one row per company code, and
// optional further fields.
TableDef code_list(std::string name, std::vector<FieldDef> more = {}) {
  // The 0 is written out only to reach the key flag behind it. With the flag set the column
  // becomes the primary key, so adding a code that is already in the table is refused, and
  // company_index_statement leaves the table without a further index.
  TableDef t{std::move(name), {{"ccode", FieldType::Long, 0, true}}};
  // The optional fields follow the key, so the code is the first column in each of these tables.
  t.fields.insert(t.fields.end(), more.begin(), more.end());
  return t;
}

// The order of the add calls is the order in which tables() lists the tables, and the order of the
// runs is the column order of a newly created table. Names within one table must differ by more
// than letter case: SQLite refuses such a pair as duplicates, and find_field would return only the
// first.
std::vector<TableDef> build_tables() {
  using enum FieldType;
  std::vector<TableDef> t;
  // Joins the runs into one flat field list. A run leaves no trace in the result, so splitting or
  // merging runs of the same type and size changes nothing as long as the fields keep their order.
  auto add = [&t](const char* name, std::initializer_list<Run> runs) {
    TableDef def{name, {}};
    // The elements of an initializer list are constant, so the fields are copied out of the runs
    // and not moved.
    for (const Run& r : runs) def.fields.insert(def.fields.end(), r.fields.begin(), r.fields.end());
    t.push_back(std::move(def));
  };

  // clang-format off
  add("Companies", {
          {Counter, {"CCode"}},
          {Text, {"CName", "Description"}},
          {Integer, {"Periods", "NumOfSub", "YearEnd"}},
          {Text, 10, {"Country"}},
          // read by the company search
          {Text, {"ResCountry", "Industry"}}});
  // Here SCode is the auto-number and CCode an ordinary field, the reverse of Companies.
  // Subsidiary numbers are therefore unique across all companies and do not restart at 1 for each,
  // and CCode gets a company index because it is no longer the row number.
  add("Subsidiaries", {
          {Long, {"CCode"}},
          {Counter, {"SCode"}},
          {Text, {"SName", "Description"}},
          {Integer, {"Periods", "YearEnd"}},
          {Text, 10, {"Country"}}});
  // The figures are whole numbers of at most 32 bits. A value such as 1234.5 or 3000000000 is
  // refused by the column's rule, not rounded or cut, so a writer must round and scale before
  // storing.
  add("StatPL", {
          period_keys(Integer),
          {Long, {"Sales", "IntRecv", "ProfAsset", "FEGains", "RevalIncr", "OthInc", "OthIncAdj", "CapInc",
           "Tot_OthInc", "Tot_Sales", "Prof_BTax", "Tax", "TaxRate", "Ext_Prof", "Ext_Tax", "NetExtItems_B",
           "Ext_Income", "Ext_IncTax", "OpProfAT_B", "NetExtItems_A", "OpProfAT_A", "MinorityInt_PL",
           "Net_Prof", "Ret_Prof_BYr", "Trans_Fr_Res", "Trans_To_Res", "Ret_Prof_EYr", "COGS", "VCS", "FCS",
           "DepCOS", "Av_Approp", "DepExpense", "OthExpense", "Gr_Abn_NR_Loss", "Tax_Abn_NR_Loss",
           "LossAsset", "FE_Losses_PL", "Rev_Decr_PL", "RD_WO", "Oth_Proj_WO", "WOFurExp", "ODInt", "STInt",
           "LTInt", "Tot_Int", "CapInt", "Net_Int", "NonOpCost", "NonOpInc", "OthGains", "OthLoss", "PrefDiv",
           "OrdDiv", "V_Costs", "F_Costs", "Oth_Costs", "Tot_Costs", "Aut_Costs", "Dif_Costs", "Sales1",
           "Sales2", "Sales3", "Sales4", "Sales5", "Sales6", "Sales7", "Sales8", "Sales9", "Sales10",
           "RealGain_PPE", "UnrealGain_SecTrad", "RealGain_SecTrad", "Costs1", "Costs2", "Costs3", "Costs4",
           "Costs5", "Costs6", "Costs7", "Costs8", "Costs9", "Costs10", "TotCOS", "SellGenAdmin_VarExp",
           "SellGenAdmin_FixExp", "TotSellGenAdmin", "RealGain_OthCA", "RealGain_Inv", "OthTax_V",
           "ESOPCompExp_V", "VarExp1", "VarExp2", "VarExp3", "VarExp4", "OthVarExp", "TotVarExp", "OthTax_F",
           "ESOPCompExp_F", "FixExp1", "FixExp2", "FixExp3", "FixExp4", "OthFixExp", "TotFixExp",
           "ServiceCost_PR", "ProjBenObligInt", "UnrecPriorSerCostAmort", "UnrecGainsAmort",
           "UnrecPriorNetObligAmort", "TotPenRetCosts", "PlanAssetRet", "NetPenRetCosts", "ServiceCost_DC",
           "Interest_DC", "TotDefCompCost", "RestructCost", "TotOthExpContOper", "UnrealLoss_SecTrad",
           "UnrealLoss_PPE", "UnrealLoss_Invest", "TotUnrealLoss", "RealLoss_SecTrad", "RealLoss_PPE",
           "RealLoss_OthCA", "RealLoss_Invest", "TotRealLoss", "TotUnrealRealLoss", "GrossIncome",
           "TaxGrossInc", "NetGrossIncome", "GrossGainSaleDiscOper", "TaxGrossGainSaleDiscOper",
           "NetGainSaleDiscOper", "TotOthIncDiscontOper", "GrossLoss", "TaxBen", "NetLoss",
           "GrossLossSaleDiscOper", "TaxBenLossSaleDiscOper", "NetLossSaleDiscOper", "TerminBenefit",
           "TotOthExpDiscOper", "NetOthIncDiscOper", "OperIncome", "OthExtInc", "TaxOthExtInc",
           "NetOthExtInc", "TotNetOthExtInc", "Income_CumEffect", "VarExp_CumEffect", "FixExp_CumEffect",
           "Net_CumEffect", "IncContOperBT", "IncContOperAT", "IncBefExtrItem", "NetIncome", "PrefStockDiv",
           "NetIncCommonSH", "NetIntPaid"}}});
  // The same headings come twice because the list follows the column order and is not sorted by
  // group. Moving a field to the group it seems to belong to would change the column order of
  // newly created tables.
  add("StatBSheet", {
          period_keys(Integer),
          // current assets
          {Long, {"Debtors", "Prov_DDebts", "Net_Debtors", "Oth_Debtors", "Loans_Eqty_CA", "Loans_Debt_CA",
           "ST_Dep_Dt", "DefExp_CA", "WIP", "FG", "Oth_Stock", "Tot_Stock", "Provobs", "NetStock", "Cash",
           "UnearnInc_CA", "Other_CA", "RM", "TCA"}},
          // non-current assets
          {Long, {"Intang", "Prov_Amort", "Net_Intang", "DefExp", "AccumAmort_DE", "Net_DefExp", "Patents",
           "AccumAmort_P", "Net_Patents", "Receivables", "ProvDDebt_R", "Net_Receivables", "Invest",
           "Prov_Dim", "Net_Invst", "Inv_Eqty", "OthNCA", "Invent", "Prepay", "UnearnInc_NCA", "TONCA", "PPE",
           "ProvDep", "NetPPE", "Cap_WIP", "Oth_Dt_CA", "FITB", "Owing_Debt", "Owing_Eqty", "TNCA", "TA"}},
          // current liabilities
          {Long, {"Tr_Cred", "Oth_Cred", "Accrual", "LoansEqty", "Ov_Draft", "Bnk_Loans_CL", "Trm_Loans_CL",
           "Bill_Fac_CL", "Leases_CL", "Hire_CL", "Oth_Dbt_CL", "Prov_Div_CL", "Prov_IncTax_CL",
           "Prov_DefTax_CL", "Prov_Empl_CL", "Prov_Oth_CL", "TOF", "AdvInc_CL", "Oth_CL", "TCL"}},
          // non-current liabilities
          {Long, {"Cred", "Loans_Eqty_NCL", "Loans_Debt_NCL", "Bnk_Loans_NCL", "Trm_Loans_NCL",
           "Bill_Fac_NCL", "Leases_NCL", "Hire_NCL", "Oth_Dbt_NCL", "Prov_Div_NCL", "Prov_Empl_NCL",
           "Prov_Oth_NCL", "Prov_IncTax_NCL", "Prov_DefTax_NCL", "TotProv_NCL", "Oth_NCL", "AdvInc_NCL",
           "TNCL", "TL", "TNA"}},
          // shareholders' equity
          {Long, {"Iss_Cap", "Conv_Notes", "Sh_Prem", "Cap_Prof", "ARR", "For_Cur", "Oth_Res",
           "Ret_Prof_EYr_BS", "Eq_Ch_Ent", "Min_In_BS", "TSE", "Diff", "Num_Shares", "Num_Conv_Notes"}},
          // current assets
          {Long, {"AccntRecvble", "AllowDbtfulAccnt", "NetAccntRecvble", "PrepaidExp", "OthRecvble",
           "SecurityTrade", "PrepaidPension_CA", "OthDefDebit_CA", "DefIncTax_CA"}},
          // non-current assets
          {Long, {"AllowDbtfulLoan", "AllowDiminution", "Oth_Inv", "PrepaidRetCost", "DefdIncTax_OA",
           "OthDefDebit_OA", "UnearnInc_OA", "TOA"}},
          // current liabilities
          {Long, {"AccntPayable_CL", "EmplCompBen_CL", "TermBenAccrued_CL", "DefCompLiab_CL",
           "OthAccntPayable", "DivPayable_CL", "AccruedPrefDiv_CL", "AccruedIncTax_CL", "PostEmpBen_CL",
           "OthEmployeeOblig_CL", "OthContingProv_CL", "WarrantyProv", "ProvCOSRet", "AccruedCOPRet",
           "TotProv_CL", "DefdCredit_CL"}},
          // non-current liabilities
          {Long, {"AccntPayable_NCL", "EmplCompBen_NCL", "TermBenAccrued_NCL", "DefCompLiab_NCL",
           "DivPayable_NCL", "AccruedPrefDiv_NCL", "AccruedIncTax_NCL", "PostEmpBen_NCL",
           "OthEmployeeOblig_NCL", "OthContingProv_NCL", "OthLiab", "DefdCredit_NCL", "MinInterest_NCL",
           "OthCommitment", "TOL"}},
          // shareholders' equity
          {Long, {"Total_SE", "TLSE", "NumPrefStock", "NumCommonStockEquiv"}},
          // post-retirement schedule of the US layout
          {Long, {"AnnuityPartAsset", "UnrecogPriorServCost", "UnrecogNetOblig", "UnrecogNetLoss",
           "TotalPart1", "PVBenOblig", "PVPostRetOblig", "UnrecogNetBen", "UnrecogNetGain", "TotalPart2",
           "NetPrepayObligBefPlanAsset", "PlanAssetFairVal", "PrepaidPension", "EmpCompBen"}}});
  // The only table here whose month is declared as Long.
  add("ChangeSHEqty", {
          period_keys(Long),
          {Long, {"CommonShares", "PrefStock", "ConvSec", "BalBegYr", "ReOrgAdj", "AddPaidInCap", "Oth_Res",
           "For_Cur", "RetEarnBegYr", "DivDeclared", "OthCharges", "RetEarnEYrBefAdj", "PoolIntAdj",
           "ReOrgAdj_RE", "RetEarnEYrAfterAdj", "InvestGain", "TaxInvestGain", "NetInvestGain",
           "UnrealInvestGain", "TaxUnrealInvestGain", "NetUnrealInvestGain", "TotNetInvestGain", "ESOPOblig",
           "TreasuryShares", "MinPensionLiab"}}});
  // The types alternate, so the runs are cut short to keep the columns in order: rates and factors
  // may hold fractions, while the amounts between them must be whole numbers.
  add("Adjustments", {
          period_keys(Integer),
          {Long, {"DecrFixExp_NCA", "MN_IncrInc", "MN_IncrARR", "MN_IncrARRRes", "DecrFixExp_CA",
           "IncrOthDebtor", "IncrBank", "IncrOthCred", "DecrBank", "LifoRes", "DecrESOPCompExp_Var",
           "DecrESOPCompExp_Fix", "DecrPlanAssetPlan", "IncrOthRecv", "IncrOthAccPay", "OPL_1", "OPL_1to2",
           "OPL_2to5", "OPL_5", "Tot_OPL"}},
          {Single, {"Disc_Rate", "DF_1", "DF_1to2", "DF_2to5", "DF_5"}},
          {Long, {"PV_1", "PV_1to2", "PV_2to5", "PV_5", "Tot_PV_L"}},
          {Single, {"Int_Rate"}},
          {Long, {"Lease"}},
          {Single, {"Int_Chrge"}}});
  // The name field takes 25 characters here but 255 in WO_Capital. A name of 30 characters passes
  // there and is refused here.
  add("WO_CapExpense", {
          company_keys(),
          {Text, {"YearNum"}},
          {Integer, {"PeriodNum"}},
          {Text, 25, {"ItemName"}},
          {Long, {"WO_CapExp"}},
          {Integer, {"WO_Month"}},
          {Double, {"VBA_Amort"}},
          {Text, 5, {"Method"}},
          {Text, {"Allocation"}},
          {Integer, {"Years_To_Dep"}},
          {Single, {"Percent_Dep"}},
          {Integer, {"TOS", "RollOver"}}});
  // PeriodNum is present without a month field. It is enough for the company index, which then
  // covers company, subsidiary and period.
  add("WO_Capital", {
          company_keys(),
          {Text, {"YearNum"}},
          {Integer, {"PeriodNum", "AssetNum"}},
          {Long, {"Cap_WO"}},
          {Double, {"Cap_DepWB", "VBA_Dep"}},
          {Text, 5, {"Method", "Allocation"}},
          {Integer, {"Stat_Years_To_Dep"}},
          {Single, {"Stat_Percent_Dep"}},
          {Integer, {"VBA_Years_To_Dep"}},
          {Single, {"VBA_Percent_Dep"}},
          // the asset's name as the analyst typed it (in capitals): any name
          // the asset dialog accepts must fit
          {Text, {"ItemName"}},
          {Integer, {"TOS", "RollOver"}}});
  // There is no PeriodNum, so the company index of this table stops at the subsidiary.
  add("History_Table", {
          company_keys(),
          {Text, 25, {"ItemName"}},
          {Integer, {"Start_Yr"}},
          {Long, {"Original_Val"}},
          {Double, {"Amount_Amort", "Open_WrittenDown"}},
          {Integer, {"Years_Left", "Mnth"}},
          {Single, {"MnthRem"}},
          {Integer, {"Years_To_Dep"}},
          {Single, {"Percent_Dep"}},
          {Integer, {"count"}},
          {Text, 5, {"Method"}}});
  // The Stat_ and VBA_ fields form two parallel sets that share one name, original value and
  // method, so one row carries both.
  add("WO_History_Table", {
          company_keys(),
          {Text, {"ItemName"}},  // the asset's name, as in WO_Capital
          {Integer, {"Stat_Start_Yr"}},
          {Long, {"Original_Val"}},
          {Double, {"Stat_Amount_Amort", "Stat_Open_WrittenDown"}},
          {Integer, {"Stat_Years_Left", "Stat_Years_To_Dep", "Stat_Mnth"}},
          {Single, {"Stat_MnthRem", "Stat_Percent"}},
          {Integer, {"Stat_count"}},
          {Text, 5, {"Method"}},
          {Integer, {"VBA_Start_Yr"}},
          {Double, {"VBA_Amount_Amort", "VBA_Open_WrittenDown"}},
          {Integer, {"VBA_Years_Left", "VBA_Years_To_Dep", "VBA_Mnth"}},
          {Single, {"VBA_MnthRem", "VBA_Percent"}},
          {Integer, {"VBA_count"}}});
  add("CostOfEqty", {
          period_keys(Integer),
          {Single, {"RF_Rate", "MK_Rate", "R_Index", "C_Eqty", "Int_Debt"}},
          {Integer, {"Tax_Int_Debt"}},
          {Single, {"C_Debt"}},
          {Integer, {"Tgt_Debt"}},
          {Single, {"WACC"}}});
  // These columns reuse names of StatPL such as CapInc, but hold -1 or 0 instead of an amount. A
  // field name alone therefore does not tell the type; it has to be looked up together with its
  // table.
  add("StatPLStatus", {
          company_keys(),
          {YesNo, {"Gr_Abn_NR_Loss", "Tax_Abn_NR_Loss", "ProfAsset", "FE_Losses_PL", "Rev_Decr_PL", "RD_WO",
           "Oth_Proj_WO", "WOExp", "CapInt", "LossAsset", "FEGains", "RevalIncr", "OthIncAdj", "CapInc",
           "DepExp_OC", "DepExp_COGS", "ExtItems", "Disp_Before", "UnrealGain_SecTrad", "UnrealLoss_SecTrad",
           "RealGain_SecTrad", "UnrealLoss_PPE", "RealGain_OthCA", "UnrealLoss_Inv", "RealGain_Inv",
           "RealLoss_SecTrad", "RealLoss_PPE", "RealLoss_OthCA", "RealLoss_Inv", "GrssGainSaleDiscOper",
           "Tax", "GrssLossSaleDiscOper", "TaxBen", "TerminationBen", "OthExtInc", "TaxOthExtInc", "ExtInc",
           "ExtIncTax", "PenRetAlloc", "DefCompAlloc", "AccumEffAlloc", "DiscontOperAlloc"}}});
  // The Byte fields stand among the flags because they take any whole number from 0 to 255, where
  // a YesNo field would refuse 1 or 2.
  add("StatBSStatus", {
          company_keys(),
          {YesNo, {"Prov_DDebts", "Prov_Amort", "ProvObs", "Prov_Empl_CL", "Prov_Oth_CL", "AdvInc_CL",
           "Prov_Empl_NCL", "Prov_Oth_NCL", "AdvInc_NCL", "ARR", "For_Cur", "ProvIncTax_OthFund",
           "AccumAmort_DE", "AccumAmort_P", "ProvDDebt_R", "Prov_Dim", "ConsIP", "DefExp", "ProvDep",
           "PrepaidPension", "OthDefDebit_CA", "UnearnInc_CA", "DefIncTax_CA", "DefIncTax_NCA"}},
          {Byte, {"PrepaidAlloc_Stat", "PrepaidAlloc_VBA", "EmpCompAlloc_Stat", "EmpCompAlloc_VBA"}},
          {YesNo, {"OthDefDebit_NCA", "UnearnInc_NCA", "TermBenAccrued_CL", "DefCompLiab_CL", "PostEmpBen_CL",
           "WarrantyProv", "ProvCOSRet", "AccruedCOPRet", "TermBenAccrued_NCL", "DefCompLiab_NCL",
           "PostEmpBen_NCL", "NetInvGains", "UnamortInvTaxCred", "AnnuityPartAsset", "UnrecogPriorServCost",
           "UnRecogNetOblig", "UnRecogNetLoss", "PVBenOblig", "PVPostRetOblig", "UnRecogNetBen",
           "UnRecogNetGain", "ReorgAdj_BYr", "PoolInt", "ReorgAdj_EYr", "InvGain", "InvGainTax",
           "UnrealInvGain", "UnrealInvGainTax", "MinPenLiab"}},
          {Byte, {"TreasuryAlloc"}}});
  // No year or period is stored, so a row applies to a company and subsidiary as a whole. The
  // layout does not stop a second row for the same pair.
  add("AdjStatus", {
          company_keys(),
          {YesNo, {"DecrFixExp_NCA", "DecrFixExp_CA", "MN_IncrInc", "MN_IncrARR", "MN_IncrARRRes",
           "DecrESOPCompExp_Var", "DecrESOPCompExp_Fix", "DecrPlanAssetVal", "Tot_PV_L", "Int_Chrge",
           "TransPrice", "Lifo", "Asset1", "Asset2", "Asset3", "Asset4", "Asset5"}}});
  add("AccumCF_Table", {
          company_keys(),
          {Long, {"Accum_OthIncAdj", "Accum_FEGains", "Accum_RevalIncr", "Accum_CapInc", "Accum_FELoss",
           "Accum_AbnLoss", "Accum_TaxBen", "Accum_RevalDecr", "Accum_IntCap", "Accum_DecrExp_CA",
           "Accum_DecrExp_NCA", "Accum_IncrInc", "Accum_IncrARR_P", "Accum_IncrARR_R", "Accum_Net_ExtItem",
           "Accum_Exp", "Accum_FurExp", "Accum_RD", "Accum_Asset1", "Accum_Asset2", "Accum_Asset3",
           "Accum_Asset4", "Accum_Asset5", "Accum_IncrOthDtor", "Accum_IncrBank", "Accum_IncrOthCred",
           "Accum_DecrBank", "Accum_DepCOS", "Accum_DepExp", "Accum_ProfAsset", "Accum_LossAsset",
           "Accum_OthExtItems", "Accum_UnrealGains_SecTrad", "Accum_RealGains_SecTrad",
           "Accum_RealGains_OthCA", "Accum_RealGains_Invest", "Accum_UnrealLoss_SecTrad",
           "Accum_UnrealLoss_PPE", "Accum_UnrealLoss_OthInv", "Accum_RealLoss_SecTrad",
           "Accum_RealLoss_OthCA", "Accum_RealLoss_Invest", "Accum_GainSaleDiscOper",
           "Accum_LossSaleDiscOper", "Accum_TaxGainSaleDiscOper", "Accum_TaxLossSaleDiscOper",
           "Accum_DecrESOP_VE", "Accum_DecrESOP_FE", "RetEarnBegYr"}}});
  // The period fields are spelled out instead of coming from period_keys, because this table has
  // no month.
  add("GraphData", {
          company_keys(),
          {Text, {"YearNum"}},
          {Integer, {"PeriodNum"}},
          {YesNo, {"ConSol"}},
          {Long, {"VBAOpenCap", "VBACloseCap", "VBAAvgCap", "StatOpenCap", "StatCloseCap", "StatAvgCap",
           "VBAOpenCapChrg", "VBACloseCapChrg", "VBAAvgCapChrg", "StatOpenCapChrg", "StatCloseCapChrg",
           "StatAvgCapChrg"}},
          {Single, {"CostOfCapital"}},
          // a series name of up to 25 characters, as the graph labels in TabLabel
          {Text, 25, {"DataType"}}});
  // TemplateID is a plain number here, while LinkedTableName hands it out as an auto-number. No
  // foreign key is declared, so SQLite neither checks that the template exists nor removes these
  // rows along with it.
  add("LinkedData", {
          {Long, {"TemplateID"}},
          {Integer, {"DataType", "ItemNum"}},
          {Text, {"ItemName", "TableName"}},
          {Integer, {"Signage"}}});
  add("LinkedItem", {
          {Long, {"TemplateID"}},
          {Integer, {"DataType", "ItemNum"}},
          {Text, {"SrcItemName"}},
          {Integer, {"SrcItemRow"}}});
  // The template's row must be added first, since its number is known only then and the rows of
  // LinkedData and LinkedItem carry it. There is a Country field but neither CName nor SName, so
  // no name index is made.
  add("LinkedTableName", {
          {Counter, {"TemplateID"}},
          {Text, {"TemplateName", "Country", "Path", "FileType", "DSN", "UID", "PWD", "Cond1", "Cond2",
           "Cond3", "Cond4"}},
          {Integer, {"StartRow", "EndRow"}},
          {Text, 2, {"StartCol", "EndCol"}},
          {Integer, {"SheetNum"}}});
  add("TabLabel", {
          company_keys(),
          {Text, 3, {"LType"}},
          {Text, 25, {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8",
           "Label9", "Label10"}}});
  // Byte and YesNo fields refuse fractions and values outside their range, while the Double fields
  // accept any number. The TempField columns change from number to text after TempField10.
  add("Projection_Table", {
          company_keys(),
          {Text, {"StartYear", "EndYear"}},
          {Byte, {"ValuationMethod", "ProjectData", "ProjectionMethod"}},
          {Integer, {"NumProjYears"}},
          {Double, {"Nopat", "Capital", "VBANomSWC", "StatNomSWC"}},
          {Byte, {"SpecificDataType", "EndValueMethod"}},
          {Double, {"VBACurrRealEndVal", "StatCurrRealEndVal"}},
          {YesNo, {"OverwriteDefaultWACC"}},
          {Single, {"NominatedWACC", "GrowthRate"}},
          {Double, {"TempField1", "TempField2", "TempField3", "TempField4", "TempField5", "TempField6",
           "TempField7", "TempField8", "TempField9", "TempField10"}},
          {Text, {"TempField11", "TempField12", "TempField13", "TempField14", "TempField15"}},
          // valuation results stored with the settings, and figures the company search reads
          {Double, {"tgprice", "vfg", "MVA", "vfgpercent"}},
          {Integer, {"NoOfPeriods"}},
          {Double, {"nopatinc", "capgrprempercent", "MarketValue", "exmva", "actualvbanopat", "openenroce",
                    "opencapspread", "ecnva"}}});
  // One row holds one year as text, and there is no PeriodNum, so the company index cannot put a
  // company's rows in year order. A reader that needs that order has to sort.
  add("Specific_Projection_Table", {
          company_keys(),
          {Text, {"YearNum"}},
          {Single, {"VBAIncrNopat", "VBAIncrCapital"}},
          {Double, {"VBAActualNopat", "VBAActualCapital", "VBASWC"}},
          {Single, {"StatIncrNopat", "StatIncrCapital"}},
          {Double, {"StatActualNopat", "StatActualCapital", "StatSWC", "NumShares"}},
          {Single, {"WACC"}},
          {Double, {"TempField1", "TempField2", "TempField3", "TempField4", "TempField5", "TempField6",
           "TempField7", "TempField8", "TempField9", "TempField10"}}});
  // clang-format on

  // Scratch tables of the company search.
  t.push_back(code_list("Compare1"));
  // The extra text field has no key flag, so several codes may carry the same text.
  t.push_back(code_list("Compare2", {{"Compare", Text, kDefaultTextSize}}));
  t.push_back(code_list("Compare3"));
  return t;
}

// The rule a column's values must meet, as an SQL condition on the quoted
// column name `c`.
std::string value_rule(const FieldDef& f, const std::string& c) {
  // Ends in the column name so that a range or a list can follow directly. For SCode the whole
  // rule reads: typeof("SCode") = 'integer' AND "SCode" BETWEEN -2147483648 AND 2147483647.
  const std::string whole = "typeof(" + c + ") = 'integer' AND " + c;
  // Both storage classes must pass. SQLite keeps a whole number such as 2.0 as the integer 2 in a
  // column declared SINGLE, so a test for 'real' alone would refuse it.
  const std::string number = "typeof(" + c + ") IN ('integer', 'real')";
  switch (f.type) {
    case FieldType::Long:
    case FieldType::Integer:
    case FieldType::Counter:
      // SQLite integers reach 64 bits, so the limits must be stated to keep the values within a
      // 32-bit variable. Integer fields get the same limits as Long.
      return whole + " BETWEEN -2147483648 AND 2147483647";
    case FieldType::Byte:
      return whole + " BETWEEN 0 AND 255";
    case FieldType::YesNo:
      // True is -1, so a writer that passes 1 for true is refused.
      return whole + " IN (-1, 0)";
    case FieldType::Single:
      // The limit is the largest finite 32-bit float, so 1e39 and infinity are refused. The type
      // test is needed beside it, because abs() of a text that is no number gives 0 and would meet
      // the limit. The value keeps its 64-bit precision in the file.
      return number + " AND abs(" + c + ") <= 3.4028234663852886e38";
    case FieldType::Double:
      return number;
    case FieldType::Text:
      // SQLite ignores the size in a declared type such as TEXT(25), so this condition is what
      // enforces it. length() counts characters and not bytes, so an accented letter counts once.
      return "typeof(" + c + ") = 'text' AND length(" + c + ") <= " + std::to_string(f.size);
  }
  // Reached only for a value outside the listed types. A type added to FieldType needs a case
  // here, or its column would get an empty condition that SQLite rejects as a syntax error.
  return {};
}

// The name is put between the quotes unchanged, so table and field names must not contain a double
// quote themselves.
std::string quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

std::vector<std::string> TableDef::field_names() const {
  std::vector<std::string> names;
  names.reserve(fields.size());
  for (const FieldDef& f : fields) names.push_back(f.name);
  return names;
}

// Returns a pointer into this table's own field list. It stays valid while the table exists and
// its list is not changed, so it must not outlive a temporary TableDef.
const FieldDef* TableDef::find_field(std::string_view field) const {
  for (const FieldDef& f : fields)
    if (same_name(f.name, field)) return &f;
  return nullptr;
}

const std::vector<TableDef>& tables() {
  // Built on the first call and then kept, so other static objects may ask for the tables while
  // they are being set up. C++ guarantees that two threads calling at once still build it a single
  // time.
  static const std::vector<TableDef> all = build_tables();
  return all;
}

// The result points into the lasting list of tables(), so callers may keep it. A linear search is
// enough for a list this short.
const TableDef* find_table(std::string_view name) {
  for (const TableDef& t : tables())
    if (same_name(t.name, name)) return &t;
  return nullptr;
}

std::vector<std::string> field_names(std::string_view table) {
  const TableDef* t = find_table(table);
  // The call must not return, because the next statement uses the pointer.
  if (!t) raise_engine("The working database has no table '" + std::string(table) + "'.");
  return t->field_names();
}

// The views refer to string literals, so they stay valid for the whole run.
std::string_view type_name(FieldType type) {
  switch (type) {
    case FieldType::Long:
      return "Long";
    case FieldType::Integer:
      return "Integer";
    case FieldType::Counter:
      return "Counter";
    case FieldType::Single:
      return "Single";
    case FieldType::Double:
      return "Double";
    case FieldType::Byte:
      return "Byte";
    case FieldType::YesNo:
      return "YesNo";
    case FieldType::Text:
      return "Text";
  }
  return {};
}

// The key test comes first because it overrides the field's own type: ccode of Compare1 is a Long
// but is declared INTEGER, whereas a Long without the flag is declared LONG. StartCol of
// LinkedTableName gives TEXT(2).
std::string declared_type(const FieldDef& field) {
  // An auto-number or key column must be declared exactly INTEGER to become
  // the table's row number.
  if (field.key || field.type == FieldType::Counter) return "INTEGER";
  if (field.type == FieldType::Text) return "TEXT(" + std::to_string(field.size) + ")";
  std::string name(type_name(field.type));
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}

namespace {

// A column of the creation statement: name, declared type, key, collation
// and the rule on its values.
std::string schema_column_definition(const FieldDef& f) {
  // The quoted name serves three times: as the column, inside its rule, and as the name of the
  // constraint, so that SQLite's error message tells which field was refused. Country in Companies
  // becomes: "Country" TEXT(10) COLLATE NOCASE CONSTRAINT "Country" CHECK ("Country" IS NULL OR
  // (typeof("Country") = 'text' AND length("Country") <= 10)).
  const std::string c = quoted(f.name);
  std::string sql = c + " " + declared_type(f);
  // AUTOINCREMENT keeps the number of a deleted row from being given out again, so an old code
  // left in another table cannot come to mean a new row. A plain key lacks this, since its values
  // are supplied by the writer.
  if (f.type == FieldType::Counter)
    sql += " PRIMARY KEY AUTOINCREMENT";
  else if (f.key)
    sql += " PRIMARY KEY";
  // NOCASE treats only the letters A to Z as equal to their small forms; accented letters still
  // differ by case.
  if (f.type == FieldType::Text) sql += " COLLATE NOCASE";
  // A field never written holds the null value, which every rule lets pass.
  sql += " CONSTRAINT " + c + " CHECK (" + c + " IS NULL OR (" + value_rule(f, c) + "))";
  return sql;
}

}  // namespace

// Unlike the index statements this one has no IF NOT EXISTS, so running it for a table that is
// already there fails.
std::string create_statement(const TableDef& table) {
  std::string sql = "CREATE TABLE " + quoted(table.name) + " (";
  for (size_t i = 0; i < table.fields.size(); ++i) {
    // The comma goes before every column but the first, so none is left hanging at the end.
    if (i) sql += ", ";
    sql += schema_column_definition(table.fields[i]);
  }
  return sql + ")";
}

std::string add_column_statement(const TableDef& table, const FieldDef& field) {
  // SQLite cannot add a primary key column to an existing table, so the request is refused before
  // any statement is built.
  if (field.key || field.type == FieldType::Counter)
    raise_engine("The key field '" + field.name + "' cannot be added to the table '" + table.name + "'.");
  // The added column meets its own rule because existing rows hold null there. SQLite puts it
  // after the last column, so the column order of an extended table can differ from the list; read
  // such tables by field name, not by position.
  return "ALTER TABLE " + quoted(table.name) + " ADD COLUMN " + schema_column_definition(field);
}

std::string company_index_statement(const TableDef& table) {
  const FieldDef* company = table.find_field("CCode");
  // Three kinds of table get no index: those without the field (LinkedData), Companies, where it
  // is the auto-number, and the Compare tables, where it is the key. In the last two SQLite
  // already finds a row directly by that number.
  if (!company || company->type == FieldType::Counter || company->key) return {};
  std::string columns = quoted(company->name);
  // The order of the columns matters, since SQLite can use an index from its first column onwards:
  // a search by company alone works as well as one by company and subsidiary. StatPL gets all
  // three columns, Subsidiaries and History_Table only the first two.
  for (const char* further : {"SCode", "PeriodNum"})
    if (const FieldDef* f = table.find_field(further)) columns += ", " + quoted(f->name);
  return "CREATE INDEX IF NOT EXISTS " + quoted(company_index_name(table)) + " ON " + quoted(table.name) + " (" +
         columns + ")";
}

// Both the statement and the list from indexes() take the name from here, so they cannot drift
// apart. SQLite keeps tables and indexes in one set of names, so no table may be called, for
// example, StatPL_Company.
std::string company_index_name(const TableDef& table) { return table.name + "_Company"; }

std::string name_index_statement(const TableDef& table) {
  const FieldDef* name = table.find_field("CName");
  // Companies has the first name field and Subsidiaries the second, so one function serves both.
  if (!name) name = table.find_field("SName");
  const FieldDef* country = table.find_field("Country");
  // Both fields are required. LinkedTableName has a country but no such name and gets no index.
  if (!name || !country) return {};
  // A look-up can use the index only if it compares with the same collation, so NOCASE here has to
  // match the one in the column definitions. The index is not unique: two rows may share name and
  // country.
  return "CREATE INDEX IF NOT EXISTS " + quoted(name_index_name(table)) + " ON " + quoted(table.name) + " (" +
         quoted(name->name) + " COLLATE NOCASE, " + quoted(country->name) + " COLLATE NOCASE)";
}

std::string name_index_name(const TableDef& table) { return table.name + "_Name"; }

// The result may be empty. Subsidiaries yields two entries, Companies only the one by name, StatPL
// only the one by company, and LinkedData none.
std::vector<IndexDef> indexes(const TableDef& table) {
  std::vector<IndexDef> out;
  if (std::string company = company_index_statement(table); !company.empty())
    out.push_back({company_index_name(table), std::move(company)});
  if (std::string name = name_index_statement(table); !name.empty())
    out.push_back({name_index_name(table), std::move(name)});
  return out;
}

}  // namespace qv::working_db
