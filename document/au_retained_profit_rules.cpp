/*
 * Works out which retained profit, equity and difference cells of the Australian statements would
 * change, leaving the state's tables untouched. Each step changes a copy of a table and returns
 * the cells in which that copy differs from the state, period by period. Steps that work out
 * totals finish every period before storing one, so an overflow in a late period yields no cells
 * at all. Each step reads the state as it stands, so a step that needs another's result must run
 * after those cells are written.
 */
#include "au_retained_profit_rules.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "au_retained_carry.h"
#include "aus_balance_sections.h"
#include "aus_pl_sections.h"
#include "aus_rows.h"
#include "cell.h"
#include "country_code.h"
#include "number_format.h"
#include "passing_total.h"
#include "retained_profits.h"
#include "section_rules.h"
#include "statement_item.h"
#include "table.h"

namespace qv {
namespace {

// A line of a table as the whole amount a year column shows.
int32_t whole_line(const Table& table, int16_t item, int16_t period) {
  // Rounding happens line by line, before any sum: three lines of 100.4 total 300, not 301. A
  // figure with no whole 32-bit amount counts as 0.
  return whole_32(cell_leading_number(table(item, period))).value_or(0);
}

// The lines worked out for `period`, a total beyond the range named with
// the balance sheet and the period's heading.
template <typename Work>
std::vector<ItemAmount> balance_sheet_lines(const AppState& state, int16_t period, Work&& work) {
  return Passing_In(Statement::BalanceSheet, period, cell_text(state.engine.StatPLArr(pl::Heading, period)), "",
                    std::forward<Work>(work));
}

// The cells of `lines` of each period from `first` through the last that
// `after` holds otherwise than the balance sheet, period by period.
StatementCells changed_cells(const AppState& state, const Table& after, std::span<const int16_t> lines, int16_t first) {
  // A first period below 1 starts at 1, and one past the last year gives no cells. The order of
  // the lines given is the order of the cells within a period.
  StatementCells cells;
  for (int16_t p = std::max<int16_t>(first, 1); p <= state.company.NumYrs; ++p)
    for (int16_t line : lines)
      if (!(after(line, p) == state.engine.BSArr(line, p)))
        cells.push_back({Statement::BalanceSheet, line, p, after(line, p)});
  return cells;
}

// The balance sheet once the lines worked out for each period from `first`
// are stored into it (an amount equal to the figure keeps its cell); every
// period is worked out before any is stored.
template <typename WorkOut>
Table worked_out_from(const AppState& state, Table bs, int16_t first, WorkOut&& work_out) {
  std::vector<std::vector<ItemAmount>> worked;
  for (int16_t p = std::max<int16_t>(first, 1); p <= state.company.NumYrs; ++p)
    worked.push_back(balance_sheet_lines(state, p, [&] { return work_out(bs, p); }));
  // The entries of worked carry no period number: entry 0 belongs to this starting period, so it
  // must match the start of the loop above, and p advances even for an entry without lines.
  int16_t p = std::max<int16_t>(first, 1);
  for (const std::vector<ItemAmount>& lines : worked) {
    for (const ItemAmount& line : lines) store_figure(bs(line.item, p), Cell(static_cast<double>(line.amount)));
    ++p;
  }
  return bs;
}

}  // namespace

StatementCells Retained_Profit_Rolled(const AppState& state, int16_t first) {
  if (!is_aus_exact(state.company.CurrCountry)) return {};
  const Table& before = state.engine.StatPLArr;
  Table pl = before;
  // The roll runs on the copy, and only the opening and closing lines are compared below, so any
  // other line it touches is not reported. With an opening of 1000 and net profits of 100, the
  // closings run 1100, 1200, 1300.
  Update_RetProf_Details(pl, state.company.NumYrs, first);
  StatementCells cells;
  for (int16_t p = std::max<int16_t>(first, 1); p <= state.company.NumYrs; ++p)
    for (int16_t line : {aus::pl::Ret_Prof_BYr, aus::pl::Ret_Prof_EYr})
      if (!(pl(line, p) == before(line, p))) cells.push_back({Statement::ProfitLoss, line, p, pl(line, p)});
  return cells;
}

StatementCells Retained_Profit_Copied(const AppState& state) {
  if (!is_aus_exact(state.company.CurrCountry)) return {};
  Table bs = state.engine.BSArr.table();
  for (int16_t p = 1; p <= state.company.NumYrs; ++p) Copy_BS_Retained_Profit(bs, state.engine.StatPLArr, p);
  const int16_t lines[] = {aus::bs::Ret_Prof_EYr_BS};
  return changed_cells(state, bs, lines, 1);
}

StatementCells Retained_Profit_Aligned(const AppState& state) {
  if (!is_aus_exact(state.company.CurrCountry)) return {};
  Table copied = state.engine.BSArr.table();
  // The copy has to come before the totals are worked out, because the equity rule reads the
  // retained profit from this table.
  for (int16_t p = 1; p <= state.company.NumYrs; ++p) Copy_BS_Retained_Profit(copied, state.engine.StatPLArr, p);
  const SectionRule& totals = *Rule_Of(aus::bs::kEquity, state.company.CurrCountry);
  const Table after = worked_out_from(state, std::move(copied), 1, [&](const Table& bs, int16_t p) {
    std::vector<ItemAmount> lines = totals.work_out([&](int16_t item) { return whole_line(bs, item, p); });
    // The new total equity is still only in lines, not in bs, so the difference looks there first
    // and falls back to the table for rows such as the net assets. With net assets of 1200 and a
    // new total equity of 1175 it gives 25; reading the table would use the old total.
    const std::vector<ItemAmount> difference = AUS_Balance_Difference([&](int16_t item) {
      const auto it = std::find_if(lines.begin(), lines.end(), [item](const ItemAmount& w) { return w.item == item; });
      return it == lines.end() ? whole_line(bs, item, p) : it->amount;
    });
    lines.insert(lines.end(), difference.begin(), difference.end());
    return lines;
  });
  const int16_t equity[] = {aus::bs::Ret_Prof_EYr_BS, aus::bs::Eq_Ch_Ent, aus::bs::TSE, aus::bs::Diff};
  return changed_cells(state, after, equity, 1);
}

// Total equity is taken as the table holds it, so new equity totals must be written before this is
// called.
StatementCells Balance_Differences_From(const AppState& state, int16_t first) {
  if (!is_aus_exact(state.company.CurrCountry)) return {};
  const Table after = worked_out_from(state, state.engine.BSArr.table(), first, [](const Table& bs, int16_t p) {
    return AUS_Balance_Difference([&](int16_t item) { return whole_line(bs, item, p); });
  });
  const int16_t lines[] = {aus::bs::Diff};
  return changed_cells(state, after, lines, first);
}

StatementCells Equity_Totals_From(const AppState& state, int16_t first) {
  if (!is_aus_exact(state.company.CurrCountry)) return {};
  const SectionRule& totals = *Rule_Of(aus::bs::kEquity, state.company.CurrCountry);
  const Table after = worked_out_from(state, state.engine.BSArr.table(), first, [&](const Table& bs, int16_t p) {
    return totals.work_out([&](int16_t item) {
      // Only the sum uses the P&L's figure; the balance sheet's own retained profit row is neither
      // read nor changed. With capital 1000, reserves 20 and a P&L closing of 300, members' equity
      // is 1320 even if that row holds 7.
      if (item == aus::bs::Ret_Prof_EYr_BS) return whole_line(state.engine.StatPLArr, aus::pl::Ret_Prof_EYr, p);
      return whole_line(bs, item, p);
    });
  });
  const int16_t lines[] = {aus::bs::Eq_Ch_Ent, aus::bs::TSE};
  return changed_cells(state, after, lines, first);
}

}  // namespace qv
