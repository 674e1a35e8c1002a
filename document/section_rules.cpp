/*
 * Works out the net and total lines of the statement sections for one column, and holds the tables
 * that pair a section with its rule. A caller finds the rule with Rule_Of, then runs work_out,
 * which calls the rule with a reader of the column's amounts and gets back pairs of item and
 * amount. Some rules read lines that others give: TONCA feeds TNCA, which feeds TA and TNA, so
 * they have to run in that order, with the results stored in between. Rules and sections are
 * recognised by address, not by content.
 */
#include "section_rules.h"

#include <array>
#include <iterator>

#include "aus_balance_sections.h"
#include "aus_pl_sections.h"
#include "balance_sheet_rules.h"
#include "column_sums.h"
#include "country_code.h"
#include "int16.h"
#include "passing_total.h"
#include "profit_loss_rules.h"
#include "retained_profits.h"
#include "us_balance_sections.h"
#include "us_equity_sections.h"
#include "us_pl_sections.h"

namespace qv {

namespace {
// The statement whose section the rule works out.
Statement statement_of(const SectionRule& rule);
}  // namespace

// Runs the rule under Named_Line, so that a sum past 32 bits can be reported with its statement,
// caption and item. The rule object has to be the table's own element, since statement_of places
// it by address; a copy would be taken for a balance sheet rule.
std::vector<ItemAmount> SectionRule::work_out(const AmountOfItem& amount) const {
  // A total not named by the rule is the section's: its last worked-out
  // line with a caption.
  int16_t total = 0;
  // Walks back from the last line, with 0 standing for not found yet. If a section ends in a
  // worked-out net and then a worked-out total, the total is met first. The test is the one
  // total_caption uses, so caption and item name the same line.
  for (size_t k = lines.size(); k-- > 0 && total == 0;)
    if (lines[k].kind == LineKind::WorkedOut && !shown_caption(lines[k].caption).empty()) total = lines[k].item;
  return Named_Line(statement_of(*this), total_caption(lines), total, [&] { return rule(amount); });
}
namespace {

// The amounts of the lines a section's total counts (every line but those
// worked out), in the section's order.
std::vector<int32_t> section_counted_amounts(SectionLines section, const AmountOfItem& amount) {
  // Kept lines count as well as Typed ones, since a schedule's figure belongs in the total.
  // Worked-out lines are left out because they are results: reading a total back in would add the
  // old figure to the new one.
  std::vector<int32_t> lines;
  for (const SectionLine& line : section)
    if (line.kind != LineKind::WorkedOut) lines.push_back(amount(line.item));
  return lines;
}

}  // namespace

std::vector<ItemAmount> US_Current_Assets_Totals(const AmountOfItem& amount) {
  namespace bs = us::bs;
  // The receivables net of their allowance, then the lines the total adds
  // after the net, in the section's order.
  std::vector<int32_t> lines;
  for (size_t i = 1; i < bs::kCurrentAssetsCounted.size(); ++i) lines.push_back(amount(bs::kCurrentAssetsCounted[i]));
  const ColumnTotals t = Net_Then_Lines(amount(bs::AccntRecvble), amount(bs::AllowDbtfulAccnt), lines);
  return {{bs::NetAccntRecvble, t.Net}, {bs::TCA, t.Total}};
}

std::vector<ItemAmount> US_Current_Liabilities_Totals(const AmountOfItem& amount) {
  // The section's own data decides what is added, so a new Typed or Kept line joins TCL without a
  // change here. The same goes for the other rules that sum section_counted_amounts over a whole
  // section.
  return {{us::bs::TCL, Sum_Lines(section_counted_amounts(us::bs::kCurrentLiabilities, amount))}};
}

std::vector<ItemAmount> US_Other_Liabilities_Totals(const AmountOfItem& amount) {
  return {{us::bs::TOL, Sum_Lines(section_counted_amounts(us::bs::kOtherLiabilities, amount))}};
}

std::vector<ItemAmount> US_Other_Assets_Totals(const AmountOfItem& amount) {
  namespace bs = us::bs;
  // The net is worked out first and used directly below, because amount(NetPPE) could still give
  // the figure from before this run. PPE of 900 with ProvDep of 250 puts 650 into both NetPPE and
  // the sum for TOA.
  const int32_t net = Net_Then_Lines(amount(bs::PPE), amount(bs::ProvDep), {}).Net;
  // The net stands fourth among the lines added.
  const int32_t lines[] = {amount(bs::Inv_Eqty),        amount(bs::Net_Intang),    amount(bs::TONCA),
                           net,                         amount(bs::Cap_WIP),       amount(bs::Oth_Dt_CA),
                           amount(bs::PrepaidRetCost),  amount(bs::DefdIncTax_OA), amount(bs::OthDefDebit_OA),
                           amount(bs::Net_DefExp),      amount(bs::Net_Patents),   amount(bs::Net_Receivables),
                           amount(bs::Net_Invst),       amount(bs::Owing_Debt),    amount(bs::Owing_Eqty),
                           amount(bs::UnearnInc_OA)};
  return {{bs::NetPPE, net}, {bs::TOA, Sum_Lines(lines)}};
}

// Gives four lines in a chain, since a change in equity moves them together: with lines of 500,
// deductions of 80, TL of 300 and TA of 720, Total_SE is 500, TSE 420, TLSE 720 and Diff 0. TL and
// TA are read as the column has them, so they have to be up to date already.
std::vector<ItemAmount> US_Equity_Totals(const AmountOfItem& amount) {
  namespace bs = us::bs;
  // The section's lines above the subtotal are added; those between it and
  // the total shareholders' equity are deducted.
  constexpr int kSubtotal = line_of(bs::kEquity, bs::Total_SE);
  constexpr int kTotal = line_of(bs::kEquity, bs::TSE);
  // line_of gives -1 for an item the section lacks, so a missing or misplaced total stops the
  // build here instead of giving a wrong split at run time.
  static_assert(0 < kSubtotal && kSubtotal < kTotal);
  const SectionLines equity = bs::kEquity;
  // This step and the three after it have a Named_Line of their own, so that an overflow is
  // reported against the line that failed.
  const int32_t total = Named_Line(Statement::BalanceSheet, "Shareholders' equity before the deductions", bs::Total_SE,
                                   [&] { return Sum_Lines(section_counted_amounts(equity.first(kSubtotal), amount)); });
  // Leaves out both totals: with the subtotal at position 6 and the total at 10, first(6) took
  // positions 0 to 5 and this takes 3 lines, 7 to 9.
  const SectionLines deductions = equity.subspan(kSubtotal + 1, kTotal - kSubtotal - 1);
  const int32_t tse = Named_Line(Statement::BalanceSheet, bs::kEquity, bs::TSE,
                                 [&] { return sub32(total, Sum_Lines(section_counted_amounts(deductions, amount))); });
  const int32_t tlse =
      Named_Line(Statement::BalanceSheet, bs::kEquity, bs::TLSE, [&] { return add32(tse, amount(bs::TL)); });
  const int32_t diff =
      Named_Line(Statement::BalanceSheet, bs::kSummary, bs::Diff, [&] { return sub32(amount(bs::TA), tlse); });
  return {{bs::Total_SE, total}, {bs::TSE, tse}, {bs::TLSE, tlse}, {bs::Diff, diff}};
}

// The counted lines are listed by hand, so a line added to the section also has to be added here
// to reach TCA. Debtors and Prov_DDebts go in as the two parts of the net, and Net_Debtors stays
// off the list so that it isn't counted twice.
std::vector<ItemAmount> AUS_Current_Assets_Totals(const AmountOfItem& amount) {
  namespace bs = aus::bs;
  const ColumnTotals t = Net_Then_Lines(
      amount(bs::Debtors), amount(bs::Prov_DDebts),
      std::vector<int32_t>{amount(bs::Oth_Debtors), amount(bs::Loans_Eqty_CA), amount(bs::Loans_Debt_CA),
                           amount(bs::ST_Dep_Dt), amount(bs::NetStock), amount(bs::Cash), amount(bs::DefExp_CA),
                           amount(bs::UnearnInc_CA), amount(bs::Other_CA)});
  return {{bs::Net_Debtors, t.Net}, {bs::TCA, t.Total}};
}

std::vector<ItemAmount> AUS_Current_Liabilities_Totals(const AmountOfItem& amount) {
  return {{aus::bs::TCL, Sum_Lines(section_counted_amounts(aus::bs::kCurrentLiabilities, amount))}};
}

std::vector<ItemAmount> AUS_Non_Current_Liabilities_Totals(const AmountOfItem& amount) {
  return {{aus::bs::TNCL, Sum_Lines(section_counted_amounts(aus::bs::kNonCurrentLiabilities, amount))}};
}

std::vector<ItemAmount> AUS_Equity_Totals(const AmountOfItem& amount) {
  namespace bs = aus::bs;
  const std::vector<int32_t> lines{
      amount(bs::Iss_Cap), amount(bs::Conv_Notes), amount(bs::Sh_Prem), amount(bs::Cap_Prof),
      amount(bs::ARR),     amount(bs::For_Cur),    amount(bs::Oth_Res), amount(bs::Ret_Prof_EYr_BS)};
  // Each total named by its own line: the total equity, then with the
  // minority interest the chief entity's.
  const int32_t equity =
      Named_Line(Statement::BalanceSheet, bs::kEquity, bs::Eq_Ch_Ent, [&] { return Lines_Then_Added(lines, 0).Net; });
  // The lines are summed again with the minority interest so that this total is checked and named
  // apart. The first call adds 0, so a failure there comes from the lines themselves. With lines
  // of 800 and Min_In_BS of 50, Eq_Ch_Ent is 800 and TSE 850.
  const int32_t total = Named_Line(Statement::BalanceSheet, bs::kEquity, bs::TSE,
                                   [&] { return Lines_Then_Added(lines, amount(bs::Min_In_BS)).Total; });
  return {{bs::Eq_Ch_Ent, equity}, {bs::TSE, total}};
}

std::vector<ItemAmount> AUS_Non_Current_Assets_Totals(const AmountOfItem& amount) {
  namespace bs = aus::bs;
  const ColumnTotals t = Net_Then_Lines(
      amount(bs::PPE), amount(bs::ProvDep),
      std::vector<int32_t>{amount(bs::Inv_Eqty), amount(bs::Net_Intang), amount(bs::TONCA), amount(bs::Cap_WIP),
                           amount(bs::Oth_Dt_CA), amount(bs::FITB), amount(bs::Net_DefExp), amount(bs::Net_Patents),
                           amount(bs::Net_Receivables), amount(bs::Net_Invst), amount(bs::Owing_Debt),
                           amount(bs::Owing_Eqty)});
  return {{bs::NetPPE, t.Net}, {bs::TNCA, t.Total}};
}

// A stock section's total and net stock (shared_balance_lines.h), by the
// stock rule.
template <const auto& Lines>
std::vector<ItemAmount> stock_totals(const AmountOfItem& amount) {
  // Positions carry the meaning: 0 to 3 are the stocks, 4 the total, 5 the provision and 6 the
  // net, so the section's order can't change without this rule. Stocks of 100, 50, 200 and 25 give
  // 375, and a provision of 15 leaves 360.
  const ColumnTotals t = Stock_Totals({.RawMatrl = amount(Lines[0].item),
                                       .WIP = amount(Lines[1].item),
                                       .FinGoods = amount(Lines[2].item),
                                       .OthStock = amount(Lines[3].item),
                                       .ProvObs = amount(Lines[5].item)});
  return {{Lines[4].item, t.Total}, {Lines[6].item, t.Net}};
}

std::vector<ItemAmount> AUS_Other_Non_Current_Assets_Totals(const AmountOfItem& amount) {
  namespace bs = aus::bs;
  return {{bs::TONCA, Other_NCA_Total({.OthNCA = amount(bs::OthNCA), .Invent = amount(bs::Invent),
                                       .Prepay = amount(bs::Prepay), .UnearnInc = amount(bs::UnearnInc_NCA)})}};
}

namespace {

// A paired asset's net := its gross - its provision (the pair's lines in
// that order).
template <const auto& Pair>
std::vector<ItemAmount> paired_asset_net(const AmountOfItem& amount) {
  // The provision is expected as a positive amount: 400 less 150 gives 250, while a provision of
  // -150 would raise the net to 550. No further lines are passed, so only Net is used.
  return {{Pair[2].item, Net_Then_Lines(amount(Pair[0].item), amount(Pair[1].item), {}).Net}};
}

// A section's last line := its other lines in order.
template <const auto& Lines>
std::vector<ItemAmount> lines_then_total(const AmountOfItem& amount) {
  // The last line has to be of kind WorkedOut. As Typed or Kept it would be counted in its own
  // sum, and a total of 300 over unchanged lines would become 600 on the next run.
  return {{Lines[std::size(Lines) - 1].item, Sum_Lines(section_counted_amounts(Lines, amount))}};
}

}  // namespace

namespace {

// The templated rules take their section as a template argument, which leaves them the same
// signature as the others. The section and the argument in a row have to match, or the rule would
// work out another section's lines. The order of the rows is not an order of calculation.
const SectionRule kUsBalanceSheetRules[] = {
    {us::bs::kCurrentAssets, US_Current_Assets_Totals},
    {us::bs::kCurrentLiabilities, US_Current_Liabilities_Totals},
    {us::bs::kOtherLiabilities, US_Other_Liabilities_Totals},
    {us::bs::kOtherAssets, US_Other_Assets_Totals},
    {us::bs::kEquity, US_Equity_Totals},
    {us::bs::kStock, stock_totals<us::bs::kStock>},
    {us::bs::kIntangibles, paired_asset_net<us::bs::kIntangibles>},
    {us::bs::kDeferredExpenditure, paired_asset_net<us::bs::kDeferredExpenditure>},
    {us::bs::kPatents, paired_asset_net<us::bs::kPatents>},
    {us::bs::kReceivables, paired_asset_net<us::bs::kReceivables>},
    {us::bs::kInvestments, paired_asset_net<us::bs::kInvestments>},
    {us::bs::kCurrentProvisions, lines_then_total<us::bs::kCurrentProvisions>},
    {us::bs::kOtherProvisions, lines_then_total<us::bs::kOtherProvisions>},
    {us::bs::kSummary, US_Balance_Sheet_Totals},
    {us::bs::kOtherNonCurrentAssets, lines_then_total<us::bs::kOtherNonCurrentAssets>},
    {us::bs::kPension, US_Pension_Totals},
};

const SectionRule kAusBalanceSheetRules[] = {
    {aus::bs::kCurrentAssets, AUS_Current_Assets_Totals},
    {aus::bs::kCurrentLiabilities, AUS_Current_Liabilities_Totals},
    {aus::bs::kNonCurrentLiabilities, AUS_Non_Current_Liabilities_Totals},
    {aus::bs::kEquity, AUS_Equity_Totals},
    {aus::bs::kNonCurrentAssets, AUS_Non_Current_Assets_Totals},
    {aus::bs::kStock, stock_totals<aus::bs::kStock>},
    {aus::bs::kIntangibles, paired_asset_net<aus::bs::kIntangibles>},
    {aus::bs::kDeferredExpenditure, paired_asset_net<aus::bs::kDeferredExpenditure>},
    {aus::bs::kPatents, paired_asset_net<aus::bs::kPatents>},
    {aus::bs::kReceivables, paired_asset_net<aus::bs::kReceivables>},
    {aus::bs::kInvestments, paired_asset_net<aus::bs::kInvestments>},
    {aus::bs::kOtherNonCurrentAssets, AUS_Other_Non_Current_Assets_Totals},
    {aus::bs::kCurrentProvisions, lines_then_total<aus::bs::kCurrentProvisions>},
    {aus::bs::kNonCurrentProvisions, lines_then_total<aus::bs::kNonCurrentProvisions>},
    {aus::bs::kSummary, AUS_Balance_Sheet_Totals},
};

}  // namespace

std::span<const SectionRule> Balance_Sheet_Rules(std::string_view country) {
  if (is_aus_exact(country)) return kAusBalanceSheetRules;
  return kUsBalanceSheetRules;
}

// A section matches when it is the same array with the same length; a copy with equal lines, or a
// part of the section, gives nullptr. The loop variable has to be a reference: the address
// returned must be that of the table's element, which lasts as long as the program and which
// statement_of relies on.
const SectionRule* Rule_Of(SectionLines section, std::string_view country) {
  for (const SectionRule& rule : Balance_Sheet_Rules(country))
    if (rule.lines.data() == section.data() && rule.lines.size() == section.size()) return &rule;
  return nullptr;
}

std::vector<ItemAmount> US_Other_Income_Totals(const AmountOfItem& amount) {
  return {{us::pl::Tot_OthInc, Sum_Lines(section_counted_amounts(us::pl::kOtherIncome, amount))}};
}

namespace {

const SectionRule kUsProfitLossRules[] = {
    {us::pl::kOtherIncome, US_Other_Income_Totals},
    {us::pl::kNetInterest, US_Net_Interest_Totals},
    {us::pl::kDiscontinuedOperations, US_Discontinued_Operations_Totals},
    {us::pl::kExtraordinaryItems, US_Extraordinary_Items_Totals},
    {us::pl::kSales, US_Sales_Totals},
    {us::pl::kCumulativeEffect, US_Cumulative_Effect_Totals},
    {us::pl::kCostOfSales, US_Cost_Of_Sales_Totals},
    {us::pl::kSellGenAdmin, US_Sell_Gen_Admin_Totals},
    {us::pl::kVariableExpenses, US_Variable_Expenses_Totals},
    {us::pl::kFixedExpenses, US_Fixed_Expenses_Totals},
    {us::pl::kPensionRetirement, US_Pension_Retirement_Totals},
    {us::pl::kDeferredCompensation, US_Deferred_Compensation_Totals},
    {us::pl::kOtherExpenses, US_Other_Expenses_Totals},
    {us::pl::kUnrealisedLosses, US_Unrealised_Losses_Totals},
    {us::pl::kNonOperatingExpenses, US_Non_Operating_Expenses_Totals},
    {us::pl::kExpenses, lines_then_total<us::pl::kExpenses>},
};

const SectionRule kAusProfitLossRules[] = {
    {aus::pl::kStatement, AUS_PL_Statement_Totals},
    {aus::pl::kOtherAppropriation, AUS_Other_Appropriation_Totals},
    {aus::pl::kInterest, AUS_Interest_Totals},
    {aus::pl::kOtherCosts, AUS_Other_Costs_Totals},
    {aus::pl::kCostOfGoodsSold, AUS_Cost_Of_Goods_Sold_Totals},
    {aus::pl::kNonOperatingExpenses, AUS_Non_Operating_Expenses_Totals},
    {aus::pl::kExpenses, AUS_Expenses_Totals},
    {aus::pl::kSalesIncome, AUS_Sales_Income_Totals},
    {aus::pl::kExtraordinaryItems, AUS_Extraordinary_Items_Totals},
};

}  // namespace

std::span<const SectionRule> Profit_Loss_Rules(std::string_view country) {
  if (is_aus_exact(country)) return kAusProfitLossRules;
  return kUsProfitLossRules;
}

// A balance sheet goes to the overload above; the other statements are searched the same way, by
// array and length. For Australia the changes in equity have an empty table, so the answer is
// nullptr, which a caller has to check before work_out.
const SectionRule* Rule_Of(Statement statement, SectionLines section, std::string_view country) {
  if (statement == Statement::BalanceSheet) return Rule_Of(section, country);
  const std::span<const SectionRule> rules =
      statement == Statement::ChangesInEquity ? Changes_In_Equity_Rules(country) : Profit_Loss_Rules(country);
  for (const SectionRule& rule : rules)
    if (rule.lines.data() == section.data() && rule.lines.size() == section.size()) return &rule;
  return nullptr;
}

std::vector<ItemAmount> AUS_PL_Statement_Totals(const AmountOfItem& amount) {
  namespace apl = aus::pl;
  // Prof_BTax and NetExtItems_B are taken as the column has them, so whatever changes them has to
  // run first. OpProfAT_B isn't among the lines given back, so this rule alone doesn't bring it up
  // to date.
  const AUPLTotals t = AU_PL_Totals({.OpProf = amount(apl::Prof_BTax),
                                     .IncTax = amount(apl::Tax),
                                     .NetExtItems = amount(apl::NetExtItems_B),
                                     .EqtyInt = amount(apl::MinorityInt_PL)});
  return {{apl::OpProfAT_A, t.OpExtProfAT}, {apl::Net_Prof, t.NetProfAT}};
}

std::vector<ItemAmount> US_Balance_Sheet_Totals(const AmountOfItem& amount) {
  namespace bs = us::bs;
  // The summary struct serves both layouts: TOA and TOL fill its non-current fields, and its
  // NetAssets result is TLSE here but TNA in the Australian rule. The five inputs are totals of
  // other sections, so those have to be worked out before.
  const BSSummaryTotals t = US_BS_Totals({.TCA = amount(bs::TCA),
                                          .TNCA = amount(bs::TOA),
                                          .TCL = amount(bs::TCL),
                                          .TNCL = amount(bs::TOL),
                                          .TSE = amount(bs::TSE)});
  return {{bs::TA, t.TA}, {bs::TL, t.TL}, {bs::TLSE, t.NetAssets}, {bs::Diff, t.Diff}};
}

std::vector<ItemAmount> AUS_Balance_Sheet_Totals(const AmountOfItem& amount) {
  namespace bs = aus::bs;
  const BSSummaryTotals t = AU_BS_Totals({.TCA = amount(bs::TCA),
                                          .TNCA = amount(bs::TNCA),
                                          .TCL = amount(bs::TCL),
                                          .TNCL = amount(bs::TNCL),
                                          .TSE = amount(bs::TSE)});
  return {{bs::TA, t.TA}, {bs::TL, t.TL}, {bs::TNA, t.NetAssets}, {bs::Diff, t.Diff}};
}

std::vector<ItemAmount> AUS_Balance_Difference(const AmountOfItem& amount) {
  namespace bs = aus::bs;
  // Refreshes Diff alone, from TNA and TSE as they stand, which is enough when only the equity
  // moved. After a change in assets or liabilities TNA would be out of date, and
  // AUS_Balance_Sheet_Totals is the rule to run.
  return {{bs::Diff, Named_Line(Statement::BalanceSheet, bs::kSummary, bs::Diff,
                                [&] { return Balance_Difference(amount(bs::TNA), amount(bs::TSE)); })}};
}

std::vector<ItemAmount> AUS_Other_Appropriation_Totals(const AmountOfItem& amount) {
  namespace apl = aus::pl;
  return {{apl::Av_Approp, Other_Appropriation_Total({.TransFrRes = amount(apl::Trans_Fr_Res),
                                                      .PrefDiv = amount(apl::PrefDiv),
                                                      .OrdDiv = amount(apl::OrdDiv),
                                                      .TransToRes = amount(apl::Trans_To_Res)})}};
}

std::vector<ItemAmount> AUS_Interest_Totals(const AmountOfItem& amount) {
  namespace apl = aus::pl;
  // The interest received goes in as 0, because this layout counts IntRecv as other income in
  // AUS_Sales_Income_Totals; passing it here too would put it in both places.
  const InterestTotals t =
      Interest_Totals(amount(apl::ODInt), amount(apl::STInt), amount(apl::LTInt), amount(apl::CapInt), 0);
  return {{apl::Tot_Int, t.TotInt}, {apl::Net_Int, t.NetInt}};
}

std::vector<ItemAmount> US_Pension_Totals(const AmountOfItem& amount) {
  namespace bs = us::bs;
  const PensionResults r = Calc_Pension({.AnnParAsset = amount(bs::AnnuityPartAsset),
                                         .UnrecogPriorServCost = amount(bs::UnrecogPriorServCost),
                                         .UnrecogNetOblig = amount(bs::UnrecogNetOblig),
                                         .UnrecogNetLoss = amount(bs::UnrecogNetLoss),
                                         .PVBenOblig = amount(bs::PVBenOblig),
                                         .PVPostRetOblig = amount(bs::PVPostRetOblig),
                                         .UnrecogNetBen = amount(bs::UnrecogNetBen),
                                         .UnrecogNetGain = amount(bs::UnrecogNetGain),
                                         .PlanAssetFairVal = amount(bs::PlanAssetFairVal)});
  // Both outcomes are returned although at most one differs from 0, so a change of sign clears the
  // other line. Parts of 100 and 150 give a net prepayment of -50; plan assets of 30 leave -20, so
  // EmpCompBen is 20 and PrepaidPension 0, while plan assets of 80 leave a PrepaidPension of 30
  // and EmpCompBen 0.
  return {{bs::TotalPart1, r.Total1},
          {bs::TotalPart2, r.Total2},
          {bs::NetPrepayObligBefPlanAsset, r.NetPrepay},
          {bs::PrepaidPension, r.PrepaidPen},
          {bs::EmpCompBen, r.EmpCompBen}};
}

std::vector<ItemAmount> US_Net_Interest_Totals(const AmountOfItem& amount) {
  namespace upl = us::pl;
  // Unlike the Australian rule this passes IntRecv and returns a third line: NetIntPaid takes the
  // helper's NetIntRecv field, a pairing the names don't make plain.
  const InterestTotals t = Interest_Totals(amount(upl::ODInt), amount(upl::STInt), amount(upl::LTInt),
                                           amount(upl::CapInt), amount(upl::IntRecv));
  return {{upl::Tot_Int, t.TotInt}, {upl::Net_Int, t.NetInt}, {upl::NetIntPaid, t.NetIntRecv}};
}

std::vector<ItemAmount> US_Discontinued_Operations_Totals(const AmountOfItem& amount) {
  namespace upl = us::pl;
  const DiscontOpTotals t = Discont_Op_Totals({.GrossInc = amount(upl::GrossIncome),
                                               .IncTax = amount(upl::TaxGrossInc),
                                               .GrossGain = amount(upl::GrossGainSaleDiscOper),
                                               .GainTax = amount(upl::TaxGrossGainSaleDiscOper),
                                               .GrossLoss = amount(upl::GrossLoss),
                                               .LossTax = amount(upl::TaxBen),
                                               .LossSale = amount(upl::GrossLossSaleDiscOper),
                                               .SaleTax = amount(upl::TaxBenLossSaleDiscOper),
                                               .TermBen = amount(upl::TerminBenefit)});
  return {{upl::NetGrossIncome, t.NetInc},         {upl::NetGainSaleDiscOper, t.NetGain},
          {upl::TotOthIncDiscontOper, t.TotOthIncDiscontOp}, {upl::NetLoss, t.NetLoss},
          {upl::NetLossSaleDiscOper, t.NetSaleLoss},  {upl::TotOthExpDiscOper, t.TotOthExpDiscontOp},
          {upl::NetOthIncDiscOper, t.NetOthIncDiscontOp}};
}

std::vector<ItemAmount> US_Extraordinary_Items_Totals(const AmountOfItem& amount) {
  namespace upl = us::pl;
  // The arguments go in pairs, a gross amount and then its tax. All four have the same type, so
  // the compiler wouldn't notice a swap.
  const TwoNets t =
      Two_Nets(amount(upl::Ext_Income), amount(upl::Ext_IncTax), amount(upl::OthExtInc), amount(upl::TaxOthExtInc));
  return {{upl::NetExtItems_B, t.First}, {upl::NetOthExtInc, t.Second}, {upl::TotNetOthExtInc, t.Total}};
}

std::vector<ItemAmount> US_Sales_Totals(const AmountOfItem& amount) {
  return {{us::pl::Tot_Sales, Sum_Lines(section_counted_amounts(us::pl::kSales, amount))}};
}

std::vector<ItemAmount> US_Cumulative_Effect_Totals(const AmountOfItem& amount) {
  namespace upl = us::pl;
  return {{upl::Net_CumEffect, Three_Line_Total(amount(upl::Income_CumEffect), amount(upl::VarExp_CumEffect),
                                                amount(upl::FixExp_CumEffect), true)}};
}

std::vector<ItemAmount> US_Cost_Of_Sales_Totals(const AmountOfItem& amount) {
  return {{us::pl::TotCOS, Sum_Lines(section_counted_amounts(us::pl::kCostOfSales, amount))}};
}

std::vector<ItemAmount> US_Sell_Gen_Admin_Totals(const AmountOfItem& amount) {
  return {{us::pl::TotSellGenAdmin, Sum_Lines(section_counted_amounts(us::pl::kSellGenAdmin, amount))}};
}

std::vector<ItemAmount> US_Variable_Expenses_Totals(const AmountOfItem& amount) {
  return {{us::pl::TotVarExp, Sum_Lines(section_counted_amounts(us::pl::kVariableExpenses, amount))}};
}

std::vector<ItemAmount> US_Fixed_Expenses_Totals(const AmountOfItem& amount) {
  return {{us::pl::TotFixExp, Sum_Lines(section_counted_amounts(us::pl::kFixedExpenses, amount))}};
}

std::vector<ItemAmount> US_Pension_Retirement_Totals(const AmountOfItem& amount) {
  namespace upl = us::pl;
  // The costs are named one by one, so a new cost line in the section isn't counted until it is
  // added here and the array grows. PlanAssetRet is passed as an argument of its own, outside the
  // costs.
  const std::array<int32_t, 5> costs = {amount(upl::ServiceCost_PR), amount(upl::ProjBenObligInt),
                                        amount(upl::UnrecPriorSerCostAmort), amount(upl::UnrecGainsAmort),
                                        amount(upl::UnrecPriorNetObligAmort)};
  const PensionCostTotals t = Pension_Cost_Totals(costs, amount(upl::PlanAssetRet));
  return {{upl::TotPenRetCosts, t.Total1}, {upl::NetPenRetCosts, t.NetPenRetCost}};
}

std::vector<ItemAmount> US_Deferred_Compensation_Totals(const AmountOfItem& amount) {
  return {{us::pl::TotDefCompCost, Sum_Lines(section_counted_amounts(us::pl::kDeferredCompensation, amount))}};
}

std::vector<ItemAmount> US_Other_Expenses_Totals(const AmountOfItem& amount) {
  return {{us::pl::TotOthExpContOper, Sum_Lines(section_counted_amounts(us::pl::kOtherExpenses, amount))}};
}

std::vector<ItemAmount> US_Unrealised_Losses_Totals(const AmountOfItem& amount) {
  namespace upl = us::pl;
  const std::array<int32_t, 3> unrealised = {amount(upl::UnrealLoss_SecTrad), amount(upl::UnrealLoss_PPE),
                                             amount(upl::UnrealLoss_Invest)};
  const std::array<int32_t, 4> realised = {amount(upl::RealLoss_SecTrad), amount(upl::RealLoss_PPE),
                                           amount(upl::RealLoss_OthCA), amount(upl::RealLoss_Invest)};
  const LossTotals t = Loss_Totals(unrealised, realised);
  return {{upl::TotUnrealLoss, t.TotUnrealLoss},
          {upl::TotRealLoss, t.TotRealLoss},
          {upl::TotUnrealRealLoss, t.TotUnrealRealLoss}};
}

std::vector<ItemAmount> AUS_Other_Costs_Totals(const AmountOfItem& amount) {
  std::vector<int32_t> lines;
  // Stops at the total instead of using section_counted_amounts: lines before Oth_Costs are added
  // whatever their kind, and lines after it are left out. With Oth_Costs at position 5, positions
  // 0 to 4 are added, so moving a line past the total takes it out of the sum.
  for (const SectionLine& line : aus::pl::kOtherCosts) {
    if (line.item == aus::pl::Oth_Costs) break;
    lines.push_back(amount(line.item));
  }
  return {{aus::pl::Oth_Costs, Sum_Lines(lines)}};
}

std::vector<ItemAmount> AUS_Cost_Of_Goods_Sold_Totals(const AmountOfItem& amount) {
  namespace apl = aus::pl;
  return {{apl::COGS, Three_Line_Total(amount(apl::VCS), amount(apl::FCS), amount(apl::DepCOS), false)}};
}

std::vector<ItemAmount> AUS_Non_Operating_Expenses_Totals(const AmountOfItem& amount) {
  namespace apl = aus::pl;
  return {{apl::NonOpCost, Three_Line_Total(amount(apl::OthLoss), amount(apl::OthGains), amount(apl::NonOpInc), true)}};
}

std::vector<ItemAmount> US_Non_Operating_Expenses_Totals(const AmountOfItem& amount) {
  namespace upl = us::pl;
  return {{upl::NonOpCost, Three_Line_Total(amount(upl::OthLoss), amount(upl::OthGains), amount(upl::NonOpInc), true)}};
}

std::vector<ItemAmount> AUS_Expenses_Totals(const AmountOfItem& amount) {
  return {{aus::pl::Tot_Costs, Sum_Lines(section_counted_amounts(aus::pl::kExpenses, amount))}};
}

std::vector<ItemAmount> AUS_Sales_Income_Totals(const AmountOfItem& amount) {
  namespace apl = aus::pl;
  std::vector<int32_t> other;
  for (const int16_t item : {apl::OthInc, apl::IntRecv, apl::ProfAsset, apl::FEGains, apl::RevalIncr, apl::OthIncAdj,
                             apl::CapInc})
    other.push_back(amount(item));
  // Sales is kept out of the list so that one call gives both figures: Net is the other income
  // alone and Total has the sales added. Other lines of 40 with Sales of 1000 give Tot_OthInc 40
  // and Tot_Sales 1040.
  const ColumnTotals t = Lines_Then_Added(other, amount(apl::Sales));
  return {{apl::Tot_OthInc, t.Net}, {apl::Tot_Sales, t.Total}};
}

std::vector<ItemAmount> AUS_Extraordinary_Items_Totals(const AmountOfItem& amount) {
  namespace apl = aus::pl;
  return {{apl::NetExtItems_B, After_Tax(amount(apl::Ext_Prof), amount(apl::Ext_Tax))}};
}

// ---- The US changes in equity

std::vector<ItemAmount> US_Paid_In_Capital_Totals(const AmountOfItem& amount) {
  return {{us::ce::AddPaidInCap, sub32(amount(us::ce::BalBegYr), amount(us::ce::ReOrgAdj))}};
}

std::vector<ItemAmount> US_Net_Investment_Totals(const AmountOfItem& amount) {
  namespace ce = us::ce;
  const TwoNets t = Two_Nets(amount(ce::InvestGain), amount(ce::TaxInvestGain), amount(ce::UnrealInvestGain),
                             amount(ce::TaxUnrealInvestGain));
  return {{ce::NetInvestGain, t.First}, {ce::NetUnrealInvestGain, t.Second}, {ce::TotNetInvestGain, t.Total}};
}

int32_t Retained_Earnings_After_Adjustments(int32_t before, int32_t pooling, int32_t reorganisation) {
  // Pooling is added before the reorganisation is deducted: 1000 with 50 and 20 gives 1030. The
  // order shows only near the limit: 2,147,483,600 plus 100 is already past 32 bits and fails,
  // although deducting 80 would bring the result back into range.
  return sub32(add32(pooling, before), reorganisation);
}

std::vector<ItemAmount> US_Retained_Earnings_Totals(const AmountOfItem& amount) {
  namespace ce = us::ce;
  // The opening balance and NetIncome are this statement's own lines, so a new net income in the
  // P&L has to reach the NetIncome line before this runs.
  const int32_t before = Retained_Profit_At_End(amount(ce::RetEarnBegYr), {.NetProfit = amount(ce::NetIncome),
                                                                         .Dividends = amount(ce::DivDeclared),
                                                                         .OtherChanges = amount(ce::OthCharges)});
  // The adjusted figure starts from the value just worked out; reading RetEarnEYrBefAdj from the
  // column could bring in the figure from before the edit.
  return {{ce::RetEarnEYrBefAdj, before},
          {ce::RetEarnEYrAfterAdj,
           Retained_Earnings_After_Adjustments(before, amount(ce::PoolIntAdj), amount(ce::ReOrgAdj_RE))}};
}

namespace {

const SectionRule kUsChangesInEquityRules[] = {
    {us::ce::kEquityStatement, US_Paid_In_Capital_Totals},
    {us::ce::kRetainedEarnings, US_Retained_Earnings_Totals},
    {us::ce::kNetInvestment, US_Net_Investment_Totals},
};

}  // namespace

std::span<const SectionRule> Changes_In_Equity_Rules(std::string_view country) {
  // An empty table rather than an error, so a search through the Australian rules ends without a
  // match.
  if (is_aus_exact(country)) return {};
  return kUsChangesInEquityRules;
}

namespace {

Statement statement_of(const SectionRule& rule) {
  auto among = [&rule](std::span<const SectionRule> rules) {
    return &rule >= rules.data() && &rule < rules.data() + rules.size();
  };
  if (among(kUsProfitLossRules) || among(kAusProfitLossRules)) return Statement::ProfitLoss;
  if (among(kUsChangesInEquityRules)) return Statement::ChangesInEquity;
  // The fallback covers both balance sheet tables without testing them. A table for a further
  // statement has to be tested above, or an overflow in its rules would be reported as the balance
  // sheet's.
  return Statement::BalanceSheet;
}

}  // namespace

}  // namespace qv
