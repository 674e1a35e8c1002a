/*
 * Brings the capitalised items and assets of several companies together, period slot by period
 * slot, with their histories. The Load functions put the base's values in place and the Consol
 * functions add a further company's rows to them, so the base comes first. Item histories pass
 * through running totals in ConSolHistSum, which Initialise_History_Sum must reset before a run;
 * asset histories are added straight into the asset records. Methods, lives and percentages cannot
 * be summed, so fixed values such as "NONE" and -1 replace them.
 */
#include "capital_consolidation.h"

#include <array>

#include "capitalisation_tables.h"
#include "company_rows.h"
#include "consolidation_addition.h"
#include "int16.h"
#include "number_format.h"
#include "progress_bar.h"
#include "slot_walk.h"

namespace qv::consolidation {
namespace {

struct Item {
  const char* code;
  CapExp_Record EngineState::*record;
  int base_row;  // the first of its Cap_Arr rows
};
// The bases lie seven rows apart, and the code below uses offsets 0, 1 and 3: for CAPEXP the
// amount is in row 8, the months in 9 and the amortisation in 11. The order matters too, as entry
// i - 1 goes with ConSolHistSum[i].
constexpr std::array<Item, 3> kCapitalItems{{
    {"RESDEV", &EngineState::CapExp_RESDEV, 1},
    {"CAPEXP", &EngineState::CapExp_CAPEXP, 8},
    {"FUREXP", &EngineState::CapExp_FUREXP, 15},
}};

double number(const StoredRows& rs, const char* field) {
  const Cell c = rs.field(field);
  return c.is_null() ? 0.0 : cell_to_double(c);
}

StoredRows item_rows(StoreSession& db, int32_t CCode, int32_t SCode, const char* item) {
  return Read_Capital_Item_Rows(db, CCode, SCode, item, RowOrder::ByPeriod);
}

StoredRows asset_rows(StoreSession& db, int32_t CCode, int32_t SCode, int16_t asset) {
  return Read_Asset_Rows(db, CCode, SCode, asset, RowOrder::ByPeriod);
}

StoredRows asset_history_rows(StoreSession& db, int32_t CCode, int32_t SCode, const std::string& name) {
  return Read_Asset_History_Rows(db, CCode, SCode, name, true, 44);
}

// Calls fill(slot) for each row, slot FirstCol on, while rows and slots
// remain; true when there was a row.
template <typename Fill>
bool for_each_capital_slot(StoredRows& rows, int16_t FirstCol, Fill fill) {
  // Tested before the walk, so the result says that rows exist, not that a slot was filled: with
  // FirstCol beyond kLastSlot it is still true.
  if (rows.eof()) return false;
  for (int16_t slot = FirstCol; !rows.eof() && slot <= kLastSlot; ++slot, rows.move_next()) fill(slot);
  return true;
}

std::string item_name_of(const StoredRows& rows) {
  const Cell name = rows.field("ItemName");
  return name.is_null() ? std::string() : cell_text(name);
}

// The running totals keep their fractions and only this result is rounded, so rounding does not
// build up from company to company.
int32_t whole_total(double total) { return to_int32_checked(static_cast<long long>(round_half_even(total))); }

// The record's history becomes one summary entry of the totals.
void Store_History_Sum(CapExp_Record& record, int32_t Original_Val, int32_t Amount_Amort, int32_t Open_WrittenDown) {
  // Only entry 1 is written; entries after it keep what they hold.
  record.TOS = 1;
  History_Entry& h = record.History[1];
  h.Start_Yr = 0;
  h.Original_Val = Original_Val;
  h.Amount_Amort = Amount_Amort;
  h.Open_WrittenDown = Open_WrittenDown;
  h.Years_Left = -1;
  h.Years_To_Dep = 0;
  h.Mnth = 0;
  h.MnthRem = 0;
  h.Percent_Dep = -1;
  h.Method = "NONE";
  h.count = 0;
}

}  // namespace

void Load_Capital_Details(AppState& state, MainWindowView& view, StoreSession& db, int32_t CCode, int32_t SCode,
                          int16_t FirstCol) {
  EngineState& e = state.engine;
  for (const Item& item : kCapitalItems) {
    CapExp_Record& r = e.*item.record;
    const int b = item.base_row;
    StoredRows rows = item_rows(db, CCode, SCode, item.code);
    // An item without rows keeps its whole record as it was, method and allocation included.
    if (rows.eof()) continue;
    r.Method = "NONE";
    r.Allocation = "FC";
    for_each_capital_slot(rows, FirstCol, [&](int16_t slot) {
      // Each value goes both to Cap_Arr and to the record, and the two must agree:
      // Consol_Cap_Details adds to the Cap_Arr cells and then overwrites the record from them.
      const int32_t amount = stored_amount(rows.field("WO_CapExp"));
      const double amort = number(rows, "VBA_Amort");
      e.Cap_Arr(b, slot) = Cell(amount);
      e.Cap_Arr(b + 1, slot) = Cell(int16_t{12});
      e.Cap_Arr(b + 3, slot) = Cell(amort);
      r.WO_CapExp[slot] = amount;
      r.WO_Month[slot] = 12;
      r.VBA_Amort[slot] = amort;
      r.Years_To_Dep[slot] = -1;
      r.Percent_Dep = -1;
    });
  }
  Advance_Progress_Bar(state.company, view, 2, kTrue);
}

void Consol_Cap_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode, int16_t FirstCol) {
  EngineState& e = state.engine;
  for (const Item& item : kCapitalItems) {
    CapExp_Record& r = e.*item.record;
    const int b = item.base_row;
    StoredRows rows = item_rows(db, CCode, SCode, item.code);
    const bool any = for_each_capital_slot(rows, FirstCol, [&](int16_t slot) {
      Cell& amount = e.Cap_Arr(b, slot);
      add_stored_amount(amount, rows.field("WO_CapExp"));
      // The 12 months set by the load become 0 once another company's amounts are mixed in, here
      // and in WO_Month.
      e.Cap_Arr(b + 1, slot) = Cell(int16_t{0});
      Cell& amort = e.Cap_Arr(b + 3, slot);
      // A slot the base did not reach holds an empty cell and counts as 0, so a further company
      // may have more periods than the base.
      const float old = amort.is_empty() ? 0.0f : cell_to_single(amort);
      amort = Cell(format_number(number(rows, "VBA_Amort") + static_cast<double>(old), kPicRate2));
      r.WO_CapExp[slot] = cell_to_int32(amount);
      // Read back from the cell after formatting, so that the record holds the formatted sum and
      // not the unrounded one.
      r.VBA_Amort[slot] = cell_to_single(amort);
      r.WO_Month[slot] = 0;
      r.Years_To_Dep[slot] = -1;
    });
    // Without rows from this company the item keeps the method, allocation and percentage it had.
    if (!any) continue;
    r.Method = "NONE";
    r.Allocation = "FC";
    r.Percent_Dep = -1;
  }
}

