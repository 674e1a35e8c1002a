#pragma once
// Shapes of the tables whose size depends on the layout.

#include <string_view>

#include "app_state.h"
#include "statement_writes.h"

namespace qv {

// True when the country code selects the Australian shapes: "AUS" in any
// letter case. Every other code, the empty one included, selects the US shapes.
bool is_aus_shape(std::string_view country);

// Sets the seven row counts from CurrCountry and re-dimensions the layout
// tables and their caption lists, every cell and caption empty afterwards.
// The changes-in-equity table gets its 40 rows for any non-Australian code; in
// the Australian shape it keeps whatever shape and contents it had.
// The statement tables are written into `tables`.
void Dimension_Arrays(AppState& state, const StatementWrites& tables);

}  // namespace qv
