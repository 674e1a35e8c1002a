/*
 * Checks a newly made working database against lists of tables and fields written out here by
 * hand: order, column types, accepted values, counters, indexes, and what is left on disk when the
 * making fails, is killed or loses power. The lists are separate from the program's own schema, so
 * a change made on one side alone fails a test. Most tests make a file with
 * QuarvelDBase::Create_Database in a folder of their own and open it again by its path, so they
 * judge what the file holds. Two helpers bring the file's columns and the listed ones to the same
 * text before they are compared.
 */
#include "database_schema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "database.h"
#include "earlier_build_files.h"
#include "io_fault_vfs.h"
#include "new_database_checks.h"
#include "power_loss_vfs.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "random_kills.h"
#include "shared_connections.h"
#include "test_dir.h"
#include "test_errors.h"
#include "whole_file_writer.h"
#include "working_db_schema.h"

namespace {

using qv::Cell;
using qv::Database;
namespace wdb = qv::working_db;

using qv::testing::error_of;
using qv::testing::file_bytes;

// A directory iterator gives its entries in no set order, so the names are sorted to let two
// listings be compared with ==. Subfolders are named but not entered, and nothing is said of a
// file's contents.
std::vector<std::string> folder_listing(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A column as the file declares it: "name TYPE", with " KEY" for the table's
// integer primary key.
std::vector<std::string> declared_columns(Database& db, const std::string& table) {
  std::vector<std::string> cols;
  auto rs = db.snapshot("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid", {Cell(table)});
  for (; !rs.eof(); rs.move_next())
    cols.push_back(rs.field("name").text() + " " + rs.field("type").text() +
                   (rs.field("pk").number() != 0 ? " KEY" : ""));
  return cols;
}

// The same form from a list "Name Type, Name Type, ..." in the field types of
// the working database: Counter is an INTEGER key, plain Text holds 255.
std::vector<std::string> expected_columns(const std::string& list) {
  // The list is cut at commas, and each piece is read as two words with the blanks around them
  // skipped, so the line breaks of the literals below do no harm. "CCode Counter, Country
  // Text(10)" gives "CCode INTEGER KEY" and "Country TEXT(10)". A type may therefore contain
  // neither a comma nor a blank.
  std::vector<std::string> cols;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    std::stringstream parts(item);
    std::string name, type;
    parts >> name >> type;
    // Counter and Text are matched whole, so "Text(10)" is not taken for plain Text: it falls to
    // the last branch and becomes TEXT(10) with its own length kept, just as YesNo becomes YESNO.
    if (type == "Counter")
      type = "INTEGER KEY";
    else if (type == "Text")
      type = "TEXT(255)";
    else
      std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
    cols.push_back(name + " " + type);
  }
  return cols;
}

// The 22 tables of a working database in creation order, each with its fields
// in order. GraphData's DataType holds 25 characters, as the graph labels do.
// clang-format off
const std::vector<std::pair<std::string, std::string>> kTables = {
    {"Companies",
       "CCode Counter, CName Text, Description Text, Periods Integer, NumOfSub Integer, YearEnd Integer, "
       "Country Text(10)"},
    {"Subsidiaries",
       "CCode Long, SCode Counter, SName Text, Description Text, Periods Integer, YearEnd Integer, "
       "Country Text(10)"},
    {"StatPL",
       "CCode Long, SCode Long, YearNum Text, Month Integer, PeriodNum Integer, Sales Long, IntRecv "
       "Long, ProfAsset Long, FEGains Long, RevalIncr Long, OthInc Long, OthIncAdj Long, CapInc Long, "
       "Tot_OthInc Long, Tot_Sales Long, Prof_BTax Long, Tax Long, TaxRate Long, Ext_Prof Long, Ext_Tax "
       "Long, NetExtItems_B Long, Ext_Income Long, Ext_IncTax Long, OpProfAT_B Long, NetExtItems_A Long, "
       "OpProfAT_A Long, MinorityInt_PL Long, Net_Prof Long, Ret_Prof_BYr Long, Trans_Fr_Res Long, "
       "Trans_To_Res Long, Ret_Prof_EYr Long, COGS Long, VCS Long, FCS Long, DepCOS Long, Av_Approp "
       "Long, DepExpense Long, OthExpense Long, Gr_Abn_NR_Loss Long, Tax_Abn_NR_Loss Long, LossAsset "
       "Long, FE_Losses_PL Long, Rev_Decr_PL Long, RD_WO Long, Oth_Proj_WO Long, WOFurExp Long, ODInt "
       "Long, STInt Long, LTInt Long, Tot_Int Long, CapInt Long, Net_Int Long, NonOpCost Long, NonOpInc "
       "Long, OthGains Long, OthLoss Long, PrefDiv Long, OrdDiv Long, V_Costs Long, F_Costs Long, "
       "Oth_Costs Long, Tot_Costs Long, Aut_Costs Long, Dif_Costs Long, Sales1 Long, Sales2 Long, Sales3 "
       "Long, Sales4 Long, Sales5 Long, Sales6 Long, Sales7 Long, Sales8 Long, Sales9 Long, Sales10 "
       "Long, RealGain_PPE Long, UnrealGain_SecTrad Long, RealGain_SecTrad Long, Costs1 Long, Costs2 "
       "Long, Costs3 Long, Costs4 Long, Costs5 Long, Costs6 Long, Costs7 Long, Costs8 Long, Costs9 Long, "
       "Costs10 Long, TotCOS Long, SellGenAdmin_VarExp Long, SellGenAdmin_FixExp Long, TotSellGenAdmin "
       "Long, RealGain_OthCA Long, RealGain_Inv Long, OthTax_V Long, ESOPCompExp_V Long, VarExp1 Long, "
       "VarExp2 Long, VarExp3 Long, VarExp4 Long, OthVarExp Long, TotVarExp Long, OthTax_F Long, "
       "ESOPCompExp_F Long, FixExp1 Long, FixExp2 Long, FixExp3 Long, FixExp4 Long, OthFixExp Long, "
       "TotFixExp Long, ServiceCost_PR Long, ProjBenObligInt Long, UnrecPriorSerCostAmort Long, "
       "UnrecGainsAmort Long, UnrecPriorNetObligAmort Long, TotPenRetCosts Long, PlanAssetRet Long, "
       "NetPenRetCosts Long, ServiceCost_DC Long, Interest_DC Long, TotDefCompCost Long, RestructCost "
       "Long, TotOthExpContOper Long, UnrealLoss_SecTrad Long, UnrealLoss_PPE Long, UnrealLoss_Invest "
       "Long, TotUnrealLoss Long, RealLoss_SecTrad Long, RealLoss_PPE Long, RealLoss_OthCA Long, "
       "RealLoss_Invest Long, TotRealLoss Long, TotUnrealRealLoss Long, GrossIncome Long, TaxGrossInc "
       "Long, NetGrossIncome Long, GrossGainSaleDiscOper Long, TaxGrossGainSaleDiscOper Long, "
       "NetGainSaleDiscOper Long, TotOthIncDiscontOper Long, GrossLoss Long, TaxBen Long, NetLoss Long, "
       "GrossLossSaleDiscOper Long, TaxBenLossSaleDiscOper Long, NetLossSaleDiscOper Long, TerminBenefit "
       "Long, TotOthExpDiscOper Long, NetOthIncDiscOper Long, OperIncome Long, OthExtInc Long, "
       "TaxOthExtInc Long, NetOthExtInc Long, TotNetOthExtInc Long, Income_CumEffect Long, "
       "VarExp_CumEffect Long, FixExp_CumEffect Long, Net_CumEffect Long, IncContOperBT Long, "
       "IncContOperAT Long, IncBefExtrItem Long, NetIncome Long, PrefStockDiv Long, NetIncCommonSH Long, "
       "NetIntPaid Long"},
    {"StatBSheet",
       "CCode Long, SCode Long, YearNum Text, Month Integer, PeriodNum Integer, Debtors Long, "
       "Prov_DDebts Long, Net_Debtors Long, Oth_Debtors Long, Loans_Eqty_CA Long, Loans_Debt_CA Long, "
       "ST_Dep_Dt Long, DefExp_CA Long, WIP Long, FG Long, Oth_Stock Long, Tot_Stock Long, Provobs Long, "
       "NetStock Long, Cash Long, UnearnInc_CA Long, Other_CA Long, RM Long, TCA Long, Intang Long, "
       "Prov_Amort Long, Net_Intang Long, DefExp Long, AccumAmort_DE Long, Net_DefExp Long, Patents "
       "Long, AccumAmort_P Long, Net_Patents Long, Receivables Long, ProvDDebt_R Long, Net_Receivables "
       "Long, Invest Long, Prov_Dim Long, Net_Invst Long, Inv_Eqty Long, OthNCA Long, Invent Long, "
       "Prepay Long, UnearnInc_NCA Long, TONCA Long, PPE Long, ProvDep Long, NetPPE Long, Cap_WIP Long, "
       "Oth_Dt_CA Long, FITB Long, Owing_Debt Long, Owing_Eqty Long, TNCA Long, TA Long, Tr_Cred Long, "
       "Oth_Cred Long, Accrual Long, LoansEqty Long, Ov_Draft Long, Bnk_Loans_CL Long, Trm_Loans_CL "
       "Long, Bill_Fac_CL Long, Leases_CL Long, Hire_CL Long, Oth_Dbt_CL Long, Prov_Div_CL Long, "
       "Prov_IncTax_CL Long, Prov_DefTax_CL Long, Prov_Empl_CL Long, Prov_Oth_CL Long, TOF Long, "
       "AdvInc_CL Long, Oth_CL Long, TCL Long, Cred Long, Loans_Eqty_NCL Long, Loans_Debt_NCL Long, "
       "Bnk_Loans_NCL Long, Trm_Loans_NCL Long, Bill_Fac_NCL Long, Leases_NCL Long, Hire_NCL Long, "
       "Oth_Dbt_NCL Long, Prov_Div_NCL Long, Prov_Empl_NCL Long, Prov_Oth_NCL Long, Prov_IncTax_NCL "
       "Long, Prov_DefTax_NCL Long, TotProv_NCL Long, Oth_NCL Long, AdvInc_NCL Long, TNCL Long, TL Long, "
       "TNA Long, Iss_Cap Long, Conv_Notes Long, Sh_Prem Long, Cap_Prof Long, ARR Long, For_Cur Long, "
       "Oth_Res Long, Ret_Prof_EYr_BS Long, Eq_Ch_Ent Long, Min_In_BS Long, TSE Long, Diff Long, "
       "Num_Shares Long, Num_Conv_Notes Long, AccntRecvble Long, AllowDbtfulAccnt Long, NetAccntRecvble "
       "Long, PrepaidExp Long, OthRecvble Long, SecurityTrade Long, PrepaidPension_CA Long, "
       "OthDefDebit_CA Long, DefIncTax_CA Long, AllowDbtfulLoan Long, AllowDiminution Long, Oth_Inv "
       "Long, PrepaidRetCost Long, DefdIncTax_OA Long, OthDefDebit_OA Long, UnearnInc_OA Long, TOA Long, "
       "AccntPayable_CL Long, EmplCompBen_CL Long, TermBenAccrued_CL Long, DefCompLiab_CL Long, "
       "OthAccntPayable Long, DivPayable_CL Long, AccruedPrefDiv_CL Long, AccruedIncTax_CL Long, "
       "PostEmpBen_CL Long, OthEmployeeOblig_CL Long, OthContingProv_CL Long, WarrantyProv Long, "
       "ProvCOSRet Long, AccruedCOPRet Long, TotProv_CL Long, DefdCredit_CL Long, AccntPayable_NCL Long, "
       "EmplCompBen_NCL Long, TermBenAccrued_NCL Long, DefCompLiab_NCL Long, DivPayable_NCL Long, "
       "AccruedPrefDiv_NCL Long, AccruedIncTax_NCL Long, PostEmpBen_NCL Long, OthEmployeeOblig_NCL Long, "
       "OthContingProv_NCL Long, OthLiab Long, DefdCredit_NCL Long, MinInterest_NCL Long, OthCommitment "
       "Long, TOL Long, Total_SE Long, TLSE Long, NumPrefStock Long, NumCommonStockEquiv Long, "
       "AnnuityPartAsset Long, UnrecogPriorServCost Long, UnrecogNetOblig Long, UnrecogNetLoss Long, "
       "TotalPart1 Long, PVBenOblig Long, PVPostRetOblig Long, UnrecogNetBen Long, UnrecogNetGain Long, "
       "TotalPart2 Long, NetPrepayObligBefPlanAsset Long, PlanAssetFairVal Long, PrepaidPension Long, "
       "EmpCompBen Long"},
    {"ChangeSHEqty",
       "CCode Long, SCode Long, YearNum Text, Month Long, PeriodNum Integer, CommonShares Long, "
       "PrefStock Long, ConvSec Long, BalBegYr Long, ReOrgAdj Long, AddPaidInCap Long, Oth_Res Long, "
       "For_Cur Long, RetEarnBegYr Long, DivDeclared Long, OthCharges Long, RetEarnEYrBefAdj Long, "
       "PoolIntAdj Long, ReOrgAdj_RE Long, RetEarnEYrAfterAdj Long, InvestGain Long, TaxInvestGain Long, "
       "NetInvestGain Long, UnrealInvestGain Long, TaxUnrealInvestGain Long, NetUnrealInvestGain Long, "
       "TotNetInvestGain Long, ESOPOblig Long, TreasuryShares Long, MinPensionLiab Long"},
    {"Adjustments",
       "CCode Long, SCode Long, YearNum Text, Month Integer, PeriodNum Integer, DecrFixExp_NCA Long, "
       "MN_IncrInc Long, MN_IncrARR Long, MN_IncrARRRes Long, DecrFixExp_CA Long, IncrOthDebtor Long, "
       "IncrBank Long, IncrOthCred Long, DecrBank Long, LifoRes Long, DecrESOPCompExp_Var Long, "
       "DecrESOPCompExp_Fix Long, DecrPlanAssetPlan Long, IncrOthRecv Long, IncrOthAccPay Long, OPL_1 "
       "Long, OPL_1to2 Long, OPL_2to5 Long, OPL_5 Long, Tot_OPL Long, Disc_Rate Single, DF_1 Single, "
       "DF_1to2 Single, DF_2to5 Single, DF_5 Single, PV_1 Long, PV_1to2 Long, PV_2to5 Long, PV_5 Long, "
       "Tot_PV_L Long, Int_Rate Single, Lease Long, Int_Chrge Single"},
    {"WO_CapExpense",
       "CCode Long, SCode Long, YearNum Text, PeriodNum Integer, ItemName Text(25), WO_CapExp Long, "
       "WO_Month Integer, VBA_Amort Double, Method Text(5), Allocation Text, Years_To_Dep Integer, "
       "Percent_Dep Single, TOS Integer, RollOver Integer"},
    {"WO_Capital",
       "CCode Long, SCode Long, YearNum Text, PeriodNum Integer, AssetNum Integer, Cap_WO Long, "
       "Cap_DepWB Double, VBA_Dep Double, Method Text(5), Allocation Text(5), Stat_Years_To_Dep Integer, "
       "Stat_Percent_Dep Single, VBA_Years_To_Dep Integer, VBA_Percent_Dep Single, ItemName Text, "
       "TOS Integer, RollOver Integer"},
    {"History_Table",
       "CCode Long, SCode Long, ItemName Text(25), Start_Yr Integer, Original_Val Long, Amount_Amort "
       "Double, Open_WrittenDown Double, Years_Left Integer, Mnth Integer, MnthRem Single, Years_To_Dep "
       "Integer, Percent_Dep Single, count Integer, Method Text(5)"},
    {"WO_History_Table",
       "CCode Long, SCode Long, ItemName Text, Stat_Start_Yr Integer, Original_Val Long, "
       "Stat_Amount_Amort Double, Stat_Open_WrittenDown Double, Stat_Years_Left Integer, "
       "Stat_Years_To_Dep Integer, Stat_Mnth Integer, Stat_MnthRem Single, Stat_Percent Single, "
       "Stat_count Integer, Method Text(5), VBA_Start_Yr Integer, VBA_Amount_Amort Double, "
       "VBA_Open_WrittenDown Double, VBA_Years_Left Integer, VBA_Years_To_Dep Integer, VBA_Mnth Integer, "
       "VBA_MnthRem Single, VBA_Percent Single, VBA_count Integer"},
    {"CostOfEqty",
       "CCode Long, SCode Long, YearNum Text, Month Integer, PeriodNum Integer, RF_Rate Single, MK_Rate "
       "Single, R_Index Single, C_Eqty Single, Int_Debt Single, Tax_Int_Debt Integer, C_Debt Single, "
       "Tgt_Debt Integer, WACC Single"},
    {"StatPLStatus",
       "CCode Long, SCode Long, Gr_Abn_NR_Loss YesNo, Tax_Abn_NR_Loss YesNo, ProfAsset YesNo, "
       "FE_Losses_PL YesNo, Rev_Decr_PL YesNo, RD_WO YesNo, Oth_Proj_WO YesNo, WOExp YesNo, CapInt "
       "YesNo, LossAsset YesNo, FEGains YesNo, RevalIncr YesNo, OthIncAdj YesNo, CapInc YesNo, DepExp_OC "
       "YesNo, DepExp_COGS YesNo, ExtItems YesNo, Disp_Before YesNo, UnrealGain_SecTrad YesNo, "
       "UnrealLoss_SecTrad YesNo, RealGain_SecTrad YesNo, UnrealLoss_PPE YesNo, RealGain_OthCA YesNo, "
       "UnrealLoss_Inv YesNo, RealGain_Inv YesNo, RealLoss_SecTrad YesNo, RealLoss_PPE YesNo, "
       "RealLoss_OthCA YesNo, RealLoss_Inv YesNo, GrssGainSaleDiscOper YesNo, Tax YesNo, "
       "GrssLossSaleDiscOper YesNo, TaxBen YesNo, TerminationBen YesNo, OthExtInc YesNo, TaxOthExtInc "
       "YesNo, ExtInc YesNo, ExtIncTax YesNo, PenRetAlloc YesNo, DefCompAlloc YesNo, AccumEffAlloc "
       "YesNo, DiscontOperAlloc YesNo"},
    {"StatBSStatus",
       "CCode Long, SCode Long, Prov_DDebts YesNo, Prov_Amort YesNo, ProvObs YesNo, Prov_Empl_CL YesNo, "
       "Prov_Oth_CL YesNo, AdvInc_CL YesNo, Prov_Empl_NCL YesNo, Prov_Oth_NCL YesNo, AdvInc_NCL YesNo, "
       "ARR YesNo, For_Cur YesNo, ProvIncTax_OthFund YesNo, AccumAmort_DE YesNo, AccumAmort_P YesNo, "
       "ProvDDebt_R YesNo, Prov_Dim YesNo, ConsIP YesNo, DefExp YesNo, ProvDep YesNo, PrepaidPension "
       "YesNo, OthDefDebit_CA YesNo, UnearnInc_CA YesNo, DefIncTax_CA YesNo, DefIncTax_NCA YesNo, "
       "PrepaidAlloc_Stat Byte, PrepaidAlloc_VBA Byte, EmpCompAlloc_Stat Byte, EmpCompAlloc_VBA Byte, "
       "OthDefDebit_NCA YesNo, UnearnInc_NCA YesNo, TermBenAccrued_CL YesNo, DefCompLiab_CL YesNo, "
       "PostEmpBen_CL YesNo, WarrantyProv YesNo, ProvCOSRet YesNo, AccruedCOPRet YesNo, "
       "TermBenAccrued_NCL YesNo, DefCompLiab_NCL YesNo, PostEmpBen_NCL YesNo, NetInvGains YesNo, "
       "UnamortInvTaxCred YesNo, AnnuityPartAsset YesNo, UnrecogPriorServCost YesNo, UnRecogNetOblig "
       "YesNo, UnRecogNetLoss YesNo, PVBenOblig YesNo, PVPostRetOblig YesNo, UnRecogNetBen YesNo, "
       "UnRecogNetGain YesNo, ReorgAdj_BYr YesNo, PoolInt YesNo, ReorgAdj_EYr YesNo, InvGain YesNo, "
       "InvGainTax YesNo, UnrealInvGain YesNo, UnrealInvGainTax YesNo, MinPenLiab YesNo, TreasuryAlloc "
       "Byte"},
    {"AdjStatus",
       "CCode Long, SCode Long, DecrFixExp_NCA YesNo, DecrFixExp_CA YesNo, MN_IncrInc YesNo, MN_IncrARR "
       "YesNo, MN_IncrARRRes YesNo, DecrESOPCompExp_Var YesNo, DecrESOPCompExp_Fix YesNo, "
       "DecrPlanAssetVal YesNo, Tot_PV_L YesNo, Int_Chrge YesNo, TransPrice YesNo, Lifo YesNo, Asset1 "
       "YesNo, Asset2 YesNo, Asset3 YesNo, Asset4 YesNo, Asset5 YesNo"},
    {"AccumCF_Table",
       "CCode Long, SCode Long, Accum_OthIncAdj Long, Accum_FEGains Long, Accum_RevalIncr Long, "
       "Accum_CapInc Long, Accum_FELoss Long, Accum_AbnLoss Long, Accum_TaxBen Long, Accum_RevalDecr "
       "Long, Accum_IntCap Long, Accum_DecrExp_CA Long, Accum_DecrExp_NCA Long, Accum_IncrInc Long, "
       "Accum_IncrARR_P Long, Accum_IncrARR_R Long, Accum_Net_ExtItem Long, Accum_Exp Long, Accum_FurExp "
       "Long, Accum_RD Long, Accum_Asset1 Long, Accum_Asset2 Long, Accum_Asset3 Long, Accum_Asset4 Long, "
       "Accum_Asset5 Long, Accum_IncrOthDtor Long, Accum_IncrBank Long, Accum_IncrOthCred Long, "
       "Accum_DecrBank Long, Accum_DepCOS Long, Accum_DepExp Long, Accum_ProfAsset Long, Accum_LossAsset "
       "Long, Accum_OthExtItems Long, Accum_UnrealGains_SecTrad Long, Accum_RealGains_SecTrad Long, "
       "Accum_RealGains_OthCA Long, Accum_RealGains_Invest Long, Accum_UnrealLoss_SecTrad Long, "
       "Accum_UnrealLoss_PPE Long, Accum_UnrealLoss_OthInv Long, Accum_RealLoss_SecTrad Long, "
       "Accum_RealLoss_OthCA Long, Accum_RealLoss_Invest Long, Accum_GainSaleDiscOper Long, "
       "Accum_LossSaleDiscOper Long, Accum_TaxGainSaleDiscOper Long, Accum_TaxLossSaleDiscOper Long, "
       "Accum_DecrESOP_VE Long, Accum_DecrESOP_FE Long, RetEarnBegYr Long"},
    {"GraphData",
       "CCode Long, SCode Long, YearNum Text, PeriodNum Integer, ConSol YesNo, VBAOpenCap Long, "
       "VBACloseCap Long, VBAAvgCap Long, StatOpenCap Long, StatCloseCap Long, StatAvgCap Long, "
       "VBAOpenCapChrg Long, VBACloseCapChrg Long, VBAAvgCapChrg Long, StatOpenCapChrg Long, "
       "StatCloseCapChrg Long, StatAvgCapChrg Long, CostOfCapital Single, DataType Text(25)"},
    {"LinkedData",
       "TemplateID Long, DataType Integer, ItemNum Integer, ItemName Text, TableName Text, Signage "
       "Integer"},
    {"LinkedItem",
       "TemplateID Long, DataType Integer, ItemNum Integer, SrcItemName Text, SrcItemRow Integer"},
    {"LinkedTableName",
       "TemplateID Counter, TemplateName Text, Country Text, Path Text, FileType Text, DSN Text, UID "
       "Text, PWD Text, Cond1 Text, Cond2 Text, Cond3 Text, Cond4 Text, StartRow Integer, EndRow "
       "Integer, StartCol Text(2), EndCol Text(2), SheetNum Integer"},
    {"TabLabel",
       "CCode Long, SCode Long, LType Text(3), Label1 Text(25), Label2 Text(25), Label3 Text(25), Label4 "
       "Text(25), Label5 Text(25), Label6 Text(25), Label7 Text(25), Label8 Text(25), Label9 Text(25), "
       "Label10 Text(25)"},
    {"Projection_Table",
       "CCode Long, SCode Long, StartYear Text, EndYear Text, ValuationMethod Byte, ProjectData Byte, "
       "ProjectionMethod Byte, NumProjYears Integer, Nopat Double, Capital Double, VBANomSWC Double, "
       "StatNomSWC Double, SpecificDataType Byte, EndValueMethod Byte, VBACurrRealEndVal Double, "
       "StatCurrRealEndVal Double, OverwriteDefaultWACC YesNo, NominatedWACC Single, GrowthRate Single, "
       "TempField1 Double, TempField2 Double, TempField3 Double, TempField4 Double, TempField5 Double, "
       "TempField6 Double, TempField7 Double, TempField8 Double, TempField9 Double, TempField10 Double, "
       "TempField11 Text, TempField12 Text, TempField13 Text, TempField14 Text, TempField15 Text"},
    {"Specific_Projection_Table",
       "CCode Long, SCode Long, YearNum Text, VBAIncrNopat Single, VBAIncrCapital Single, VBAActualNopat "
       "Double, VBAActualCapital Double, VBASWC Double, StatIncrNopat Single, StatIncrCapital Single, "
       "StatActualNopat Double, StatActualCapital Double, StatSWC Double, NumShares Double, WACC Single, "
       "TempField1 Double, TempField2 Double, TempField3 Double, TempField4 Double, TempField5 Double, "
       "TempField6 Double, TempField7 Double, TempField8 Double, TempField9 Double, TempField10 Double"},
};
// clang-format on

// Fields that follow the listed ones, and the tables that follow the 22.
const std::vector<std::pair<std::string, std::string>> kAdditions = {
    {"Companies", "ResCountry Text, Industry Text"},
    {"Projection_Table",
     "tgprice Double, vfg Double, MVA Double, vfgpercent Double, NoOfPeriods Integer, nopatinc Double, "
     "capgrprempercent Double, MarketValue Double, exmva Double, actualvbanopat Double, openenroce Double, "
     "opencapspread Double, ecnva Double"},
};
// These columns are already written in the form declared_columns returns and do not go through
// expected_columns. The three tables come last in the creation order and bring the 22 listed ones
// to the 25 that the schema list must hold.
const std::vector<std::pair<std::string, std::vector<std::string>>> kScratchTables = {
    {"Compare1", {"ccode INTEGER KEY"}},
    {"Compare2", {"ccode INTEGER KEY", "Compare TEXT(255)"}},
    {"Compare3", {"ccode INTEGER KEY"}},
};

// Gives each test its own folder with a freshly made working database in it, so rows that one test
// writes are never seen by another.
class WorkingDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { qv::QuarvelDBase().Create_Database(path_); }
  // Must stay declared before path_, whose initializer asks this member for a file name: members
  // are initialized in the order of their declaration.
  qv::testing::TestDir dir_;
  std::string path_ = dir_.file("work.mdb");
};

