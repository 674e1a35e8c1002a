#pragma once
// How the adjustment steps read one period of the statement tables and add
// up their amounts.
//
// A statement cell is read as a 32-bit whole number (a fraction to the
// nearest, a half to the even one; empty reads 0; text that is no number
// raises 13; out of range raises 6). An additional-adjustment cell, which
// holds text, is read through its leading number instead (0 when the text
// does not begin with one), unless a step converts it as a number; a text
// that is an amount as a whole ("1,000", as an imported template keeps it)
// reads as that amount. Every sum is checked: a result outside the 32-bit
// range raises 6.

#include <cstdint>
#include <initializer_list>

#include "app_state.h"
#include "country_code.h"
#include "int16.h"
#include "number_format.h"

namespace qv {

// Row choice: the Australian rows for "AUS" in any letter case, the US rows
// for every other code.
inline bool uses_aus_rows(const CompanyState& company) { return is_aus_any_case(company.CurrCountry); }
// The steps that exist only for US companies run for "US" in any letter case;
// another non-Australian code gets the US rows without them.
inline bool runs_us_steps(const CompanyState& company) { return is_us_any_case(company.CurrCountry); }

inline int32_t neg32(int32_t v) { return to_int32_checked(-static_cast<long long>(v)); }

// An additional-adjustment cell: a text that is an amount as a whole (digit
// groups and all) as that amount, any other cell by its leading number.
inline double adjustment_value(const Cell& c) {
  return c.is_text() && is_numeric_text(c.text()) ? cell_to_double(c) : cell_leading_number(c);
}

// The terms added left to right, each partial sum checked.
inline int32_t sum32(std::initializer_list<int32_t> terms) {
  int32_t total = 0;
  for (int32_t t : terms) total = add32(total, t);
  return total;
}

// The cells of period column p as a step reads them, and the writes of its
// adjustment-trail rows to that column.
class PeriodCells {
 public:
  PeriodCells(AppState& state, int16_t p);

  int16_t period() const { return p_; }
  bool aus() const { return aus_; }
  // The row of the layout in use.
  int row(int aus_row, int us_row) const { return aus_ ? aus_row : us_row; }

  const AdjustmentSwitches& sw() const { return engine_.Switches; }
  // x when the switch is on (not 0), else 0; x is read only when it counts.
  template <typename F>
  int32_t when(int16_t sw, F x) const {
    return sw != 0 ? x() : 0;
  }

  // StatPLArr(r, p); BSArr(r, p) and (r, p - 1).
  int32_t P(int r) const { return cell_to_int32(engine_.StatPLArr(r, p_)); }
  int32_t S(int r) const { return cell_to_int32(engine_.BSArr(r, p_)); }
  int32_t S_prev(int r) const { return cell_to_int32(engine_.BSArr(r, p_ - 1)); }
  // S_prev(r) - S(r): a provision or liability that fell.
  int32_t fall(int r) const { return sub32(S_prev(r), S(r)); }
  // S(r) - S_prev(r): a deferred debit that rose.
  int32_t rise(int r) const { return sub32(S(r), S_prev(r)); }
  // AdjArr(r, p), as adjustment_value reads it.
  double V(int r) const { return adjustment_value(engine_.AdjArr(r, p_)); }
  // V(r) rounded to a whole number.
  int32_t A(int r) const;
  // AdjArr(r, p) converted as a number, as P.
  int32_t N(int r) const { return cell_to_int32(engine_.AdjArr(r, p_)); }
  int32_t AC(int k) const { return engine_.AccumCF_Calc[k]; }

  // AuditArr(row, p) := amount.
  void write(int row, int32_t amount) { engine_.AuditArr(row, p_) = Cell(amount); }

 private:
  EngineState& engine_;
  int16_t p_;
  bool aus_;
};

// A floating-point amount as a 32-bit whole number, rounded half to even.
inline int32_t whole_amount(double v) { return cell_to_int32(Cell(v)); }

inline int32_t PeriodCells::A(int r) const { return whole_amount(V(r)); }

}  // namespace qv
