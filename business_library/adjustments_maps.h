#pragma once
// The row maps of the additional-adjustment and operating-lease record
// (Adjustments <-> AdjArr), as data. Each map lists its fields in ascending
// item-row order, which is also the order of the load and the store. The item
// rows are the fixed rows that the entry screens, the initialiser, the value
// engine, the consolidation, the exchange files, the data link and the
// interest check address.

#include <cstdint>
#include <span>
#include <string_view>

#include "period_records.h"

namespace qv::adjustments {

using period_records::Layout;
using period_records::map_layout;

// What a field holds, and so how it moves between cell and field.
enum class Value : uint8_t {
  Amount,  // whole currency units: a 32-bit integer
  Rate,    // a percentage: "##0.0#", single precision
  Factor,  // a discount factor: "##0.0###", single precision
  Charge,  // the lease interest charge: "##0.0#", kept at double precision
};

struct AdjField {
  int16_t row;
  const char* field;
  Value value;
};
using AdjMap = std::span<const AdjField>;

// The additional adjustments: 10 amounts on Australian rows 2 to 20, 13 on US
// rows 1 to 25. Each layout has fields the other lacks; a store leaves those
// as they are.
AdjMap additional_map(Layout layout);

// The operating leases: the same 18 fields, on Australian rows 22 to 46 and
// US rows 27 to 50.
AdjMap lease_map(Layout layout);

// The picture a rate, factor or charge passes through on loading and storing.
std::string_view picture(Value value);

// The cell a stored field loads as, the reader standing on its row and the
// field at `column`: an amount as stored (an empty one as 0), the others as
// the text of their picture (an empty one as "0.0"); the charge is read at
// the double precision it is stored with.
Cell Loaded_Cell(const period_records::PeriodReader& reader, const AdjField& f, int column);

// Item rows AdjArr has in each layout.
inline constexpr int kRowsAus = 47;
inline constexpr int kRowsUs = 50;

}  // namespace qv::adjustments
