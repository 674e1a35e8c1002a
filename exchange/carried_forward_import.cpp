// The carried-forward line of the program's own exchange file.

#include <initializer_list>
#include <string_view>

#include "carried_forward.h"
#include "import_cells.h"
#include "import_steps.h"
#include "number_format.h"

namespace qv {

namespace {

constexpr int kAusEntries = 31;  // the US entries 32 to 48 follow

// Every entry of the groups whose switch is on takes its accumulated amount
// as its adjustment; the US entries only in the US layout.
void derive(AppState& state, std::initializer_list<AccumCF_Group> groups) {
  const bool us = state.company.CurrCountry == "US";
  for (int n = 1; n <= kAccumCFEntries; ++n) {
    const AccumCF_Def& d = AccumCF_Entry_Def(n);
    bool in_groups = false;
    for (AccumCF_Group g : groups) in_groups = in_groups || g == d.group;
    if (!in_groups || (n > kAusEntries && !us)) continue;
    AccumCF_Entry& entry = state.engine.AccumCF_Arr[n];
    if (switch_ref(state.engine, *d.sw) != 0) entry.Adjustment = entry.Amount;
  }
}

int entry_of(std::string_view field) {
  for (int n = 1; n <= kAccumCFEntries; ++n) {
    if (AccumCF_Entry_Def(n).field == field) return n;
  }
  raise(kSubscript, "no carried-forward entry is stored in " + std::string(field));
}

}  // namespace

void ExchangeImportSteps::Import_AccumCF_Data(AppState& state, const ImportFields& fields) {
  const auto lines = exchange::writer_lines(exchange::exchange_layout(state.company.CurrCountry),
                                            exchange::Writer::AccumCF);
  const auto& names = lines.front().fields;
  // A line of another count leaves the amounts as they are, without a word.
  if (fields.count() == static_cast<int>(names.size())) {
    for (size_t k = 0; k < names.size(); ++k) {
      AccumCF_Entry& entry = state.engine.AccumCF_Arr[entry_of(names[k])];
      const double amount = cell_to_double(Cell(format_cell(fields(static_cast<int>(k) + 1), kPicTwoDecimals)));
      Import_Whole32(amount);  // kept in a 32-bit whole-number field: 6 beyond its range
      entry.Amount = amount;
      entry.Adjustment = 0;
    }
  }
  // Import_AccumCF_OthInc, _OthCost, _ManAdj and _Capital, in this order.
  derive(state, {AccumCF_Group::OtherIncome});
  derive(state, {AccumCF_Group::OtherCosts});
  derive(state, {AccumCF_Group::Additional});
  derive(state, {AccumCF_Group::Capitalisation, AccumCF_Group::Assets});
}

}  // namespace qv