// Three sources have to agree here: the file's own catalogue, the lists above, and the schema list
// that the program looks its fields up in.
TEST_F(WorkingDatabaseTest, NewFileHoldsEveryTableInOrderWithItsFieldsAndNoRows) {
  Database db = Database::open(path_);
  std::vector<std::string> created;
  // The name filter leaves out the engine's own tables, such as sqlite_sequence, which appears
  // once a table uses AUTOINCREMENT. In a new file the catalogue's rowid grows with each object
  // made, so ordering by it gives the creation order.
  for (auto rs = db.snapshot("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                             "ORDER BY rowid");
       !rs.eof(); rs.move_next())
    created.push_back(rs.field("name").text());

  // The comparison is of whole vectors, so a table that is missing, added or out of its place
  // fails it. The scratch tables are expected after the 22 listed ones.
  std::vector<std::string> expected_order;
  for (const auto& [table, fields] : kTables) expected_order.push_back(table);
  for (const auto& [table, cols] : kScratchTables) expected_order.push_back(table);
  EXPECT_EQ(created, expected_order);

  for (const auto& [table, fields] : kTables) {
    SCOPED_TRACE(table);
    std::vector<std::string> want = expected_columns(fields);
    // Added fields must stand after the listed ones, not among them. Companies has 7 listed fields
    // and 2 added ones, so 9 columns are wanted; Projection_Table has 34 and 13, so 47. A table
    // with no entry in kAdditions keeps its listed columns alone.
    for (const auto& [t, more] : kAdditions)
      if (t == table) {
        auto extra = expected_columns(more);
        want.insert(want.end(), extra.begin(), extra.end());
      }
    EXPECT_EQ(declared_columns(db, table), want);
    EXPECT_EQ(db.snapshot("SELECT count(*) AS n FROM \"" + table + "\"").field("n"), Cell(int32_t{0}));
    // The names and types are checked against the file just above; here the program's own list is
    // held to the same number of fields, so the list and the file cannot drift apart in length.
    EXPECT_EQ(wdb::field_names(table).size(), want.size());
  }
  for (const auto& [table, cols] : kScratchTables) EXPECT_EQ(declared_columns(db, table), cols) << table;

  // Field counts of the 22 tables as listed.
  const std::vector<size_t> counts = {7,  7,  165, 175, 30, 38, 14, 17, 14, 23, 14,
                                      44, 60, 19,  51,  19, 6,  5,  17, 13, 34, 25};
  // Guards the lists themselves against a slip of typing. If a comma were lost between two fields,
  // expected_columns would read the first two words of the joined piece and drop the rest, and the
  // count would be one short. The counts leave out kAdditions, so Companies stands at 7 here and
  // not at 9.
  for (size_t i = 0; i < counts.size(); ++i)
    EXPECT_EQ(expected_columns(kTables[i].second).size(), counts[i]) << kTables[i].first;

  // The maker and the recogniser have to agree: a file made by Create_Database is one that
  // isQuarvelDBase accepts.
  EXPECT_EQ(qv::QuarvelDBase().isQuarvelDBase(path_), qv::kTrue);
}

TEST_F(WorkingDatabaseTest, SchemaListAnswersByTableName) {
  ASSERT_EQ(wdb::tables().size(), 25u);
  // The name is given in small letters on purpose. The look-up ignores letter case, while the
  // definition it returns keeps the spelling of the schema, as the check of its name shows.
  const wdb::TableDef* t = wdb::find_table("costofeqty");
  // ASSERT and not EXPECT, because the pointer is followed in the next lines and a null one would
  // end the whole test program instead of this one test.
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name, "CostOfEqty");
  const std::vector<std::string> first = {"CCode", "SCode", "YearNum", "Month", "PeriodNum", "RF_Rate"};
  // With three iterators std::equal compares just as many names as the first range has, six here,
  // and relies on the second range having at least that many. Fields after RF_Rate are not looked
  // at.
  EXPECT_TRUE(std::equal(first.begin(), first.end(), t->field_names().begin()));
  const wdb::FieldDef* f = t->find_field("TGT_DEBT");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->type, wdb::FieldType::Integer);
  // The two look-ups treat an unknown name differently: find_table answers with a null pointer for
  // the caller to test, while field_names raises the engine error.
  EXPECT_EQ(wdb::find_table("NoSuchTable"), nullptr);
  EXPECT_EQ(error_of([] { wdb::field_names("NoSuchTable"); }), qv::kEngine);
  EXPECT_EQ(wdb::find_table("TabLabel")->find_field("Label10")->size, 25);
}

