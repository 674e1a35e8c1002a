#include "exchange_lines.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "adjustments_maps.h"
#include "aus_rows.h"
#include "balance_sheet_maps.h"
#include "carried_forward.h"
#include "us_rows.h"
#include "working_db_schema.h"

namespace qv::exchange {
namespace {

using enum Writer;

// A P&L amount on one line: the stored StatPL field, with its line and its
// StatPLArr row from the layout's catalogue of statement rows (a field the
// catalogue lacks, or gives no line, stops the build).
constexpr ExchangeLine pl_line(StatementItems items, Writer writer, std::string_view field) {
  const StatementItem& item = item_of(items, field);
  if (item.exchange_line == 0) throw std::out_of_range("a field the catalogue gives no exchange line");
  return {item.exchange_line, writer, LineKind::Period, "StatPL", field == item.field ? item.field : item.also_field,
          nullptr, Format::Whole, Target::StatPLArr, item.row, Conversion::Copied, RowRule::HeaderPeriods,
          Option::Both};
}
constexpr ExchangeLine aus_pl(Writer writer, std::string_view field) { return pl_line(aus::pl::kItems, writer, field); }
constexpr ExchangeLine us_pl(Writer writer, std::string_view field) { return pl_line(us::pl::kItems, writer, field); }
// The period heading (text) and the months of a period.
constexpr ExchangeLine heading() {
  return {pl::kSharedItems[0].exchange_line, StatPL, LineKind::Period, "StatPL", pl::kSharedItems[0].field, nullptr,
          Format::Text, Target::StatPLArr, pl::Heading, Conversion::Copied, RowRule::HeaderPeriods, Option::Both};
}
constexpr ExchangeLine months() {
  return {pl::kSharedItems[1].exchange_line, StatPL, LineKind::Period, "StatPL", pl::kSharedItems[1].field, nullptr,
          Format::Whole, Target::StatPLArr, pl::Months, Conversion::Copied, RowRule::HeaderPeriods, Option::Both};
}
constexpr ExchangeLine header() {
  return {1, Header, LineKind::Header, nullptr, nullptr, nullptr, Format::None, Target::None, 0,
          Conversion::None, RowRule::None, Option::Both};
}
constexpr ExchangeLine label(int16_t line) {
  return {line, Labels, LineKind::Label, "TabLabel", nullptr, nullptr, Format::Text, Target::None, 0,
          Conversion::None, RowRule::None, Option::Detailed};
}

// clang-format off
constexpr ExchangeLine kPLAus[] = {
    header(),
    heading(), months(),
    aus_pl(PL_Sales, "Sales"),
    aus_pl(PL_OthInc, "OthInc"), aus_pl(PL_OthInc, "CapInc"), aus_pl(PL_OthInc, "IntRecv"),
    aus_pl(PL_OthInc, "ProfAsset"), aus_pl(PL_OthInc, "FEGains"), aus_pl(PL_OthInc, "RevalIncr"),
    aus_pl(PL_OthInc, "OthIncAdj"), aus_pl(PL_OthInc, "Tot_OthInc"), aus_pl(PL_OthInc, "Tot_Sales"),
    aus_pl(PL_COGS, "VCS"), aus_pl(PL_COGS, "FCS"), aus_pl(PL_COGS, "DepCOS"),
    aus_pl(PL_COGS, "COGS"),
    aus_pl(PL_Interest, "ODInt"), aus_pl(PL_Interest, "STInt"), aus_pl(PL_Interest, "LTInt"),
    aus_pl(PL_Interest, "Tot_Int"), aus_pl(PL_Interest, "CapInt"), aus_pl(PL_Interest, "Net_Int"),
    aus_pl(PL_NonOpCost, "OthLoss"), aus_pl(PL_NonOpCost, "OthGains"),
    aus_pl(PL_NonOpCost, "NonOpInc"), aus_pl(PL_NonOpCost, "NonOpCost"),
    aus_pl(PL_VarExp, "V_Costs"),
    aus_pl(PL_FixExp, "F_Costs"),
    aus_pl(PL_OthCost, "DepExpense"), aus_pl(PL_OthCost, "OthExpense"),
    aus_pl(PL_OthCost, "Gr_Abn_NR_Loss"), aus_pl(PL_OthCost, "LossAsset"),
    aus_pl(PL_OthCost, "FE_Losses_PL"), aus_pl(PL_OthCost, "Rev_Decr_PL"),
    aus_pl(PL_OthCost, "RD_WO"), aus_pl(PL_OthCost, "Oth_Proj_WO"), aus_pl(PL_OthCost, "WOFurExp"),
    aus_pl(PL_OthCost, "Oth_Costs"), aus_pl(PL_OthCost, "Tax_Abn_NR_Loss"),
    aus_pl(StatPL, "Tot_Costs"), aus_pl(StatPL, "Prof_BTax"), aus_pl(StatPL, "Tax"),
    // Operating profit after tax before extraordinary items: worked out from
    // the record whatever Disp_Before says (the stored field is 0 while it is on).
    {item_at(aus::pl::kItems, aus::pl::OpProfAT_B).exchange_line, PL_ExtItems, LineKind::Computed, "StatPL",
     "Prof_BTax", "Tax", Format::Whole, Target::StatPLArr, aus::pl::OpProfAT_B, Conversion::Copied,
     RowRule::HeaderPeriods, Option::Both},
    aus_pl(PL_ExtItems, "Ext_Prof"), aus_pl(PL_ExtItems, "Ext_Tax"),
    aus_pl(PL_ExtItems, "NetExtItems_A"),
    aus_pl(StatPL, "OpProfAT_A"), aus_pl(StatPL, "MinorityInt_PL"), aus_pl(StatPL, "Net_Prof"),
    aus_pl(StatPL, "Ret_Prof_BYr"), aus_pl(StatPL, "Trans_Fr_Res"), aus_pl(StatPL, "OrdDiv"),
    aus_pl(StatPL, "PrefDiv"), aus_pl(StatPL, "Trans_To_Res"), aus_pl(StatPL, "Av_Approp"),
    aus_pl(StatPL, "Ret_Prof_EYr"),
};

constexpr ExchangeLine kPLUs[] = {
    header(),
    heading(), months(),
    us_pl(PL_Sales, "Sales1"), us_pl(PL_Sales, "Sales2"), us_pl(PL_Sales, "Sales3"),
    us_pl(PL_Sales, "Sales4"), us_pl(PL_Sales, "Sales5"), us_pl(PL_Sales, "Sales6"),
    us_pl(PL_Sales, "Sales7"), us_pl(PL_Sales, "Sales8"), us_pl(PL_Sales, "Sales9"),
    us_pl(PL_Sales, "Sales10"), us_pl(PL_Sales, "Tot_Sales"),
    us_pl(PL_COGS, "FCS"), us_pl(PL_COGS, "DepCOS"),
    us_pl(PL_COGS, "Costs1"), us_pl(PL_COGS, "Costs2"), us_pl(PL_COGS, "Costs3"),
    us_pl(PL_COGS, "Costs4"), us_pl(PL_COGS, "Costs5"), us_pl(PL_COGS, "Costs6"),
    us_pl(PL_COGS, "Costs7"), us_pl(PL_COGS, "Costs8"), us_pl(PL_COGS, "Costs9"),
    us_pl(PL_COGS, "Costs10"), us_pl(PL_COGS, "TotCOS"),
    us_pl(PL_COGS, "SellGenAdmin_VarExp"), us_pl(PL_COGS, "SellGenAdmin_FixExp"),
    us_pl(PL_COGS, "TotSellGenAdmin"),
    us_pl(PL_VarExp, "OthTax_V"), us_pl(PL_VarExp, "ESOPCompExp_V"),
    us_pl(PL_VarExp, "VarExp1"), us_pl(PL_VarExp, "VarExp2"), us_pl(PL_VarExp, "VarExp3"),
    us_pl(PL_VarExp, "VarExp4"), us_pl(PL_VarExp, "OthVarExp"), us_pl(PL_VarExp, "TotVarExp"),
    us_pl(PL_FixExp, "OthTax_F"), us_pl(PL_FixExp, "ESOPCompExp_F"),
    us_pl(PL_FixExp, "FixExp1"), us_pl(PL_FixExp, "FixExp2"), us_pl(PL_FixExp, "FixExp3"),
    us_pl(PL_FixExp, "FixExp4"), us_pl(PL_FixExp, "OthFixExp"), us_pl(PL_FixExp, "DepExpense"),
    us_pl(PL_FixExp, "TotFixExp"),
    us_pl(PL_FixExp, "ServiceCost_PR"), us_pl(PL_FixExp, "ProjBenObligInt"),
    us_pl(PL_FixExp, "UnrecPriorSerCostAmort"), us_pl(PL_FixExp, "UnrecGainsAmort"),
    us_pl(PL_FixExp, "UnrecPriorNetObligAmort"), us_pl(PL_FixExp, "TotPenRetCosts"),
    us_pl(PL_FixExp, "PlanAssetRet"), us_pl(PL_FixExp, "NetPenRetCosts"),
    us_pl(PL_FixExp, "ServiceCost_DC"), us_pl(PL_FixExp, "Interest_DC"),
    us_pl(PL_FixExp, "TotDefCompCost"),
    us_pl(PL_OthCost, "RestructCost"), us_pl(PL_OthCost, "OthExpense"),
    us_pl(PL_OthCost, "FE_Losses_PL"), us_pl(PL_OthCost, "Rev_Decr_PL"),
    us_pl(PL_OthCost, "RD_WO"), us_pl(PL_OthCost, "Oth_Proj_WO"), us_pl(PL_OthCost, "WOFurExp"),
    us_pl(PL_OthCost, "TotOthExpContOper"),
    us_pl(PL_NonOpCost, "OthLoss"), us_pl(PL_NonOpCost, "OthGains"),
    us_pl(PL_NonOpCost, "NonOpInc"), us_pl(PL_NonOpCost, "NonOpCost"),
    us_pl(PL_NonOpCost, "UnrealLoss_SecTrad"), us_pl(PL_NonOpCost, "UnrealLoss_PPE"),
    us_pl(PL_NonOpCost, "UnrealLoss_Invest"), us_pl(PL_NonOpCost, "TotUnrealLoss"),
    us_pl(PL_NonOpCost, "RealLoss_PPE"), us_pl(PL_NonOpCost, "RealLoss_SecTrad"),
    us_pl(PL_NonOpCost, "RealLoss_OthCA"), us_pl(PL_NonOpCost, "RealLoss_Invest"),
    us_pl(PL_NonOpCost, "TotRealLoss"), us_pl(PL_NonOpCost, "TotUnrealRealLoss"),
    us_pl(StatPL, "Tot_Costs"), us_pl(StatPL, "OperIncome"),
    us_pl(PL_OthInc, "OthInc"), us_pl(PL_OthInc, "CapInc"), us_pl(PL_OthInc, "FEGains"),
    us_pl(PL_OthInc, "OthIncAdj"), us_pl(PL_OthInc, "RealGain_PPE"),
    us_pl(PL_OthInc, "UnrealGain_SecTrad"), us_pl(PL_OthInc, "RealGain_SecTrad"),
    us_pl(PL_OthInc, "RealGain_OthCA"), us_pl(PL_OthInc, "RealGain_Inv"),
    us_pl(PL_OthInc, "Tot_OthInc"),
    us_pl(PL_Interest, "ODInt"), us_pl(PL_Interest, "STInt"), us_pl(PL_Interest, "LTInt"),
    us_pl(PL_Interest, "Tot_Int"), us_pl(PL_Interest, "CapInt"), us_pl(PL_Interest, "Net_Int"),
    us_pl(PL_Interest, "IntRecv"), us_pl(PL_Interest, "NetIntPaid"),
    us_pl(StatPL, "IncContOperBT"), us_pl(StatPL, "Tax"), us_pl(StatPL, "IncContOperAT"),
    us_pl(PL_Interest, "GrossIncome"), us_pl(PL_Interest, "TaxGrossInc"),
    us_pl(PL_Interest, "NetGrossIncome"), us_pl(PL_Interest, "GrossGainSaleDiscOper"),
    us_pl(PL_Interest, "TaxGrossGainSaleDiscOper"), us_pl(PL_Interest, "NetGainSaleDiscOper"),
    us_pl(PL_Interest, "TotOthIncDiscontOper"), us_pl(PL_Interest, "GrossLoss"),
    us_pl(PL_Interest, "TaxBen"), us_pl(PL_Interest, "NetLoss"),
    us_pl(PL_Interest, "GrossLossSaleDiscOper"), us_pl(PL_Interest, "TaxBenLossSaleDiscOper"),
    us_pl(PL_Interest, "NetLossSaleDiscOper"), us_pl(PL_Interest, "TerminBenefit"),
    us_pl(PL_Interest, "TotOthExpDiscOper"), us_pl(PL_Interest, "NetOthIncDiscOper"),
    us_pl(StatPL, "IncBefExtrItem"),
    us_pl(PL_ExtItems, "Ext_Income"), us_pl(PL_ExtItems, "Ext_IncTax"),
    us_pl(PL_ExtItems, "NetExtItems_B"), us_pl(PL_ExtItems, "OthExtInc"),
    us_pl(PL_ExtItems, "TaxOthExtInc"), us_pl(PL_ExtItems, "NetOthExtInc"),
    us_pl(PL_ExtItems, "TotNetOthExtInc"), us_pl(PL_ExtItems, "Income_CumEffect"),
    us_pl(PL_ExtItems, "VarExp_CumEffect"), us_pl(PL_ExtItems, "FixExp_CumEffect"),
    us_pl(PL_ExtItems, "Net_CumEffect"),
    us_pl(StatPL, "NetIncome"), us_pl(StatPL, "PrefStockDiv"), us_pl(StatPL, "MinorityInt_PL"),
    us_pl(StatPL, "NetIncCommonSH"),
};

// Template rows. Rows named in a formula are read as numbers.
using enum TemplateTreatment;

constexpr int16_t kAusOthIncSum[] = {5, 6, 7, 8, 9, 10, 11};
constexpr int16_t kAusTotSales[] = {3, 13};
constexpr int16_t kAusCogsSum[] = {19, 20, 21};
constexpr int16_t kAusIntSum[] = {26, 27, 28};
constexpr int16_t kAusTotInt[] = {30};
constexpr int16_t kAusCapInt[] = {31};
constexpr int16_t kAusOthLoss[] = {36};
constexpr int16_t kAusNonOpDed[] = {39, 38};
constexpr int16_t kAusProfBTax[] = {64};
constexpr int16_t kAusTax[] = {65};
constexpr int16_t kAusExtProf[] = {69};
constexpr int16_t kAusExtTax[] = {70};
constexpr int16_t kAusOthCostSum[] = {48, 49, 50, 51, 52, 53, 54, 55, 56};
constexpr int16_t kAusTotCosts[] = {23, 43, 45, 58, 33, 41};
constexpr int16_t kAusOpProfAT[] = {67, 72};
constexpr int16_t kAus74[] = {74};
constexpr int16_t kAus76[] = {76};
constexpr int16_t kAus92[] = {92};
constexpr int16_t kAusAvailable[] = {79, 78};
constexpr int16_t kAus84[] = {84};
constexpr int16_t kAusAppropriations[] = {86, 87, 88};
constexpr int16_t kAusRetained[] = {79, 78, 90};

constexpr TemplateRow read_row(Writer w, int16_t tl, int16_t row) { return {w, tl, row, Read, {}, {}, false}; }
constexpr TemplateRow copied_row(Writer w, int16_t tl, int16_t row) { return {w, tl, row, Copied, {}, {}, false}; }
constexpr TemplateRow computed(Writer w, int16_t row, std::span<const int16_t> plus,
                               std::span<const int16_t> minus = {}, bool net_interest = false) {
  return {w, 0, row, Computed, plus, minus, net_interest};
}
constexpr TemplateRow carried(Writer w, int16_t tl, int16_t row, std::span<const int16_t> previous) {
  return {w, tl, row, Carried, previous, {}, false};
}

// The balance sheet, additional adjustments, leases and cost of capital of
// an Australian template.
constexpr int16_t kAusBs2[] = {2};
constexpr int16_t kAusBs3[] = {3};
constexpr int16_t kAusStock[] = {14, 15, 16, 17};
constexpr int16_t kAusBs19[] = {19};
constexpr int16_t kAusBs20[] = {20};
constexpr int16_t kAusTCA[] = {5, 7, 8, 9, 10, 11, 12, 22, 24, 25};
constexpr int16_t kAusBs30[] = {30};
constexpr int16_t kAusBs31[] = {31};
constexpr int16_t kAusBs36[] = {36};
constexpr int16_t kAusBs37[] = {37};
constexpr int16_t kAusBs42[] = {42};
constexpr int16_t kAusBs43[] = {43};
constexpr int16_t kAusBs48[] = {48};
constexpr int16_t kAusBs49[] = {49};
constexpr int16_t kAusBs54[] = {54};
constexpr int16_t kAusBs55[] = {55};
constexpr int16_t kAusOthNCA[] = {62, 63, 64, 65};
constexpr int16_t kAusBs70[] = {70};
constexpr int16_t kAusBs71[] = {71};
constexpr int16_t kAusTNCA[] = {33, 39, 45, 51, 57, 60, 67, 73, 76, 77, 78, 79, 80};
constexpr int16_t kAusTA[] = {27, 82};
constexpr int16_t kAusProvCL[] = {100, 101, 102, 103, 104};
constexpr int16_t kAusTCL[] = {87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 106, 109, 110};
constexpr int16_t kAusProvNCL[] = {125, 126, 127, 128, 129};
constexpr int16_t kAusTNCL[] = {115, 116, 117, 118, 119, 120, 121, 122, 123, 131, 133, 134};
constexpr int16_t kAusTL[] = {112, 136};
constexpr int16_t kAusBs84[] = {84};
constexpr int16_t kAusBs138[] = {138};
constexpr int16_t kAusPL92[] = {92};
constexpr int16_t kAusChiefEntity[] = {143, 144, 145, 146, 147, 148, 149, 150};
constexpr int16_t kAusTSE[] = {152, 153};
constexpr int16_t kAusBs140[] = {140};
constexpr int16_t kAusBs155[] = {155};
constexpr int16_t kAusLeaseSum[] = {22, 23, 24, 25};
constexpr TemplateRow in(Target target, TemplateRow r) {
  r.target = target;
  return r;
}
constexpr TemplateRow bs_read(Writer w, int16_t tl, int16_t row) { return in(Target::BSArr, read_row(w, tl, row)); }
constexpr TemplateRow bs_text(Writer w, int16_t tl, int16_t row) { return in(Target::BSArr, copied_row(w, tl, row)); }
constexpr TemplateRow bs_total(Writer w, int16_t row, std::span<const int16_t> plus,
                               std::span<const int16_t> minus = {}) {
  return in(Target::BSArr, computed(w, row, plus, minus));
}
constexpr TemplateRow bs_rule(TemplateTreatment t, Writer w, int16_t row, std::span<const int16_t> plus) {
  return {w, 0, row, t, plus, {}, false, Target::BSArr};
}
constexpr TemplateRow adj(TemplateRow r) { return in(Target::AdjArr, r); }
constexpr TemplateRow formatted(Writer w, int16_t tl, int16_t row) {
  return {w, tl, row, Formatted, {}, {}, false, Target::AdjArr};
}
constexpr TemplateRow wacc_input(int16_t tl, int16_t row) { return in(Target::WACC_Arr, read_row(WACC, tl, row)); }

const TemplateRow kAusTemplate[] = {
    copied_row(PL_Sales, 9, 3),
    read_row(PL_OthInc, 11, 5), read_row(PL_OthInc, 12, 6), read_row(PL_OthInc, 13, 7),
    read_row(PL_OthInc, 14, 8), read_row(PL_OthInc, 15, 9), read_row(PL_OthInc, 16, 10),
    read_row(PL_OthInc, 17, 11),
    computed(PL_OthInc, 13, kAusOthIncSum), computed(PL_OthInc, 15, kAusTotSales),
    read_row(PL_COGS, 23, 19), read_row(PL_COGS, 24, 20), read_row(PL_COGS, 25, 21),
    computed(PL_COGS, 23, kAusCogsSum),
    read_row(PL_Interest, 28, 26), read_row(PL_Interest, 29, 27), read_row(PL_Interest, 30, 28),
    computed(PL_Interest, 30, kAusIntSum), read_row(PL_Interest, 32, 31),
    computed(PL_Interest, 33, kAusTotInt, kAusCapInt, true),
    read_row(PL_NonOpCost, 35, 36), read_row(PL_NonOpCost, 37, 38), read_row(PL_NonOpCost, 38, 39),
    computed(PL_NonOpCost, 41, kAusOthLoss, kAusNonOpDed),
    copied_row(PL_VarExp, 42, 43),
    copied_row(PL_FixExp, 43, 45),
    read_row(PL_OthCost, 46, 48), read_row(PL_OthCost, 47, 49), read_row(PL_OthCost, 48, 50),
    read_row(PL_OthCost, 49, 51), read_row(PL_OthCost, 50, 52), read_row(PL_OthCost, 51, 53),
    read_row(PL_OthCost, 52, 54), read_row(PL_OthCost, 53, 55), read_row(PL_OthCost, 54, 56),
    computed(PL_OthCost, 58, kAusOthCostSum),
    read_row(PL_ExtItems, 59, 64), read_row(PL_ExtItems, 60, 65), computed(PL_ExtItems, 67, kAusProfBTax, kAusTax),
    read_row(PL_ExtItems, 64, 69), read_row(PL_ExtItems, 65, 70), computed(PL_ExtItems, 72, kAusExtProf, kAusExtTax),
    computed(StatPL, 62, kAusTotCosts), computed(StatPL, 74, kAusOpProfAT), read_row(StatPL, 70, 76),
    computed(StatPL, 78, kAus74, kAus76), carried(StatPL, 73, 79, kAus92), computed(StatPL, 81, kAusAvailable),
    read_row(StatPL, 76, 84), read_row(StatPL, 78, 86), read_row(StatPL, 79, 87), read_row(StatPL, 80, 88),
    computed(StatPL, 90, kAus84, kAusAppropriations), computed(StatPL, 92, kAusRetained),
    copied_row(StatPL, 85, 60),
    // current assets
    bs_read(BS_CA, 92, 2), bs_read(BS_CA, 93, 3), bs_total(BS_CA, 5, kAusBs2, kAusBs3),
    bs_read(BS_CA, 96, 7), bs_read(BS_CA, 97, 8), bs_read(BS_CA, 98, 9), bs_read(BS_CA, 99, 10),
    bs_read(BS_CA, 100, 11), bs_read(BS_CA, 101, 12),
    bs_read(BS_CA, 103, 14), bs_read(BS_CA, 104, 15), bs_read(BS_CA, 105, 16), bs_read(BS_CA, 106, 17),
    bs_total(BS_CA, 19, kAusStock), bs_read(BS_CA, 108, 20), bs_total(BS_CA, 22, kAusBs19, kAusBs20),
    bs_read(BS_CA, 111, 24), bs_read(BS_CA, 112, 25), bs_total(BS_CA, 27, kAusTCA),
    // non-current assets and total assets
    bs_text(BS_NCA, 117, 30), bs_text(BS_NCA, 118, 31), bs_total(BS_NCA, 33, kAusBs30, kAusBs31),
    bs_text(BS_NCA, 121, 36), bs_text(BS_NCA, 122, 37), bs_total(BS_NCA, 39, kAusBs36, kAusBs37),
    bs_text(BS_NCA, 125, 42), bs_text(BS_NCA, 126, 43), bs_total(BS_NCA, 45, kAusBs42, kAusBs43),
    bs_text(BS_NCA, 129, 48), bs_text(BS_NCA, 130, 49), bs_total(BS_NCA, 51, kAusBs48, kAusBs49),
    bs_text(BS_NCA, 133, 54), bs_text(BS_NCA, 134, 55), bs_total(BS_NCA, 57, kAusBs54, kAusBs55),
    bs_text(BS_NCA, 137, 60),
    bs_read(BS_NCA, 139, 62), bs_read(BS_NCA, 140, 63), bs_read(BS_NCA, 141, 64), bs_read(BS_NCA, 142, 65),
    bs_total(BS_NCA, 67, kAusOthNCA),
    bs_text(BS_NCA, 145, 70), bs_text(BS_NCA, 146, 71), bs_total(BS_NCA, 73, kAusBs70, kAusBs71),
    bs_text(BS_NCA, 149, 76), bs_text(BS_NCA, 150, 77), bs_text(BS_NCA, 152, 78), bs_text(BS_NCA, 154, 79),
    bs_text(BS_NCA, 155, 80), bs_total(BS_NCA, 82, kAusTNCA), bs_total(BS_NCA, 84, kAusTA),
    // current liabilities
    bs_read(BS_CL, 162, 87), bs_read(BS_CL, 163, 88), bs_read(BS_CL, 164, 89), bs_read(BS_CL, 165, 90),
    bs_read(BS_CL, 166, 91), bs_read(BS_CL, 167, 92), bs_read(BS_CL, 168, 93), bs_read(BS_CL, 169, 94),
    bs_read(BS_CL, 170, 95), bs_read(BS_CL, 171, 96), bs_read(BS_CL, 172, 97),
    bs_read(BS_CL, 174, 100), bs_read(BS_CL, 175, 101), bs_read(BS_CL, 176, 102), bs_read(BS_CL, 177, 103),
    bs_read(BS_CL, 178, 104), bs_total(BS_CL, 106, kAusProvCL),
    bs_read(BS_CL, 181, 109), bs_read(BS_CL, 182, 110), bs_total(BS_CL, 112, kAusTCL),
    // non-current liabilities, total liabilities and total net assets
    bs_read(BS_NCL, 186, 115), bs_read(BS_NCL, 187, 116), bs_read(BS_NCL, 188, 117), bs_read(BS_NCL, 189, 118),
    bs_read(BS_NCL, 190, 119), bs_read(BS_NCL, 191, 120), bs_read(BS_NCL, 192, 121), bs_read(BS_NCL, 193, 122),
    bs_read(BS_NCL, 194, 123),
    bs_read(BS_NCL, 196, 125), bs_read(BS_NCL, 197, 126), bs_read(BS_NCL, 198, 127), bs_read(BS_NCL, 199, 128),
    bs_read(BS_NCL, 200, 129), bs_total(BS_NCL, 131, kAusProvNCL),
    bs_read(BS_NCL, 203, 133), bs_read(BS_NCL, 204, 134), bs_total(BS_NCL, 136, kAusTNCL),
    bs_total(BS_NCL, 138, kAusTL), bs_total(BS_NCL, 140, kAusBs84, kAusBs138),
    // shareholders' equity: the retained profits are the P&L's
    bs_read(BS_SE, 213, 143), bs_read(BS_SE, 214, 144), bs_read(BS_SE, 215, 145), bs_read(BS_SE, 216, 146),
    bs_read(BS_SE, 217, 147), bs_read(BS_SE, 218, 148), bs_read(BS_SE, 219, 149),
    bs_rule(FromPL, BS_SE, 150, kAusPL92), bs_total(BS_SE, 152, kAusChiefEntity),
    bs_read(BS_SE, 222, 153), bs_total(BS_SE, 155, kAusTSE), bs_total(BS_SE, 157, kAusBs140, kAusBs155),
    bs_text(BS_SE, 226, 159), bs_text(BS_SE, 227, 160),
    // additional adjustments: the amounts of rows 8 to 20 with thousands separators
    adj(copied_row(Adjustments, 233, 2)), adj(copied_row(Adjustments, 234, 3)),
    adj(copied_row(Adjustments, 235, 4)), adj(copied_row(Adjustments, 236, 5)),
    formatted(Adjustments, 238, 8), formatted(Adjustments, 242, 12), formatted(Adjustments, 243, 13),
    formatted(Adjustments, 246, 16), formatted(Adjustments, 247, 17), formatted(Adjustments, 250, 20),
    // the amounts payable under operating leases and the discount rate
    adj(read_row(OpLease, 254, 22)), adj(read_row(OpLease, 255, 23)), adj(read_row(OpLease, 256, 24)),
    adj(read_row(OpLease, 257, 25)), adj(computed(OpLease, 27, kAusLeaseSum)), adj(copied_row(OpLease, 260, 29)),
    // the inputs of the cost of capital
    wacc_input(265, 1), wacc_input(266, 2), wacc_input(267, 3), wacc_input(270, 7), wacc_input(271, 8),
    wacc_input(274, 12),
};

constexpr int16_t kUsSalesSum[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int16_t kUsOthIncSum[] = {126, 127, 128, 129, 130, 131, 132, 133, 134};
constexpr int16_t kUsCosSum[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr int16_t kUsSgaSum[] = {37, 36};
constexpr int16_t kUsIntSum[] = {139, 140, 141};
constexpr int16_t kUs143[] = {143};
constexpr int16_t kUs144[] = {144};
constexpr int16_t kUs146[] = {146};
constexpr int16_t kUs147[] = {147};
constexpr int16_t kUs158[] = {158};
constexpr int16_t kUs159[] = {159};
constexpr int16_t kUs162[] = {162};
constexpr int16_t kUs163[] = {163};
constexpr int16_t kUs164_160[] = {164, 160};
constexpr int16_t kUs169[] = {169};
constexpr int16_t kUs170[] = {170};
constexpr int16_t kUs173[] = {173};
constexpr int16_t kUs174[] = {174};
constexpr int16_t kUsDiscExp[] = {175, 171, 177};
constexpr int16_t kUs166[] = {166};
constexpr int16_t kUs179[] = {179};
constexpr int16_t kUs95[] = {95};
constexpr int16_t kUsNonOpDed[] = {98, 97};
constexpr int16_t kUsUnrealSum[] = {104, 105, 106};
constexpr int16_t kUsRealSum[] = {111, 112, 113, 114};
constexpr int16_t kUs116_108[] = {116, 108};
constexpr int16_t kUsVarSum[] = {42, 43, 44, 45, 46, 47, 48};
constexpr int16_t kUsFixSum[] = {53, 54, 55, 56, 57, 58, 59, 60};
constexpr int16_t kUsPenSum[] = {65, 66, 67, 68, 69};
constexpr int16_t kUs71[] = {71};
constexpr int16_t kUs72[] = {72};
constexpr int16_t kUsDefComp[] = {78, 77};
constexpr int16_t kUs186[] = {186};
constexpr int16_t kUs187[] = {187};
constexpr int16_t kUs190[] = {190};
constexpr int16_t kUs191[] = {191};
constexpr int16_t kUs192_188[] = {192, 188};
constexpr int16_t kUs197[] = {197};
constexpr int16_t kUsCumDed[] = {199, 198};
constexpr int16_t kUsOthCostSum[] = {84, 85, 86, 87, 88, 89, 90};
constexpr int16_t kUsTotCosts[] = {33, 39, 50, 62, 74, 80, 92, 100, 118};
constexpr int16_t kUsBeforeTax[] = {122, 136};
constexpr int16_t kUs149[] = {149};
constexpr int16_t kUs151[] = {151};
constexpr int16_t kUs152[] = {152};
constexpr int16_t kUsBeforeExtItems[] = {181, 154};
constexpr int16_t kUsNetIncome[] = {183, 194, 201};
constexpr int16_t kUs203[] = {203};
constexpr int16_t kUsToCommon[] = {205, 204};

// The balance sheet, additional adjustments, leases and cost of capital of
// a US template.
constexpr int16_t kUsBs2[] = {2};
constexpr int16_t kUsBs3[] = {3};
constexpr int16_t kUsStock[] = {16, 17, 18, 19};
constexpr int16_t kUsBs21[] = {21};
constexpr int16_t kUsBs22[] = {22};
constexpr int16_t kUsTCA[] = {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 24, 26, 27, 28, 29};
constexpr int16_t kUsBs34[] = {34};
constexpr int16_t kUsBs35[] = {35};
constexpr int16_t kUsBs38[] = {38};
constexpr int16_t kUsBs39[] = {39};
constexpr int16_t kUsBs42[] = {42};
constexpr int16_t kUsBs43[] = {43};
constexpr int16_t kUsBs46[] = {46};
constexpr int16_t kUsBs47[] = {47};
constexpr int16_t kUsBs50[] = {50};
constexpr int16_t kUsBs51[] = {51};
constexpr int16_t kUsOthInv[] = {57, 58, 59};
constexpr int16_t kUsBs65[] = {65};
constexpr int16_t kUsBs66[] = {66};
constexpr int16_t kUsTOA[] = {36, 40, 44, 48, 52, 54, 61, 63, 67, 69, 70, 71, 72, 73, 74, 75};
constexpr int16_t kUsTA[] = {31, 77};
constexpr int16_t kUsProvCL[] = {98, 99, 100, 101, 102, 103, 104, 105, 106, 107};
constexpr int16_t kUsTCL[] = {83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 109, 111, 112};
constexpr int16_t kUsProvNCL[] = {130, 131, 132, 133, 134, 135, 136};
constexpr int16_t kUsTOL[] = {117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 138, 140, 141, 142, 143};
constexpr int16_t kUsTL[] = {114, 145};
constexpr int16_t kUsEquity[] = {150, 151, 152, 153, 154, 155, 156, 157};
constexpr int16_t kUsBs159[] = {159};
constexpr int16_t kUsEquityDeductions[] = {161, 162, 163};
constexpr int16_t kUsTLSE[] = {147, 165};
constexpr int16_t kUsBs79[] = {79};
constexpr int16_t kUsBs167[] = {167};
constexpr int16_t kUsPart1[] = {176, 177, 178, 179};
constexpr int16_t kUsPart2[] = {183, 184, 185, 186};
constexpr int16_t kUsBs181[] = {181};
constexpr int16_t kUsBs188[] = {188};
constexpr int16_t kUsPension[] = {190, 192};
constexpr int16_t kUsLeaseSum[] = {27, 28, 29, 30};

const TemplateRow kUsTemplate[] = {
    read_row(PL_Sales, 9, 5), read_row(PL_Sales, 10, 6), read_row(PL_Sales, 11, 7), read_row(PL_Sales, 12, 8),
    read_row(PL_Sales, 13, 9), read_row(PL_Sales, 14, 10), read_row(PL_Sales, 15, 11),
    read_row(PL_Sales, 16, 12), read_row(PL_Sales, 17, 13), read_row(PL_Sales, 18, 14),
    computed(PL_Sales, 16, kUsSalesSum),
    read_row(PL_OthInc, 115, 126), read_row(PL_OthInc, 116, 127), read_row(PL_OthInc, 117, 128),
    read_row(PL_OthInc, 118, 129), read_row(PL_OthInc, 119, 130), read_row(PL_OthInc, 120, 131),
    read_row(PL_OthInc, 121, 132), read_row(PL_OthInc, 122, 133), read_row(PL_OthInc, 123, 134),
    computed(PL_OthInc, 136, kUsOthIncSum),
    read_row(PL_COGS, 22, 20), read_row(PL_COGS, 23, 21), read_row(PL_COGS, 24, 22), read_row(PL_COGS, 25, 23),
    read_row(PL_COGS, 26, 24), read_row(PL_COGS, 27, 25), read_row(PL_COGS, 28, 26), read_row(PL_COGS, 29, 27),
    read_row(PL_COGS, 30, 28), read_row(PL_COGS, 31, 29), read_row(PL_COGS, 32, 30), read_row(PL_COGS, 33, 31),
    computed(PL_COGS, 33, kUsCosSum),
    copied_row(PL_COGS, 37, 36), copied_row(PL_COGS, 38, 37), computed(PL_COGS, 39, kUsSgaSum),
    read_row(PL_Interest, 127, 139), read_row(PL_Interest, 128, 140), read_row(PL_Interest, 129, 141),
    computed(PL_Interest, 143, kUsIntSum), read_row(PL_Interest, 131, 144),
    computed(PL_Interest, 146, kUs143, kUs144, true), read_row(PL_Interest, 133, 147),
    computed(PL_Interest, 149, kUs146, kUs147),
    read_row(PL_Interest, 142, 158), read_row(PL_Interest, 143, 159), computed(PL_Interest, 160, kUs158, kUs159),
    read_row(PL_Interest, 145, 162), read_row(PL_Interest, 146, 163), computed(PL_Interest, 164, kUs162, kUs163),
    computed(PL_Interest, 166, kUs164_160),
    read_row(PL_Interest, 151, 169), read_row(PL_Interest, 152, 170), computed(PL_Interest, 171, kUs169, kUs170),
    read_row(PL_Interest, 154, 173), read_row(PL_Interest, 155, 174), computed(PL_Interest, 175, kUs173, kUs174),
    read_row(PL_Interest, 157, 177), computed(PL_Interest, 179, kUsDiscExp),
    computed(PL_Interest, 181, kUs166, kUs179),
    read_row(PL_NonOpCost, 89, 95), read_row(PL_NonOpCost, 91, 97), read_row(PL_NonOpCost, 92, 98),
    computed(PL_NonOpCost, 100, kUs95, kUsNonOpDed),
    copied_row(PL_NonOpCost, 97, 104), copied_row(PL_NonOpCost, 98, 105), copied_row(PL_NonOpCost, 99, 106),
    computed(PL_NonOpCost, 108, kUsUnrealSum),
    read_row(PL_NonOpCost, 103, 111), read_row(PL_NonOpCost, 104, 112), read_row(PL_NonOpCost, 105, 113),
    read_row(PL_NonOpCost, 106, 114), computed(PL_NonOpCost, 116, kUsRealSum),
    computed(PL_NonOpCost, 118, kUs116_108),
    read_row(PL_VarExp, 42, 42), read_row(PL_VarExp, 43, 43), read_row(PL_VarExp, 44, 44),
    read_row(PL_VarExp, 45, 45), read_row(PL_VarExp, 46, 46), read_row(PL_VarExp, 47, 47),
    read_row(PL_VarExp, 48, 48), computed(PL_VarExp, 50, kUsVarSum),
    read_row(PL_FixExp, 52, 53), read_row(PL_FixExp, 53, 54), read_row(PL_FixExp, 54, 55),
    read_row(PL_FixExp, 55, 56), read_row(PL_FixExp, 56, 57), read_row(PL_FixExp, 57, 58),
    read_row(PL_FixExp, 58, 59), read_row(PL_FixExp, 59, 60), computed(PL_FixExp, 62, kUsFixSum),
    read_row(PL_FixExp, 63, 65), read_row(PL_FixExp, 64, 66), read_row(PL_FixExp, 65, 67),
    read_row(PL_FixExp, 66, 68), read_row(PL_FixExp, 67, 69), computed(PL_FixExp, 71, kUsPenSum),
    copied_row(PL_FixExp, 69, 72), computed(PL_FixExp, 74, kUs71, kUs72),
    copied_row(PL_FixExp, 73, 77), copied_row(PL_FixExp, 74, 78), computed(PL_FixExp, 80, kUsDefComp),
    read_row(PL_OthCost, 79, 84), read_row(PL_OthCost, 80, 85), read_row(PL_OthCost, 81, 86),
    read_row(PL_OthCost, 82, 87), read_row(PL_OthCost, 83, 88), read_row(PL_OthCost, 84, 89),
    read_row(PL_OthCost, 85, 90), computed(PL_OthCost, 92, kUsOthCostSum),
    read_row(PL_ExtItems, 164, 186), read_row(PL_ExtItems, 165, 187), computed(PL_ExtItems, 188, kUs186, kUs187),
    read_row(PL_ExtItems, 167, 190), read_row(PL_ExtItems, 168, 191), computed(PL_ExtItems, 192, kUs190, kUs191),
    computed(PL_ExtItems, 194, kUs192_188),
    read_row(PL_ExtItems, 173, 197), read_row(PL_ExtItems, 174, 198), read_row(PL_ExtItems, 175, 199),
    computed(PL_ExtItems, 201, kUs197, kUsCumDed),
    computed(StatPL, 120, kUsTotCosts), read_row(StatPL, 111, 122), computed(StatPL, 151, kUsBeforeTax, kUs149),
    read_row(StatPL, 137, 152), computed(StatPL, 154, kUs151, kUs152), computed(StatPL, 183, kUsBeforeExtItems),
    computed(StatPL, 203, kUsNetIncome), read_row(StatPL, 179, 204), read_row(StatPL, 180, 205),
    computed(StatPL, 207, kUs203, kUsToCommon),
    // current assets
    bs_read(BS_CA, 186, 2), bs_read(BS_CA, 187, 3), bs_total(BS_CA, 4, kUsBs2, kUsBs3),
    bs_read(BS_CA, 189, 6), bs_read(BS_CA, 190, 7), bs_read(BS_CA, 191, 8), bs_read(BS_CA, 192, 9),
    bs_read(BS_CA, 193, 10), bs_read(BS_CA, 194, 11), bs_read(BS_CA, 195, 12), bs_read(BS_CA, 196, 13),
    bs_read(BS_CA, 197, 14),
    bs_read(BS_CA, 199, 16), bs_read(BS_CA, 200, 17), bs_read(BS_CA, 201, 18), bs_read(BS_CA, 202, 19),
    bs_total(BS_CA, 21, kUsStock), bs_read(BS_CA, 204, 22), bs_total(BS_CA, 24, kUsBs21, kUsBs22),
    bs_read(BS_CA, 207, 26), bs_read(BS_CA, 208, 27), bs_read(BS_CA, 209, 28), bs_read(BS_CA, 210, 29),
    bs_total(BS_CA, 31, kUsTCA),
    // other assets and total assets
    bs_text(BS_NCA, 214, 34), bs_text(BS_NCA, 215, 35), bs_total(BS_NCA, 36, kUsBs34, kUsBs35),
    bs_text(BS_NCA, 217, 38), bs_text(BS_NCA, 218, 39), bs_total(BS_NCA, 40, kUsBs38, kUsBs39),
    bs_text(BS_NCA, 220, 42), bs_text(BS_NCA, 221, 43), bs_total(BS_NCA, 44, kUsBs42, kUsBs43),
    bs_text(BS_NCA, 223, 46), bs_text(BS_NCA, 224, 47), bs_total(BS_NCA, 48, kUsBs46, kUsBs47),
    bs_text(BS_NCA, 226, 50), bs_text(BS_NCA, 227, 51), bs_total(BS_NCA, 52, kUsBs50, kUsBs51),
    bs_text(BS_NCA, 230, 54),
    bs_text(BS_NCA, 232, 57), bs_text(BS_NCA, 233, 58), bs_text(BS_NCA, 234, 59), bs_total(BS_NCA, 61, kUsOthInv),
    bs_text(BS_NCA, 237, 63),
    bs_text(BS_NCA, 239, 65), bs_text(BS_NCA, 240, 66), bs_total(BS_NCA, 67, kUsBs65, kUsBs66),
    bs_read(BS_NCA, 243, 69), bs_read(BS_NCA, 244, 70), bs_read(BS_NCA, 245, 71), bs_read(BS_NCA, 246, 72),
    bs_read(BS_NCA, 247, 73), bs_read(BS_NCA, 248, 74), bs_read(BS_NCA, 249, 75),
    bs_total(BS_NCA, 77, kUsTOA), bs_total(BS_NCA, 79, kUsTA),
    // current liabilities
    bs_read(BS_CL, 255, 83), bs_read(BS_CL, 256, 84), bs_read(BS_CL, 257, 85), bs_read(BS_CL, 258, 86),
    bs_read(BS_CL, 259, 87), bs_read(BS_CL, 260, 88), bs_read(BS_CL, 261, 89), bs_read(BS_CL, 262, 90),
    bs_read(BS_CL, 263, 91), bs_read(BS_CL, 264, 92), bs_read(BS_CL, 265, 93), bs_read(BS_CL, 266, 94),
    bs_read(BS_CL, 267, 95), bs_read(BS_CL, 268, 96),
    bs_read(BS_CL, 270, 98), bs_read(BS_CL, 271, 99), bs_read(BS_CL, 272, 100), bs_read(BS_CL, 273, 101),
    bs_read(BS_CL, 274, 102), bs_read(BS_CL, 275, 103), bs_read(BS_CL, 276, 104), bs_read(BS_CL, 277, 105),
    bs_read(BS_CL, 278, 106), bs_read(BS_CL, 279, 107), bs_total(BS_CL, 109, kUsProvCL),
    bs_read(BS_CL, 282, 111), bs_read(BS_CL, 283, 112), bs_total(BS_CL, 114, kUsTCL),
    // other liabilities and total liabilities
    bs_read(BS_NCL, 287, 117), bs_read(BS_NCL, 288, 118), bs_read(BS_NCL, 289, 119), bs_read(BS_NCL, 290, 120),
    bs_read(BS_NCL, 291, 121), bs_read(BS_NCL, 292, 122), bs_read(BS_NCL, 293, 123), bs_read(BS_NCL, 294, 124),
    bs_read(BS_NCL, 295, 125), bs_read(BS_NCL, 296, 126), bs_read(BS_NCL, 297, 127), bs_read(BS_NCL, 298, 128),
    bs_read(BS_NCL, 300, 130), bs_read(BS_NCL, 301, 131), bs_read(BS_NCL, 302, 132), bs_read(BS_NCL, 303, 133),
    bs_read(BS_NCL, 304, 134), bs_read(BS_NCL, 305, 135), bs_read(BS_NCL, 306, 136),
    bs_total(BS_NCL, 138, kUsProvNCL),
    bs_read(BS_NCL, 309, 140), bs_read(BS_NCL, 310, 141), bs_read(BS_NCL, 311, 142), bs_read(BS_NCL, 312, 143),
    bs_total(BS_NCL, 145, kUsTOL), bs_total(BS_NCL, 147, kUsTL),
    // equity from the changes in equity's rows, the share counts and the
    // defined-benefit and post-retirement block
    bs_total(BS_SE, 159, kUsEquity), bs_total(BS_SE, 165, kUsBs159, kUsEquityDeductions),
    bs_total(BS_SE, 167, kUsTLSE), bs_total(BS_SE, 169, kUsBs79, kUsBs167),
    bs_text(BS_SE, 322, 171), bs_text(BS_SE, 323, 172), bs_text(BS_SE, 324, 173),
    bs_read(BS_SE, 327, 176), bs_read(BS_SE, 328, 177), bs_read(BS_SE, 329, 178), bs_read(BS_SE, 330, 179),
    bs_total(BS_SE, 181, kUsPart1),
    bs_read(BS_SE, 333, 183), bs_read(BS_SE, 334, 184), bs_read(BS_SE, 335, 185), bs_read(BS_SE, 336, 186),
    bs_total(BS_SE, 188, kUsPart2), bs_total(BS_SE, 190, kUsBs181, kUsBs188), bs_read(BS_SE, 339, 192),
    bs_rule(PositivePart, BS_SE, 194, kUsPension), bs_rule(Shortfall, BS_SE, 195, kUsPension),
    // additional adjustments
    adj(copied_row(Adjustments, 346, 1)), adj(copied_row(Adjustments, 347, 2)),
    adj(copied_row(Adjustments, 348, 3)), adj(copied_row(Adjustments, 349, 4)),
    adj(copied_row(Adjustments, 350, 6)), adj(copied_row(Adjustments, 353, 9)),
    adj(copied_row(Adjustments, 354, 10)), adj(copied_row(Adjustments, 357, 13)),
    adj(copied_row(Adjustments, 361, 17)), adj(copied_row(Adjustments, 362, 18)),
    adj(copied_row(Adjustments, 365, 21)), adj(copied_row(Adjustments, 366, 22)),
    adj(copied_row(Adjustments, 369, 25)),
    // the amounts payable under operating leases and the discount rate
    adj(read_row(OpLease, 373, 27)), adj(read_row(OpLease, 374, 28)), adj(read_row(OpLease, 375, 29)),
    adj(read_row(OpLease, 376, 30)), adj(computed(OpLease, 32, kUsLeaseSum)), adj(copied_row(OpLease, 378, 34)),
    // the inputs of the cost of capital
    wacc_input(433, 1), wacc_input(434, 2), wacc_input(435, 3), wacc_input(437, 7), wacc_input(438, 8),
    wacc_input(440, 12),
};
// clang-format on

template <typename T>
struct ByWriter {
  std::vector<std::vector<T>> lists;
  explicit ByWriter(std::span<const T> all) : lists(static_cast<size_t>(Writer::Labels) + 1) {
    for (const T& e : all) lists[static_cast<size_t>(e.writer)].push_back(e);
  }
  std::span<const T> of(Writer w) const { return lists[static_cast<size_t>(w)]; }
};

// A stored amount of a period table, read back into its row unchanged.
ExchangeLine period_line(int16_t line, Writer writer, const char* table, const char* field, Format format,
                         Target target, int16_t row) {
  return {line, writer, LineKind::Period, table, field, nullptr, format, target, row,
          Conversion::Copied, RowRule::HeaderPeriods, Option::Both};
}

// The balance-sheet lines: each block's fields in the order of their BSArr
// rows, the blocks one after the other (the US equity block ends with the
// post-retirement items), each on the line the catalogue gives its item.
void add_balance_sheet(std::vector<ExchangeLine>& out, Layout layout) {
  using balance_sheet::Section;
  struct Block {
    Section section;
    Writer writer;
  };
  const Block blocks[] = {{Section::CurrentAssets, BS_CA},         {Section::NonCurrentAssets, BS_NCA},
                          {Section::CurrentLiabilities, BS_CL},    {Section::NonCurrentLiabilities, BS_NCL},
                          {Section::ShareholdersEquity, BS_SE},    {Section::PostRetirement, BS_SE}};
  const StatementItems items = layout == Layout::Aus ? StatementItems(aus::bs::kItems) : StatementItems(us::bs::kItems);
  for (const Block& b : blocks) {
    for (const auto& rf : balance_sheet::section_map(b.section, layout)) {
      out.push_back(period_line(item_at(items, rf.row).exchange_line, b.writer, "StatBSheet", rf.field, Format::Whole,
                                Target::BSArr, rf.row));
    }
  }
}

// The additional adjustments and the leases, in the file's order; the rows
// are the AdjArr rows the adjustment record fills from the same fields.
void add_adjustments(std::vector<ExchangeLine>& out, Layout layout) {
  static constexpr const char* kAusFields[] = {"DecrFixExp_NCA", "MN_IncrInc",    "MN_IncrARR", "MN_IncrARRRes",
                                               "DecrFixExp_CA",  "IncrOthDebtor", "IncrBank",   "IncrOthCred",
                                               "DecrBank",       "LifoRes"};
  static constexpr const char* kUsFields[] = {
      "DecrFixExp_NCA",      "MN_IncrInc",        "MN_IncrARR",  "MN_IncrARRRes", "DecrFixExp_CA",
      "DecrESOPCompExp_Var", "DecrESOPCompExp_Fix", "DecrPlanAssetPlan", "IncrOthRecv", "IncrBank",
      "IncrOthAccPay",       "DecrBank",          "LifoRes"};
  static constexpr const char* kLeaseFields[] = {"OPL_1",  "OPL_1to2", "OPL_2to5", "OPL_5",   "Tot_OPL",  "Disc_Rate",
                                                 "DF_1",   "DF_1to2",  "DF_2to5",  "DF_5",    "PV_1",     "PV_1to2",
                                                 "PV_2to5", "PV_5",    "Tot_PV_L", "Int_Rate", "Lease",   "Int_Chrge"};
  auto row_of = [layout](const char* field) -> std::pair<int16_t, Format> {
    for (auto map : {adjustments::additional_map(layout), adjustments::lease_map(layout)}) {
      for (const auto& f : map) {
        if (std::string_view(f.field) == field)
          return {f.row, f.value == adjustments::Value::Amount ? Format::Whole : Format::Single};
      }
    }
    return {0, Format::Whole};
  };
  int16_t line = layout == Layout::Aus ? 162 : 268;
  auto add = [&](Writer w, const char* field) {
    const auto [row, format] = row_of(field);
    out.push_back(period_line(line++, w, "Adjustments", field, format, Target::AdjArr, row));
  };
  if (layout == Layout::Aus) {
    for (const char* f : kAusFields) add(Adjustments, f);
  } else {
    for (const char* f : kUsFields) add(Adjustments, f);
  }
  for (const char* f : kLeaseFields) add(OpLease, f);
}

// The US changes in shareholders' equity, lines 299-324: the 25 stored
// fields in the order of their ChangeEqtyArr rows, with the net income (row
// 15, no field of the table) on line 308, a copy of P&L line 135.
void add_change_equity(std::vector<ExchangeLine>& out) {
  int16_t line = 299;
  for (const auto& rf : change_equity::item_map()) {
    if (line == 308) {
      out.push_back({308, ChangeSHEqty, LineKind::Copy, nullptr, nullptr, nullptr, Format::None,
                     Target::ChangeEqtyArr, 15, Conversion::Copied, RowRule::HeaderPeriods, Option::Both, 135});
      ++line;
    }
    out.push_back(period_line(line++, ChangeSHEqty, "ChangeSHEqty", rf.field, Format::Whole, Target::ChangeEqtyArr,
                              rf.row));
  }
}

Format format_of(const char* table, const char* field) { return field_format(table, field); }

}  // namespace

Format field_format(const char* table, const char* field) {
  using T = working_db::FieldType;
  const auto* def = working_db::find_table(table)->find_field(field);
  switch (def->type) {
    case T::Single: return Format::Single;
    case T::Double: return Format::Double;
    case T::YesNo: return Format::YesNo;
    case T::Text: return Format::Text;
    default: return Format::Whole;
  }
}

namespace {

ExchangeLine detailed(ExchangeLine e) {
  e.option = Option::Detailed;
  e.rows = RowRule::StoredRows;
  return e;
}

// Cost of capital and graph data: every stored row up to 44.
void add_wacc_and_graph(std::vector<ExchangeLine>& out, Layout layout) {
  static constexpr const char* kWacc[] = {"RF_Rate", "MK_Rate", "R_Index", "C_Eqty", "Int_Debt",
                                          "Tax_Int_Debt", "C_Debt", "Tgt_Debt", "WACC"};
  static constexpr int16_t kWaccRows[] = {1, 2, 3, 5, 7, 8, 10, 12, 14};
  static constexpr const char* kSeries[] = {"VBAOpenCap",     "VBACloseCap",     "VBAAvgCap",      "StatOpenCap",
                                            "StatCloseCap",   "StatAvgCap",      "VBAOpenCapChrg", "VBACloseCapChrg",
                                            "VBAAvgCapChrg",  "StatOpenCapChrg", "StatCloseCapChrg",
                                            "StatAvgCapChrg", "CostOfCapital"};
  int16_t line = layout == Layout::Aus ? 190 : 325;
  for (size_t k = 0; k < std::size(kWacc); ++k) {
    out.push_back(detailed(period_line(line++, WACC, "CostOfEqty", kWacc[k], format_of("CostOfEqty", kWacc[k]),
                                       Target::WACC_Arr, kWaccRows[k])));
  }
  line = layout == Layout::Aus ? 329 : 464;
  out.push_back(detailed({line++, GraphData, LineKind::FirstRow, "GraphData", "ConSol", nullptr, Format::YesNo,
                          Target::None, 0, Conversion::Boolean, RowRule::StoredRows, Option::Detailed}));
  // The capital series are read as singles, the charges and the cost of
  // capital as the numbers their texts begin with.
  constexpr size_t kSingleSeries = 6;
  for (size_t k = 0; k < std::size(kSeries); ++k) {
    const char* f = kSeries[k];
    ExchangeLine e = detailed(period_line(line++, GraphData, "GraphData", f, format_of("GraphData", f), Target::None, 0));
    e.conversion = k < kSingleSeries ? Conversion::Single : Conversion::Number;
    out.push_back(e);
  }
}

// The carried-forward line: items 1-31 (AUS) or 1-48 in item order, read
// back as numbers with two decimals at most.
void add_accum_cf(std::vector<ExchangeLine>& out, Layout layout) {
  static const std::vector<const char*> fields = [] {
    std::vector<const char*> f;
    for (int n = 1; n <= 48; ++n) f.push_back(AccumCF_Entry_Def(n).field.data());
    return f;
  }();
  const size_t count = layout == Layout::Aus ? 31 : 48;
  out.push_back({layout == Layout::Aus ? int16_t{328} : int16_t{463}, AccumCF, LineKind::Fields, "AccumCF_Table",
                 nullptr, nullptr, Format::Whole, Target::None, 0, Conversion::StrictNumber, RowRule::None, Option::Detailed,
                 0, std::span<const char* const>(fields.data(), count)});
}

// The switch lines: P&L, balance sheet, additional adjustments, assets. The
// common switches first, then the US ones.
constexpr const char* kPLSwitches[] = {
    "ProfAsset", "FEGains", "RevalIncr", "OthIncAdj", "CapInc", "ExtItems", "Disp_Before", "DepExp_COGS",
    "Gr_Abn_NR_Loss", "Tax_Abn_NR_Loss", "LossAsset", "FE_Losses_PL", "Rev_Decr_PL", "RD_WO", "Oth_Proj_WO", "WOExp",
    "CapInt", "DepExp_OC",
    "UnrealGain_SecTrad", "RealGain_SecTrad", "RealGain_OthCA", "RealGain_Inv", "GrssGainSaleDiscOper",
    "GrssLossSaleDiscOper", "ExtInc", "OthExtInc", "DiscontOperAlloc", "UnrealLoss_SecTrad", "UnrealLoss_PPE",
    "UnrealLoss_Inv", "RealLoss_SecTrad", "RealLoss_OthCA", "RealLoss_Inv", "PenRetAlloc", "DefCompAlloc",
    "AccumEffAlloc"};
constexpr const char* kBSSwitches[] = {
    "Prov_DDebts", "ProvObs", "DefExp", "UnearnInc_CA", "Prov_Amort", "AccumAmort_DE", "AccumAmort_P",
    "ProvDDebt_R", "Prov_Dim", "ConsIP", "ProvDep", "UnearnInc_NCA", "Prov_Empl_CL", "Prov_Oth_CL", "AdvInc_CL",
    "Prov_Empl_NCL", "Prov_Oth_NCL", "AdvInc_NCL", "ProvIncTax_OthFund", "ARR", "For_Cur",
    "PrepaidPension", "OthDefDebit_CA", "PrepaidAlloc_Stat", "EmpCompAlloc_Stat", "OthDefDebit_NCA",
    "TermBenAccrued_CL", "DefCompLiab_CL", "PostEmpBen_CL", "WarrantyProv", "ProvCOSRet", "AccruedCOPRet",
    "TermBenAccrued_NCL", "PostEmpBen_NCL", "NetInvGains", "ReorgAdj_BYr", "PoolInt", "ReorgAdj_EYr", "InvGain",
    "UnrealInvGain", "MinPenLiab", "TreasuryAlloc"};
constexpr const char* kAdjSwitches[] = {"DecrFixExp_CA", "DecrFixExp_NCA", "MN_IncrInc", "MN_IncrARR",
                                        "MN_IncrARRRes", "Tot_PV_L", "Int_Chrge", "TransPrice", "Lifo",
                                        "DecrESOPCompExp_Var", "DecrESOPCompExp_Fix", "DecrPlanAssetVal"};
constexpr const char* kAssetSwitches[] = {"Asset1", "Asset2", "Asset3", "Asset4", "Asset5"};

void add_switches(std::vector<ExchangeLine>& out, Layout layout) {
  const bool aus = layout == Layout::Aus;
  struct Group {
    const char* table;
    std::span<const char* const> all;
    size_t aus_count;
  };
  const Group groups[] = {{"StatPLStatus", kPLSwitches, 18},
                          {"StatBSStatus", kBSSwitches, 21},
                          {"AdjStatus", kAdjSwitches, 9},
                          {"AdjStatus", kAssetSwitches, 5}};
  int16_t line = aus ? 324 : 459;
  for (const Group& g : groups) {
    out.push_back({line++, Switches, LineKind::Fields, g.table, nullptr, nullptr, Format::Whole, Target::None, 0,
                   Conversion::Switch, RowRule::None, Option::Detailed, 0,
                   aus ? g.all.first(g.aus_count) : g.all});
  }
}

// The capitalised items (15 lines each) and assets (16 lines each): a
// settings line, the schedule lines of every stored row up to 44, and ten
// history lines.
constexpr const char* kCapSettings[] = {"Method", "Allocation", "Percent_Dep", "TOS", "RollOver"};
constexpr const char* kCapSchedule[] = {"WO_CapExp", "WO_Month", "VBA_Amort", "Years_To_Dep"};
// How the import reads each schedule line: the amounts written off as whole
// numbers, the rest as the numbers their texts begin with.
constexpr Conversion kCapScheduleConversions[] = {Conversion::Whole, Conversion::Number, Conversion::Number,
                                                  Conversion::Number};
constexpr const char* kCapHistory[] = {"Start_Yr", "Original_Val", "Amount_Amort", "Open_WrittenDown", "Years_Left",
                                       "Mnth", "MnthRem", "Method", "Years_To_Dep", "Percent_Dep", "count"};
constexpr const char* kCapItems[] = {"RESDEV", "CAPEXP", "FUREXP"};
constexpr const char* kAssetSettings[] = {"Method", "Allocation", "ItemName", "TOS", "RollOver", "Stat_Percent_Dep",
                                          "VBA_Percent_Dep"};
constexpr const char* kAssetSchedule[] = {"Cap_WO", "Cap_DepWB", "VBA_Dep", "Stat_Years_To_Dep", "VBA_Years_To_Dep"};
constexpr Conversion kAssetScheduleConversions[] = {Conversion::Number, Conversion::Number, Conversion::Number,
                                                    Conversion::Number, Conversion::Number};
constexpr const char* kAssetHistory[] = {
    "Stat_Start_Yr", "Original_Val", "Stat_Amount_Amort", "Stat_Open_WrittenDown", "Stat_Years_Left",
    "Stat_Years_To_Dep", "Stat_Percent", "Stat_count", "VBA_Start_Yr", "VBA_Amount_Amort", "VBA_Open_WrittenDown",
    "VBA_Years_Left", "VBA_Years_To_Dep", "VBA_Percent", "VBA_count", "Method"};
constexpr const char* kAssets[] = {"1", "2", "3", "4", "5"};
constexpr int kHistoryLines = 10;

void add_capitalisation(std::vector<ExchangeLine>& out, Layout layout) {
  struct Kind {
    Writer writer;
    const char* table;
    const char* history_table;
    std::span<const char* const> items, settings, schedule, history;
    std::span<const Conversion> conversions;  // of the schedule lines
    int16_t first_aus;
  };
  const Kind kinds[] = {{Capital, "WO_CapExpense", "History_Table", kCapItems, kCapSettings, kCapSchedule, kCapHistory,
                         kCapScheduleConversions, 199},
                        {CapWO, "WO_Capital", "WO_History_Table", kAssets, kAssetSettings, kAssetSchedule,
                         kAssetHistory, kAssetScheduleConversions, 244}};
  for (const Kind& k : kinds) {
    int16_t line = static_cast<int16_t>(k.first_aus + (layout == Layout::Aus ? 0 : 135));
    for (const char* item : k.items) {
      ExchangeLine settings{line++, k.writer, LineKind::Settings, k.table, nullptr, nullptr, Format::None,
                            Target::None, 0, Conversion::None, RowRule::None, Option::Detailed, 0, k.settings};
      settings.item = item;
      out.push_back(settings);
      for (size_t n = 0; n < k.schedule.size(); ++n) {
        const char* f = k.schedule[n];
        ExchangeLine e = detailed(period_line(line++, k.writer, k.table, f, format_of(k.table, f), Target::None, 0));
        e.conversion = k.conversions[n];
        e.item = item;
        out.push_back(e);
      }
      for (int16_t entry = 1; entry <= kHistoryLines; ++entry) {
        ExchangeLine h{line++, k.writer, LineKind::History, k.history_table, nullptr, nullptr, Format::None,
                       Target::None, 0, Conversion::None, RowRule::None, Option::Detailed, 0, k.history};
        h.item = item;
        h.entry = entry;
        out.push_back(h);
      }
    }
  }
}

std::vector<ExchangeLine> build_lines(Layout layout) {
  std::vector<ExchangeLine> out;
  const std::span<const ExchangeLine> pl = layout == Layout::Aus ? std::span<const ExchangeLine>(kPLAus)
                                                                 : std::span<const ExchangeLine>(kPLUs);
  out.assign(pl.begin(), pl.end());
  add_balance_sheet(out, layout);
  add_adjustments(out, layout);
  if (layout == Layout::Us) add_change_equity(out);
  add_wacc_and_graph(out, layout);
  add_capitalisation(out, layout);
  add_accum_cf(out, layout);
  add_switches(out, layout);
  for (int16_t line = first_label_line(layout); line <= line_count(layout, true); ++line) out.push_back(label(line));
  std::sort(out.begin(), out.end(), [](const ExchangeLine& a, const ExchangeLine& b) { return a.line < b.line; });
  return out;
}

const std::vector<ExchangeLine>& lines_of(Layout layout) {
  static const std::vector<ExchangeLine> aus = build_lines(Layout::Aus), us = build_lines(Layout::Us);
  return layout == Layout::Aus ? aus : us;
}

}  // namespace

Layout exchange_layout(std::string_view country) { return country == "AUS" ? Layout::Aus : Layout::Us; }

std::span<const ExchangeLine> exchange_lines(Layout layout) { return lines_of(layout); }

const ExchangeLine* find_line(Layout layout, int16_t line) {
  const auto& lines = lines_of(layout);
  const auto it = std::lower_bound(lines.begin(), lines.end(), line,
                                   [](const ExchangeLine& e, int16_t n) { return e.line < n; });
  return it == lines.end() || it->line != line ? nullptr : &*it;
}

Format row_format(Layout layout, Target target, int16_t row) {
  for (const ExchangeLine& e : lines_of(layout))
    if (e.target == target && e.row == row && e.format != Format::None) return e.format;
  return Format::Whole;
}

std::span<const ExchangeLine> writer_lines(Layout layout, Writer writer) {
  static const ByWriter<ExchangeLine> aus(lines_of(Layout::Aus)), us(lines_of(Layout::Us));
  return (layout == Layout::Aus ? aus : us).of(writer);
}

int16_t line_count(Layout layout, bool detailed) {
  if (layout == Layout::Aus) return detailed ? 344 : 189;
  return detailed ? 483 : 324;
}

int16_t first_label_line(Layout layout) { return layout == Layout::Aus ? 343 : 478; }

std::span<const TemplateRow> template_pl_lines(Layout layout, Writer writer) {
  static const ByWriter<TemplateRow> aus(kAusTemplate), us(kUsTemplate);
  return (layout == Layout::Aus ? aus : us).of(writer);
}

std::span<const TemplateRow> template_pl_lines(Layout layout) {
  if (layout == Layout::Aus) return kAusTemplate;
  return kUsTemplate;
}

}  // namespace qv::exchange
