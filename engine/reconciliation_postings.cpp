/*
 * Turns the differences left by a reconciliation into new statement figures and stores them. Two
 * functions work from a const state and return the cells; the two Post functions call them first
 * and write afterwards, so an error in a late period comes before the first write. A row set per
 * layout lets one loop serve both layouts. Differences are read afresh on each call, so a period
 * whose difference came out as 0 is skipped the next time.
 */
#include "reconciliation_postings.h"

#include <utility>

#include "aus_rows.h"
#include "country_code.h"
#include "int16.h"
#include "number_format.h"
#include "statement_cells.h"
#include "statement_writes.h"
#include "us_rows.h"

namespace qv {

namespace {

// The StatPLArr rows the expenses posting changes, per layout. The fixed
// expense line and the fixed total are lowered by the difference (one row in
// the Australian layout, which has no total of its own); the total is what
// the expenses screen shows.
struct ExpensePostingRows {
  int16_t fixed_line, fixed_total, manual;
};
constexpr ExpensePostingRows kAusExpensePostingRows{aus::pl::F_Costs, aus::pl::F_Costs, aus::pl::Tot_Costs};
constexpr ExpensePostingRows kUsExpensePostingRows{us::pl::FixExp1, us::pl::TotFixExp, us::pl::Tot_Costs};

// The BSArr rows the balance posting reads and changes, per layout.
struct BalancePostingRows {
  int16_t overdraft, current_liabilities, other_liabilities, total_liabilities, second_total, total_assets, equity,
      difference;
};
constexpr BalancePostingRows kAusBalancePostingRows{aus::bs::Ov_Draft, aus::bs::TCL, aus::bs::TNCL,
                                                    aus::bs::TL,       aus::bs::TNA, aus::bs::TA,
                                                    aus::bs::TSE,      aus::bs::Diff};
constexpr BalancePostingRows kUsBalancePostingRows{us::bs::Ov_Draft, us::bs::TCL,  us::bs::TOL, us::bs::TL,
                                                   us::bs::TLSE,     us::bs::TA,   us::bs::TSE, us::bs::Diff};

// One period's amounts after the posting. second_total is assets less liabilities in the
// Australian layout and equity plus liabilities in the US one.
struct BalancePosting {
  int16_t period;
  int32_t overdraft, current_liabilities, total_liabilities, second_total, difference;
};

}  // namespace

ExpensePostings Expense_Differences_Posted(const AppState& state) {
  // Any country code that is_aus_exact turns down gets the US rows.
  const ExpensePostingRows& r =
      is_aus_exact(state.company.CurrCountry) ? kAusExpensePostingRows : kUsExpensePostingRows;
  const Table& pl = state.engine.StatPLArr;
  ExpensePostings posted;
  for (int16_t p = 1; p <= state.company.NumYrs; ++p) {
    const CostRec& rec = state.engine.CostRec_Arr[p];
    const int32_t d = rec.Difference;
    if (d == 0) continue;
    ExpensePosting x{.period = p, .manual = sub32(rec.Detailed, d)};
    // Worked out again, not set to 0, because the stored difference need not equal Detailed less
    // Automatic: 5200, 4900 and a difference of 200 give a manual total of 5000 and leave 100.
    x.difference = sub32(x.manual, rec.Automatic);
    const int32_t line = sub32(cell_to_int32(pl(r.fixed_line, p)), d);
    // With a single row for line and total, the difference must come off once only. That row is
    // then listed twice below with the same amount.
    x.fixed_expenses = r.fixed_total == r.fixed_line ? line : sub32(cell_to_int32(pl(r.fixed_total, p)), d);
    posted.periods.push_back(x);
    posted.cells.push_back({Statement::ProfitLoss, r.fixed_line, p, Cell(line)});
    posted.cells.push_back({Statement::ProfitLoss, r.fixed_total, p, Cell(x.fixed_expenses)});
    posted.cells.push_back({Statement::ProfitLoss, r.manual, p, Cell(x.manual)});
  }
  return posted;
}

StatementCells Balance_Differences_Posted(const AppState& state) {
  const bool aus = is_aus_exact(state.company.CurrCountry);
  const BalancePostingRows& r = aus ? kAusBalancePostingRows : kUsBalancePostingRows;
  const Table& bs = state.engine.BSArr;
  auto figure = [&bs](int row, int p) { return cell_to_int32(bs(row, p)); };

  StatementCells cells;
  for (int16_t p = 1; p <= state.company.NumYrs; ++p) {
    const int32_t d = figure(r.difference, p);
    if (d == 0) continue;
    BalancePosting x{p, add32(figure(r.overdraft, p), d), add32(figure(r.current_liabilities, p), d), 0, 0, 0};
    // Uses the current liabilities already raised by the difference, so the line above must come
    // first; the stored total is not read.
    x.total_liabilities = add32(figure(r.other_liabilities, p), x.current_liabilities);
    if (aus) {
      // With assets 1000, equity 400, other liabilities 300, current liabilities 250 and a
      // difference of 50, liabilities become 600, the second total 400 and the difference 0.
      x.second_total = sub32(figure(r.total_assets, p), x.total_liabilities);
      x.difference = sub32(x.second_total, figure(r.equity, p));
    } else {
      const int32_t equity = figure(r.equity, p);
      x.second_total = add32(equity, x.total_liabilities);
      x.difference = sub32(sub32(figure(r.total_assets, p), equity), x.total_liabilities);
    }
    // Each pair must have the same type, an int16_t row and an int32_t amount, for the braced list
    // to compile.
    for (const auto& [row, amount] : {std::pair{r.overdraft, x.overdraft},
                                      std::pair{r.current_liabilities, x.current_liabilities},
                                      std::pair{r.total_liabilities, x.total_liabilities},
                                      std::pair{r.second_total, x.second_total}, std::pair{r.difference, x.difference}})
      cells.push_back({Statement::BalanceSheet, row, p, Cell(amount)});
  }
  return cells;
}

ExpensePostings Post_Expense_Differences(AppState& state, const StatementWrites& tables) {
  ExpensePostings posted = Expense_Differences_Posted(state);
  Put_Statement_Cells(tables, posted.cells);
  auto& records = tables.costs;
  for (const ExpensePosting& x : posted.periods) {
    CostRec& rec = records[x.period];
    // Both fields change together, so that a repeated posting starts from the lowered total and
    // whatever difference remains.
    rec.Detailed = x.manual;
    rec.Difference = x.difference;
  }
  return posted;
}

StatementCells Post_Balance_Differences(AppState& state, const StatementWrites& tables) {
  StatementCells cells = Balance_Differences_Posted(state);
  // No records need updating here, since the new difference is itself one of the cells.
  Put_Statement_Cells(tables, cells);
  return cells;
}

}  // namespace qv
