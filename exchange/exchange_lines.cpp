/*
 * Builds the tables that describe the numbered lines of the exchange file and the rows of an
 * import template, for an Australian and a US layout. Constant P&L tables and the add_ functions
 * feed build_lines, which sorts by line number; lines_of keeps the finished list of both layouts
 * from the first call on, and the lookups at the end search or group those lists. The template
 * tables stand apart: they pair a template line or a formula with a target row and are handed out
 * in the order written. Detailed-only lines follow the common ones and lie 135 higher in the US
 * layout.
 */
#include "exchange_lines.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "adjustment_rows.h"
#include "adjustments_maps.h"
#include "aus_rows.h"
#include "balance_sheet_maps.h"
#include "carried_forward.h"
#include "cost_of_capital_rows.h"
#include "us_balance_sections.h"
#include "us_rows.h"
#include "working_db_schema.h"

namespace qv::exchange {
namespace {

using enum Writer;

// A P&L amount on one line: the stored StatPL field, with its line and its
// StatPLArr row from the layout's catalogue of statement rows (a field the
// catalogue lacks, or gives no line, stops the build).
constexpr ExchangeLine pl_line(StatementItems items, Writer writer, std::string_view field) {
  // A catalogue item can carry two names, field and also_field, and a lookup by either one ends at
  // the same item, with the same line and row.
  const StatementItem& item = item_of(items, field);
  // A zero line marks an item the catalogue keeps without a place in the file. The P&L tables are
  // constexpr, so reaching this throw means their initialiser is no constant expression and the
  // compiler rejects it; a call made at run time would throw instead.
  if (item.exchange_line == 0) throw std::out_of_range("a field the catalogue gives no exchange line");
  // The stored name is taken from the catalogue and not from the argument, so the line does not
  // depend on how long the caller's text lives. An argument that differs from item.field must have
  // matched also_field, which is why a two-way choice is enough.
  return {item.exchange_line, writer, LineKind::Period, "StatPL", field == item.field ? item.field : item.also_field,
          nullptr, Format::Whole, Target::StatPLArr, item.row, Conversion::Copied, RowRule::HeaderPeriods,
          Option::Both};
}
// aus_pl and us_pl bind the catalogue, so a table entry names just the writer and the field. Names
// such as Tax and CapInc occur in both layouts, and the line and row must come from the layout
// whose table is being written.
constexpr ExchangeLine aus_pl(Writer writer, std::string_view field) { return pl_line(aus::pl::kItems, writer, field); }
constexpr ExchangeLine us_pl(Writer writer, std::string_view field) { return pl_line(us::pl::kItems, writer, field); }
// The period heading (text) and the months of a period.
constexpr ExchangeLine heading() {
  // Relies on the heading being entry 0 of the shared items, while the row is given separately as
  // pl::Heading. Reordering kSharedItems would join the line and field of one item to the row of
  // another.
  return {pl::kSharedItems[0].exchange_line, StatPL, LineKind::Period, "StatPL", pl::kSharedItems[0].field, nullptr,
          Format::Text, Target::StatPLArr, pl::Heading, Conversion::Copied, RowRule::HeaderPeriods, Option::Both};
}
constexpr ExchangeLine months() {
  // The same pairing by position as for the heading: entry 1 of the shared items must stay the
  // months, because the row pl::Months is not looked up from it.
  return {pl::kSharedItems[1].exchange_line, StatPL, LineKind::Period, "StatPL", pl::kSharedItems[1].field, nullptr,
          Format::Whole, Target::StatPLArr, pl::Months, Conversion::Copied, RowRule::HeaderPeriods, Option::Both};
}
constexpr ExchangeLine header() {
  return {1, Header, LineKind::Header, nullptr, nullptr, nullptr, Format::None, Target::None, 0,
          Conversion::None, RowRule::None, Option::Both};
}
constexpr ExchangeLine label(int16_t line) {
  // The number is a parameter because build_lines makes these lines in a loop, from
  // first_label_line up to the detailed line count. No field is named, so the line number is what
  // tells one label line from the next.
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

// The entries are grouped for reading and need not follow the line numbers, since build_lines
// sorts them. What matters is the writer: writer_lines hands a line to the writer named here, so
// the discontinued-operation fields, from GrossIncome to NetOthIncDiscOper, go out together with
// the interest fields under PL_Interest.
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
namespace ap = aus::pl;
namespace ab = aus::bs;
namespace aa = aus::adj;
namespace up = us::pl;
namespace ub = us::bs;
namespace ua = us::adj;

// The seven rows that make Tot_OthInc. Interest received counts as other income here, whereas the
// US formulas set it off against interest paid; adding it to both places in one layout would count
// it twice.
constexpr int16_t kAusOthIncSum[] = {
    ap::OthInc, ap::CapInc, ap::IntRecv, ap::ProfAsset, ap::FEGains, ap::RevalIncr, ap::OthIncAdj};
// Tot_Sales includes the other income in this layout: sales of 1000 and other income of 50 give
// 1050. It names Tot_OthInc and not the seven rows behind it, so that total has to be worked out
// first, and the template lists it first.
constexpr int16_t kAusTotSales[] = {ap::Sales, ap::Tot_OthInc};
constexpr int16_t kAusCogsSum[] = {ap::VCS, ap::FCS, ap::DepCOS};
constexpr int16_t kAusIntSum[] = {ap::ODInt, ap::STInt, ap::LTInt};
// A template row holds spans, which do not own their elements. Even a formula of a single row
// therefore needs a named array that lives as long as the program; a temporary list would leave
// the span dangling.
constexpr int16_t kAusTotInt[] = {ap::Tot_Int};
constexpr int16_t kAusCapInt[] = {ap::CapInt};
constexpr int16_t kAusOthLoss[] = {ap::OthLoss};
// Both rows are deducted from OthLoss to give NonOpCost. A loss of 100 with income of 30 and gains
// of 20 gives a cost of 50, and the result turns negative when income and gains exceed the loss.
constexpr int16_t kAusNonOpDed[] = {ap::NonOpInc, ap::OthGains};
constexpr int16_t kAusProfBTax[] = {ap::Prof_BTax};
constexpr int16_t kAusTax[] = {ap::Tax};
constexpr int16_t kAusExtProf[] = {ap::Ext_Prof};
constexpr int16_t kAusExtTax[] = {ap::Ext_Tax};
// Nine rows make Oth_Costs. Tax_Abn_NR_Loss is not among them: the template copies it from its own
// line into its own row, and no formula here uses it.
constexpr int16_t kAusOthCostSum[] = {
    ap::DepExpense, ap::OthExpense, ap::Gr_Abn_NR_Loss, ap::LossAsset, ap::FE_Losses_PL, ap::Rev_Decr_PL, ap::RD_WO,
    ap::Oth_Proj_WO, ap::WOFurExp};
// Total costs add six subtotals, with interest net of the capitalised part and non-operating cost
// net of its income. Tax stays out, as it is deducted later from Prof_BTax, which the template
// supplies on its own line.
constexpr int16_t kAusTotCosts[] = {ap::COGS, ap::V_Costs, ap::F_Costs, ap::Oth_Costs, ap::Net_Int, ap::NonOpCost};
// Both terms are already after tax: OpProfAT_B is Prof_BTax less Tax, and NetExtItems_B is
// Ext_Prof less Ext_Tax. With 200 less 60 and 50 less 15, OpProfAT_A is 140 + 35 = 175.
constexpr int16_t kAusOpProfAT[] = {ap::OpProfAT_B, ap::NetExtItems_B};
constexpr int16_t kAus_OpProfAT_A[] = {ap::OpProfAT_A};
constexpr int16_t kAus_MinorityInt_PL[] = {ap::MinorityInt_PL};
constexpr int16_t kAus_Ret_Prof_EYr[] = {ap::Ret_Prof_EYr};
// Opening retained profits plus the net profit, for the NetAndOpening row. That row is a display
// total; kAusRetained starts again from the two parts and does not build on it.
constexpr int16_t kAusAvailable[] = {ap::Ret_Prof_BYr, ap::Net_Prof};
constexpr int16_t kAus_Trans_Fr_Res[] = {ap::Trans_Fr_Res};
// Deducted from Trans_Fr_Res to give Av_Approp, which is therefore negative when more is paid out
// than comes in from reserves. A transfer in of 50 against dividends of 80 and 10 and a transfer
// out of 20 gives -60.
constexpr int16_t kAusAppropriations[] = {ap::OrdDiv, ap::PrefDiv, ap::Trans_To_Res};
// Av_Approp is added because it already carries its sign. Opening profits of 500, a net profit of
// 200 and appropriations of -60 leave 640; deducting the appropriations here would reverse their
// effect.
constexpr int16_t kAusRetained[] = {ap::Ret_Prof_BYr, ap::Net_Prof, ap::Av_Approp};

// Takes a number from template line tl into a row. The target is left at the member's default, the
// P&L array; rows for another array have theirs replaced through in().
constexpr TemplateRow read_row(Writer w, int16_t tl, int16_t row) { return {w, tl, row, Read, {}, {}, false}; }
// Differs from read_row in the treatment alone. Which of the two a row gets is a decision made
// line by line in the template tables, so keep the choice when a row is moved.
constexpr TemplateRow copied_row(Writer w, int16_t tl, int16_t row) { return {w, tl, row, Copied, {}, {}, false}; }
// Describes a row worked out from other rows of the same target: the sum of plus less the sum of
// minus. The flag net_interest is set for the Net_Int row of both layouts and stays false for the
// other formulas.
constexpr TemplateRow computed(Writer w, int16_t row, std::span<const int16_t> plus,
                               std::span<const int16_t> minus = {}, bool net_interest = false) {
  return {w, 0, row, Computed, plus, minus, net_interest};
}
// Reuses the plus slot for the row the amount is carried from, so for this treatment plus is a
// source and not a sum. It is used for Ret_Prof_BYr, whose source is Ret_Prof_EYr; the template
// line is kept beside it.
constexpr TemplateRow carried(Writer w, int16_t tl, int16_t row, std::span<const int16_t> previous) {
  return {w, tl, row, Carried, previous, {}, false};
}

// The balance sheet, additional adjustments, leases and cost of capital of
// an Australian template.
constexpr int16_t kAus_Debtors[] = {ab::Debtors};
constexpr int16_t kAus_Prov_DDebts[] = {ab::Prov_DDebts};
constexpr int16_t kAusStock[] = {ab::RM, ab::WIP, ab::FG, ab::Oth_Stock};
constexpr int16_t kAus_Tot_Stock[] = {ab::Tot_Stock};
constexpr int16_t kAus_ProvObs[] = {ab::ProvObs};
// Debtors and stock enter through their net rows. The gross amounts and the provisions must stay
// out, since they are already inside Net_Debtors and NetStock: debtors of 300 with a provision of
// 20 contribute 280 once.
constexpr int16_t kAusTCA[] = {
    ab::Net_Debtors, ab::Oth_Debtors, ab::Loans_Eqty_CA, ab::Loans_Debt_CA, ab::ST_Dep_Dt, ab::DefExp_CA, ab::Cash,
    ab::NetStock, ab::UnearnInc_CA, ab::Other_CA};
constexpr int16_t kAus_Intang[] = {ab::Intang};
constexpr int16_t kAus_Prov_Amort[] = {ab::Prov_Amort};
constexpr int16_t kAus_DefExp[] = {ab::DefExp};
constexpr int16_t kAus_AccumAmort_DE[] = {ab::AccumAmort_DE};
constexpr int16_t kAus_Patents[] = {ab::Patents};
constexpr int16_t kAus_AccumAmort_P[] = {ab::AccumAmort_P};
constexpr int16_t kAus_Receivables[] = {ab::Receivables};
constexpr int16_t kAus_ProvDDebt_R[] = {ab::ProvDDebt_R};
constexpr int16_t kAus_Invest[] = {ab::Invest};
constexpr int16_t kAus_Prov_Dim[] = {ab::Prov_Dim};
constexpr int16_t kAusOthNCA[] = {ab::Invent, ab::Prepay, ab::OthNCA, ab::UnearnInc_NCA};
constexpr int16_t kAus_PPE[] = {ab::PPE};
constexpr int16_t kAus_ProvDep[] = {ab::ProvDep};
// As with current assets, the intangibles, deferred expenses, patents, receivables, investments
// and plant enter net of their provisions, and TONCA stands for the four rows of kAusOthNCA. A new
// row belongs either here or in such a subtotal, not in both.
constexpr int16_t kAusTNCA[] = {
    ab::Net_Intang, ab::Net_DefExp, ab::Net_Patents, ab::Net_Receivables, ab::Net_Invst, ab::Inv_Eqty, ab::TONCA,
    ab::NetPPE, ab::Cap_WIP, ab::Oth_Dt_CA, ab::FITB, ab::Owing_Debt, ab::Owing_Eqty};
constexpr int16_t kAusTA[] = {ab::TCA, ab::TNCA};
constexpr int16_t kAusProvCL[] = {
    ab::Prov_Div_CL, ab::Prov_IncTax_CL, ab::Prov_DefTax_CL, ab::Prov_Empl_CL, ab::Prov_Oth_CL};
// TOF is the row that receives the sum of kAusProvCL, so the five current provisions reach total
// current liabilities through it and are not listed again.
constexpr int16_t kAusTCL[] = {
    ab::Tr_Cred, ab::Oth_Cred, ab::Accrual, ab::LoansEqty, ab::Ov_Draft, ab::Bnk_Loans_CL, ab::Trm_Loans_CL,
    ab::Bill_Fac_CL, ab::Leases_CL, ab::Hire_CL, ab::Oth_Dbt_CL, ab::TOF, ab::AdvInc_CL, ab::Oth_CL};
constexpr int16_t kAusProvNCL[] = {
    ab::Prov_Div_NCL, ab::Prov_Empl_NCL, ab::Prov_Oth_NCL, ab::Prov_IncTax_NCL, ab::Prov_DefTax_NCL};
constexpr int16_t kAusTNCL[] = {
    ab::Cred, ab::Loans_Eqty_NCL, ab::Loans_Debt_NCL, ab::Bnk_Loans_NCL, ab::Trm_Loans_NCL, ab::Bill_Fac_NCL,
    ab::Leases_NCL, ab::Hire_NCL, ab::Oth_Dbt_NCL, ab::TotProv_NCL, ab::Oth_NCL, ab::AdvInc_NCL};
constexpr int16_t kAusTL[] = {ab::TCL, ab::TNCL};
constexpr int16_t kAus_TA[] = {ab::TA};
constexpr int16_t kAus_TL[] = {ab::TL};
// The equity of the chief entity includes Ret_Prof_EYr_BS, which has no template line: it is
// filled from the P&L. The P&L rows must therefore be complete before this total is taken.
constexpr int16_t kAusChiefEntity[] = {
    ab::Iss_Cap, ab::Conv_Notes, ab::Sh_Prem, ab::Cap_Prof, ab::ARR, ab::For_Cur, ab::Oth_Res, ab::Ret_Prof_EYr_BS};
constexpr int16_t kAusTSE[] = {ab::Eq_Ch_Ent, ab::Min_In_BS};
// Net assets less total equity give the Diff row, which is zero when the sheet balances. Assets of
// 900, liabilities of 500 and equity of 390 leave a difference of 10.
constexpr int16_t kAus_TNA[] = {ab::TNA};
constexpr int16_t kAus_TSE[] = {ab::TSE};
constexpr int16_t kAusLeaseSum[] = {aa::OPL_1, aa::OPL_1to2, aa::OPL_2to5, aa::OPL_5};
// Works on a copy, so the constexpr helpers can be nested: a row is first described as if for the
// P&L and then sent to another array with treatment, template line and formula unchanged.
constexpr TemplateRow in(Target target, TemplateRow r) {
  r.target = target;
  return r;
}
constexpr TemplateRow bs_read(Writer w, int16_t tl, int16_t row) { return in(Target::BSArr, read_row(w, tl, row)); }
// Balance-sheet counterpart of copied_row. The treatment is Copied, and it is used for amounts as
// well as for the share counts, so the word text in the name says nothing about the contents of
// the cell.
constexpr TemplateRow bs_text(Writer w, int16_t tl, int16_t row) { return in(Target::BSArr, copied_row(w, tl, row)); }
constexpr TemplateRow bs_total(Writer w, int16_t row, std::span<const int16_t> plus,
                               std::span<const int16_t> minus = {}) {
  return in(Target::BSArr, computed(w, row, plus, minus));
}
// For rows whose treatment is more than a plain sum. The target is the balance sheet, but the
// meaning of plus depends on t: under FromPL it names a P&L row, and under PositivePart and
// Shortfall it names balance-sheet rows. Passing a row number of the wrong array would compile
// without complaint, as both are int16_t.
constexpr TemplateRow bs_rule(TemplateTreatment t, Writer w, int16_t row, std::span<const int16_t> plus) {
  return {w, 0, row, t, plus, {}, false, Target::BSArr};
}
constexpr TemplateRow adj(TemplateRow r) { return in(Target::AdjArr, r); }
// Sets the adjustments array itself, so it is used without the adj() wrapper that the copied, read
// and computed adjustment rows need.
constexpr TemplateRow formatted(Writer w, int16_t tl, int16_t row) {
  return {w, tl, row, Formatted, {}, {}, false, Target::AdjArr};
}
// Rows 1, 2, 3, 7, 8 and 12 of the cost-of-capital array are the inputs that both layouts read
// from the template; just the template lines differ.
constexpr TemplateRow wacc_input(int16_t tl, int16_t row) { return in(Target::WACC_Arr, read_row(WACC, tl, row)); }

const TemplateRow kAusTemplate[] = {
    copied_row(PL_Sales, 9, ap::Sales),
    read_row(PL_OthInc, 11, ap::OthInc), read_row(PL_OthInc, 12, ap::CapInc), read_row(PL_OthInc, 13, ap::IntRecv),
    read_row(PL_OthInc, 14, ap::ProfAsset), read_row(PL_OthInc, 15, ap::FEGains),
    read_row(PL_OthInc, 16, ap::RevalIncr),
    read_row(PL_OthInc, 17, ap::OthIncAdj),
    computed(PL_OthInc, ap::Tot_OthInc, kAusOthIncSum), computed(PL_OthInc, ap::Tot_Sales, kAusTotSales),
    read_row(PL_COGS, 23, ap::VCS), read_row(PL_COGS, 24, ap::FCS), read_row(PL_COGS, 25, ap::DepCOS),
    computed(PL_COGS, ap::COGS, kAusCogsSum),
    read_row(PL_Interest, 28, ap::ODInt), read_row(PL_Interest, 29, ap::STInt), read_row(PL_Interest, 30, ap::LTInt),
    computed(PL_Interest, ap::Tot_Int, kAusIntSum), read_row(PL_Interest, 32, ap::CapInt),
    computed(PL_Interest, ap::Net_Int, kAusTotInt, kAusCapInt, true),
    read_row(PL_NonOpCost, 35, ap::OthLoss), read_row(PL_NonOpCost, 37, ap::OthGains),
    read_row(PL_NonOpCost, 38, ap::NonOpInc),
    computed(PL_NonOpCost, ap::NonOpCost, kAusOthLoss, kAusNonOpDed),
    copied_row(PL_VarExp, 42, ap::V_Costs),
    copied_row(PL_FixExp, 43, ap::F_Costs),
    read_row(PL_OthCost, 46, ap::DepExpense), read_row(PL_OthCost, 47, ap::OthExpense),
    read_row(PL_OthCost, 48, ap::Gr_Abn_NR_Loss),
    read_row(PL_OthCost, 49, ap::LossAsset), read_row(PL_OthCost, 50, ap::FE_Losses_PL),
    read_row(PL_OthCost, 51, ap::Rev_Decr_PL),
    read_row(PL_OthCost, 52, ap::RD_WO), read_row(PL_OthCost, 53, ap::Oth_Proj_WO),
    read_row(PL_OthCost, 54, ap::WOFurExp),
    computed(PL_OthCost, ap::Oth_Costs, kAusOthCostSum),
    read_row(PL_ExtItems, 59, ap::Prof_BTax), read_row(PL_ExtItems, 60, ap::Tax),
    computed(PL_ExtItems, ap::OpProfAT_B, kAusProfBTax, kAusTax),
    read_row(PL_ExtItems, 64, ap::Ext_Prof), read_row(PL_ExtItems, 65, ap::Ext_Tax),
    computed(PL_ExtItems, ap::NetExtItems_B, kAusExtProf, kAusExtTax),
    computed(StatPL, ap::Tot_Costs, kAusTotCosts), computed(StatPL, ap::OpProfAT_A, kAusOpProfAT),
    read_row(StatPL, 70, ap::MinorityInt_PL),
    computed(StatPL, ap::Net_Prof, kAus_OpProfAT_A, kAus_MinorityInt_PL),
    carried(StatPL, 73, ap::Ret_Prof_BYr, kAus_Ret_Prof_EYr), computed(StatPL, ap::NetAndOpening, kAusAvailable),
    read_row(StatPL, 76, ap::Trans_Fr_Res), read_row(StatPL, 78, ap::OrdDiv), read_row(StatPL, 79, ap::PrefDiv),
    read_row(StatPL, 80, ap::Trans_To_Res),
    computed(StatPL, ap::Av_Approp, kAus_Trans_Fr_Res, kAusAppropriations),
    computed(StatPL, ap::Ret_Prof_EYr, kAusRetained),
    copied_row(StatPL, 85, ap::Tax_Abn_NR_Loss),
    // current assets
    bs_read(BS_CA, 92, ab::Debtors), bs_read(BS_CA, 93, ab::Prov_DDebts),
    bs_total(BS_CA, ab::Net_Debtors, kAus_Debtors, kAus_Prov_DDebts),
    bs_read(BS_CA, 96, ab::Oth_Debtors), bs_read(BS_CA, 97, ab::Loans_Eqty_CA), bs_read(BS_CA, 98, ab::Loans_Debt_CA),
    bs_read(BS_CA, 99, ab::ST_Dep_Dt),
    bs_read(BS_CA, 100, ab::DefExp_CA), bs_read(BS_CA, 101, ab::Cash),
    bs_read(BS_CA, 103, ab::RM), bs_read(BS_CA, 104, ab::WIP), bs_read(BS_CA, 105, ab::FG),
    bs_read(BS_CA, 106, ab::Oth_Stock),
    bs_total(BS_CA, ab::Tot_Stock, kAusStock), bs_read(BS_CA, 108, ab::ProvObs),
    bs_total(BS_CA, ab::NetStock, kAus_Tot_Stock, kAus_ProvObs),
    bs_read(BS_CA, 111, ab::UnearnInc_CA), bs_read(BS_CA, 112, ab::Other_CA), bs_total(BS_CA, ab::TCA, kAusTCA),
    // non-current assets and total assets
    bs_text(BS_NCA, 117, ab::Intang), bs_text(BS_NCA, 118, ab::Prov_Amort),
    bs_total(BS_NCA, ab::Net_Intang, kAus_Intang, kAus_Prov_Amort),
    bs_text(BS_NCA, 121, ab::DefExp), bs_text(BS_NCA, 122, ab::AccumAmort_DE),
    bs_total(BS_NCA, ab::Net_DefExp, kAus_DefExp, kAus_AccumAmort_DE),
    bs_text(BS_NCA, 125, ab::Patents), bs_text(BS_NCA, 126, ab::AccumAmort_P),
    bs_total(BS_NCA, ab::Net_Patents, kAus_Patents, kAus_AccumAmort_P),
    bs_text(BS_NCA, 129, ab::Receivables), bs_text(BS_NCA, 130, ab::ProvDDebt_R),
    bs_total(BS_NCA, ab::Net_Receivables, kAus_Receivables, kAus_ProvDDebt_R),
    bs_text(BS_NCA, 133, ab::Invest), bs_text(BS_NCA, 134, ab::Prov_Dim),
    bs_total(BS_NCA, ab::Net_Invst, kAus_Invest, kAus_Prov_Dim),
    bs_text(BS_NCA, 137, ab::Inv_Eqty),
    bs_read(BS_NCA, 139, ab::Invent), bs_read(BS_NCA, 140, ab::Prepay), bs_read(BS_NCA, 141, ab::OthNCA),
    bs_read(BS_NCA, 142, ab::UnearnInc_NCA),
    bs_total(BS_NCA, ab::TONCA, kAusOthNCA),
    bs_text(BS_NCA, 145, ab::PPE), bs_text(BS_NCA, 146, ab::ProvDep),
    bs_total(BS_NCA, ab::NetPPE, kAus_PPE, kAus_ProvDep),
    bs_text(BS_NCA, 149, ab::Cap_WIP), bs_text(BS_NCA, 150, ab::Oth_Dt_CA), bs_text(BS_NCA, 152, ab::FITB),
    bs_text(BS_NCA, 154, ab::Owing_Debt),
    bs_text(BS_NCA, 155, ab::Owing_Eqty), bs_total(BS_NCA, ab::TNCA, kAusTNCA), bs_total(BS_NCA, ab::TA, kAusTA),
    // current liabilities
    bs_read(BS_CL, 162, ab::Tr_Cred), bs_read(BS_CL, 163, ab::Oth_Cred), bs_read(BS_CL, 164, ab::Accrual),
    bs_read(BS_CL, 165, ab::LoansEqty),
    bs_read(BS_CL, 166, ab::Ov_Draft), bs_read(BS_CL, 167, ab::Bnk_Loans_CL), bs_read(BS_CL, 168, ab::Trm_Loans_CL),
    bs_read(BS_CL, 169, ab::Bill_Fac_CL),
    bs_read(BS_CL, 170, ab::Leases_CL), bs_read(BS_CL, 171, ab::Hire_CL), bs_read(BS_CL, 172, ab::Oth_Dbt_CL),
    bs_read(BS_CL, 174, ab::Prov_Div_CL), bs_read(BS_CL, 175, ab::Prov_IncTax_CL),
    bs_read(BS_CL, 176, ab::Prov_DefTax_CL), bs_read(BS_CL, 177, ab::Prov_Empl_CL),
    bs_read(BS_CL, 178, ab::Prov_Oth_CL), bs_total(BS_CL, ab::TOF, kAusProvCL),
    bs_read(BS_CL, 181, ab::AdvInc_CL), bs_read(BS_CL, 182, ab::Oth_CL), bs_total(BS_CL, ab::TCL, kAusTCL),
    // non-current liabilities, total liabilities and total net assets
    bs_read(BS_NCL, 186, ab::Cred), bs_read(BS_NCL, 187, ab::Loans_Eqty_NCL), bs_read(BS_NCL, 188, ab::Loans_Debt_NCL),
    bs_read(BS_NCL, 189, ab::Bnk_Loans_NCL),
    bs_read(BS_NCL, 190, ab::Trm_Loans_NCL), bs_read(BS_NCL, 191, ab::Bill_Fac_NCL),
    bs_read(BS_NCL, 192, ab::Leases_NCL), bs_read(BS_NCL, 193, ab::Hire_NCL),
    bs_read(BS_NCL, 194, ab::Oth_Dbt_NCL),
    bs_read(BS_NCL, 196, ab::Prov_Div_NCL), bs_read(BS_NCL, 197, ab::Prov_Empl_NCL),
    bs_read(BS_NCL, 198, ab::Prov_Oth_NCL), bs_read(BS_NCL, 199, ab::Prov_IncTax_NCL),
    bs_read(BS_NCL, 200, ab::Prov_DefTax_NCL), bs_total(BS_NCL, ab::TotProv_NCL, kAusProvNCL),
    bs_read(BS_NCL, 203, ab::Oth_NCL), bs_read(BS_NCL, 204, ab::AdvInc_NCL), bs_total(BS_NCL, ab::TNCL, kAusTNCL),
    bs_total(BS_NCL, ab::TL, kAusTL), bs_total(BS_NCL, ab::TNA, kAus_TA, kAus_TL),
    // shareholders' equity: the retained profits are the P&L's
    bs_read(BS_SE, 213, ab::Iss_Cap), bs_read(BS_SE, 214, ab::Conv_Notes), bs_read(BS_SE, 215, ab::Sh_Prem),
    bs_read(BS_SE, 216, ab::Cap_Prof),
    bs_read(BS_SE, 217, ab::ARR), bs_read(BS_SE, 218, ab::For_Cur), bs_read(BS_SE, 219, ab::Oth_Res),
    bs_rule(FromPL, BS_SE, ab::Ret_Prof_EYr_BS, kAus_Ret_Prof_EYr), bs_total(BS_SE, ab::Eq_Ch_Ent, kAusChiefEntity),
    bs_read(BS_SE, 222, ab::Min_In_BS), bs_total(BS_SE, ab::TSE, kAusTSE),
    bs_total(BS_SE, ab::Diff, kAus_TNA, kAus_TSE),
    bs_text(BS_SE, 226, ab::Num_Shares), bs_text(BS_SE, 227, ab::Num_Conv_Notes),
    // additional adjustments: the amounts of rows 8 to 20 with thousands separators
    adj(copied_row(Adjustments, 233, aa::DecrFixExp_NCA)), adj(copied_row(Adjustments, 234, aa::MN_IncrInc)),
    adj(copied_row(Adjustments, 235, aa::MN_IncrARR)), adj(copied_row(Adjustments, 236, aa::MN_IncrARRRes)),
    formatted(Adjustments, 238, aa::DecrFixExp_CA), formatted(Adjustments, 242, aa::IncrOthDebtor),
    formatted(Adjustments, 243, aa::IncrBank),
    formatted(Adjustments, 246, aa::IncrOthCred), formatted(Adjustments, 247, aa::DecrBank),
    formatted(Adjustments, 250, aa::LifoRes),
    // the amounts payable under operating leases and the discount rate
    adj(read_row(OpLease, 254, aa::OPL_1)), adj(read_row(OpLease, 255, aa::OPL_1to2)),
    adj(read_row(OpLease, 256, aa::OPL_2to5)),
    adj(read_row(OpLease, 257, aa::OPL_5)), adj(computed(OpLease, aa::Tot_OPL, kAusLeaseSum)),
    adj(copied_row(OpLease, 260, aa::Disc_Rate)),
    // the inputs of the cost of capital
    wacc_input(265, 1), wacc_input(266, 2), wacc_input(267, 3), wacc_input(270, 7), wacc_input(271, 8),
    wacc_input(274, 12),
};

// Tot_Sales is the ten sales rows alone in this layout. Other income has a total of its own and
// joins later, in the step from operating income to income before tax.
constexpr int16_t kUsSalesSum[] = {
    up::Sales1, up::Sales2, up::Sales3, up::Sales4, up::Sales5, up::Sales6, up::Sales7, up::Sales8, up::Sales9,
    up::Sales10};
// IntRecv is left out on purpose of this sum, because it reduces NetIntPaid instead. Both amounts
// meet in IncContOperBT, where a second appearance would count the interest twice.
constexpr int16_t kUsOthIncSum[] = {
    up::OthInc, up::CapInc, up::FEGains, up::OthIncAdj, up::RealGain_PPE, up::UnrealGain_SecTrad, up::RealGain_SecTrad,
    up::RealGain_OthCA, up::RealGain_Inv};
constexpr int16_t kUsCosSum[] = {
    up::FCS, up::DepCOS, up::Costs1, up::Costs2, up::Costs3, up::Costs4, up::Costs5, up::Costs6, up::Costs7, up::Costs8,
    up::Costs9, up::Costs10};
constexpr int16_t kUsSgaSum[] = {up::SellGenAdmin_FixExp, up::SellGenAdmin_VarExp};
constexpr int16_t kUsIntSum[] = {up::ODInt, up::STInt, up::LTInt};
constexpr int16_t kUs_Tot_Int[] = {up::Tot_Int};
constexpr int16_t kUs_CapInt[] = {up::CapInt};
// Net_Int is total interest less the capitalised part, and interest received then comes off to
// give NetIntPaid. Interest of 120 with 20 capitalised and 30 received gives 100 and then 70.
constexpr int16_t kUs_Net_Int[] = {up::Net_Int};
constexpr int16_t kUs_IntRecv[] = {up::IntRecv};
constexpr int16_t kUs_GrossIncome[] = {up::GrossIncome};
constexpr int16_t kUs_TaxGrossInc[] = {up::TaxGrossInc};
constexpr int16_t kUs_GrossGainSaleDiscOper[] = {up::GrossGainSaleDiscOper};
constexpr int16_t kUs_TaxGrossGainSaleDiscOper[] = {up::TaxGrossGainSaleDiscOper};
// Income from discontinued operations and the gain on their sale are each taken net of tax before
// they are added, so the tax rows must not be deducted again further on.
constexpr int16_t kUs_NetGainSaleDiscOper_NetGrossIncome[] = {up::NetGainSaleDiscOper, up::NetGrossIncome};
constexpr int16_t kUs_GrossLoss[] = {up::GrossLoss};
constexpr int16_t kUs_TaxBen[] = {up::TaxBen};
constexpr int16_t kUs_GrossLossSaleDiscOper[] = {up::GrossLossSaleDiscOper};
constexpr int16_t kUs_TaxBenLossSaleDiscOper[] = {up::TaxBenLossSaleDiscOper};
// The losses are already net of their tax benefit: a loss of 80 with a benefit of 25 enters as 55.
// TerminBenefit has no tax row beside it and enters as read. The sum is later deducted from
// TotOthIncDiscontOper.
constexpr int16_t kUsDiscExp[] = {up::NetLossSaleDiscOper, up::NetLoss, up::TerminBenefit};
constexpr int16_t kUs_TotOthIncDiscontOper[] = {up::TotOthIncDiscontOper};
constexpr int16_t kUs_TotOthExpDiscOper[] = {up::TotOthExpDiscOper};
constexpr int16_t kUs_OthLoss[] = {up::OthLoss};
constexpr int16_t kUsNonOpDed[] = {up::NonOpInc, up::OthGains};
constexpr int16_t kUsUnrealSum[] = {up::UnrealLoss_SecTrad, up::UnrealLoss_PPE, up::UnrealLoss_Invest};
constexpr int16_t kUsRealSum[] = {up::RealLoss_PPE, up::RealLoss_SecTrad, up::RealLoss_OthCA, up::RealLoss_Invest};
constexpr int16_t kUs_TotRealLoss_TotUnrealLoss[] = {up::TotRealLoss, up::TotUnrealLoss};
constexpr int16_t kUsVarSum[] = {
    up::OthTax_V, up::ESOPCompExp_V, up::VarExp1, up::VarExp2, up::VarExp3, up::VarExp4, up::OthVarExp};
// Depreciation expense is part of the fixed expenses here, while the Australian formulas count it
// under other costs. The pension and deferred compensation costs share the PL_FixExp writer but
// stay out of this sum and reach total costs by their own subtotals.
constexpr int16_t kUsFixSum[] = {
    up::OthTax_F, up::ESOPCompExp_F, up::FixExp1, up::FixExp2, up::FixExp3, up::FixExp4, up::OthFixExp, up::DepExpense};
constexpr int16_t kUsPenSum[] = {
    up::ServiceCost_PR, up::ProjBenObligInt, up::UnrecPriorSerCostAmort, up::UnrecGainsAmort,
    up::UnrecPriorNetObligAmort};
// The return on plan assets reduces the pension cost: components totalling 90 with a return of 35
// leave NetPenRetCosts at 55. That net row, and not the gross total, goes into kUsTotCosts.
constexpr int16_t kUs_TotPenRetCosts[] = {up::TotPenRetCosts};
constexpr int16_t kUs_PlanAssetRet[] = {up::PlanAssetRet};
constexpr int16_t kUsDefComp[] = {up::Interest_DC, up::ServiceCost_DC};
constexpr int16_t kUs_Ext_Income[] = {up::Ext_Income};
constexpr int16_t kUs_Ext_IncTax[] = {up::Ext_IncTax};
constexpr int16_t kUs_OthExtInc[] = {up::OthExtInc};
constexpr int16_t kUs_TaxOthExtInc[] = {up::TaxOthExtInc};
// Extraordinary items and the other extraordinary income both arrive net of tax, so
// TotNetOthExtInc is a plain sum of two net rows.
constexpr int16_t kUs_NetOthExtInc_NetExtItems_B[] = {up::NetOthExtInc, up::NetExtItems_B};
constexpr int16_t kUs_Income_CumEffect[] = {up::Income_CumEffect};
// Deducted together from Income_CumEffect to give Net_CumEffect, which carries its sign into net
// income: 40 less 25 and 30 is -15.
constexpr int16_t kUsCumDed[] = {up::FixExp_CumEffect, up::VarExp_CumEffect};
constexpr int16_t kUsOthCostSum[] = {
    up::RestructCost, up::OthExpense, up::FE_Losses_PL, up::Rev_Decr_PL, up::RD_WO, up::Oth_Proj_WO, up::WOFurExp};
// Nine subtotals and none of their components. TotUnrealRealLoss already joins the realised and
// the unrealised losses, so neither of those two totals may be added beside it.
constexpr int16_t kUsTotCosts[] = {
    up::TotCOS, up::TotSellGenAdmin, up::TotVarExp, up::TotFixExp, up::NetPenRetCosts, up::TotDefCompCost,
    up::TotOthExpContOper, up::NonOpCost, up::TotUnrealRealLoss};
// OperIncome is read from its own template line and is not derived from Tot_Sales and Tot_Costs in
// this table. With 300, other income of 40 and net interest paid of 70, IncContOperBT is 270.
constexpr int16_t kUsBeforeTax[] = {up::OperIncome, up::Tot_OthInc};
constexpr int16_t kUs_NetIntPaid[] = {up::NetIntPaid};
constexpr int16_t kUs_IncContOperBT[] = {up::IncContOperBT};
constexpr int16_t kUs_Tax[] = {up::Tax};
// Continuing operations enter after tax and discontinued ones as the net of their income and
// expenses, which can be negative. A continuing result of 190 and a discontinued one of -30 give
// 160.
constexpr int16_t kUsBeforeExtItems[] = {up::NetOthIncDiscOper, up::IncContOperAT};
constexpr int16_t kUsNetIncome[] = {up::IncBefExtrItem, up::TotNetOthExtInc, up::Net_CumEffect};
constexpr int16_t kUs_NetIncome[] = {up::NetIncome};
// Taken off NetIncome to give NetIncCommonSH. That last row, not NetIncome itself, is the one
// whose exchange line the changes in equity copy.
constexpr int16_t kUsToCommon[] = {up::MinorityInt_PL, up::PrefStockDiv};

// The balance sheet, additional adjustments, leases and cost of capital of
// a US template.
constexpr int16_t kUs_AccntRecvble[] = {ub::AccntRecvble};
constexpr int16_t kUs_AllowDbtfulAccnt[] = {ub::AllowDbtfulAccnt};
constexpr int16_t kUsStock[] = {ub::RM, ub::WIP, ub::FG, ub::Oth_Stock};
constexpr int16_t kUs_Tot_Stock[] = {ub::Tot_Stock};
constexpr int16_t kUs_ProvObs[] = {ub::ProvObs};
constexpr int16_t kUs_Intang[] = {ub::Intang};
constexpr int16_t kUs_Prov_Amort[] = {ub::Prov_Amort};
constexpr int16_t kUs_DefExp[] = {ub::DefExp};
constexpr int16_t kUs_AccumAmort_DE[] = {ub::AccumAmort_DE};
constexpr int16_t kUs_Patents[] = {ub::Patents};
constexpr int16_t kUs_AccumAmort_P[] = {ub::AccumAmort_P};
constexpr int16_t kUs_Receivables[] = {ub::Receivables};
constexpr int16_t kUs_AllowDbtfulLoan[] = {ub::AllowDbtfulLoan};
constexpr int16_t kUs_Invest[] = {ub::Invest};
constexpr int16_t kUs_AllowDiminution[] = {ub::AllowDiminution};
// The rows that make TONCA in this layout, three where the Australian one has four. Unearned
// income is a separate term of TOA here and must not be added to this list as well.
constexpr int16_t kUsOthInv[] = {ub::Invent, ub::Prepay, ub::Oth_Inv};
constexpr int16_t kUs_PPE[] = {ub::PPE};
constexpr int16_t kUs_ProvDep[] = {ub::ProvDep};
// The rows with a provision or allowance enter net, and TONCA stands for kUsOthInv.
// PrepaidRetCost, read from the template, is a different row from PrepaidPension, which is worked
// out at the end of the equity block and is not part of this total.
constexpr int16_t kUsTOA[] = {
    ub::Net_Intang, ub::Net_DefExp, ub::Net_Patents, ub::Net_Receivables, ub::Net_Invst, ub::Inv_Eqty, ub::TONCA,
    ub::PrepaidRetCost, ub::NetPPE, ub::Cap_WIP, ub::Oth_Dt_CA, ub::DefdIncTax_OA, ub::OthDefDebit_OA, ub::Owing_Debt,
    ub::Owing_Eqty, ub::UnearnInc_OA};
constexpr int16_t kUsTA[] = {ub::TCA, ub::TOA};
// Ten provisions that reach kUsTCL through TotProv_CL. The non-current list has seven, as warranty
// and the two retirement provisions have a current row only.
constexpr int16_t kUsProvCL[] = {
    ub::DivPayable_CL, ub::AccruedPrefDiv_CL, ub::AccruedIncTax_CL, ub::Prov_DefTax_CL, ub::PostEmpBen_CL,
    ub::OthEmployeeOblig_CL, ub::OthContingProv_CL, ub::WarrantyProv, ub::ProvCOSRet, ub::AccruedCOPRet};
constexpr int16_t kUsTCL[] = {
    ub::AccntPayable_CL, ub::EmplCompBen_CL, ub::TermBenAccrued_CL, ub::DefCompLiab_CL, ub::OthAccntPayable,
    ub::Accrual, ub::LoansEqty, ub::Ov_Draft, ub::Bnk_Loans_CL, ub::Trm_Loans_CL, ub::Bill_Fac_CL, ub::Leases_CL,
    ub::Hire_CL, ub::Oth_Dbt_CL, ub::TotProv_CL, ub::DefdCredit_CL, ub::Oth_CL};
constexpr int16_t kUsProvNCL[] = {
    ub::DivPayable_NCL, ub::AccruedPrefDiv_NCL, ub::PostEmpBen_NCL, ub::OthEmployeeOblig_NCL, ub::OthContingProv_NCL,
    ub::AccruedIncTax_NCL, ub::Prov_DefTax_NCL};
// The minority interest is counted among the liabilities here, while the Australian formulas add
// it to equity in kAusTSE. Listing it in the US equity as well would put the sheet out of balance
// by its amount.
constexpr int16_t kUsTOL[] = {
    ub::AccntPayable_NCL, ub::EmplCompBen_NCL, ub::TermBenAccrued_NCL, ub::DefCompLiab_NCL, ub::Loans_Eqty_NCL,
    ub::Loans_Debt_NCL, ub::Bnk_Loans_NCL, ub::Trm_Loans_NCL, ub::Bill_Fac_NCL, ub::Leases_NCL, ub::Hire_NCL,
    ub::Oth_Dbt_NCL, ub::TotProv_NCL, ub::OthLiab, ub::DefdCredit_NCL, ub::MinInterest_NCL, ub::OthCommitment};
constexpr int16_t kUsTL[] = {ub::TCL, ub::TOL};
// None of these rows has a line of its own in kUsTemplate; they are filled from the changes in
// equity, which must be done before Total_SE is taken.
constexpr int16_t kUsEquity[] = {
    ub::CommonShares, ub::PrefStock, ub::ConvSec, ub::AddPaidInCap, ub::For_Cur, ub::Oth_Res, ub::RetEarnEYrAfterAdj,
    ub::TotNetInvestGain};
constexpr int16_t kUs_Total_SE[] = {ub::Total_SE};
// Rows that reduce equity are held as positive amounts and deducted in one step: a Total_SE of 500
// with deductions of 10, 40 and 5 gives a TSE of 445.
constexpr int16_t kUsEquityDeductions[] = {ub::ESOPOblig, ub::TreasuryShares, ub::MinPensionLiab};
constexpr int16_t kUsTLSE[] = {ub::TL, ub::TSE};
// The balance check compares total assets with liabilities plus equity, whereas the Australian one
// compares net assets with equity. Assets of 900 against 455 and 445 leave Diff at zero.
constexpr int16_t kUs_TA[] = {ub::TA};
constexpr int16_t kUs_TLSE[] = {ub::TLSE};
constexpr int16_t kUsPart1[] = {
    ub::AnnuityPartAsset, ub::UnrecogPriorServCost, ub::UnrecogNetOblig, ub::UnrecogNetLoss};
constexpr int16_t kUsPart2[] = {
    ub::PVBenOblig, ub::PVPostRetOblig, ub::UnrecogNetBen, ub::UnrecogNetGain};
// TotalPart2 is deducted from TotalPart1, so the net position before plan assets is negative when
// the obligations outweigh the first part: 120 less 400 is -280.
constexpr int16_t kUs_TotalPart1[] = {ub::TotalPart1};
constexpr int16_t kUs_TotalPart2[] = {ub::TotalPart2};
// The same two rows feed PrepaidPension under PositivePart and EmpCompBen under Shortfall, so both
// results rest on one sum. A net position of -280 with plan assets of 300 gives 20, a surplus;
// with plan assets of 250 it gives -30, a deficit.
constexpr int16_t kUsPension[] = {ub::NetPrepayObligBefPlanAsset, ub::PlanAssetFairVal};
constexpr int16_t kUsLeaseSum[] = {ua::OPL_1, ua::OPL_1to2, ua::OPL_2to5, ua::OPL_5};

const TemplateRow kUsTemplate[] = {
    read_row(PL_Sales, 9, up::Sales1), read_row(PL_Sales, 10, up::Sales2), read_row(PL_Sales, 11, up::Sales3),
    read_row(PL_Sales, 12, up::Sales4),
    read_row(PL_Sales, 13, up::Sales5), read_row(PL_Sales, 14, up::Sales6), read_row(PL_Sales, 15, up::Sales7),
    read_row(PL_Sales, 16, up::Sales8), read_row(PL_Sales, 17, up::Sales9), read_row(PL_Sales, 18, up::Sales10),
    computed(PL_Sales, up::Tot_Sales, kUsSalesSum),
    read_row(PL_OthInc, 115, up::OthInc), read_row(PL_OthInc, 116, up::CapInc), read_row(PL_OthInc, 117, up::FEGains),
    read_row(PL_OthInc, 118, up::OthIncAdj), read_row(PL_OthInc, 119, up::RealGain_PPE),
    read_row(PL_OthInc, 120, up::UnrealGain_SecTrad),
    read_row(PL_OthInc, 121, up::RealGain_SecTrad), read_row(PL_OthInc, 122, up::RealGain_OthCA),
    read_row(PL_OthInc, 123, up::RealGain_Inv),
    computed(PL_OthInc, up::Tot_OthInc, kUsOthIncSum),
    read_row(PL_COGS, 22, up::FCS), read_row(PL_COGS, 23, up::DepCOS), read_row(PL_COGS, 24, up::Costs1),
    read_row(PL_COGS, 25, up::Costs2),
    read_row(PL_COGS, 26, up::Costs3), read_row(PL_COGS, 27, up::Costs4), read_row(PL_COGS, 28, up::Costs5),
    read_row(PL_COGS, 29, up::Costs6),
    read_row(PL_COGS, 30, up::Costs7), read_row(PL_COGS, 31, up::Costs8), read_row(PL_COGS, 32, up::Costs9),
    read_row(PL_COGS, 33, up::Costs10),
    computed(PL_COGS, up::TotCOS, kUsCosSum),
    copied_row(PL_COGS, 37, up::SellGenAdmin_VarExp), copied_row(PL_COGS, 38, up::SellGenAdmin_FixExp),
    computed(PL_COGS, up::TotSellGenAdmin, kUsSgaSum),
    read_row(PL_Interest, 127, up::ODInt), read_row(PL_Interest, 128, up::STInt), read_row(PL_Interest, 129, up::LTInt),
    computed(PL_Interest, up::Tot_Int, kUsIntSum), read_row(PL_Interest, 131, up::CapInt),
    computed(PL_Interest, up::Net_Int, kUs_Tot_Int, kUs_CapInt, true), read_row(PL_Interest, 133, up::IntRecv),
    computed(PL_Interest, up::NetIntPaid, kUs_Net_Int, kUs_IntRecv),
    read_row(PL_Interest, 142, up::GrossIncome), read_row(PL_Interest, 143, up::TaxGrossInc),
    computed(PL_Interest, up::NetGrossIncome, kUs_GrossIncome, kUs_TaxGrossInc),
    read_row(PL_Interest, 145, up::GrossGainSaleDiscOper), read_row(PL_Interest, 146, up::TaxGrossGainSaleDiscOper),
    computed(PL_Interest, up::NetGainSaleDiscOper, kUs_GrossGainSaleDiscOper, kUs_TaxGrossGainSaleDiscOper),
    computed(PL_Interest, up::TotOthIncDiscontOper, kUs_NetGainSaleDiscOper_NetGrossIncome),
    read_row(PL_Interest, 151, up::GrossLoss), read_row(PL_Interest, 152, up::TaxBen),
    computed(PL_Interest, up::NetLoss, kUs_GrossLoss, kUs_TaxBen),
    read_row(PL_Interest, 154, up::GrossLossSaleDiscOper), read_row(PL_Interest, 155, up::TaxBenLossSaleDiscOper),
    computed(PL_Interest, up::NetLossSaleDiscOper, kUs_GrossLossSaleDiscOper, kUs_TaxBenLossSaleDiscOper),
    read_row(PL_Interest, 157, up::TerminBenefit), computed(PL_Interest, up::TotOthExpDiscOper, kUsDiscExp),
    computed(PL_Interest, up::NetOthIncDiscOper, kUs_TotOthIncDiscontOper, kUs_TotOthExpDiscOper),
    read_row(PL_NonOpCost, 89, up::OthLoss), read_row(PL_NonOpCost, 91, up::OthGains),
    read_row(PL_NonOpCost, 92, up::NonOpInc),
    computed(PL_NonOpCost, up::NonOpCost, kUs_OthLoss, kUsNonOpDed),
    copied_row(PL_NonOpCost, 97, up::UnrealLoss_SecTrad), copied_row(PL_NonOpCost, 98, up::UnrealLoss_PPE),
    copied_row(PL_NonOpCost, 99, up::UnrealLoss_Invest),
    computed(PL_NonOpCost, up::TotUnrealLoss, kUsUnrealSum),
    read_row(PL_NonOpCost, 103, up::RealLoss_PPE), read_row(PL_NonOpCost, 104, up::RealLoss_SecTrad),
    read_row(PL_NonOpCost, 105, up::RealLoss_OthCA),
    read_row(PL_NonOpCost, 106, up::RealLoss_Invest), computed(PL_NonOpCost, up::TotRealLoss, kUsRealSum),
    computed(PL_NonOpCost, up::TotUnrealRealLoss, kUs_TotRealLoss_TotUnrealLoss),
    read_row(PL_VarExp, 42, up::OthTax_V), read_row(PL_VarExp, 43, up::ESOPCompExp_V),
    read_row(PL_VarExp, 44, up::VarExp1),
    read_row(PL_VarExp, 45, up::VarExp2), read_row(PL_VarExp, 46, up::VarExp3), read_row(PL_VarExp, 47, up::VarExp4),
    read_row(PL_VarExp, 48, up::OthVarExp), computed(PL_VarExp, up::TotVarExp, kUsVarSum),
    read_row(PL_FixExp, 52, up::OthTax_F), read_row(PL_FixExp, 53, up::ESOPCompExp_F),
    read_row(PL_FixExp, 54, up::FixExp1),
    read_row(PL_FixExp, 55, up::FixExp2), read_row(PL_FixExp, 56, up::FixExp3), read_row(PL_FixExp, 57, up::FixExp4),
    read_row(PL_FixExp, 58, up::OthFixExp), read_row(PL_FixExp, 59, up::DepExpense),
    computed(PL_FixExp, up::TotFixExp, kUsFixSum),
    read_row(PL_FixExp, 63, up::ServiceCost_PR), read_row(PL_FixExp, 64, up::ProjBenObligInt),
    read_row(PL_FixExp, 65, up::UnrecPriorSerCostAmort),
    read_row(PL_FixExp, 66, up::UnrecGainsAmort), read_row(PL_FixExp, 67, up::UnrecPriorNetObligAmort),
    computed(PL_FixExp, up::TotPenRetCosts, kUsPenSum),
    copied_row(PL_FixExp, 69, up::PlanAssetRet),
    computed(PL_FixExp, up::NetPenRetCosts, kUs_TotPenRetCosts, kUs_PlanAssetRet),
    copied_row(PL_FixExp, 73, up::ServiceCost_DC), copied_row(PL_FixExp, 74, up::Interest_DC),
    computed(PL_FixExp, up::TotDefCompCost, kUsDefComp),
    read_row(PL_OthCost, 79, up::RestructCost), read_row(PL_OthCost, 80, up::OthExpense),
    read_row(PL_OthCost, 81, up::FE_Losses_PL),
    read_row(PL_OthCost, 82, up::Rev_Decr_PL), read_row(PL_OthCost, 83, up::RD_WO),
    read_row(PL_OthCost, 84, up::Oth_Proj_WO),
    read_row(PL_OthCost, 85, up::WOFurExp), computed(PL_OthCost, up::TotOthExpContOper, kUsOthCostSum),
    read_row(PL_ExtItems, 164, up::Ext_Income), read_row(PL_ExtItems, 165, up::Ext_IncTax),
    computed(PL_ExtItems, up::NetExtItems_B, kUs_Ext_Income, kUs_Ext_IncTax),
    read_row(PL_ExtItems, 167, up::OthExtInc), read_row(PL_ExtItems, 168, up::TaxOthExtInc),
    computed(PL_ExtItems, up::NetOthExtInc, kUs_OthExtInc, kUs_TaxOthExtInc),
    computed(PL_ExtItems, up::TotNetOthExtInc, kUs_NetOthExtInc_NetExtItems_B),
    read_row(PL_ExtItems, 173, up::Income_CumEffect), read_row(PL_ExtItems, 174, up::VarExp_CumEffect),
    read_row(PL_ExtItems, 175, up::FixExp_CumEffect),
    computed(PL_ExtItems, up::Net_CumEffect, kUs_Income_CumEffect, kUsCumDed),
    computed(StatPL, up::Tot_Costs, kUsTotCosts), read_row(StatPL, 111, up::OperIncome),
    computed(StatPL, up::IncContOperBT, kUsBeforeTax, kUs_NetIntPaid),
    read_row(StatPL, 137, up::Tax), computed(StatPL, up::IncContOperAT, kUs_IncContOperBT, kUs_Tax),
    computed(StatPL, up::IncBefExtrItem, kUsBeforeExtItems),
    computed(StatPL, up::NetIncome, kUsNetIncome), read_row(StatPL, 179, up::PrefStockDiv),
    read_row(StatPL, 180, up::MinorityInt_PL),
    computed(StatPL, up::NetIncCommonSH, kUs_NetIncome, kUsToCommon),
    // current assets
    bs_read(BS_CA, 186, ub::AccntRecvble), bs_read(BS_CA, 187, ub::AllowDbtfulAccnt),
    bs_total(BS_CA, ub::NetAccntRecvble, kUs_AccntRecvble, kUs_AllowDbtfulAccnt),
    bs_read(BS_CA, 189, ub::PrepaidExp), bs_read(BS_CA, 190, ub::OthRecvble), bs_read(BS_CA, 191, ub::Loans_Eqty_CA),
    bs_read(BS_CA, 192, ub::Loans_Debt_CA),
    bs_read(BS_CA, 193, ub::ST_Dep_Dt), bs_read(BS_CA, 194, ub::DefExp_CA), bs_read(BS_CA, 195, ub::Cash),
    bs_read(BS_CA, 196, ub::SecurityTrade),
    bs_read(BS_CA, 197, ub::PrepaidPension_CA),
    bs_read(BS_CA, 199, ub::RM), bs_read(BS_CA, 200, ub::WIP), bs_read(BS_CA, 201, ub::FG),
    bs_read(BS_CA, 202, ub::Oth_Stock),
    bs_total(BS_CA, ub::Tot_Stock, kUsStock), bs_read(BS_CA, 204, ub::ProvObs),
    bs_total(BS_CA, ub::NetStock, kUs_Tot_Stock, kUs_ProvObs),
    bs_read(BS_CA, 207, ub::OthDefDebit_CA), bs_read(BS_CA, 208, ub::Other_CA), bs_read(BS_CA, 209, ub::UnearnInc_CA),
    bs_read(BS_CA, 210, ub::DefIncTax_CA),
    bs_total(BS_CA, ub::TCA, us::bs::kCurrentAssetsCounted),
    // other assets and total assets
    bs_text(BS_NCA, 214, ub::Intang), bs_text(BS_NCA, 215, ub::Prov_Amort),
    bs_total(BS_NCA, ub::Net_Intang, kUs_Intang, kUs_Prov_Amort),
    bs_text(BS_NCA, 217, ub::DefExp), bs_text(BS_NCA, 218, ub::AccumAmort_DE),
    bs_total(BS_NCA, ub::Net_DefExp, kUs_DefExp, kUs_AccumAmort_DE),
    bs_text(BS_NCA, 220, ub::Patents), bs_text(BS_NCA, 221, ub::AccumAmort_P),
    bs_total(BS_NCA, ub::Net_Patents, kUs_Patents, kUs_AccumAmort_P),
    bs_text(BS_NCA, 223, ub::Receivables), bs_text(BS_NCA, 224, ub::AllowDbtfulLoan),
    bs_total(BS_NCA, ub::Net_Receivables, kUs_Receivables, kUs_AllowDbtfulLoan),
    bs_text(BS_NCA, 226, ub::Invest), bs_text(BS_NCA, 227, ub::AllowDiminution),
    bs_total(BS_NCA, ub::Net_Invst, kUs_Invest, kUs_AllowDiminution),
    bs_text(BS_NCA, 230, ub::Inv_Eqty),
    bs_text(BS_NCA, 232, ub::Invent), bs_text(BS_NCA, 233, ub::Prepay), bs_text(BS_NCA, 234, ub::Oth_Inv),
    bs_total(BS_NCA, ub::TONCA, kUsOthInv),
    bs_text(BS_NCA, 237, ub::PrepaidRetCost),
    bs_text(BS_NCA, 239, ub::PPE), bs_text(BS_NCA, 240, ub::ProvDep),
    bs_total(BS_NCA, ub::NetPPE, kUs_PPE, kUs_ProvDep),
    bs_read(BS_NCA, 243, ub::Cap_WIP), bs_read(BS_NCA, 244, ub::Oth_Dt_CA), bs_read(BS_NCA, 245, ub::DefdIncTax_OA),
    bs_read(BS_NCA, 246, ub::OthDefDebit_OA),
    bs_read(BS_NCA, 247, ub::Owing_Debt), bs_read(BS_NCA, 248, ub::Owing_Eqty), bs_read(BS_NCA, 249, ub::UnearnInc_OA),
    bs_total(BS_NCA, ub::TOA, kUsTOA), bs_total(BS_NCA, ub::TA, kUsTA),
    // current liabilities
    bs_read(BS_CL, 255, ub::AccntPayable_CL), bs_read(BS_CL, 256, ub::EmplCompBen_CL),
    bs_read(BS_CL, 257, ub::TermBenAccrued_CL), bs_read(BS_CL, 258, ub::DefCompLiab_CL),
    bs_read(BS_CL, 259, ub::OthAccntPayable), bs_read(BS_CL, 260, ub::Accrual), bs_read(BS_CL, 261, ub::LoansEqty),
    bs_read(BS_CL, 262, ub::Ov_Draft),
    bs_read(BS_CL, 263, ub::Bnk_Loans_CL), bs_read(BS_CL, 264, ub::Trm_Loans_CL), bs_read(BS_CL, 265, ub::Bill_Fac_CL),
    bs_read(BS_CL, 266, ub::Leases_CL),
    bs_read(BS_CL, 267, ub::Hire_CL), bs_read(BS_CL, 268, ub::Oth_Dbt_CL),
    bs_read(BS_CL, 270, ub::DivPayable_CL), bs_read(BS_CL, 271, ub::AccruedPrefDiv_CL),
    bs_read(BS_CL, 272, ub::AccruedIncTax_CL), bs_read(BS_CL, 273, ub::Prov_DefTax_CL),
    bs_read(BS_CL, 274, ub::PostEmpBen_CL), bs_read(BS_CL, 275, ub::OthEmployeeOblig_CL),
    bs_read(BS_CL, 276, ub::OthContingProv_CL), bs_read(BS_CL, 277, ub::WarrantyProv),
    bs_read(BS_CL, 278, ub::ProvCOSRet), bs_read(BS_CL, 279, ub::AccruedCOPRet),
    bs_total(BS_CL, ub::TotProv_CL, kUsProvCL),
    bs_read(BS_CL, 282, ub::DefdCredit_CL), bs_read(BS_CL, 283, ub::Oth_CL), bs_total(BS_CL, ub::TCL, kUsTCL),
    // other liabilities and total liabilities
    bs_read(BS_NCL, 287, ub::AccntPayable_NCL), bs_read(BS_NCL, 288, ub::EmplCompBen_NCL),
    bs_read(BS_NCL, 289, ub::TermBenAccrued_NCL), bs_read(BS_NCL, 290, ub::DefCompLiab_NCL),
    bs_read(BS_NCL, 291, ub::Loans_Eqty_NCL), bs_read(BS_NCL, 292, ub::Loans_Debt_NCL),
    bs_read(BS_NCL, 293, ub::Bnk_Loans_NCL), bs_read(BS_NCL, 294, ub::Trm_Loans_NCL),
    bs_read(BS_NCL, 295, ub::Bill_Fac_NCL), bs_read(BS_NCL, 296, ub::Leases_NCL), bs_read(BS_NCL, 297, ub::Hire_NCL),
    bs_read(BS_NCL, 298, ub::Oth_Dbt_NCL),
    bs_read(BS_NCL, 300, ub::DivPayable_NCL), bs_read(BS_NCL, 301, ub::AccruedPrefDiv_NCL),
    bs_read(BS_NCL, 302, ub::PostEmpBen_NCL), bs_read(BS_NCL, 303, ub::OthEmployeeOblig_NCL),
    bs_read(BS_NCL, 304, ub::OthContingProv_NCL), bs_read(BS_NCL, 305, ub::AccruedIncTax_NCL),
    bs_read(BS_NCL, 306, ub::Prov_DefTax_NCL),
    bs_total(BS_NCL, ub::TotProv_NCL, kUsProvNCL),
    bs_read(BS_NCL, 309, ub::OthLiab), bs_read(BS_NCL, 310, ub::DefdCredit_NCL),
    bs_read(BS_NCL, 311, ub::MinInterest_NCL), bs_read(BS_NCL, 312, ub::OthCommitment),
    bs_total(BS_NCL, ub::TOL, kUsTOL), bs_total(BS_NCL, ub::TL, kUsTL),
    // equity from the changes in equity's rows, the share counts and the
    // defined-benefit and post-retirement block
    bs_total(BS_SE, ub::Total_SE, kUsEquity), bs_total(BS_SE, ub::TSE, kUs_Total_SE, kUsEquityDeductions),
    bs_total(BS_SE, ub::TLSE, kUsTLSE), bs_total(BS_SE, ub::Diff, kUs_TA, kUs_TLSE),
    bs_text(BS_SE, 322, ub::Num_Shares), bs_text(BS_SE, 323, ub::NumPrefStock),
    bs_text(BS_SE, 324, ub::NumCommonStockEquiv),
    bs_read(BS_SE, 327, ub::AnnuityPartAsset), bs_read(BS_SE, 328, ub::UnrecogPriorServCost),
    bs_read(BS_SE, 329, ub::UnrecogNetOblig), bs_read(BS_SE, 330, ub::UnrecogNetLoss),
    bs_total(BS_SE, ub::TotalPart1, kUsPart1),
    bs_read(BS_SE, 333, ub::PVBenOblig), bs_read(BS_SE, 334, ub::PVPostRetOblig),
    bs_read(BS_SE, 335, ub::UnrecogNetBen), bs_read(BS_SE, 336, ub::UnrecogNetGain),
    bs_total(BS_SE, ub::TotalPart2, kUsPart2),
    bs_total(BS_SE, ub::NetPrepayObligBefPlanAsset, kUs_TotalPart1, kUs_TotalPart2),
    bs_read(BS_SE, 339, ub::PlanAssetFairVal),
    bs_rule(PositivePart, BS_SE, ub::PrepaidPension, kUsPension), bs_rule(Shortfall, BS_SE, ub::EmpCompBen, kUsPension),
    // additional adjustments
    adj(copied_row(Adjustments, 346, ua::DecrFixExp_NCA)), adj(copied_row(Adjustments, 347, ua::MN_IncrInc)),
    adj(copied_row(Adjustments, 348, ua::MN_IncrARR)), adj(copied_row(Adjustments, 349, ua::MN_IncrARRRes)),
    adj(copied_row(Adjustments, 350, ua::DecrFixExp_CA)), adj(copied_row(Adjustments, 353, ua::DecrESOPCompExp_Var)),
    adj(copied_row(Adjustments, 354, ua::DecrESOPCompExp_Fix)),
    adj(copied_row(Adjustments, 357, ua::DecrPlanAssetPlan)),
    adj(copied_row(Adjustments, 361, ua::IncrOthRecv)), adj(copied_row(Adjustments, 362, ua::IncrBank)),
    adj(copied_row(Adjustments, 365, ua::IncrOthAccPay)), adj(copied_row(Adjustments, 366, ua::DecrBank)),
    adj(copied_row(Adjustments, 369, ua::LifoRes)),
    // the amounts payable under operating leases and the discount rate
    adj(read_row(OpLease, 373, ua::OPL_1)), adj(read_row(OpLease, 374, ua::OPL_1to2)),
    adj(read_row(OpLease, 375, ua::OPL_2to5)),
    adj(read_row(OpLease, 376, ua::OPL_5)), adj(computed(OpLease, ua::Tot_OPL, kUsLeaseSum)),
    adj(copied_row(OpLease, 378, ua::Disc_Rate)),
    // the inputs of the cost of capital
    wacc_input(433, 1), wacc_input(434, 2), wacc_input(435, 3), wacc_input(437, 7), wacc_input(438, 8),
    wacc_input(440, 12),
};
// clang-format on

template <typename T>
struct ByWriter {
  // One list for each writer, indexed by the numeric value of the enumerator. The lists hold
  // copies, so the address of an element differs from that of the same entry in the source table.
  std::vector<std::vector<T>> lists;
  // Sized by Labels, which must therefore stay the last enumerator of Writer. One added after it
  // would index past the end of the outer vector.
  explicit ByWriter(std::span<const T> all) : lists(static_cast<size_t>(Writer::Labels) + 1) {
    // Appending keeps the order of the source within a writer: ascending line numbers for exchange
    // lines, since their list is sorted, and the table's order for template rows.
    for (const T& e : all) lists[static_cast<size_t>(e.writer)].push_back(e);
  }
  // A writer without entries gives an empty span. The span points into this object, so it is valid
  // as long as the object is, which the callers secure by keeping theirs static.
  std::span<const T> of(Writer w) const { return lists[static_cast<size_t>(w)]; }
};

// A stored amount of a period table, read back into its row unchanged.
ExchangeLine period_line(int16_t line, Writer writer, const char* table, const char* field, Format format,
                         Target target, int16_t row) {
  // Starts from the common case: copied unchanged, one amount per period of the header, in both
  // options. Callers that need something else change the returned value, as detailed() does for
  // the option and the row rule.
  return {line, writer, LineKind::Period, table, field, nullptr, format, target, row,
          Conversion::Copied, RowRule::HeaderPeriods, Option::Both};
}

// The balance-sheet lines: each block's fields in the order of their BSArr
// rows, the blocks one after the other (the US equity block ends with the
// post-retirement items), each on the line the catalogue gives its item.
void add_balance_sheet(std::vector<ExchangeLine>& out, Layout layout) {
  using balance_sheet::Section;
  // Pairs a section of the balance sheet with the writer of its lines. It exists because the two
  // do not match one to one.
  struct Block {
    Section section;
    Writer writer;
  };
  // ShareholdersEquity and PostRetirement share BS_SE, so writer_lines returns both as one block.
  // Within it the sort by line number decides the final order, whatever the order of this array.
  const Block blocks[] = {{Section::CurrentAssets, BS_CA},         {Section::NonCurrentAssets, BS_NCA},
                          {Section::CurrentLiabilities, BS_CL},    {Section::NonCurrentLiabilities, BS_NCL},
                          {Section::ShareholdersEquity, BS_SE},    {Section::PostRetirement, BS_SE}};
  // The choice is made between two StatementItems values and not between the catalogues
  // themselves, since arrays of different types or lengths could not be the two branches of one
  // conditional.
  const StatementItems items = layout == Layout::Aus ? StatementItems(aus::bs::kItems) : StatementItems(us::bs::kItems);
  for (const Block& b : blocks) {
    for (const auto& rf : balance_sheet::section_map(b.section, layout)) {
      // The map supplies field and row, the catalogue the line, with the row as the key between
      // them. Both must be of the same layout, which is why items is chosen once from the same
      // argument.
      const int16_t line = item_at(items, rf.row).exchange_line;
      if (line == 0) continue;  // stored, but no line of the file
      out.push_back(period_line(line, b.writer, "StatBSheet", rf.field, Format::Whole, Target::BSArr, rf.row));
    }
  }
}

// The additional adjustments and the leases, in the file's order (their
// rows' order); each line and row is the adjustment record's item.
void add_adjustments(std::vector<ExchangeLine>& out, Layout layout) {
  // Row numbers of the adjustments array mean different items in the two layouts, so the catalogue
  // has to match the maps fetched below.
  const StatementItems items =
      layout == Layout::Aus ? StatementItems(aus::adj::kItems) : StatementItems(us::adj::kItems);
  // The two maps go through the same steps and differ in the writer alone, so that leases can be
  // written apart from the other adjustments though both come from the Adjustments table.
  for (const auto& [writer, map] : {std::pair{Adjustments, adjustments::additional_map(layout)},
                                    std::pair{OpLease, adjustments::lease_map(layout)}}) {
    for (const adjustments::AdjField& f : map) {
      // Amounts are whole numbers; whatever else the map holds, such as a rate, keeps its fraction
      // as a single.
      const Format format = f.value == adjustments::Value::Amount ? Format::Whole : Format::Single;
      out.push_back(period_line(item_at(items, f.row).exchange_line, writer, "Adjustments", f.field, format,
                                Target::AdjArr, f.row));
    }
  }
}

// The US changes in shareholders' equity, lines 299-324: the stored fields
// in the order of their ChangeEqtyArr rows, with the net income (no field of
// the table) on the line between, a copy of the P&L's net income line.
void add_change_equity(std::vector<ExchangeLine>& out) {
  // Walks the stored fields by row and slips in the one line that has no field. It is called for
  // the US layout alone.
  for (const auto& rf : change_equity::item_map()) {
    const int16_t line = item_at(us::ce::kItems, rf.row).exchange_line;
    // DivDeclared is the field whose line directly follows the net income, so meeting it is the
    // moment to add the copy. The catalogue must leave the number just before it free.
    if (rf.row == us::ce::DivDeclared) {
      // The last value is the exchange line to copy from, the P&L line of NetIncCommonSH. The cast
      // is needed because line - 1 is an int, and a braced initialiser does not allow it to be
      // narrowed to int16_t.
      out.push_back({static_cast<int16_t>(line - 1), ChangeSHEqty, LineKind::Copy, nullptr, nullptr, nullptr,
                     Format::None, Target::ChangeEqtyArr, us::ce::NetIncome, Conversion::Copied, RowRule::HeaderPeriods,
                     Option::Both, item_at(us::pl::kItems, us::pl::NetIncCommonSH).exchange_line});
    }
    out.push_back(
        period_line(line, ChangeSHEqty, "ChangeSHEqty", rf.field, Format::Whole, Target::ChangeEqtyArr, rf.row));
  }
}

// A short name for field_format, which is declared outside this unnamed namespace for other
// callers and defined just below it.
Format format_of(const char* table, const char* field) { return field_format(table, field); }

}  // namespace

// Derives the text format from the type the schema gives the field, so a line and its column
// cannot drift apart when the type is changed in the schema.
Format field_format(const char* table, const char* field) {
  using T = working_db::FieldType;
  // Both results are used without a test, so table and field must be names the schema knows. The
  // callers here pass fixed names from the lists below, which have to be kept in step with the
  // schema.
  const auto* def = working_db::find_table(table)->find_field(field);
  switch (def->type) {
    case T::Single: return Format::Single;
    case T::Double: return Format::Double;
    case T::YesNo: return Format::YesNo;
    case T::Text: return Format::Text;
    // Any field type not named above is written as a whole number. A new type with a fraction or a
    // text form needs its own case, or it ends up here.
    default: return Format::Whole;
  }
}

namespace {

// Turns a period line into one of the detailed file: it follows the rows stored in the table
// instead of the periods of the header. It takes and returns a copy, so it can wrap period_line
// directly.
ExchangeLine detailed(ExchangeLine e) {
  e.option = Option::Detailed;
  e.rows = RowRule::StoredRows;
  return e;
}

// Cost of capital and graph data: every stored row up to 44.
void add_wacc_and_graph(std::vector<ExchangeLine>& out, Layout layout) {
  // The order fixes the line numbers and must match wacc::kFigureRows entry by entry, because both
  // are read with the same index.
  static constexpr const char* kWacc[] = {"RF_Rate", "MK_Rate", "R_Index", "C_Eqty", "Int_Debt",
                                          "Tax_Int_Debt", "C_Debt", "Tgt_Debt", "WACC"};
  // Order matters twice: it gives the line numbers, and the first six names are the ones read as
  // singles. A capital series added further down would be read like the charges unless it is moved
  // up.
  static constexpr const char* kSeries[] = {"VBAOpenCap",     "VBACloseCap",     "VBAAvgCap",      "StatOpenCap",
                                            "StatCloseCap",   "StatAvgCap",      "VBAOpenCapChrg", "VBACloseCapChrg",
                                            "VBAAvgCapChrg",  "StatOpenCapChrg", "StatCloseCapChrg",
                                            "StatAvgCapChrg", "CostOfCapital"};
  int16_t line = layout == Layout::Aus ? 190 : 325;
  for (size_t k = 0; k < std::size(kWacc); ++k) {
    out.push_back(detailed(period_line(line++, WACC, "CostOfEqty", kWacc[k], format_of("CostOfEqty", kWacc[k]),
                                       Target::WACC_Arr, wacc::kFigureRows[k])));
  }
  // Jumps over the lines of the capitalised items, the assets, the switches and the
  // carried-forward line, which other functions add. The graph data take 14 lines, 329 to 342 or
  // 464 to 477, and end just before the labels.
  line = layout == Layout::Aus ? 329 : 464;
  // ConSol is one value for the whole table and not a series, hence FirstRow. It takes the first
  // number of the block, so the series start one line later.
  out.push_back(detailed({line++, GraphData, LineKind::FirstRow, "GraphData", "ConSol", nullptr, Format::YesNo,
                          Target::None, 0, Conversion::Boolean, RowRule::StoredRows, Option::Detailed}));
  // The capital series are read as singles, the charges and the cost of
  // capital as the numbers their texts begin with.
  constexpr size_t kSingleSeries = 6;
  for (size_t k = 0; k < std::size(kSeries); ++k) {
    const char* f = kSeries[k];
    ExchangeLine e = detailed(period_line(line++, GraphData, "GraphData", f, format_of("GraphData", f), Target::None, 0));
    // Replaces the Copied that period_line sets. The graph lines have no target array, so the
    // conversion describes how the text becomes a stored value and not a row.
    e.conversion = k < kSingleSeries ? Conversion::Single : Conversion::Number;
    out.push_back(e);
  }
}

// The carried-forward line: items 1-31 (AUS) or 1-48 in item order, read
// back as numbers with two decimals at most.
void add_accum_cf(std::vector<ExchangeLine>& out, Layout layout) {
  // Static because the line stores a span into this vector: the pointers must stay in place as
  // long as the lists of lines are used. It is filled once and shared by both layouts.
  static const std::vector<const char*> fields = [] {
    std::vector<const char*> f;
    // Item numbers start at 1, so item n lies at index n - 1 and the first 31 entries are exactly
    // items 1 to 31. The names are kept as bare pointers and are later used as C strings, so they
    // must be zero-terminated and permanent.
    for (int n = 1; n <= 48; ++n) f.push_back(AccumCF_Entry_Def(n).field.data());
    return f;
  }();
  const size_t count = layout == Layout::Aus ? 31 : 48;
  // Both branches are written as int16_t because a conditional between plain ints is not a
  // constant here, and braces would reject the narrowing. The line follows the four switch lines
  // directly.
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
// The first 21 names are common to both layouts and the other 21 are for the US one. The position
// of a name is its position on the line, so inserting one in the middle shifts the values behind
// it in files already written.
constexpr const char* kBSSwitches[] = {
    "Prov_DDebts", "ProvObs", "DefExp", "UnearnInc_CA", "Prov_Amort", "AccumAmort_DE", "AccumAmort_P",
    "ProvDDebt_R", "Prov_Dim", "ConsIP", "ProvDep", "UnearnInc_NCA", "Prov_Empl_CL", "Prov_Oth_CL", "AdvInc_CL",
    "Prov_Empl_NCL", "Prov_Oth_NCL", "AdvInc_NCL", "ProvIncTax_OthFund", "ARR", "For_Cur",
    "PrepaidPension", "OthDefDebit_CA", "PrepaidAlloc_Stat", "EmpCompAlloc_Stat", "OthDefDebit_NCA",
    "TermBenAccrued_CL", "DefCompLiab_CL", "PostEmpBen_CL", "WarrantyProv", "ProvCOSRet", "AccruedCOPRet",
    "TermBenAccrued_NCL", "PostEmpBen_NCL", "NetInvGains", "ReorgAdj_BYr", "PoolInt", "ReorgAdj_EYr", "InvGain",
    "UnrealInvGain", "MinPenLiab", "TreasuryAlloc"};
// Nine common switches, then three for the US layout. A new common one goes before
// DecrESOPCompExp_Var, with the count in add_switches raised to match.
constexpr const char* kAdjSwitches[] = {"DecrFixExp_CA", "DecrFixExp_NCA", "MN_IncrInc", "MN_IncrARR",
                                        "MN_IncrARRRes", "Tot_PV_L", "Int_Chrge", "TransPrice", "Lifo",
                                        "DecrESOPCompExp_Var", "DecrESOPCompExp_Fix", "DecrPlanAssetVal"};
constexpr const char* kAssetSwitches[] = {"Asset1", "Asset2", "Asset3", "Asset4", "Asset5"};

void add_switches(std::vector<ExchangeLine>& out, Layout layout) {
  const bool aus = layout == Layout::Aus;
  // One switch line: its table, the full list of names and how many of them, counted from the
  // front, belong to the Australian layout.
  struct Group {
    const char* table;
    std::span<const char* const> all;
    size_t aus_count;
  };
  // The counts are where the common names end: 18 of 36, 21 of 42, 9 of 12 and all 5. AdjStatus
  // appears twice because its adjustment and asset switches stand on separate lines.
  const Group groups[] = {{"StatPLStatus", kPLSwitches, 18},
                          {"StatBSStatus", kBSSwitches, 21},
                          {"AdjStatus", kAdjSwitches, 9},
                          {"AdjStatus", kAssetSwitches, 5}};
  // Four lines, 324 to 327 or 459 to 462, in the order of the groups; the carried-forward line
  // takes the next number.
  int16_t line = aus ? 324 : 459;
  for (const Group& g : groups) {
    // The stored span is a view of one of the constant lists, so it outlives the local groups
    // array. Taking the front part gives the Australian line its shorter list without a second
    // table of names.
    out.push_back({line++, Switches, LineKind::Fields, g.table, nullptr, nullptr, Format::Whole, Target::None, 0,
                   Conversion::Switch, RowRule::None, Option::Detailed, 0,
                   aus ? g.all.first(g.aus_count) : g.all});
  }
}

// The capitalised items (15 lines each) and assets (16 lines each): a
// settings line, the schedule lines of every stored row up to 44, and ten
// history lines.
constexpr const char* kCapSettings[] = {"Method", "Allocation", "Percent_Dep", "TOS", "RollOver"};
// Each name becomes a line of its own, and its index also picks the conversion below. The two
// arrays must keep the same length and order, or a line would be read with the rule of its
// neighbour.
constexpr const char* kCapSchedule[] = {"WO_CapExp", "WO_Month", "VBA_Amort", "Years_To_Dep"};
// How the import reads each schedule line: the amounts written off as whole
// numbers, the rest as the numbers their texts begin with.
constexpr Conversion kCapScheduleConversions[] = {Conversion::Whole, Conversion::Number, Conversion::Number,
                                                  Conversion::Number};
// Eleven fields that share a single line, one such line for each history entry. The order here is
// the order of the values on the line.
constexpr const char* kCapHistory[] = {"Start_Yr", "Original_Val", "Amount_Amort", "Open_WrittenDown", "Years_Left",
                                       "Mnth", "MnthRem", "Method", "Years_To_Dep", "Percent_Dep", "count"};
// The order of the items sets their lines: RESDEV starts on 199, CAPEXP on 214 and FUREXP on 229,
// with 135 more in the US layout.
constexpr const char* kCapItems[] = {"RESDEV", "CAPEXP", "FUREXP"};
constexpr const char* kAssetSettings[] = {"Method", "Allocation", "ItemName", "TOS", "RollOver", "Stat_Percent_Dep",
                                          "VBA_Percent_Dep"};
// Five schedule lines against four for the capitalised items, which is why an asset takes 16 lines
// and not 15. Adding a name moves the lines of the following assets.
constexpr const char* kAssetSchedule[] = {"Cap_WO", "Cap_DepWB", "VBA_Dep", "Stat_Years_To_Dep", "VBA_Years_To_Dep"};
constexpr Conversion kAssetScheduleConversions[] = {Conversion::Number, Conversion::Number, Conversion::Number,
                                                    Conversion::Number, Conversion::Number};
// Sixteen fields on one line: the statutory figures first, then the VBA ones, with Original_Val
// and Method standing once for both.
constexpr const char* kAssetHistory[] = {
    "Stat_Start_Yr", "Original_Val", "Stat_Amount_Amort", "Stat_Open_WrittenDown", "Stat_Years_Left",
    "Stat_Years_To_Dep", "Stat_Percent", "Stat_count", "VBA_Start_Yr", "VBA_Amount_Amort", "VBA_Open_WrittenDown",
    "VBA_Years_Left", "VBA_Years_To_Dep", "VBA_Percent", "VBA_count", "Method"};
constexpr const char* kAssets[] = {"1", "2", "3", "4", "5"};
// The number of history lines is fixed, whatever is stored, so that the lines after them keep
// their numbers.
constexpr int kHistoryLines = 10;

void add_capitalisation(std::vector<ExchangeLine>& out, Layout layout) {
  // What differs between the capitalised items and the assets, so that one loop can number both.
  // The spans view constant arrays and may be copied into lines that outlive this struct.
  struct Kind {
    Writer writer;
    const char* table;
    const char* history_table;
    std::span<const char* const> items, settings, schedule, history;
    std::span<const Conversion> conversions;  // of the schedule lines
    int16_t first_aus;
  };
  // The first lines follow from the block sizes: 3 items of 1 + 4 + 10 lines fill 199 to 243, so
  // the assets start on 244, and 5 assets of 1 + 5 + 10 lines end on 323, just before the
  // switches.
  const Kind kinds[] = {{Capital, "WO_CapExpense", "History_Table", kCapItems, kCapSettings, kCapSchedule, kCapHistory,
                         kCapScheduleConversions, 199},
                        {CapWO, "WO_Capital", "WO_History_Table", kAssets, kAssetSettings, kAssetSchedule,
                         kAssetHistory, kAssetScheduleConversions, 244}};
  for (const Kind& k : kinds) {
    // 135 is the distance between the two layouts for the whole detailed part, the difference of
    // 324 and 189 common lines. Within a kind the number just runs on: the third Australian asset
    // has its settings on 276, its schedule on 277 to 281 and its history on 282 to 291.
    int16_t line = static_cast<int16_t>(k.first_aus + (layout == Layout::Aus ? 0 : 135));
    for (const char* item : k.items) {
      // A settings line holds several fields of one item side by side, so the names go into the
      // field list at the end and the single field stays null.
      ExchangeLine settings{line++, k.writer, LineKind::Settings, k.table, nullptr, nullptr, Format::None,
                            Target::None, 0, Conversion::None, RowRule::None, Option::Detailed, 0, k.settings};
      // The item tells apart lines that agree in table and fields; without it the three or five
      // settings lines of a kind would differ by their number alone.
      settings.item = item;
      out.push_back(settings);
      for (size_t n = 0; n < k.schedule.size(); ++n) {
        const char* f = k.schedule[n];
        // The format for writing comes from the schema, while the conversion for reading is
        // replaced from the kind's list in the next step. The two are independent and can differ
        // for one field.
        ExchangeLine e = detailed(period_line(line++, k.writer, k.table, f, format_of(k.table, f), Target::None, 0));
        e.conversion = k.conversions[n];
        e.item = item;
        out.push_back(e);
      }
      for (int16_t entry = 1; entry <= kHistoryLines; ++entry) {
        // The entry number, 1 to 10, selects the history record for the line. History is kept in
        // another table than the settings and the schedule, though the writer is the same.
        ExchangeLine h{line++, k.writer, LineKind::History, k.history_table, nullptr, nullptr, Format::None,
                       Target::None, 0, Conversion::None, RowRule::None, Option::Detailed, 0, k.history};
        h.item = item;
        h.entry = entry;
        out.push_back(h);
      }
    }
  }
}

// Collects the lines of one layout. The parts may be added in any order because of the sort, but
// their number ranges must not overlap and together have to reach line_count(layout, true).
std::vector<ExchangeLine> build_lines(Layout layout) {
  std::vector<ExchangeLine> out;
  const std::span<const ExchangeLine> pl = layout == Layout::Aus ? std::span<const ExchangeLine>(kPLAus)
                                                                 : std::span<const ExchangeLine>(kPLUs);
  out.assign(pl.begin(), pl.end());
  add_balance_sheet(out, layout);
  add_adjustments(out, layout);
  // The Australian layout has no such block: its common lines end at 189, while the US ones run on
  // to 324 with these.
  if (layout == Layout::Us) add_change_equity(out);
  add_wacc_and_graph(out, layout);
  add_capitalisation(out, layout);
  add_accum_cf(out, layout);
  add_switches(out, layout);
  for (int16_t line = first_label_line(layout); line <= line_count(layout, true); ++line) out.push_back(label(line));
  // find_line searches this list by halves and depends on the order. std::sort does not keep equal
  // elements in sequence, so two entries with one number would come out in an unspecified order.
  std::sort(out.begin(), out.end(), [](const ExchangeLine& a, const ExchangeLine& b) { return a.line < b.line; });
  return out;
}

const std::vector<ExchangeLine>& lines_of(Layout layout) {
  // Both lists are built on the first call, whichever layout is asked for, and are not changed
  // afterwards. Initialisation of local statics is safe between threads, and spans and pointers
  // into the lists stay valid while the program runs.
  static const std::vector<ExchangeLine> aus = build_lines(Layout::Aus), us = build_lines(Layout::Us);
  return layout == Layout::Aus ? aus : us;
}

}  // namespace

// The comparison is exact. Any other text, including an empty one or "aus" in small letters,
// selects the US layout.
Layout exchange_layout(std::string_view country) { return country == "AUS" ? Layout::Aus : Layout::Us; }

// Returns the detailed-only lines as well; a caller that wants the short file has to look at the
// option or stop at line_count(layout, false).
std::span<const ExchangeLine> exchange_lines(Layout layout) { return lines_of(layout); }

// The result points into the static list and must not be freed. It is null for a number outside
// the layout, such as 0 or 345 in the Australian one, so test it before use.
const ExchangeLine* find_line(Layout layout, int16_t line) {
  const auto& lines = lines_of(layout);
  // Finds the first entry whose number is not below the one asked for. That may be a later line
  // when the number itself is absent, hence the comparison before the address is returned.
  const auto it = std::lower_bound(lines.begin(), lines.end(), line,
                                   [](const ExchangeLine& e, int16_t n) { return e.line < n; });
  return it == lines.end() || it->line != line ? nullptr : &*it;
}

// Looks up how an amount of a target row is shown by finding an exchange line that fills the same
// row. It walks the whole list, so repeated calls cost more than find_line.
Format row_format(Layout layout, Target target, int16_t row) {
  for (const ExchangeLine& e : lines_of(layout))
    if (e.target == target && e.row == row && e.format != Format::None) return e.format;
  // Reached for rows no line fills and for rows whose line has no format. The net income among the
  // changes in equity is such a case: its copy line carries Format::None, so it is shown as a
  // whole number.
  return Format::Whole;
}

// The lines come in ascending order and include detailed ones, also where a writer has nothing
// else. They are copies, so compare them with find_line's result by number and not by address.
std::span<const ExchangeLine> writer_lines(Layout layout, Writer writer) {
  // The groups are made once from the finished lists. Calling lines_of in the initialiser makes
  // sure that those exist first.
  static const ByWriter<ExchangeLine> aus(lines_of(Layout::Aus)), us(lines_of(Layout::Us));
  return (layout == Layout::Aus ? aus : us).of(writer);
}

// These totals are written out and not counted from the tables. build_lines uses the detailed one
// as its upper bound, so a new block of lines means changing them together with the start numbers
// in the add_ functions.
int16_t line_count(Layout layout, bool detailed) {
  if (layout == Layout::Aus) return detailed ? 344 : 189;
  return detailed ? 483 : 324;
}

// The number after the last graph line. It must move with the graph block, since the loop in
// build_lines fills from here to the end with labels.
int16_t first_label_line(Layout layout) { return layout == Layout::Aus ? 343 : 478; }

// Despite its name it also serves the balance sheet, adjustment, lease and cost-of-capital rows. A
// writer that no template row names, such as GraphData or ChangeSHEqty, gets an empty span.
std::span<const TemplateRow> template_pl_lines(Layout layout, Writer writer) {
  static const ByWriter<TemplateRow> aus(kAusTemplate), us(kUsTemplate);
  return (layout == Layout::Aus ? aus : us).of(writer);
}

// The whole table in the order written, viewed directly and not copied. Use it where rows of
// several writers are needed in one pass, with totals after their parts.
std::span<const TemplateRow> template_pl_lines(Layout layout) {
  if (layout == Layout::Aus) return kAusTemplate;
  return kUsTemplate;
}

}  // namespace qv::exchange
