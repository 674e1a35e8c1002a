/*
 * Fills AdjArr from the stored adjustment rows, either by writing a company's values into the
 * slots or by adding them to what the slots hold. Both paths read through Read_Period_Records and
 * walk the rows with for_each_slot from FirstCol, and the country code picks the field maps. The
 * load has to run first for the base, because the adding path changes some cells in place,
 * overwrites the rates and leaves other cells alone.
 */
#include "adjustments_consolidation.h"

#include "adjustments_maps.h"
#include "company_rows.h"
#include "consolidation_addition.h"
#include "country_code.h"
#include "number_format.h"
#include "progress_bar.h"
#include "prompter.h"
#include "slot_walk.h"

namespace qv::consolidation {
namespace {

using adjustments::AdjField;
using adjustments::AdjMap;
using adjustments::Value;
using period_records::PeriodReader;

constexpr const char* kAdjustmentsTable = "Adjustments";

period_records::Layout layout_of(const AppState& state) {
  return adjustments::map_layout(state.company.CurrCountry);
}

// A stored row into slot `slot`, each field as the company load puts it.
void load_row(AppState& state, const PeriodReader& rs, int16_t slot) {
  Table& adj = state.engine.AdjArr;
  // The lease map is loaded whole, rates and discount factors included, so the factors that
  // Add_OpLease leaves alone come from here.
  for (AdjMap map : {adjustments::additional_map(layout_of(state)), adjustments::lease_map(layout_of(state))})
    for (const AdjField& f : map) adj(f.row, slot) = adjustments::Loaded_Cell(rs, f, rs.column(f.field));
}

bool is(const AdjField& f, std::string_view name) { return name == f.field; }

}  // namespace

void Add_Manual_Adjust(AppState& state, const PeriodReader& Rs, int16_t i) {
  for (const AdjField& f : adjustments::additional_map(layout_of(state)))
    add_stored_amount(state.engine.AdjArr(f.row, i), Rs.value(Rs.column(f.field)));
}

void Add_OpLease(AppState& state, const PeriodReader& Rs, int16_t i) {
  Table& adj = state.engine.AdjArr;
  const bool aus = is_aus_any_case(state.company.CurrCountry);
  for (const AdjField& f : adjustments::lease_map(layout_of(state))) {
    Cell& cell = adj(f.row, i);
    // Rates cannot be summed, so fixed values are set again for each added row and do not depend
    // on how many companies came before.
    if (is(f, "Disc_Rate")) {
      cell = Cell(int16_t{-1});
    } else if (is(f, "Int_Rate") || is(f, "Lease")) {
      cell = Cell(int16_t{0});
    } else if (f.value == Value::Amount) {
      add_stored_amount(cell, Rs.value(Rs.column(f.field)));
    } else if (f.value == Value::Charge) {
      const double charge = Rs.number(Rs.column(f.field));
      const int32_t held = held_amount(cell);
      // The held charge is whole while the stored one keeps its fraction: held 11 and charge 2.4
      // make 13.4 before any picture applies. For AUS only the new charge is rounded, at single
      // precision; otherwise the sum is formatted.
      if (aus) {
        const float rounded = static_cast<float>(round_by_picture(charge, adjustments::picture(f.value)));
        cell = Cell(static_cast<double>(rounded) + held);
      } else {
        cell = Cell(format_number(held + charge, adjustments::picture(f.value)));
      }
    }
    // The discount factors keep the base's values.
  }
}

void Load_Adj_Details(AppState& state, MainWindowView& view, StoreSession& db, int32_t CCode, int32_t SCode,
                      int16_t FirstCol) {
  {
    PeriodReader rs = Read_Period_Records(db, kAdjustmentsTable, {CCode, SCode});
    for_each_slot(rs, FirstCol, [&](int16_t slot) { load_row(state, rs, slot); });
  }
  // The block above ends the reader's life before the bar moves, and the bar moves even when no
  // row was found.
  Advance_Progress_Bar(state.company, view, 5, kTrue);
}

void Consol_Adj_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode, int16_t FirstCol,
                        VbBool& Success) {
  PeriodReader rs = Read_Period_Records(db, kAdjustmentsTable, {CCode, SCode});
  const bool any_row = for_each_slot(rs, FirstCol, [&](int16_t slot) {
    Add_Manual_Adjust(state, rs, slot);
    Add_OpLease(state, rs, slot);
  });
  if (!any_row) {
    message_box("Error. Additional Adjustment records not found.", MsgButtons::Ok, MsgIcon::Critical,
                "Consolidation Error");
    // Success is written only on failure, so the caller has to give it a value beforehand.
    Success = kFalse;
  }
}

}  // namespace qv::consolidation
