#include "profit_loss_maps.h"

#include <set>
#include <string_view>

namespace qv::profit_loss {
namespace {

// clang-format off

// The record writer's own item-row fields.
constexpr RowField kRecordAus[] = {
    {3, "Sales"}, {43, "V_Costs"}, {45, "F_Costs"}, {62, "Tot_Costs"}, {64, "Prof_BTax"}, {65, "Tax"},
    {74, "OpProfAT_A"}, {76, "MinorityInt_PL"}, {78, "Net_Prof"}, {79, "Ret_Prof_BYr"}, {84, "Trans_Fr_Res"},
    {86, "OrdDiv"}, {87, "PrefDiv"}, {88, "Trans_To_Res"}, {90, "Av_Approp"}, {92, "Ret_Prof_EYr"}};
constexpr RowField kRecordUs[] = {
    {120, "Tot_Costs"}, {120, "Aut_Costs"}, {122, "OperIncome"}, {151, "IncContOperBT"}, {152, "Tax"},
    {154, "IncContOperAT"}, {183, "IncBefExtrItem"}, {203, "NetIncome"}, {204, "PrefStockDiv"},
    {205, "MinorityInt_PL"}, {207, "NetIncCommonSH"}};

constexpr RowField kCostsAus[] = {
    {19, "VCS"}, {20, "FCS"}, {21, "DepCOS"}, {23, "COGS"}, {43, "V_Costs"}, {45, "F_Costs"},
    {62, "Tot_Costs"}, {62, "Aut_Costs"}};

constexpr RowField kSalesUs[] = {
    {5, "Sales1"}, {6, "Sales2"}, {7, "Sales3"}, {8, "Sales4"}, {9, "Sales5"}, {10, "Sales6"},
    {11, "Sales7"}, {12, "Sales8"}, {13, "Sales9"}, {14, "Sales10"}, {16, "Tot_Sales"}};

constexpr RowField kSellGenAdminUs[] = {
    {36, "SellGenAdmin_VarExp"}, {37, "SellGenAdmin_FixExp"}, {39, "TotSellGenAdmin"}};

constexpr RowField kVarExpUs[] = {
    {42, "OthTax_V"}, {43, "ESOPCompExp_V"}, {44, "VarExp1"}, {45, "VarExp2"}, {46, "VarExp3"},
    {47, "VarExp4"}, {48, "OthVarExp"}, {50, "TotVarExp"}};

constexpr RowField kFixExpUs[] = {
    {53, "OthTax_F"}, {54, "ESOPCompExp_F"}, {55, "FixExp1"}, {56, "FixExp2"}, {57, "FixExp3"},
    {58, "FixExp4"}, {59, "OthFixExp"}, {60, "DepExpense"}, {62, "TotFixExp"}};

constexpr RowField kPenRetUs[] = {
    {65, "ServiceCost_PR"}, {66, "ProjBenObligInt"}, {67, "UnrecPriorSerCostAmort"}, {68, "UnrecGainsAmort"},
    {69, "UnrecPriorNetObligAmort"}, {71, "TotPenRetCosts"}, {72, "PlanAssetRet"}, {74, "NetPenRetCosts"}};

constexpr RowField kDefCompUs[] = {{77, "ServiceCost_DC"}, {78, "Interest_DC"}, {80, "TotDefCompCost"}};

constexpr RowField kUnrealRealLossUs[] = {
    {104, "UnrealLoss_SecTrad"}, {105, "UnrealLoss_PPE"}, {106, "UnrealLoss_Invest"}, {108, "TotUnrealLoss"},
    {111, "RealLoss_PPE"}, {112, "RealLoss_SecTrad"}, {113, "RealLoss_OthCA"}, {114, "RealLoss_Invest"},
    {116, "TotRealLoss"}, {118, "TotUnrealRealLoss"}};

constexpr RowField kDiscontOperUs[] = {
    {158, "GrossIncome"}, {159, "TaxGrossInc"}, {160, "NetGrossIncome"}, {162, "GrossGainSaleDiscOper"},
    {163, "TaxGrossGainSaleDiscOper"}, {164, "NetGainSaleDiscOper"}, {166, "TotOthIncDiscontOper"},
    {169, "GrossLoss"}, {170, "TaxBen"}, {171, "NetLoss"}, {173, "GrossLossSaleDiscOper"},
    {174, "TaxBenLossSaleDiscOper"}, {175, "NetLossSaleDiscOper"}, {177, "TerminBenefit"},
    {179, "TotOthExpDiscOper"}, {181, "NetOthIncDiscOper"}};

constexpr RowField kNetAccumEffUs[] = {
    {197, "Income_CumEffect"}, {198, "VarExp_CumEffect"}, {199, "FixExp_CumEffect"}, {201, "Net_CumEffect"}};

constexpr RowField kCogsAus[] = {{19, "VCS"}, {20, "FCS"}, {21, "DepCOS"}, {23, "COGS"}};
constexpr RowField kCogsUs[] = {
    {20, "FCS"}, {21, "DepCOS"}, {22, "Costs1"}, {23, "Costs2"}, {24, "Costs3"}, {25, "Costs4"},
    {26, "Costs5"}, {27, "Costs6"}, {28, "Costs7"}, {29, "Costs8"}, {30, "Costs9"}, {31, "Costs10"},
    {33, "TotCOS"}};

constexpr RowField kInterestAus[] = {
    {26, "ODInt"}, {27, "STInt"}, {28, "LTInt"}, {30, "Tot_Int"}, {31, "CapInt"}, {33, "Net_Int"}};
constexpr RowField kInterestUs[] = {
    {139, "ODInt"}, {140, "STInt"}, {141, "LTInt"}, {143, "Tot_Int"}, {144, "CapInt"}, {146, "Net_Int"},
    {147, "IntRecv"}, {149, "NetIntPaid"}};

constexpr RowField kNonOpCostAus[] = {{36, "OthLoss"}, {38, "OthGains"}, {39, "NonOpInc"}, {41, "NonOpCost"}};
constexpr RowField kNonOpCostUs[] = {{95, "OthLoss"}, {97, "OthGains"}, {98, "NonOpInc"}, {100, "NonOpCost"}};

constexpr RowField kExtItemsAus[] = {
    {69, "Ext_Prof"}, {70, "Ext_Tax"}, {72, "NetExtItems_B"}, {72, "NetExtItems_A"}};
constexpr RowField kExtItemsUs[] = {
    {186, "Ext_Income"}, {187, "Ext_IncTax"}, {188, "NetExtItems_B"}, {188, "NetExtItems_A"},
    {190, "OthExtInc"}, {191, "TaxOthExtInc"}, {192, "NetOthExtInc"}, {194, "TotNetOthExtInc"}};

constexpr RowField kOthIncAus[] = {
    {3, "Sales"}, {5, "OthInc"}, {6, "CapInc"}, {7, "IntRecv"}, {8, "ProfAsset"}, {9, "FEGains"},
    {10, "RevalIncr"}, {11, "OthIncAdj"}, {13, "Tot_OthInc"}, {15, "Tot_Sales"}};
constexpr RowField kOthIncUs[] = {
    {126, "OthInc"}, {127, "CapInc"}, {128, "FEGains"}, {129, "OthIncAdj"}, {130, "RealGain_PPE"},
    {131, "UnrealGain_SecTrad"}, {132, "RealGain_SecTrad"}, {133, "RealGain_OthCA"}, {134, "RealGain_Inv"},
    {136, "Tot_OthInc"}};

constexpr RowField kOthCostAus[] = {
    {48, "DepExpense"}, {49, "OthExpense"}, {50, "Gr_Abn_NR_Loss"}, {51, "LossAsset"}, {52, "FE_Losses_PL"},
    {53, "Rev_Decr_PL"}, {54, "RD_WO"}, {55, "Oth_Proj_WO"}, {56, "WOFurExp"}, {58, "Oth_Costs"},
    {60, "Tax_Abn_NR_Loss"}};
constexpr RowField kOthCostUs[] = {
    {84, "RestructCost"}, {85, "OthExpense"}, {86, "FE_Losses_PL"}, {87, "Rev_Decr_PL"}, {88, "RD_WO"},
    {89, "Oth_Proj_WO"}, {90, "WOFurExp"}, {92, "TotOthExpContOper"}};

constexpr Section kSectionsAus[] = {
    Section::Record, Section::Costs, Section::COGS, Section::Interest, Section::NonOpCost, Section::ExtItems,
    Section::OthInc, Section::OthCost};
constexpr Section kSectionsUs[] = {
    Section::Record, Section::Sales, Section::SellGenAdmin, Section::VarExp, Section::FixExp, Section::PenRet,
    Section::DefComp, Section::UnrealRealLoss, Section::DiscontOper, Section::NetAccumEff, Section::COGS,
    Section::Interest, Section::NonOpCost, Section::ExtItems, Section::OthInc, Section::OthCost};

constexpr LabelSet kExtAus{"EXT", 68, 1};
constexpr LabelSet kExtUs{"EXT", 186, 1};
constexpr LabelSet kUsLabels[] = {{"SAL", 5, 10}, {"COS", 22, 10}, {"VAR", 44, 4}, {"FIX", 55, 4}};
// clang-format on

// The maps derived from the sections: every field once, and every row once.
// (The sections spell each field alike.)
struct Derived {
  std::vector<RowField> fields, rows;
  explicit Derived(Layout layout) {
    std::set<std::string_view> seen_fields;
    std::set<int> seen_rows;
    for (Section s : sections(layout))
      for (const RowField& f : section_map(s, layout)) {
        if (!seen_fields.insert(f.field).second) continue;
        fields.push_back(f);
        if (seen_rows.insert(f.row).second) rows.push_back(f);
      }
  }
};

const Derived& derived(Layout layout) {
  static const Derived aus(Layout::Aus), us(Layout::Us);
  return layout == Layout::Aus ? aus : us;
}

}  // namespace

std::span<const Section> sections(Layout layout) {
  return layout == Layout::Aus ? std::span<const Section>(kSectionsAus) : std::span<const Section>(kSectionsUs);
}

RowMap section_map(Section section, Layout layout) {
  const bool aus = layout == Layout::Aus;
  switch (section) {
    case Section::Record: return aus ? RowMap(kRecordAus) : RowMap(kRecordUs);
    case Section::Costs: return aus ? RowMap(kCostsAus) : RowMap();
    case Section::Sales: return aus ? RowMap() : RowMap(kSalesUs);
    case Section::SellGenAdmin: return aus ? RowMap() : RowMap(kSellGenAdminUs);
    case Section::VarExp: return aus ? RowMap() : RowMap(kVarExpUs);
    case Section::FixExp: return aus ? RowMap() : RowMap(kFixExpUs);
    case Section::PenRet: return aus ? RowMap() : RowMap(kPenRetUs);
    case Section::DefComp: return aus ? RowMap() : RowMap(kDefCompUs);
    case Section::UnrealRealLoss: return aus ? RowMap() : RowMap(kUnrealRealLossUs);
    case Section::DiscontOper: return aus ? RowMap() : RowMap(kDiscontOperUs);
    case Section::NetAccumEff: return aus ? RowMap() : RowMap(kNetAccumEffUs);
    case Section::COGS: return aus ? RowMap(kCogsAus) : RowMap(kCogsUs);
    case Section::Interest: return aus ? RowMap(kInterestAus) : RowMap(kInterestUs);
    case Section::NonOpCost: return aus ? RowMap(kNonOpCostAus) : RowMap(kNonOpCostUs);
    case Section::ExtItems: return aus ? RowMap(kExtItemsAus) : RowMap(kExtItemsUs);
    case Section::OthInc: return aus ? RowMap(kOthIncAus) : RowMap(kOthIncUs);
    case Section::OthCost: return aus ? RowMap(kOthCostAus) : RowMap(kOthCostUs);
  }
  return {};
}

RowMap stored_map(Layout layout) { return derived(layout).fields; }

RowMap read_back_map(Layout layout) { return derived(layout).rows; }

std::vector<std::string> stored_fields(Layout layout) {
  std::vector<std::string> names = period_records::field_names_of({stored_map(layout)});
  names.emplace_back(kDifCosts);
  if (layout == Layout::Aus) names.emplace_back(kOpProfitAT);
  return names;
}

std::string stored_label(const std::string& caption) {
  const size_t first = caption.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::string trimmed = caption.substr(first, caption.find_last_not_of(' ') - first + 1);
  int chars = 0;
  for (size_t i = 0; i < trimmed.size(); ++i) {
    const bool starts_char = (static_cast<unsigned char>(trimmed[i]) & 0xC0) != 0x80;
    if (starts_char && ++chars > kLabelLength) return trimmed.substr(0, i);
  }
  return trimmed;
}

LabelSet extraordinary_labels(Layout layout) { return layout == Layout::Aus ? kExtAus : kExtUs; }

std::span<const LabelSet> us_labels() { return kUsLabels; }

}  // namespace qv::profit_loss