// Counter fields are left unset when the rows are added, so the numbers read back are the ones the
// file itself gave out.
TEST_F(WorkingDatabaseTest, AutoNumbersCountFromOneAndSubsidiariesCountAcrossCompanies) {
  Database db = Database::open(path_);
  auto companies = db.dynaset("Companies");
  for (int i = 0; i < 2; ++i) {  // the file itself accepts the same name and country twice
    companies.add_new();
    companies.set_field("CName", Cell("ACME"));
    companies.set_field("Country", Cell("AUS"));
    companies.update();
  }
  auto subs = db.dynaset("Subsidiaries");
  // The company codes are out of order and repeated so that a count kept per company would show.
  // Rows for companies 2, 1 and 2 must get the subsidiary codes 1, 2 and 3; with a count per
  // company the last row would get 2 and the second would get 1.
  for (int32_t company : {2, 1, 2}) {
    subs.add_new();
    subs.set_field("CCode", Cell(company));
    subs.set_field("SName", Cell("Branch"));
    subs.update();
  }
  auto rs = db.snapshot("SELECT CCode FROM Companies ORDER BY CCode");
  EXPECT_EQ(rs.record_count(), 2);
  EXPECT_EQ(rs.field("CCode"), Cell(int32_t{1}));
  rs.move_next();
  EXPECT_EQ(rs.field("CCode"), Cell(int32_t{2}));
  // The pairs are of double because number() hands values back in that form; whole numbers this
  // small compare exactly.
  std::vector<std::pair<double, double>> codes;
  for (auto s = db.snapshot("SELECT CCode, SCode FROM Subsidiaries ORDER BY SCode"); !s.eof(); s.move_next())
    codes.emplace_back(s.field("CCode").number(), s.field("SCode").number());
  EXPECT_EQ(codes, (std::vector<std::pair<double, double>>{{2, 1}, {1, 2}, {2, 3}}));
}