// Adds every history row of a company into one total per item. It never resets the totals, so a
// second call for the same company would count it twice.
void Load_Capital_History(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode) {
  for (int16_t i = 1; i <= 3; ++i) {
    const Item& item = kCapitalItems[static_cast<size_t>(i - 1)];
    CompanyState::ConSolHistorySum& sum = state.company.ConSolHistSum[i];
    StoredRows rows = Read_History_Rows(db, CCode, SCode, item.code, 44);
    for (; !rows.eof(); rows.move_next()) {
      sum.Original_Val = add32(sum.Original_Val, stored_amount(rows.field("Original_Val")));
      sum.Amount_Amort += number(rows, "Amount_Amort");
      sum.Open_WrittenDown += number(rows, "Open_WrittenDown");
    }
  }
}

void Consol_Cap_History_Details(AppState& state, StoreSession& db, int32_t BaseCCode, int32_t BaseSCode, int32_t CCode,
                                int32_t SCode) {
  CompanyState& company = state.company;
  // The base's history enters the totals with the first further company only. With a base of 100
  // and further companies of 30 and 20, the first call gives 130 and the second 150; without the
  // flag the second would give 250.
  if (!is_true(company.ConSolBaseHistSummed)) {
    Load_Capital_History(state, db, BaseCCode, BaseSCode);
    company.ConSolBaseHistSummed = kTrue;
  }
  Load_Capital_History(state, db, CCode, SCode);
  for (int16_t i = 1; i <= 3; ++i) {
    const CompanyState::ConSolHistorySum& sum = company.ConSolHistSum[i];
    // The totals already cover all companies so far, so the summary entry is overwritten at each
    // call, not added to.
    Store_History_Sum(state.engine.*kCapitalItems[static_cast<size_t>(i - 1)].record, sum.Original_Val,
                      whole_total(sum.Amount_Amort), whole_total(sum.Open_WrittenDown));
  }
}

void Initialise_History_Sum(AppState& state) {
  for (int i = 1; i <= 3; ++i) state.company.ConSolHistSum[i] = {};
  // The flag has to fall together with the sums; left true, it would keep the base's history out
  // of the next run.
  state.company.ConSolBaseHistSummed = kFalse;
}

void Load_CapWO_Details(AppState& state, MainWindowView& view, StoreSession& db, int32_t CCode, int32_t SCode,
                        int16_t FirstCol) {
  for (int16_t n = 1; n <= kNumAssets; ++n) {
    Asset_Record& a = state.engine.Asset_Recs[n];
    StoredRows rows = asset_rows(db, CCode, SCode, n);
    if (rows.eof()) continue;
    // Taken before the walk, which moves the reader off the first row. The history is looked up by
    // this name, not by the asset number.
    const std::string name = item_name_of(rows);
    a.ItemName = name;
    for_each_capital_slot(rows, FirstCol, [&](int16_t slot) {
      a.Cap_WO[slot] = stored_amount(rows.field("Cap_WO"));
      a.Cap_DepWB[slot] = number(rows, "Cap_DepWB");
      a.VBA_Dep[slot] = number(rows, "VBA_Dep");
    });
    Load_CapWO_Hist_Details(state, db, CCode, SCode, name, n);
  }
  Advance_Progress_Bar(state.company, view, 2, kTrue);
}

