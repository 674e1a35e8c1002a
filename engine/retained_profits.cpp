#include "retained_profits.h"

#include <cmath>
#include <utility>
#include <vector>

#include "aus_rows.h"
#include "int16.h"
#include "number_format.h"

namespace qv {
namespace {

// StatPLArr rows of the Australian layout.

}  // namespace

int32_t Whole_Table_Amount(const Cell& c) {
  if (c.is_text() && !is_numeric_text(c.text())) return to_int32_checked(std::llround(leading_number(c.text())));
  return cell_to_int32(c);
}

void Update_RetProf_Details(AppState& state, int16_t StartYear) {
  const CompanyState& c = state.company;
  Table& pl = state.engine.StatPLArr;
  if (StartYear < 1 || StartYear > c.NumYrs) return;
  std::vector<std::pair<int32_t, int32_t>> chain;  // opening, closing of each period from StartYear
  int32_t previous_closing = StartYear > 1 ? Whole_Table_Amount(pl(aus::pl::Ret_Prof_EYr, StartYear - 1)) : 0;
  for (int p = StartYear; p <= c.NumYrs; ++p) {
    const int32_t opening = p == 1 ? Whole_Table_Amount(pl(aus::pl::Ret_Prof_BYr, 1)) : previous_closing;
    const int32_t closing = add32(add32(Whole_Table_Amount(pl(aus::pl::Net_Prof, p)), opening),
                                  Whole_Table_Amount(pl(aus::pl::Av_Approp, p)));
    chain.emplace_back(opening, closing);
    previous_closing = closing;
  }
  for (int p = StartYear; p <= c.NumYrs; ++p) {
    pl(aus::pl::Ret_Prof_BYr, p) = Cell(chain[static_cast<size_t>(p - StartYear)].first);
    pl(aus::pl::Ret_Prof_EYr, p) = Cell(chain[static_cast<size_t>(p - StartYear)].second);
  }
}

}  // namespace qv
