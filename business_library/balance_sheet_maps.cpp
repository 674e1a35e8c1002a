#include "balance_sheet_maps.h"

namespace qv::balance_sheet {
namespace {

using period_records::RowField;

// clang-format off
constexpr RowField kCurrentAssetsAus[] = {
    {2, "Debtors"}, {3, "Prov_DDebts"}, {5, "Net_Debtors"}, {7, "Oth_Debtors"}, {8, "Loans_Eqty_CA"},
    {9, "Loans_Debt_CA"}, {10, "ST_Dep_Dt"}, {11, "DefExp_CA"}, {12, "Cash"}, {14, "RM"}, {15, "WIP"},
    {16, "FG"}, {17, "Oth_Stock"}, {19, "Tot_Stock"}, {20, "ProvObs"}, {22, "NetStock"},
    {24, "UnearnInc_CA"}, {25, "Other_CA"}, {27, "TCA"}};

constexpr RowField kCurrentAssetsUs[] = {
    {2, "AccntRecvble"}, {3, "AllowDbtfulAccnt"}, {4, "NetAccntRecvble"}, {6, "PrepaidExp"},
    {7, "OthRecvble"}, {8, "Loans_Eqty_CA"}, {9, "Loans_Debt_CA"}, {10, "ST_Dep_Dt"}, {11, "DefExp_CA"},
    {12, "Cash"}, {13, "SecurityTrade"}, {14, "PrepaidPension_CA"}, {16, "RM"}, {17, "WIP"}, {18, "FG"},
    {19, "Oth_Stock"}, {21, "Tot_Stock"}, {22, "ProvObs"}, {24, "NetStock"}, {26, "OthDefDebit_CA"},
    {27, "Other_CA"}, {28, "UnearnInc_CA"}, {29, "DefIncTax_CA"}, {31, "TCA"}};

constexpr RowField kNonCurrentAssetsAus[] = {
    {30, "Intang"}, {31, "Prov_Amort"}, {33, "Net_Intang"}, {36, "DefExp"}, {37, "AccumAmort_DE"},
    {39, "Net_DefExp"}, {42, "Patents"}, {43, "AccumAmort_P"}, {45, "Net_Patents"}, {48, "Receivables"},
    {49, "ProvDDebt_R"}, {51, "Net_Receivables"}, {54, "Invest"}, {55, "Prov_Dim"}, {57, "Net_Invst"},
    {60, "Inv_Eqty"}, {62, "Invent"}, {63, "Prepay"}, {64, "OthNCA"}, {65, "UnearnInc_NCA"}, {67, "TONCA"},
    {70, "PPE"}, {71, "ProvDep"}, {73, "NetPPE"}, {76, "Cap_WIP"}, {77, "Oth_Dt_CA"}, {78, "FITB"},
    {79, "Owing_Debt"}, {80, "Owing_Eqty"}, {82, "TNCA"}, {84, "TA"}};

constexpr RowField kNonCurrentAssetsUs[] = {
    {34, "Intang"}, {35, "Prov_Amort"}, {36, "Net_Intang"}, {38, "DefExp"}, {39, "AccumAmort_DE"},
    {40, "Net_DefExp"}, {42, "Patents"}, {43, "AccumAmort_P"}, {44, "Net_Patents"}, {46, "Receivables"},
    {47, "AllowDbtfulLoan"}, {48, "Net_Receivables"}, {50, "Invest"}, {51, "AllowDiminution"},
    {52, "Net_Invst"}, {54, "Inv_Eqty"}, {57, "Invent"}, {58, "Prepay"}, {59, "Oth_Inv"}, {61, "TONCA"},
    {63, "PrepaidRetCost"}, {65, "PPE"}, {66, "ProvDep"}, {67, "NetPPE"}, {69, "Cap_WIP"}, {70, "Oth_Dt_CA"},
    {71, "DefdIncTax_OA"}, {72, "OthDefDebit_OA"}, {73, "Owing_Debt"}, {74, "Owing_Eqty"},
    {75, "UnearnInc_OA"}, {77, "TOA"}, {79, "TA"}};

constexpr RowField kCurrentLiabilitiesAus[] = {
    {87, "Tr_Cred"}, {88, "Oth_Cred"}, {89, "Accrual"}, {90, "LoansEqty"}, {91, "Ov_Draft"},
    {92, "Bnk_Loans_CL"}, {93, "Trm_Loans_CL"}, {94, "Bill_Fac_CL"}, {95, "Leases_CL"}, {96, "Hire_CL"},
    {97, "Oth_Dbt_CL"}, {100, "Prov_Div_CL"}, {101, "Prov_IncTax_CL"}, {102, "Prov_DefTax_CL"},
    {103, "Prov_Empl_CL"}, {104, "Prov_Oth_CL"}, {106, "TOF"}, {109, "AdvInc_CL"}, {110, "Oth_CL"},
    {112, "TCL"}};

constexpr RowField kCurrentLiabilitiesUs[] = {
    {83, "AccntPayable_CL"}, {84, "EmplCompBen_CL"}, {85, "TermBenAccrued_CL"}, {86, "DefCompLiab_CL"},
    {87, "OthAccntPayable"}, {88, "Accrual"}, {89, "LoansEqty"}, {90, "Ov_Draft"}, {91, "Bnk_Loans_CL"},
    {92, "Trm_Loans_CL"}, {93, "Bill_Fac_CL"}, {94, "Leases_CL"}, {95, "Hire_CL"}, {96, "Oth_Dbt_CL"},
    {98, "DivPayable_CL"}, {99, "AccruedPrefDiv_CL"}, {100, "AccruedIncTax_CL"}, {101, "Prov_DefTax_CL"},
    {102, "PostEmpBen_CL"}, {103, "OthEmployeeOblig_CL"}, {104, "OthContingProv_CL"}, {105, "WarrantyProv"},
    {106, "ProvCOSRet"}, {107, "AccruedCOPRet"}, {109, "TotProv_CL"}, {111, "DefdCredit_CL"},
    {112, "Oth_CL"}, {114, "TCL"}};

constexpr RowField kNonCurrentLiabilitiesAus[] = {
    {115, "Cred"}, {116, "Loans_Eqty_NCL"}, {117, "Loans_Debt_NCL"}, {118, "Bnk_Loans_NCL"},
    {119, "Trm_Loans_NCL"}, {120, "Bill_Fac_NCL"}, {121, "Leases_NCL"}, {122, "Hire_NCL"},
    {123, "Oth_Dbt_NCL"}, {125, "Prov_Div_NCL"}, {126, "Prov_Empl_NCL"}, {127, "Prov_Oth_NCL"},
    {128, "Prov_IncTax_NCL"}, {129, "Prov_DefTax_NCL"}, {131, "TotProv_NCL"}, {133, "Oth_NCL"},
    {134, "AdvInc_NCL"}, {136, "TNCL"}, {138, "TL"}, {140, "TNA"}};

constexpr RowField kNonCurrentLiabilitiesUs[] = {
    {117, "AccntPayable_NCL"}, {118, "EmplCompBen_NCL"}, {119, "TermBenAccrued_NCL"},
    {120, "DefCompLiab_NCL"}, {121, "Loans_Eqty_NCL"}, {122, "Loans_Debt_NCL"}, {123, "Bnk_Loans_NCL"},
    {124, "Trm_Loans_NCL"}, {125, "Bill_Fac_NCL"}, {126, "Leases_NCL"}, {127, "Hire_NCL"},
    {128, "Oth_Dbt_NCL"}, {130, "DivPayable_NCL"}, {131, "AccruedPrefDiv_NCL"}, {132, "PostEmpBen_NCL"},
    {133, "OthEmployeeOblig_NCL"}, {134, "OthContingProv_NCL"}, {135, "AccruedIncTax_NCL"},
    {136, "Prov_DefTax_NCL"}, {138, "TotProv_NCL"}, {140, "OthLiab"}, {141, "DefdCredit_NCL"},
    {142, "MinInterest_NCL"}, {143, "OthCommitment"}, {145, "TOL"}, {147, "TL"}};

constexpr RowField kShareholdersEquityAus[] = {
    {143, "Iss_Cap"}, {144, "Conv_Notes"}, {145, "Sh_Prem"}, {146, "Cap_Prof"}, {147, "ARR"},
    {148, "For_Cur"}, {149, "Oth_Res"}, {150, "Ret_Prof_EYr_BS"}, {152, "Eq_Ch_Ent"}, {153, "Min_In_BS"},
    {155, "TSE"}, {157, "Diff"}, {159, "Num_Shares"}, {160, "Num_Conv_Notes"}};

// US rows 150 to 157 and 161 to 163 come from the changes in equity.
constexpr RowField kShareholdersEquityUs[] = {
    {159, "Total_SE"}, {165, "TSE"}, {167, "TLSE"}, {169, "Diff"}, {171, "Num_Shares"},
    {172, "NumPrefStock"}, {173, "NumCommonStockEquiv"}};

constexpr RowField kPostRetirementUs[] = {
    {176, "AnnuityPartAsset"}, {177, "UnrecogPriorServCost"}, {178, "UnrecogNetOblig"},
    {179, "UnrecogNetLoss"}, {181, "TotalPart1"}, {183, "PVBenOblig"}, {184, "PVPostRetOblig"},
    {185, "UnrecogNetBen"}, {186, "UnrecogNetGain"}, {188, "TotalPart2"},
    {190, "NetPrepayObligBefPlanAsset"}, {192, "PlanAssetFairVal"}, {194, "PrepaidPension"},
    {195, "EmpCompBen"}};
// clang-format on

constexpr Section kSectionsAus[] = {Section::CurrentAssets, Section::NonCurrentAssets, Section::CurrentLiabilities,
                                    Section::NonCurrentLiabilities, Section::ShareholdersEquity};
constexpr Section kSectionsUs[] = {Section::CurrentAssets,         Section::NonCurrentAssets,
                                   Section::CurrentLiabilities,    Section::NonCurrentLiabilities,
                                   Section::ShareholdersEquity,    Section::PostRetirement};

}  // namespace

RowMap section_map(Section section, Layout layout) {
  const bool aus = layout == Layout::Aus;
  switch (section) {
    case Section::CurrentAssets:
      return aus ? RowMap(kCurrentAssetsAus) : RowMap(kCurrentAssetsUs);
    case Section::NonCurrentAssets:
      return aus ? RowMap(kNonCurrentAssetsAus) : RowMap(kNonCurrentAssetsUs);
    case Section::CurrentLiabilities:
      return aus ? RowMap(kCurrentLiabilitiesAus) : RowMap(kCurrentLiabilitiesUs);
    case Section::NonCurrentLiabilities:
      return aus ? RowMap(kNonCurrentLiabilitiesAus) : RowMap(kNonCurrentLiabilitiesUs);
    case Section::ShareholdersEquity:
      return aus ? RowMap(kShareholdersEquityAus) : RowMap(kShareholdersEquityUs);
    case Section::PostRetirement:
      return aus ? RowMap() : RowMap(kPostRetirementUs);
  }
  return {};
}

std::span<const Section> sections(Layout layout) {
  return layout == Layout::Aus ? std::span<const Section>(kSectionsAus) : std::span<const Section>(kSectionsUs);
}

}  // namespace qv::balance_sheet