void Load_CapWO_Hist_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode, const std::string& name,
                             int16_t asset) {
  HistoryArray& history = state.engine.Asset_Recs[asset].History;
  StoredRows rows = asset_history_rows(db, CCode, SCode, name);
  for (int k = 1; !rows.eof(); ++k, rows.move_next()) {
    History_Entry& h = history[k];
    h.Original_Val = stored_amount(rows.field("Original_Val"));
    // The Stat_ columns go to the fields without a prefix and the VBA_ columns to the VBA_ fields,
    // the same pairing as in Consol_CapWO_History_Details.
    h.Amount_Amort = number(rows, "Stat_Amount_Amort");
    h.Open_WrittenDown = number(rows, "Stat_Open_WrittenDown");
    h.VBA_Amount_Amort = number(rows, "VBA_Amount_Amort");
    h.VBA_Open_WrittenDown = number(rows, "VBA_Open_WrittenDown");
  }
}

void Consol_CapWO_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode, int16_t FirstCol) {
  EngineState& e = state.engine;
  for (int16_t n = 1; n <= kNumAssets; ++n) {
    Asset_Record& a = e.Asset_Recs[n];
    StoredRows rows = asset_rows(db, CCode, SCode, n);
    // Keeps two cases apart: no value means that the company has no row for this asset, while a
    // row with a null name gives an empty string and its history is still looked up.
    std::optional<std::string> own_name;
    if (!rows.eof()) own_name = item_name_of(rows);
    const bool any = for_each_capital_slot(rows, FirstCol, [&](int16_t slot) {
      a.Cap_WO[slot] = add32(stored_amount(rows.field("Cap_WO")), a.Cap_WO[slot]);
      a.Cap_DepWB[slot] += number(rows, "Cap_DepWB");
      a.VBA_Dep[slot] += number(rows, "VBA_Dep");
      a.Stat_Years_To_Dep[slot] = -1;
      a.VBA_Years_To_Dep[slot] = -1;
      // Comes last in the slot, when the new sums are already in the asset record.
      Copy_Asset_To_CapWO_Report(state, n, slot);
    });
    if (any) {
      a.Method = "NONE";
      a.Allocation = "FC";
      a.Stat_Percent_Dep = -1;
      a.VBA_Percent_Dep = -1;
      a.TOS = 1;
      a.ItemName = "ASSET" + std::to_string(n);
      // Labels come in groups of four, of which three are set here: asset 1 takes 1 to 3, asset 2
      // takes 5 to 7, asset 5 takes 17 to 19.
      const int d = 4 * n - 3;
      e.Cap_WO_Labels(d) = a.ItemName;
      e.Cap_WO_Labels(d + 1) = "Depreciation W/B of " + a.ItemName;
      e.Cap_WO_Labels(d + 2) = "VBA Depreciation of " + a.ItemName;
    }
    // Called even when the company has no rows, and with the company's own name, since a.ItemName
    // may just have become "ASSET1" or the like.
    Consol_CapWO_History_Details(state, db, CCode, SCode, own_name, n);
  }
}

void Consol_CapWO_History_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode,
                                  const std::optional<std::string>& name, int16_t asset) {
  HistoryArray& history = state.engine.Asset_Recs[asset].History;
  if (name) {
    StoredRows rows = asset_history_rows(db, CCode, SCode, *name);
    // Entries are matched by position, not by year: the third row read is added to history[3],
    // whatever years the two entries stand for.
    for (int k = 1; !rows.eof(); ++k, rows.move_next()) {
      History_Entry& h = history[k];
      h.Original_Val = add32(stored_amount(rows.field("Original_Val")), h.Original_Val);
      h.Amount_Amort += number(rows, "Stat_Amount_Amort");
      h.Open_WrittenDown += number(rows, "Stat_Open_WrittenDown");
      h.VBA_Amount_Amort += number(rows, "VBA_Amount_Amort");
      h.VBA_Open_WrittenDown += number(rows, "VBA_Open_WrittenDown");
    }
  }
  // Runs with or without a name, so entry 1 of each asset gets these fixed values while its summed
  // amounts stay.
  History_Entry& first = history[1];
  first.Start_Yr = 0;
  first.Years_Left = -1;
  first.Years_To_Dep = 0;
  first.Percent_Dep = -1;
  first.count = 0;
  first.Method = "NONE";
  first.VBA_Start_Yr = 0;
  first.VBA_Years_Left = -1;
  first.VBA_Years_To_Dep = 0;
  first.VBA_Percent = -1;
  first.VBA_count = 0;
}

}  // namespace qv::consolidation