// What the file itself accepts: a value bound straight into a column, and how
// an accepted value reads back.
TEST_F(WorkingDatabaseTest, ColumnsHoldOnlyWhatTheirTypeAllows) {
  // One insert of one value into one column. What is expected back is a Cell of the column's own
  // kind, which need not be the kind of the value that went in.
  struct Case {
    const char* table;
    const char* field;
    Cell value;
    bool accepted;
    // Compared for accepted values alone; a refused case leaves it empty with {} and never reaches
    // the comparison.
    Cell read_back;
  };
  // A pair on either side of the 25-character limit: the first just fits a Text(25) column and the
  // second is one character too long.
  const std::string label25(25, 'L'), label26(26, 'L');
  // Many cases stand at a limit. 2147483648.0 is one past the largest 32-bit number and is
  // refused, while INT32_MIN is kept. 1e39 is beyond the range of a float. A Byte takes 255 but
  // neither 256 nor -1. Integer columns take 70000, so they are not held to 16 bits. The text
  // "1500" becomes the number 1500, but "a lot" is refused. 33.0 is kept as 33 where 33.5 is
  // refused. YesNo takes -1 and refuses 1.
  const std::vector<Case> cases = {
      {"StatPL", "Month", Cell(int32_t{12}), true, Cell(int32_t{12})},
      {"ChangeSHEqty", "Month", Cell(int32_t{6}), true, Cell(int32_t{6})},
      {"Companies", "YearEnd", Cell(int32_t{6}), true, Cell(int32_t{6})},
      {"Subsidiaries", "YearEnd", Cell(int16_t{0}), true, Cell(int32_t{0})},
      {"Companies", "Periods", Cell(int32_t{70000}), true, Cell(int32_t{70000})},
      {"StatPL", "Sales", Cell(int32_t{INT32_MIN}), true, Cell(int32_t{INT32_MIN})},
      {"StatPL", "Sales", Cell(2147483648.0), false, {}},
      {"StatPL", "Sales", Cell("a lot"), false, {}},
      {"StatPL", "Sales", Cell("1500"), true, Cell(int32_t{1500})},
      {"CostOfEqty", "Tgt_Debt", Cell(33.5), false, {}},
      {"CostOfEqty", "Tgt_Debt", Cell(33.0), true, Cell(int32_t{33})},
      {"CostOfEqty", "Tax_Int_Debt", Cell(30.5), false, {}},
      {"CostOfEqty", "WACC", Cell(9.25f), true, Cell(9.25f)},
      {"CostOfEqty", "WACC", Cell(1e39), false, {}},
      {"GraphData", "CostOfCapital", Cell(int32_t{11}), true, Cell(11.0f)},
      {"GraphData", "DataType", Cell(std::string(15, 'S')), true, Cell(std::string(15, 'S'))},
      {"GraphData", "DataType", Cell(label26), false, {}},
      {"GraphData", "ConSol", Cell(int16_t{-1}), true, Cell(true)},
      {"GraphData", "ConSol", Cell(int32_t{1}), false, {}},
      {"TabLabel", "Label10", Cell(label25), true, Cell(label25)},
      {"TabLabel", "Label1", Cell(label26), false, {}},
      {"TabLabel", "LType", Cell("GRPX"), false, {}},
      {"Companies", "Country", Cell("AUSTRALIA12"), false, {}},
      {"StatBSStatus", "TreasuryAlloc", Cell(int32_t{255}), true, Cell(int32_t{255})},
      {"StatBSStatus", "TreasuryAlloc", Cell(int32_t{256}), false, {}},
      {"StatBSStatus", "PrepaidAlloc_Stat", Cell(int32_t{-1}), false, {}},
      {"Projection_Table", "tgprice", Cell(int32_t{7}), true, Cell(7.0)},
      {"Projection_Table", "NoOfPeriods", Cell(int32_t{3}), true, Cell(int32_t{3})},
      {"WO_History_Table", "Stat_MnthRem", Cell("x"), false, {}},
      {"Compare2", "Compare", Cell("Jun-2001"), true, Cell("Jun-2001")},
      {"Companies", "CCode", Cell(int32_t{70000}), true, Cell(int32_t{70000})},
  };
  Database db = Database::open(path_);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + "." + c.field);
    // Several cases use the same table: StatPL.Sales is accepted with INT32_MIN and later with
    // 1500. The table is emptied before each case so that the row read back below is the one just
    // inserted.
    db.execute("DELETE FROM \"" + std::string(c.table) + "\"");
    // A table or column name cannot be bound as a parameter, so the names are quoted into the text
    // while the value stays a parameter and reaches the column with its own type. The columns not
    // named are left without a value.
    const std::string insert = "INSERT INTO \"" + std::string(c.table) + "\" (\"" + c.field + "\") VALUES (?)";
    if (!c.accepted) {
      // Besides failing, the insert must fail with the engine's error kind. There is no row to
      // read back afterwards, so the loop goes on to the next case.
      EXPECT_EQ(error_of([&] { db.execute(insert, {c.value}); }), qv::kEngine);
      continue;
    }
    db.execute(insert, {c.value});
    auto rs = db.snapshot("SELECT \"" + std::string(c.field) + "\" AS v FROM \"" + c.table + "\"");
    // The Cell read takes its kind from the column: the whole number 11 put into the Single column
    // CostOfCapital comes back as 11.0f, and -1 in the YesNo column ConSol comes back as true.
    EXPECT_EQ(rs.field("v"), c.read_back);
  }
}

