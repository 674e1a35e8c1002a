#pragma once
// The rules that work out a section's lines from its other lines, one year
// column at a time, no Qt: each reads the amounts of the column by catalogue
// item and returns the worked-out lines. The same rule works out the
// figures a screen shows while the analyst types and the figures
// CompanyDocument stores. Whole currency units in signed 32-bit integers; a
// result beyond that range raises 6.

#include <cstdint>
#include <string_view>
#include <vector>

#include "item_amount.h"
#include "section_lines.h"

namespace qv {

// A section and the rule that works out its WorkedOut lines.
struct SectionRule {
  SectionLines lines;
  std::vector<ItemAmount> (*rule)(const AmountOfItem& amount);

  // The worked-out lines; a result beyond the range raises 6 naming the
  // section's total (total_caption).
  std::vector<ItemAmount> work_out(const AmountOfItem& amount) const;
};

// US current assets: net accounts receivable := receivable - allowance;
// total current assets := the net and the fourteen lines after it, the kept
// prepaid pension and net stock among them.
std::vector<ItemAmount> US_Current_Assets_Totals(const AmountOfItem& amount);

// US current liabilities: total current liabilities := the seventeen lines
// in their order, the kept employee compensation and total provisions among
// them.
std::vector<ItemAmount> US_Current_Liabilities_Totals(const AmountOfItem& amount);

// US other liabilities: total other liabilities := the seventeen lines in
// their order, the kept employee compensation and total provisions among
// them.
std::vector<ItemAmount> US_Other_Liabilities_Totals(const AmountOfItem& amount);

// US other assets: net property, plant and equipment := gross -
// depreciation; total other assets := the sixteen lines, the net counted
// fourth and the gross and depreciation not, the kept schedule amounts and
// prepaid pension among them.
std::vector<ItemAmount> US_Other_Assets_Totals(const AmountOfItem& amount);

// US shareholders' equity (us::bs::kEquity): the subtotal := the section's
// lines above it (common shares, preferred stock, convertible securities,
// additional paid-in capital, foreign currency translation, other, retained
// earnings, net investment gains) in their order; total shareholders'
// equity := the subtotal less the lines between them (the three
// deductions); total liabilities and equity := that + total
// liabilities (us::bs::TL); and the difference us::bs::Diff := total assets
// (us::bs::TA) - total liabilities and equity, which the summary shows. The
// share counts enter no total.
std::vector<ItemAmount> US_Equity_Totals(const AmountOfItem& amount);

// Australian current assets: net trade debtors := debtors - provision for
// doubtful debts; total current assets := the net and the nine lines after
// it (the kept net stock among them), the net stock counted before the cash.
std::vector<ItemAmount> AUS_Current_Assets_Totals(const AmountOfItem& amount);

// Australian current liabilities: total current liabilities := the fourteen
// lines in their order, the kept total provisions among them.
std::vector<ItemAmount> AUS_Current_Liabilities_Totals(const AmountOfItem& amount);

// Australian non-current liabilities: total non-current liabilities := the
// twelve lines in their order, the kept total provisions among them.
std::vector<ItemAmount> AUS_Non_Current_Liabilities_Totals(const AmountOfItem& amount);

// Australian shareholders' equity: total equity := capital, reserves and the
// kept retained profits in their order; the chief entity's equity := total
// equity + minority interest. The counts of shares and notes are in neither.
std::vector<ItemAmount> AUS_Equity_Totals(const AmountOfItem& amount);

// Australian non-current assets: net property, plant and equipment := gross
// - provision for depreciation; total non-current assets := the net and the
// twelve other lines (the six kept net amounts among them) in the order
// investments in associates, intangibles, other non-current assets,
// construction in progress, other debt, future income tax benefit, deferred
// expenditure, patents, receivables, investments, amounts owing (debt,
// equity).
std::vector<ItemAmount> AUS_Non_Current_Assets_Totals(const AmountOfItem& amount);

// Stock (either layout, the schedule's lines): total stock := the four
// stocks (Stock_Totals); net stock := total stock - the provision for
// obsolescence. The current assets count the net stock.
std::vector<ItemAmount> US_Stock_Totals(const AmountOfItem& amount);
std::vector<ItemAmount> AUS_Stock_Totals(const AmountOfItem& amount);

// The paired assets (either layout, each of the five kinds of
// kPairedAssets): net := gross - provision, by the rule the balance-sheet
// rules list for the kind's lines. The non-current (US: other) assets count
// the nets.

// Australian other non-current assets: total := (other + inventories) +
// (prepayments + unearned income) (Other_NCA_Total); the non-current assets
// count it.
std::vector<ItemAmount> AUS_Other_Non_Current_Assets_Totals(const AmountOfItem& amount);

// US other non-current assets: total := inventories + prepayments + other
// investments, by the rule the balance-sheet rules list for its lines; the
// other assets count the total.

// The US defined-benefit and post-retirement block: its two totals, the net
// prepayment before plan assets and the two results (Calc_Pension,
// balance_sheet_rules.h). No section counts the results: the pension schedule
// posts them into the sections the analyst chose.
std::vector<ItemAmount> US_Pension_Totals(const AmountOfItem& amount);

// The provisions of either layout (current, and non-current or other):
// total := their lines in order, by the rule the balance-sheet rules list
// for each; the liabilities count the totals.

// The balance-sheet section rules of a company's layout (country code).
std::span<const SectionRule> Balance_Sheet_Rules(std::string_view country);

// The rule of a section, or nullptr when it has none.
const SectionRule* Rule_Of(SectionLines section, std::string_view country);

// US other income: total other income := the nine lines in their order.
std::vector<ItemAmount> US_Other_Income_Totals(const AmountOfItem& amount);

// The P&L section rules of a company's layout (country code).
std::span<const SectionRule> Profit_Loss_Rules(std::string_view country);

// The rule of a section of either statement, or nullptr when it has none.
const SectionRule* Rule_Of(Statement statement, SectionLines section, std::string_view country);

// The Australian statutory P&L summary: the operating profit after tax and
// the extraordinary items (aus::pl::OpProfAT_A) and the net profit, from the
// operating profit, the income tax, the net extraordinary items and the
// minority interest (AU_PL_Totals, profit_loss_rules.h). The operating
// profit after tax before the extraordinary items follows the display switch
// (PL_Column_Totals);
// the retained profit is carried through the periods (au_retained_carry.h).
std::vector<ItemAmount> AUS_PL_Statement_Totals(const AmountOfItem& amount);

// The US balance sheet's summary (us::bs::kSummary): total assets := total
// current + other assets; total liabilities := total current + other
// liabilities; total liabilities and equity := total shareholders' equity +
// total liabilities; the difference := total assets - that.
std::vector<ItemAmount> US_Balance_Sheet_Totals(const AmountOfItem& amount);

// The Australian balance sheet's summary (aus::bs::kSummary): total assets
// := total current + non-current assets; total liabilities := total current
// + non-current liabilities; total net assets := total assets - total
// liabilities; the difference := net assets - total shareholders' equity.
std::vector<ItemAmount> AUS_Balance_Sheet_Totals(const AmountOfItem& amount);

// The Australian balance sheet's difference on its own: net assets less
// total shareholders' equity as the column holds them (Balance_Difference,
// the summary's own rule of the line), named as the summary shows it.
std::vector<ItemAmount> AUS_Balance_Difference(const AmountOfItem& amount);

// The Australian other appropriation: total := the transfer from reserves
// less the dividends and the transfer to reserves (profit_loss_rules.h); the
// statutory P&L summary counts it.
std::vector<ItemAmount> AUS_Other_Appropriation_Totals(const AmountOfItem& amount);

// The Australian interest: total := overdraft + short-term + long-term;
// net := total - capitalised (profit_loss_rules.h); the expenses count the net.
std::vector<ItemAmount> AUS_Interest_Totals(const AmountOfItem& amount);

// US net interest: total interest paid := overdraft + short-term +
// long-term interest; net interest paid := that - the capitalised interest;
// net interest paid (received) := that - the interest received.
std::vector<ItemAmount> US_Net_Interest_Totals(const AmountOfItem& amount);

// US discontinued operations: the seven results of the nine entries
// (Discont_Op_Totals, profit_loss_rules.h), down to the net other income
// (loss) of the discontinued operations.
std::vector<ItemAmount> US_Discontinued_Operations_Totals(const AmountOfItem& amount);

// US extraordinary income: each income less its tax, and the total net :=
// the other net + the first (Two_Nets, profit_loss_rules.h).
std::vector<ItemAmount> US_Extraordinary_Items_Totals(const AmountOfItem& amount);

// US sales: the total := the ten lines added (Sum_Lines, column_sums.h).
// The total's move of the cost-reconciliation record is the P&L column's
// (profit_loss_rules.h).
std::vector<ItemAmount> US_Sales_Totals(const AmountOfItem& amount);

// US net cumulative effect of accounting changes := the income less the
// variable and the fixed expense (Three_Line_Total, profit_loss_rules.h).
std::vector<ItemAmount> US_Cumulative_Effect_Totals(const AmountOfItem& amount);

// The US expense schedules, each total worked out from its lines in their
// order: cost of goods sold (the fixed cost of sales, the depreciation and
// the ten cost lines), selling, general and administrative (variable and
// fixed), the other variable and the other fixed expenses (the fixed ones
// with their depreciation), the deferred compensation cost and the other
// expenses from continuing operations.
std::vector<ItemAmount> US_Cost_Of_Sales_Totals(const AmountOfItem& amount);
std::vector<ItemAmount> US_Sell_Gen_Admin_Totals(const AmountOfItem& amount);
std::vector<ItemAmount> US_Variable_Expenses_Totals(const AmountOfItem& amount);
std::vector<ItemAmount> US_Fixed_Expenses_Totals(const AmountOfItem& amount);
std::vector<ItemAmount> US_Deferred_Compensation_Totals(const AmountOfItem& amount);
std::vector<ItemAmount> US_Other_Expenses_Totals(const AmountOfItem& amount);

// US pension and retirement cost: the subtotal of the five components and
// the net cost, the subtotal less the actual return on plan assets
// (Pension_Cost_Totals, profit_loss_rules.h).
std::vector<ItemAmount> US_Pension_Retirement_Totals(const AmountOfItem& amount);

// US unrealised and realised losses: the two totals and the total of both
// (Loss_Totals, profit_loss_rules.h).
std::vector<ItemAmount> US_Unrealised_Losses_Totals(const AmountOfItem& amount);

// The Australian other expenses: total := the nine lines above it in their
// order; the tax benefit below it stays out. The expenses count the total.
std::vector<ItemAmount> AUS_Other_Costs_Totals(const AmountOfItem& amount);

// The Australian cost of goods sold: total := (variable + fixed costs of
// sales) + depreciation (Three_Line_Total, profit_loss_rules.h); the expenses count it.
std::vector<ItemAmount> AUS_Cost_Of_Goods_Sold_Totals(const AmountOfItem& amount);

// The net non-operating expenses of either layout: total := other losses -
// (other gains + non-operating income) (Three_Line_Total, profit_loss_rules.h); the
// expenses count it.
std::vector<ItemAmount> AUS_Non_Operating_Expenses_Totals(const AmountOfItem& amount);
std::vector<ItemAmount> US_Non_Operating_Expenses_Totals(const AmountOfItem& amount);

// The Australian expenses: total := the six lines above it in their order.
std::vector<ItemAmount> AUS_Expenses_Totals(const AmountOfItem& amount);

// The US expenses summary: total expenses (manual) := the nine expense
// groups in their order, by the rule the P&L rules list for its lines; the
// P&L column takes it as the detailed expenses (profit_loss_rules.h).

// The Australian sales and other income: total other income := the other
// income lines; total sales and other income := that + the sales
// (Lines_Then_Added, column_sums.h); the statutory P&L summary counts it.
std::vector<ItemAmount> AUS_Sales_Income_Totals(const AmountOfItem& amount);

// The Australian extraordinary items: net := the profit (loss) less its
// income tax (After_Tax, profit_loss_rules.h); the statutory P&L summary counts
// it.
std::vector<ItemAmount> AUS_Extraordinary_Items_Totals(const AmountOfItem& amount);

// The US changes in equity (ChangeEqtyArr, us_equity_sections.h); their
// follow-up over the periods and into the balance sheet is
// changes_in_equity_rules.h's.

// The additional paid-in capital at the end of the year := the balance at
// the beginning less the adjustment for re-organisation.
std::vector<ItemAmount> US_Paid_In_Capital_Totals(const AmountOfItem& amount);

// The net investment gains: each gain less its tax, and the total := the
// unrealised net + the realised one (Two_Nets, profit_loss_rules.h).
std::vector<ItemAmount> US_Net_Investment_Totals(const AmountOfItem& amount);

// The balance after adjustments: pooling of interest + the balance before
// them - the adjustment for re-organisation.
int32_t Retained_Earnings_After_Adjustments(int32_t before, int32_t pooling, int32_t reorganisation);

// One period's retained earnings from its opening balance: the closing
// balance before adjustments := opening + net income - (dividends + other
// changes) (Retained_Profit_At_End, retained_profits.h); after adjustments
// by Retained_Earnings_After_Adjustments.
std::vector<ItemAmount> US_Retained_Earnings_Totals(const AmountOfItem& amount);

// The statement's section rules of a company's layout (none but the US one's).
std::span<const SectionRule> Changes_In_Equity_Rules(std::string_view country);

}  // namespace qv
