/*
 * Moves the carried-forward totals between AccumCF_Arr and their single row in AccumCF_Table.
 * Loading clears the array and then runs five sections over one row; saving writes the amounts
 * back in one transaction. Adjustments are not stored: each load derives them from the switches,
 * so these must be set beforehand.
 */
#include "carried_forward_rows.h"

#include <initializer_list>
#include <string>

#include "company_rows.h"
#include "database.h"
#include "error_messages.h"
#include "number_format.h"

namespace qv {
namespace {

// Reads the entries in the order given: the accumulated amount (two decimals
// at most), then the adjustment when the entry's switch is on.
void load_entries(AppState& state, const RecordSet& row, std::initializer_list<int> entries) {
  // The five sections' lists together name each of the 48 entries exactly once; an entry left out
  // of them would stay 0 after a load although it is saved.
  for (int entry : entries) {
    const AccumCF_Def& d = AccumCF_Entry_Def(entry);
    const Cell stored = row.field(std::string(d.field));
    const double amount =
        stored.is_null() ? 0.0 : round_by_picture(cell_to_double(stored), "#0.##");
    AccumCF_Entry& e = state.engine.AccumCF_Arr[entry];
    e.Amount = amount;
    // Any nonzero switch counts as on. When it is off the adjustment is left alone, so a section
    // run without the preceding clear keeps the old one.
    if (switch_ref(state.engine, *d.sw) != 0) e.Adjustment = amount;
  }
}

}  // namespace

void Load_AccumCF_OthInc(AppState& state, const RecordSet& row) {
  load_entries(state, row, {1, 24, 2, 3, 4, 30, 15, 32, 33, 34, 35, 36, 43, 45, 44, 46});
}
void Load_AccumCF_OthCost(AppState& state, const RecordSet& row) {
  load_entries(state, row, {25, 5, 6, 7, 8, 9, 31, 37, 38, 39, 40, 41, 42});
}
void Load_AccumCF_Additional(AppState& state, const RecordSet& row) {
  load_entries(state, row, {10, 11, 12, 13, 14, 26, 27, 28, 29, 47, 48});
}
void Load_AccumCF_Capital(AppState& state, const RecordSet& row) { load_entries(state, row, {16, 17, 18}); }
void Load_AccumCF_Assets(AppState& state, const RecordSet& row) { load_entries(state, row, {19, 20, 21, 22, 23}); }

void Load_AccumCF_Table(AppState& state, int32_t CCode, int32_t SCode) {
  Clear_AccumCF_Arr(state);
  load_naming_table("AccumCF_Table", [&] {
    Database db = Database::open(state.company.CurrDB);
    RecordSet row = select_company_rows(db, "AccumCF_Table", CCode, SCode);
    // Leaves only the lambda, so a company without a row still gets its ErrorFlag cleared below.
    if (row.record_count() == 0) return;
    row.move_first();
    Load_AccumCF_OthInc(state, row);
    Load_AccumCF_OthCost(state, row);
    Load_AccumCF_Additional(state, row);
    Load_AccumCF_Capital(state, row);
    Load_AccumCF_Assets(state, row);
  });
  // Not reached when the load throws, so the flag then keeps its earlier value.
  state.company.ErrorFlag = kFalse;
}

void Save_AccumCF_Table(AppState& state, int32_t CCode, int32_t SCode) {
  store_in_transaction(state.company, update_code::AccumCF, [&](Database& db) {
    RecordSet row = update_company_rows(db, "AccumCF_Table", CCode, SCode);
    edit_or_add_company_row(row, CCode, SCode);
    for (int entry = 1; entry <= kAccumCFEntries; ++entry)
      row.set_field(std::string(AccumCF_Entry_Def(entry).field), Cell(state.engine.AccumCF_Arr[entry].Amount));
    row.update();
  });
}

}  // namespace qv