// What the record writers store: whole-number fields get the nearest whole
// number (halves to the even neighbour), YesNo fields -1 for any non-zero.
TEST_F(WorkingDatabaseTest, WritersBringValuesToTheFieldType) {
  // These are fields and values that a plain INSERT is refused in the test before: 30.5 and 33.5
  // pass here because the record set converts them before they reach the file.
  Database db = Database::open(path_);
  auto rs = db.dynaset("CostOfEqty");
  rs.add_new();
  // Both values are exact halves, so they tell the rounding rule apart from its neighbours. Going
  // to the even number gives 30 and 34; always rounding up would give 31 and 34, and cutting off
  // would give 30 and 33.
  rs.set_field("Tax_Int_Debt", Cell(30.5));
  rs.set_field("Tgt_Debt", Cell(33.5));
  rs.update();
  auto status = db.dynaset("AdjStatus");
  status.add_new();
  // Five is neither of the two stored forms, so it shows that a non-zero value is turned into -1
  // and not passed on as it is. Zero stays zero and reads as false.
  status.set_field("Lifo", Cell(int32_t{5}));
  status.set_field("Asset1", Cell(int32_t{0}));
  status.update();
  auto back = db.snapshot("SELECT Tax_Int_Debt, Tgt_Debt FROM CostOfEqty");
  EXPECT_EQ(back.field("Tax_Int_Debt"), Cell(int32_t{30}));
  EXPECT_EQ(back.field("Tgt_Debt"), Cell(int32_t{34}));
  // The sum Lifo + 0 is an expression and so has no declared column type. It comes back as the
  // plain stored number, -1, where the column itself is read as a yes/no value.
  auto flags = db.snapshot("SELECT Lifo, Asset1, Lifo + 0 AS stored FROM AdjStatus");
  EXPECT_EQ(flags.field("Lifo"), Cell(true));
  EXPECT_EQ(flags.field("Lifo").number(), -1);
  EXPECT_EQ(flags.field("Asset1"), Cell(false));
  EXPECT_EQ(flags.field("stored"), Cell(int32_t{-1}));
}

