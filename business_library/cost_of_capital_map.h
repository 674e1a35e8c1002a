#pragma once
// The row map of the cost-of-capital record (CostOfEqty <-> WACC_Arr), as
// data: the nine rates, their item rows, the column each is stored in and the
// number picture and type it passes through on each way. The table has no
// layout-dependent fields.

#include <cstdint>
#include <span>

namespace qv::cost_of_capital {

enum class NumberType : uint8_t { Single, Double };
// The kind of column a rate is kept in.
enum class Column : uint8_t { Single, WholeNumber };

struct RateField {
  int16_t row;
  const char* field;
  Column column;
  NumberType store_type;     // the number the store takes the "##0.0#" text as
  const char* load_picture;  // the picture a load formats the stored value with
  NumberType load_type;      // the number a load puts into the cell
};
using RateMap = std::span<const RateField>;

// The nine rates in store and load order (ascending item rows 1 to 14).
RateMap rate_map();

// Item rows WACC_Arr has.
inline constexpr int kRows = 15;

}  // namespace qv::cost_of_capital
