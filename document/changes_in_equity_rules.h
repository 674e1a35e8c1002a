#pragma once
// The rules of the US statement of changes in shareholders' equity
// (ChangeEqtyArr), no Qt: the sections' rules (us_equity_sections.h) that
// work a period's lines out, the retained-earnings roll over the periods and
// its move with the P&L's net income, and the balance sheet's equity totals
// as the statement's lines give them. Each works its figures out and writes
// nothing: CompanyDocument writes what they give (put_cells), all or none.
//
// Whole currency units in signed 32 bits: a table cell that is not a number
// raises 13, a result beyond the range 6, before anything is given.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app_state.h"
#include "cell.h"
#include "section_rules.h"
#include "statement_cells.h"

namespace qv {

// The statement's section rules (US_Paid_In_Capital_Totals,
// US_Net_Investment_Totals, US_Retained_Earnings_Totals) are section_rules.h's.

// The balance sheet's equity totals (US_Equity_Totals) with each line the
// balance sheet mirrors (us::ce::kBalanceSheetMirror) read from the
// statement's item (`statement_line`), total liabilities and total assets
// from the balance sheet (`balance_sheet_line`).
std::vector<ItemAmount> US_Equity_Totals_From_Statement(const AmountOfItem& statement_line,
                                                        const AmountOfItem& balance_sheet_line);

// The retained earnings rolled over periods 1 to `periods`: each period
// opens with the closing balance before adjustments of the one before
// (period 1 with `first_opening`, else its stored opening), then
// US_Retained_Earnings_Totals; the statement's retained-earnings lines as
// whole numbers, the balance sheet's retained earnings the closing balance
// after adjustments, and its equity totals US_Equity_Totals_From_Statement.
StatementCells Retained_Earnings_Rolled(const EngineState& tables, int16_t periods,
                                        std::optional<int32_t> first_opening);

// One period's retained earnings once its net income to common shareholders
// became `net_income`: the opening is the stored one when `keeps_opening`,
// else the closing balance before adjustments of period p - 1; the balances
// by US_Retained_Earnings_Totals. The balance sheet's retained earnings
// follow, its equity totals move by what US_Equity_Totals moves with them
// (the other lines as they stand), and its difference is total assets less
// the total liabilities and equity so moved.
StatementCells Retained_Earnings_Moved(const EngineState& tables, int16_t p, bool keeps_opening, int32_t net_income);

// What follows a US P&L column worked out with `net_income` to common
// shareholders: when the period's retained earnings hold another net income,
// Retained_Earnings_Moved, period 1 keeping its stored opening and a later
// period opening with the closing balance of the one before (none when they
// agree).
StatementCells Follow_US_Net_Income(const EngineState& tables, int16_t p, int32_t net_income);

// What follows period p's P&L column (PL_Column_Totals, profit_loss_rules.h)
// as it is about to take the `worked` lines, before any of them is written.
// US: the period's retained earnings follow its net income to common
// shareholders (Follow_US_Net_Income). Returns the cells to write, writing
// none; raises (13, 6) when one cannot be worked out.
StatementCells PL_Column_Follow_Up(const AppState& state, int16_t p, std::span<const ItemAmount> worked);

}  // namespace qv

namespace qv {

// What the statement's section rules of `country`'s layout work out for
// `period` once its `moved` lines moved: each section that counts one
// (the paid-in capital, the net investment gains), from the lines as the
// table holds them. The retained earnings roll instead
// (Moves_Retained_Earnings).
StatementCells Changes_In_Equity_Worked_Out(const EngineState& tables, std::string_view country, int16_t period,
                                            std::span<const int> moved);

// Whether one of the items is a line the retained-earnings roll counts.
bool Moves_Retained_Earnings(std::span<const int> moved);

// The balance sheet's copies of the statement's `items` of a period that it
// mirrors (us::ce::kBalanceSheetMirror), as the statement holds them.
StatementCells Balance_Sheet_Mirror_Of(const EngineState& tables, std::span<const int> items, int16_t period);

}  // namespace qv