// The ways to fail are taken in turn: a name already taken, a folder that is not there, and a
// statement that fails midway. Each time the error kind and then the disk are checked.
TEST(CreateDatabase, FailureLeavesTheDiskAsItWas) {
  qv::testing::TestDir dir;
  qv::QuarvelDBase dbase;

  // An existing file, database or not, stays byte for byte as it was.
  for (const char* content : {"notes, not a database\n", ""}) {
    const std::string existing = dir.file("existing.mdb");
    // The stream is a temporary that is closed at the end of this statement, so the bytes are in
    // the file before Create_Database looks at the name. The second round leaves a file of zero
    // bytes, which counts as taken too, since Database::create tests for the name and not for the
    // contents.
    std::ofstream(existing, std::ios::binary) << content;
    EXPECT_EQ(error_of([&] { dbase.Create_Database(existing); }), qv::kEngine);
    EXPECT_EQ(file_bytes(existing), content);
  }
  const std::string made = dir.file("made.mdb");
  dbase.Create_Database(made);
  // The bytes are kept from the first, successful making, so the comparison below would show a
  // database that was made anew over the old one.
  const std::string before = file_bytes(made);
  EXPECT_EQ(error_of([&] { dbase.Create_Database(made); }), qv::kEngine);
  EXPECT_EQ(file_bytes(made), before);

  // A folder that does not exist: no file and no folder appear.
  const auto listing = folder_listing(dir.path());
  EXPECT_EQ(error_of([&] { dbase.Create_Database(dir.file("missing/work.mdb")); }), qv::kEngine);
  // The earlier listing already names the files this test has made so far. Equality therefore
  // means that nothing was added, a temporary file included, and that nothing was taken away.
  EXPECT_EQ(folder_listing(dir.path()), listing);

  // A table that cannot be made: the file this call made is gone again.
  std::vector<wdb::TableDef> tables = wdb::tables();
  // The copy goes to the end of the list, so its CREATE TABLE fails after the 25 tables before it
  // have gone through. What has to vanish is a file well under way and not one that was still
  // empty.
  tables.push_back(tables.front());  // the same name twice
  EXPECT_EQ(error_of([&] { qv::create_working_database(dir.file("broken.mdb"), tables); }), qv::kEngine);
  EXPECT_EQ(folder_listing(dir.path()), listing);
}

// The making of a new working database, killed at every file operation of
// the engine or cut by a power loss after any of them: nothing has the
// database's name until the file is whole, so what is left at it is no file
// or the whole one, with every table and index, and no journal of it is
// ever set aside. The kills are shared out over four tests (each kills at
// every fourth operation), which run side by side.
class MakingAWorkingDatabase : public ::testing::TestWithParam<int> {
 protected:
  // Has to equal the number of values in INSTANTIATE_TEST_SUITE_P below. With more shares than
  // values, some operations would never be killed in any of the tests and nothing would fail to
  // show it.
  static constexpr int kShares = 4;
  static constexpr const char* kCount = "SELECT count(*) AS n FROM sqlite_master";
  // Makes one undisturbed file to learn how many catalogue entries a whole one has, then removes
  // it, because the tests need the name free when they start.
  void SetUp() override {
    make();
    // The Database here is a temporary that lasts until the end of the statement, so this call
    // does not hold it any more when the file is removed below.
    schema_ = qv::cell_to_int32(Database::open(path_).snapshot(kCount).field("n"));  // of a whole file
    // A count above the number of tables shows that indexes are counted as well. Without that, a
    // file left with its tables but without its indexes could pass for a whole one.
    ASSERT_GT(schema_, static_cast<int>(wdb::tables().size()));
    std::filesystem::remove(path_);
  }
  void make() const { qv::QuarvelDBase().Create_Database(path_); }
  // Returns an empty string when there is no file at the path or a whole one, and otherwise a text
  // saying what is wrong. The path is a parameter because the power-loss test looks at a copy in
  // another folder.
  std::string left_at(const std::string& path) const {
    return qv::testing::nothing_or_whole_database(path, kCount, schema_);
  }

