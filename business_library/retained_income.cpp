// Retained-income carry-forward into a new period, and the check that each
// kind of interest in the P&L has a balance-sheet item it could arise on.

#include <vector>

#include "adjustment_rows.h"
#include "aus_rows.h"
#include "blank_row.h"
#include "country_code.h"
#include "int16.h"
#include "number_format.h"
#include "quarvel_gen_func.h"
#include "retained_income.h"
#include "statement_cells.h"
#include "table.h"
#include "qv_error.h"
#include "us_rows.h"

namespace qv {
namespace {

// Carry-forward rows. Australian: the closing retained profit of the P&L
// (aus::pl::Ret_Prof_EYr).
constexpr int kPL_AUS_CarryRows[] = {aus::pl::Ret_Prof_BYr, aus::pl::NetAndOpening, aus::pl::Ret_Prof_EYr};

// US: retained earnings before adjustments, from the changes in equity; the
// year's adjustments (us::ce::RetEarnEYrAfterAdj only) are not carried.
constexpr int kBS_US_CarryRows[] = {us::bs::RetEarnEYrAfterAdj, us::bs::Total_SE, us::bs::TSE, us::bs::TLSE};

// A source amount as a whole number; a null cell counts as 0.
int32_t carried_amount(const Cell& source) { return source.is_null() ? 0 : cell_to_int32(source); }

// One cell that can cover an interest row: a row of the balance sheet or of
// the adjustments.
struct CoverCell {
  const Table* table;
  int row;
};

// Failure bits of the four interest tests.
constexpr int kOverDraftBit = 8;
constexpr int kShortTermBit = 4;
constexpr int kLongTermBit = 2;
constexpr int kReceivedBit = 1;

// The period-by-period pass of one test: a period fails when its P&L cell
// reads non-zero and every cover cell of the same period reads zero. Every
// cell of a period is read.
bool interest_covered(const Table& StatPLArr, int pl_row, const std::vector<CoverCell>& covers,
                      int16_t NumPeriods) {
  if (Is_Row_Blank(StatPLArr, NumPeriods, static_cast<int16_t>(pl_row))) return true;
  for (int p = 1; p <= NumPeriods; ++p) {
    const bool interest = !reads_zero(StatPLArr(pl_row, p));
    bool covered = false;
    for (const CoverCell& c : covers) covered = !reads_zero((*c.table)(c.row, p)) || covered;
    if (interest && !covered) return false;
  }
  return true;
}

bool Check_Interest_Against_Row(const Table& StatPLArr, const Table& BSArr, int16_t NumPeriods, int pl_row,
                                int bs_row) {
  return interest_covered(StatPLArr, pl_row, {{&BSArr, bs_row}}, NumPeriods);
}

bool Check_OverDraft_Interest(const Table& StatPLArr, const Table& BSArr, int16_t NumPeriods,
                              const std::string& country) {
  if (is_aus_any_case(country))
    return Check_Interest_Against_Row(StatPLArr, BSArr, NumPeriods, aus::pl::ODInt, aus::bs::Ov_Draft);
  return Check_Interest_Against_Row(StatPLArr, BSArr, NumPeriods, us::pl::ODInt, us::bs::Ov_Draft);
}

// Bank loans, term loans, bill facilities, leases, hire purchase and other
// debt of the current liabilities.
bool Check_ShortTerm_Interest(const Table& StatPLArr, const Table& BSArr, int16_t NumPeriods,
                              const std::string& country) {
  const bool aus = is_aus_any_case(country);
  const int first = aus ? aus::bs::Bnk_Loans_CL : us::bs::Bnk_Loans_CL;
  const int last = aus ? aus::bs::Oth_Dbt_CL : us::bs::Oth_Dbt_CL;
  std::vector<CoverCell> covers;
  for (int row = first; row <= last; ++row) covers.push_back({&BSArr, row});
  return interest_covered(StatPLArr, aus ? aus::pl::STInt : us::pl::STInt, covers, NumPeriods);
}

// The seven loans and debts of the non-current liabilities, and the total
// present value of the operating leases.
bool Check_LongTerm_Interest(const Table& StatPLArr, const Table& BSArr, const Table& AdjArr, int16_t NumPeriods,
                             const std::string& country) {
  const bool aus = is_aus_any_case(country);
  const int first = aus ? aus::bs::Loans_Debt_NCL : us::bs::Loans_Debt_NCL;
  const int last = aus ? aus::bs::Oth_Dbt_NCL : us::bs::Oth_Dbt_NCL;
  std::vector<CoverCell> covers;
  for (int row = first; row <= last; ++row) covers.push_back({&BSArr, row});
  covers.push_back({&AdjArr, aus ? aus::adj::Tot_PV_L : us::adj::Tot_PV_L});
  return interest_covered(StatPLArr, aus ? aus::pl::LTInt : us::pl::LTInt, covers, NumPeriods);
}

// Loans and short-term deposits of the current assets, other debt and debt
// owed by related (US: associated) companies.
bool Check_Interest_Received(const Table& StatPLArr, const Table& BSArr, int16_t NumPeriods,
                             const std::string& country) {
  if (is_aus_any_case(country))
    return interest_covered(StatPLArr, aus::pl::IntRecv,
                            {{&BSArr, aus::bs::Loans_Debt_CA},
                             {&BSArr, aus::bs::ST_Dep_Dt},
                             {&BSArr, aus::bs::Oth_Dt_CA},
                             {&BSArr, aus::bs::Owing_Debt}},
                            NumPeriods);
  return interest_covered(StatPLArr, us::pl::IntRecv,
                          {{&BSArr, us::bs::Loans_Debt_CA},
                           {&BSArr, us::bs::ST_Dep_Dt},
                           {&BSArr, us::bs::Oth_Dt_CA},
                           {&BSArr, us::bs::Owing_Debt}},
                          NumPeriods);
}

int Get_Interest_Failure_Code(const Table& StatPLArr, const Table& BSArr, const Table& AdjArr, int16_t NumPeriods,
                              const std::string& country) {
  int code = 0;
  if (!Check_OverDraft_Interest(StatPLArr, BSArr, NumPeriods, country)) code += kOverDraftBit;
  if (!Check_ShortTerm_Interest(StatPLArr, BSArr, NumPeriods, country)) code += kShortTermBit;
  if (!Check_LongTerm_Interest(StatPLArr, BSArr, AdjArr, NumPeriods, country)) code += kLongTermBit;
  if (!Check_Interest_Received(StatPLArr, BSArr, NumPeriods, country)) code += kReceivedBit;
  return code;
}

std::string Make_Interest_Message(int code) {
  if (code < 1 || code > 15) return std::string();
  static constexpr struct {
    int bit;
    const char* name;
  } kNames[] = {{kOverDraftBit, "OverDraft Interest "},
                {kShortTermBit, "ShortTerm Interest "},
                {kLongTermBit, "LongTerm Interest "},
                {kReceivedBit, "Interest Received "}};
  std::string text = "You have entered ";
  bool first = true;
  for (const auto& n : kNames) {
    if (!(code & n.bit)) continue;
    if (!first) text += "and ";
    text += n.name;
    first = false;
  }
  text += "in Profit & Loss but you have not entered the corresponding ";
  text += "Balance Sheet field(s).";
  text += "\n\n";
  return text;
}

}  // namespace

StatementCells Retained_Income_Carried(const Table& StatPLArr, const Table& ChangeEqtyArr, int16_t n,
                                       const std::string& Country) {
  const int prev = n - 1;
  StatementCells cells;
  if (is_aus_exact(Country)) {
    const int32_t amount = carried_amount(StatPLArr(aus::pl::Ret_Prof_EYr, prev));
    const int32_t difference = sub32(0, amount);
    for (int row : kPL_AUS_CarryRows) cells.push_back({Statement::ProfitLoss, int16_t(row), n, Cell(amount)});
    for (int row : aus::bs::kRetainedProfitRows)
      cells.push_back({Statement::BalanceSheet, int16_t(row), n, Cell(amount)});
    cells.push_back({Statement::BalanceSheet, aus::bs::Diff, n, Cell(difference)});
  } else {
    const int32_t amount = carried_amount(ChangeEqtyArr(us::ce::RetEarnEYrBefAdj, prev));
    const int32_t difference = sub32(0, amount);
    cells.push_back({Statement::ChangesInEquity, us::ce::RetEarnBegYr, n, Cell(amount)});
    cells.push_back({Statement::ChangesInEquity, us::ce::NetIncome, n, Cell(int16_t{0})});
    cells.push_back({Statement::ChangesInEquity, us::ce::RetEarnEYrBefAdj, n, Cell(amount)});
    cells.push_back({Statement::ChangesInEquity, us::ce::RetEarnEYrAfterAdj, n, Cell(amount)});
    for (int row : kBS_US_CarryRows) cells.push_back({Statement::BalanceSheet, int16_t(row), n, Cell(amount)});
    cells.push_back({Statement::BalanceSheet, us::bs::Diff, n, Cell(difference)});
  }
  return cells;
}

void QuarvelGenFunc::Carry_Forward_Retained_Income(Table& StatPLArr, Table& BSArr, Table& ChangeEqtyArr, int16_t n,
                                                   const std::string& Country) {
  Put_Statement_Cells(StatPLArr, BSArr, ChangeEqtyArr, Retained_Income_Carried(StatPLArr, ChangeEqtyArr, n, Country));
}

std::string QuarvelGenFunc::CheckInterestDebtEquate(const Table& StatPLArr, const Table& BSArr,
                                                    const Table& AdjArr, int16_t NumPeriods,
                                                    const std::string& Country) {
  return Make_Interest_Message(Get_Interest_Failure_Code(StatPLArr, BSArr, AdjArr, NumPeriods, Country));
}

}  // namespace qv