namespace qv::change_equity {
namespace {

using period_records::RowField;

// clang-format off
constexpr RowField kItems[] = {
    {1, "CommonShares"}, {2, "PrefStock"}, {3, "ConvSec"}, {6, "BalBegYr"}, {7, "ReOrgAdj"},
    {8, "AddPaidInCap"}, {10, "Oth_Res"}, {11, "For_Cur"}, {14, "RetEarnBegYr"}, {16, "DivDeclared"},
    {17, "OthCharges"}, {19, "RetEarnEYrBefAdj"}, {21, "PoolIntAdj"}, {22, "ReOrgAdj_RE"},
    {24, "RetEarnEYrAfterAdj"}, {27, "InvestGain"}, {28, "TaxInvestGain"}, {29, "NetInvestGain"},
    {31, "UnrealInvestGain"}, {32, "TaxUnrealInvestGain"}, {33, "NetUnrealInvestGain"},
    {35, "TotNetInvestGain"}, {37, "ESOPOblig"}, {38, "TreasuryShares"}, {39, "MinPensionLiab"}};

constexpr RowField kMirror[] = {
    {150, "CommonShares"}, {151, "PrefStock"}, {152, "ConvSec"}, {153, "AddPaidInCap"}, {154, "For_Cur"},
    {155, "Oth_Res"}, {156, "RetEarnEYrAfterAdj"}, {157, "TotNetInvestGain"}, {161, "ESOPOblig"},
    {162, "TreasuryShares"}, {163, "MinPensionLiab"}};
// clang-format on

}  // namespace

RowMap item_map() { return kItems; }
RowMap balance_sheet_mirror() { return kMirror; }

}  // namespace qv::change_equity