  // Comes before path_ in the class, since the name of the file is taken from this folder when
  // path_ is initialized.
  qv::testing::TestDir dir_{qv::testing::TestDir::memory_base()};
  std::string path_ = dir_.file("work.mdb");
  int schema_ = 0;  // the tables and indexes of a whole file
};

TEST_P(MakingAWorkingDatabase, AKillAtAnyFileOperationLeavesNoFileOrTheWholeOne) {
  // The three callbacks are the making itself, the judgement of what a kill left, and the clearing
  // of the name. The last is needed because a run that got as far as the finished file would
  // otherwise make the next one fail with "already exists". The parameter runs from 0 to 3 and the
  // shares from 1 to 4, hence the + 1.
  const qv::testing::KillRuns runs =
      qv::testing::kill_at_every_file_operation([&] { make(); }, [&] { return left_at(path_); },
                                                [&] { std::filesystem::remove(path_); }, kShares, GetParam() + 1);
  EXPECT_EQ(runs.failure, "");
  // Without a lower bound the test would also pass if no run had been killed at all and nothing
  // had therefore been tried.
  EXPECT_GT(runs.killed, 10);
  // The unfinished files of the kills go with the next file made there.
  std::filesystem::remove(path_);
  make();
  // Two separate checks: the writer's own search finds no unfinished file for this name, and the
  // folder holds the database alone, so no journal or other side file is left either.
  EXPECT_TRUE(qv::whole_file_leftovers(path_).empty());
  EXPECT_EQ(folder_listing(dir_.path()), std::vector<std::string>{"work.mdb"});
}

// Range leaves out its end, so the parameters are 0, 1, 2 and 3, one for each of the kShares
// shares.
INSTANTIATE_TEST_SUITE_P(Shares, MakingAWorkingDatabase, ::testing::Range(0, 4));

// Declared with TEST_F on a parameterized fixture, so it runs once and not once per share. It must
// not call GetParam(), which has no value in such a test.
TEST_F(MakingAWorkingDatabase, APowerLossAtAnyPointLeavesNoFileOrTheWholeOne) {
  // The image lies in a folder of its own, apart from dir_, so that building it does not add files
  // to the folder under test.
  qv::testing::TestDir images(qv::testing::TestDir::memory_base());
  const std::string image = images.file("image");
  int states = 0;
  const std::string failure = qv::testing::check_every_power_loss_state(
      dir_.path().string(), image, [&] { make(); },
      [&]() -> std::string {
        // Looks at the live folder and not at the image: the name must still be free there each
        // time a state is checked. The image is judged after that, and it holds the database under
        // the same file name.
        if (std::filesystem::exists(path_)) return "the file has its name before it is whole";
        return left_at(image + "/work.mdb");
      },
      states);
  EXPECT_EQ(failure, "");
  // Shows that states were really checked; an empty failure text alone would also come from a run
  // that looked at none.
  EXPECT_GT(states, 10);
  // After the checks the making must have reached its end, with the whole file standing under its
  // name in the live folder.
  EXPECT_TRUE(std::filesystem::exists(path_));
  EXPECT_EQ(left_at(path_), "");
}

// Recognition of a working database by its tables.
TEST(IsQuarvelDBase, CountsTheMarkerTablesByExactName) {
  // The order matters, because first(n) takes names from the front: first(8) ends with
  // WO_CapExpense, and first(7) leaves it out.
  const std::vector<std::string> markers = {"Adjustments", "AdjStatus",    "StatPL",       "StatBSheet",
                                            "CostOfEqty",  "StatPLStatus", "StatBSStatus", "WO_CapExpense",
                                            "Companies",   "Subsidiaries", "GraphData"};
  auto first = [&](size_t n) { return std::vector<std::string>(markers.begin(), markers.begin() + n); };
  // Takes its list by value, so markers itself keeps its spelling for the cases that follow.
  auto lower = [](std::vector<std::string> v) {
    for (auto& s : v) std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return v;
  };
  auto with = [](std::vector<std::string> v, std::vector<std::string> more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  struct Case {
    const char* what;
    std::vector<std::string> tables;
    bool autonumber;  // one table with an auto-number, which adds the engine's sqlite_sequence
    qv::VbBool expected;
  };
  // The answer turns between seven and eight marker tables. "Seven and others" has three more
  // tables and a numbered one, which makes eleven ordinary tables, yet it must be refused: neither
  // the total nor the similar names "statpl_old" and "Stat PL" may count. "Eight and others" shows
  // that extra tables do not spoil a match.
  const std::vector<Case> cases = {
      {"all eleven", markers, false, qv::kTrue},
      {"eight", first(8), false, qv::kTrue},
      {"seven", first(7), false, qv::kFalse},
      {"eleven in small letters", lower(markers), false, qv::kFalse},
      {"seven and others", with(first(7), {"Extra", "statpl_old", "Stat PL"}), true, qv::kFalse},
      {"eight and others", with(first(8), {"Extra", "LinkedData"}), true, qv::kTrue},
      {"none", {"Customers"}, false, qv::kFalse},
  };
  qv::testing::TestDir dir;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new name because Database::create refuses one that is taken. The number of
    // the case goes into it.
    const std::string path = dir.file("case" + std::to_string(++n) + ".db");
    {
      // The inner block ends this Database before isQuarvelDBase is given the path, so the
      // question is put to a finished file.
      Database db = Database::create(path);
      for (const auto& t : c.tables) db.execute("CREATE TABLE \"" + t + "\" (x INTEGER)");
      if (c.autonumber) db.execute("CREATE TABLE Numbered (id INTEGER PRIMARY KEY AUTOINCREMENT)");
    }
    EXPECT_EQ(qv::QuarvelDBase().isQuarvelDBase(path), c.expected);
  }
  std::ofstream(dir.file("notes.txt")) << "a plain text file\n";
  // A file that is no database, or that is missing, raises the engine error. The answer kFalse is
  // kept for a database that has too few of the marker tables.
  EXPECT_EQ(error_of([&] { qv::QuarvelDBase().isQuarvelDBase(dir.file("notes.txt")); }), qv::kEngine);
  EXPECT_EQ(error_of([&] { qv::QuarvelDBase().isQuarvelDBase(dir.file("missing.mdb")); }), qv::kEngine);
}

}  // namespace

