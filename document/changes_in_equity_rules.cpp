/*
 * Turns stored statement amounts into lists of cells for the US equity statement and the balance
 * sheet that follows it, leaving the tables untouched. Since nothing is written on the way, a
 * figure just worked out has to be handed on through a lambda or a local, as the tables still hold
 * the old one. A change reaches the balance sheet by two paths: the roll rebuilds the equity
 * totals from the statement, while a change in net income shifts the stored totals by the
 * difference it makes.
 */
#include "changes_in_equity_rules.h"

#include <algorithm>
#include <iterator>

#include "balance_sheet_rules.h"
#include "country_code.h"
#include "int16.h"
#include "number_format.h"
#include "us_equity_sections.h"
#include "us_rows.h"

namespace qv {

namespace ce = us::ce;

namespace {

// The period's statement line as a whole amount.
int32_t equity_line(const EngineState& tables, int16_t item, int16_t p) {
  return cell_to_int32(tables.ChangeEqtyArr(item, p));
}

}  // namespace

std::vector<ItemAmount> US_Equity_Totals_From_Statement(const AmountOfItem& statement_line,
                                                        const AmountOfItem& balance_sheet_line) {
  // A mirrored row is answered from the statement even when the balance sheet holds another
  // amount, so totals can be worked out before the mirror cells are written.
  return US_Equity_Totals([&](int16_t item) {
    for (const ce::MirroredRow& mirror : ce::kBalanceSheetMirror)
      if (mirror.bs_row == item) return statement_line(mirror.ce_row);
    return balance_sheet_line(item);
  });
}

StatementCells Retained_Earnings_Rolled(const EngineState& tables, int16_t periods,
                                        std::optional<int32_t> first_opening) {
  StatementCells cells;
  int32_t opening = 0;
  for (int16_t p = 1; p <= periods; ++p) {
    if (p == 1) opening = first_opening ? *first_opening : equity_line(tables, ce::RetEarnBegYr, 1);
    const auto line = [&](int16_t item) { return item == ce::RetEarnBegYr ? opening : equity_line(tables, item, p); };
    const std::vector<ItemAmount> balances = US_Retained_Earnings_Totals(line);
    // Relies on the order of the list: the balance before adjustments first, the one after them
    // second.
    const int32_t before = balances[0].amount, after = balances[1].amount;
    for (int16_t item : {ce::RetEarnBegYr, ce::NetIncome, ce::DivDeclared, ce::OthCharges})
      cells.push_back({Statement::ChangesInEquity, item, p, Cell(line(item))});
    cells.push_back({Statement::ChangesInEquity, ce::RetEarnEYrBefAdj, p, Cell(before)});
    for (int16_t item : {ce::PoolIntAdj, ce::ReOrgAdj_RE})
      cells.push_back({Statement::ChangesInEquity, item, p, Cell(line(item))});
    cells.push_back({Statement::ChangesInEquity, ce::RetEarnEYrAfterAdj, p, Cell(after)});
    cells.push_back({Statement::BalanceSheet, us::bs::RetEarnEYrAfterAdj, p, Cell(after)});
    // The table still holds the old closing balance, so the new one is put in its place; otherwise
    // the totals would lag behind the cell pushed just above.
    const std::vector<ItemAmount> totals = US_Equity_Totals_From_Statement(
        [&](int16_t item) { return item == ce::RetEarnEYrAfterAdj ? after : equity_line(tables, item, p); },
        [&](int16_t item) { return cell_to_int32(tables.BSArr(item, p)); });
    for (const ItemAmount& total : totals)
      cells.push_back({Statement::BalanceSheet, total.item, p, Cell(static_cast<double>(total.amount))});
    // The adjustments of one period stay out of the next opening: with 500 before and 480 after
    // them, the next period opens with 500.
    opening = before;
  }
  return cells;
}

StatementCells Retained_Earnings_Moved(const EngineState& tables, int16_t p, bool keeps_opening, int32_t net_income) {
  namespace bs = us::bs;
  // Without keeps_opening this reads the column before p, so period 1 must keep its own opening.
  const int32_t opening = keeps_opening ? equity_line(tables, ce::RetEarnBegYr, p)
                                        : equity_line(tables, ce::RetEarnEYrBefAdj, static_cast<int16_t>(p - 1));
  const auto line = [&](int16_t item) {
    if (item == ce::RetEarnBegYr) return opening;
    if (item == ce::NetIncome) return net_income;
    return equity_line(tables, item, p);
  };
  const std::vector<ItemAmount> balances = US_Retained_Earnings_Totals(line);
  const int32_t before = balances[0].amount, after = balances[1].amount;
  // The equity totals move by what the retained earnings move in them.
  const auto totals_with = [](int32_t retained) {
    // With every other line at zero, two runs differ only by the change in retained earnings.
    return US_Equity_Totals([retained](int16_t item) { return item == bs::RetEarnEYrAfterAdj ? retained : 0; });
  };
  const std::vector<ItemAmount> was = totals_with(equity_line(tables, ce::RetEarnEYrAfterAdj, p));
  const std::vector<ItemAmount> now = totals_with(after);
  StatementCells cells = {{Statement::ChangesInEquity, ce::RetEarnBegYr, p, Cell(opening)},
                          {Statement::ChangesInEquity, ce::NetIncome, p, Cell(net_income)},
                          {Statement::ChangesInEquity, ce::RetEarnEYrBefAdj, p, Cell(before)},
                          {Statement::ChangesInEquity, ce::RetEarnEYrAfterAdj, p, Cell(after)},
                          {Statement::BalanceSheet, bs::RetEarnEYrAfterAdj, p, Cell(after)}};
  // Stays 0 unless the list of totals holds TLSE, which the difference at the end depends on.
  int32_t liabilities_and_equity = 0;
  for (size_t k = 0; k < now.size(); ++k) {
    // The difference is left out of the shifting and worked out last, from the stored total assets
    // and the moved TLSE.
    if (now[k].item == bs::Diff) continue;
    // If retained earnings go from 300 to 350 and a total counts them once, a stored 1000 becomes
    // 1000 + (350 - 300) = 1050.
    const int32_t moved = add32(cell_to_int32(tables.BSArr(now[k].item, p)), sub32(now[k].amount, was[k].amount));
    if (now[k].item == bs::TLSE) liabilities_and_equity = moved;
    cells.push_back({Statement::BalanceSheet, now[k].item, p, Cell(moved)});
  }
  cells.push_back({Statement::BalanceSheet, bs::Diff, p,
                   Cell(Balance_Difference(cell_to_int32(tables.BSArr(bs::TA, p)), liabilities_and_equity))});
  return cells;
}

StatementCells Follow_US_Net_Income(const EngineState& tables, int16_t p, int32_t net_income) {
  // An unchanged net income gives no cells, so the stored balances are left as they are even if
  // they would work out differently.
  if (equity_line(tables, ce::NetIncome, p) == net_income) return {};
  return Retained_Earnings_Moved(tables, p, p == 1, net_income);
}

// The first worked line for net income to common shareholders decides; without one, or in the
// Australian layout, nothing follows.
StatementCells PL_Column_Follow_Up(const AppState& state, int16_t p, std::span<const ItemAmount> worked) {
  if (is_aus_exact(state.company.CurrCountry)) return {};
  for (const ItemAmount& line : worked)
    if (line.item == us::pl::NetIncCommonSH) return Follow_US_Net_Income(state.engine, p, line.amount);
  return {};
}

StatementCells Changes_In_Equity_Worked_Out(const EngineState& tables, std::string_view country, int16_t period,
                                            std::span<const int> moved) {
  StatementCells cells;
  const auto line = [&](int16_t item) { return equity_line(tables, item, period); };
  for (const SectionRule& rule : Changes_In_Equity_Rules(country)) {
    // The section is recognised by the address of its table, not by its contents, so a copy of the
    // table would not be skipped.
    if (rule.lines.data() == std::data(ce::kRetainedEarnings)) continue;
    // Typed and kept lines count but worked-out ones do not, so a section is not worked out again
    // merely because its own result is among the moved items.
    const bool counts = std::any_of(moved.begin(), moved.end(), [&rule](int item) {
      const int at = qv::line_of(rule.lines, static_cast<int16_t>(item));
      return at >= 0 && rule.lines[static_cast<size_t>(at)].kind != LineKind::WorkedOut;
    });
    if (!counts) continue;
    for (const ItemAmount& worked : rule.work_out(line))
      cells.push_back({Statement::ChangesInEquity, worked.item, period, Cell(static_cast<double>(worked.amount))});
  }
  return cells;
}

// A balance the roll itself works out does not count as a move, and an empty list gives false.
bool Moves_Retained_Earnings(std::span<const int> moved) {
  return std::any_of(moved.begin(), moved.end(), [](int item) {
    const int at = qv::line_of(ce::kRetainedEarnings, static_cast<int16_t>(item));
    return at >= 0 && ce::kRetainedEarnings[at].kind != LineKind::WorkedOut;
  });
}

// Walks the mirror table rather than the items, so cells come in the table's order, a repeated
// item adds no second cell and items without a mirror are passed over.
StatementCells Balance_Sheet_Mirror_Of(const EngineState& tables, std::span<const int> items, int16_t period) {
  StatementCells cells;
  for (const ce::MirroredRow& mirror : ce::kBalanceSheetMirror)
    if (std::find(items.begin(), items.end(), mirror.ce_row) != items.end())
      cells.push_back({Statement::BalanceSheet, mirror.bs_row, period,
                       Cell(static_cast<double>(equity_line(tables, mirror.ce_row, period)))});
  return cells;
}

}  // namespace qv