namespace {

// The company indexes the file holds, by name.
std::vector<std::string> company_indexes(const std::string& path) {
  std::vector<std::string> names;
  Database db = Database::open(path);
  // In LIKE an underscore stands for any one character, so it is escaped: the pattern asks for
  // names that end in "_Company" with a real underscore. Each backslash is doubled for the C++
  // literal. The rows come sorted by name so that the result can be compared with a sorted list.
  for (qv::RecordSet rows = db.snapshot("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE "
                                        "'%\\_Company' ESCAPE '\\' ORDER BY name");
       !rows.eof(); rows.move_next())
    names.push_back(rows.field("name").text());
  return names;
}

TEST(CompanyIndexes, AreMadeWithTheTablesAndAddedToAnOlderFileWhenItIsKept) {
  qv::testing::TestDir dir;
  const std::string path = dir.file("work.mdb");
  qv::QuarvelDBase().Create_Database(path);
  std::vector<std::string> expected;
  // Will point to the first indexed table that has both a PeriodNum and an SCode field, as the
  // query plan below needs a table with those columns.
  const wdb::TableDef* periods = nullptr;
  for (const wdb::TableDef& t : wdb::tables()) {
    // An empty statement marks a table that gets no company index; such tables are left out of the
    // expected names.
    if (wdb::company_index_statement(t).empty()) continue;
    expected.push_back(wdb::company_index_name(t));
    if (!periods && t.find_field("PeriodNum") && t.find_field("SCode")) periods = &t;
  }
  // Puts the names in the order that company_indexes returns them in; the schema's order of tables
  // would not match it.
  std::sort(expected.begin(), expected.end());
  // Keeps the comparison below from passing on two empty or nearly empty lists.
  ASSERT_GT(expected.size(), 10u);
  EXPECT_EQ(company_indexes(path), expected);
  ASSERT_NE(periods, nullptr);
  {
    // A company's rows in period order come from the index: no scan, no sort.
    Database db = Database::open(path);
    std::string plan;
    // EXPLAIN QUERY PLAN does not run the query; it gives one row for each step the engine would
    // take, with the step's text in the column detail. The steps are joined into one string so
    // that they can be searched together and shown when a check fails.
    for (qv::RecordSet rows = db.snapshot("EXPLAIN QUERY PLAN SELECT * FROM \"" + periods->name +
                                          "\" WHERE CCode = 1 And SCode = 0 ORDER BY PeriodNum");
         !rows.eof(); rows.move_next())
      plan += rows.field("detail").text() + "; ";
    EXPECT_NE(plan.find("USING INDEX " + wdb::company_index_name(*periods)), std::string::npos) << plan;
    // The engine names a temporary B-tree in its plan when it has to sort rows itself. Its absence
    // means that the index already delivers them in PeriodNum order.
    EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
  }

  // A file an earlier build made has none: keeping its connection adds them,
  // and its tables stay as they were.
  std::vector<std::string> tables;
  {
    Database db = Database::open(path);
    // Dropping the indexes turns the new file into the older kind. The table names are taken down
    // in the same block, to be compared after the indexes are back.
    for (const std::string& name : expected) db.execute("DROP INDEX \"" + name + "\"");
    tables = db.table_names();
  }
  // Confirms that the drops took effect; otherwise the check after keep would pass without
  // anything having been added.
  EXPECT_TRUE(company_indexes(path).empty());
  qv::KeptConnection kept;
  // The rest of the test depends on the connection being kept, so a failure stops it here.
  ASSERT_TRUE(kept.keep(path));
  EXPECT_EQ(company_indexes(path), expected);
  EXPECT_EQ(Database::open(path).table_names(), tables);
  kept.close();
  // Nothing to add the next time.
  Database db = Database::open(path);
  // False reports that no index was added. The indexes put in by keep were thus stored in the file
  // and are found again by a later call.
  EXPECT_FALSE(qv::add_company_indexes(db));
}

// A company or subsidiary is looked up by name and country through the
// index of its table, with the comparison the look-up makes (letter case
// ignored): a look-up among thousands of companies reads a few pages, not
// the table. A file an earlier build made gets the indexes when it is kept.
TEST(CompanyIndexes, ALookUpByNameReadsTheIndexNotTheTable) {
  qv::testing::TestDir dir;
  const std::string path = dir.file("work.mdb");
  qv::QuarvelDBase().Create_Database(path);
  // Large enough that reading a whole table takes many more file operations than going down an
  // index, so that the two can be told apart by counting.
  constexpr int kCompanies = 5000;
  {
    Database db = Database::open(path);
    // One transaction around all the inserts: without it each of the 10,000 would be a commit of
    // its own, with its own journal and flushes.
    qv::Transaction fill(db);
    for (int32_t code = 1; code <= kCompanies; ++code) {
      // The company code is given explicitly and equals the number in the name. Odd codes get AUS
      // and even ones US, so company 4321 is found under AUS and the subsidiary of 4322 under US.
      db.execute("INSERT INTO Companies (CCode, CName, Country) VALUES (?, ?, ?)",
                 {Cell(code), Cell("Company Number " + std::to_string(code)), Cell(code % 2 ? "AUS" : "US")});
      // SCode is not given, so the counter hands it out. Rows go in from 1 upwards into an empty
      // table, and so SCode equals the loop's code: "Part Of 4322" gets 4322.
      db.execute("INSERT INTO Subsidiaries (CCode, SName, Country) VALUES (?, ?, ?)",
                 {Cell(code), Cell("Part Of " + std::to_string(code)), Cell(code % 2 ? "AUS" : "US")});
    }
    fill.commit();
  }
  struct Reads {
    int32_t company = 0, subsidiary = 0;
    int operations = 0;
  };
  // The look-ups on the working database's kept connection, with the file
  // operations they make.
  auto look_up = [&path] {
    // The connection is kept twice. The first time may add missing indexes, and that work must not
    // be counted; the second is opened after the counter exists, so its file operations are seen.
    qv::KeptConnection kept;
    EXPECT_TRUE(kept.keep(path));
    qv::testing::IoFaultVfs disk;  // counts the file operations of connections opened from now on
    // Without this the look-ups could go on using the connection opened before the counter, and
    // their operations would be missed.
    kept.close();
    EXPECT_TRUE(kept.keep(path));
    disk.fail_from(0);
    Reads r;
    qv::QuarvelGenFunc lib;
    // Both names and countries are written in another letter case than the stored ones, "COMPANY
    // number 4321" for "Company Number 4321", so the index has to serve a comparison that ignores
    // case.
    r.company = lib.GetComCode(path, "COMPANY number 4321", "aus");
    int32_t ccode = 0;
    lib.GetSubCode(path, "part of 4322", "Us", ccode, r.subsidiary);
    // Taken after both calls, so the number covers the look-up of the company and of the
    // subsidiary together.
    r.operations = disk.operations();
    return r;
  };
  const Reads made = look_up();
  EXPECT_EQ(made.company, 4321);
  EXPECT_EQ(made.subsidiary, 4322);
  // The limit is for two look-ups among 5000 rows each. It leaves room for the reads that start a
  // query but not for going through a table.
  EXPECT_LT(made.operations, 40);

  {
    Database db = Database::open(path);
    // Just the two name indexes are dropped and the company indexes stay, so the difference
    // measured next is due to the name indexes.
    for (const char* table : {"Companies", "Subsidiaries"})
      db.execute("DROP INDEX \"" + wdb::name_index_name(*wdb::find_table(table)) + "\"");
  }
  // As an earlier build left it: the file read through, then given the
  // indexes when it is kept.
  {
    // No connection is kept in this block, because keeping one would put the indexes back before
    // the slow way has been measured. The counter is made before the look-up opens the file.
    qv::testing::IoFaultVfs disk;
    disk.fail_from(0);
    EXPECT_EQ(qv::QuarvelGenFunc().GetComCode(path, "company number 4321", "AUS"), 4321);
    // A single look-up without the index must cost more than twice what two look-ups cost with it.
    // This also shows that the counter sees a read through the table, so the low counts above mean
    // something.
    EXPECT_GT(disk.operations(), 2 * made.operations);
  }
  // The first keep inside look_up restores the dropped indexes, so the same codes must come back
  // within the same limit as for a newly made file.
  const Reads added = look_up();
  EXPECT_EQ(added.company, 4321);
  EXPECT_EQ(added.subsidiary, 4322);
  EXPECT_LT(added.operations, 40);
}

}  // namespace
