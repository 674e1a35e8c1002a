/*
 * Builds, at compile time, the maps that tie rows of the adjustments table to stored field names
 * and value kinds, and turns a stored field into the cell a load shows. An entry names just its
 * row and kind; the field name is taken from the layout's item catalogue, so a row has one source
 * for its name. Loads and stores walk the same arrays, and the kind picks the conversion and the
 * number picture.
 */
#include "adjustments_maps.h"

#include "adjustment_rows.h"
#include "number_format.h"

namespace qv::adjustments {
namespace {

constexpr Value A = Value::Amount, R = Value::Rate, F = Value::Factor, C = Value::Charge;

// The field of a catalogued row of the layout, with what it holds.
constexpr AdjField at(StatementItems items, int16_t row, Value value) {
  return {row, item_at(items, row).field, value};
}
// An entry without a kind is a whole amount, so only rates, factors and the charge have to state
// theirs.
constexpr AdjField in_aus(int16_t row, Value value = A) { return at(aus::adj::kItems, row, value); }
constexpr AdjField in_us(int16_t row, Value value = A) { return at(us::adj::kItems, row, value); }

// clang-format off
namespace a = aus::adj;
namespace u = us::adj;

constexpr AdjField kAdditionalAus[] = {
    in_aus(a::DecrFixExp_NCA), in_aus(a::MN_IncrInc), in_aus(a::MN_IncrARR), in_aus(a::MN_IncrARRRes),
    in_aus(a::DecrFixExp_CA), in_aus(a::IncrOthDebtor), in_aus(a::IncrBank), in_aus(a::IncrOthCred),
    in_aus(a::DecrBank), in_aus(a::LifoRes)};

constexpr AdjField kAdditionalUs[] = {
    in_us(u::DecrFixExp_NCA), in_us(u::MN_IncrInc), in_us(u::MN_IncrARR), in_us(u::MN_IncrARRRes),
    in_us(u::DecrFixExp_CA), in_us(u::DecrESOPCompExp_Var), in_us(u::DecrESOPCompExp_Fix),
    in_us(u::DecrPlanAssetPlan), in_us(u::IncrOthRecv), in_us(u::IncrBank), in_us(u::IncrOthAccPay),
    in_us(u::DecrBank), in_us(u::LifoRes)};

constexpr AdjField kLeasesAus[] = {
    in_aus(a::OPL_1), in_aus(a::OPL_1to2), in_aus(a::OPL_2to5), in_aus(a::OPL_5), in_aus(a::Tot_OPL),
    in_aus(a::Disc_Rate, R), in_aus(a::DF_1, F), in_aus(a::DF_1to2, F), in_aus(a::DF_2to5, F), in_aus(a::DF_5, F),
    in_aus(a::PV_1), in_aus(a::PV_1to2), in_aus(a::PV_2to5), in_aus(a::PV_5), in_aus(a::Tot_PV_L),
    in_aus(a::Int_Rate, R), in_aus(a::Lease), in_aus(a::Int_Chrge, C)};

constexpr AdjField kLeasesUs[] = {
    in_us(u::OPL_1), in_us(u::OPL_1to2), in_us(u::OPL_2to5), in_us(u::OPL_5), in_us(u::Tot_OPL),
    in_us(u::Disc_Rate, R), in_us(u::DF_1, F), in_us(u::DF_1to2, F), in_us(u::DF_2to5, F), in_us(u::DF_5, F),
    in_us(u::PV_1), in_us(u::PV_1to2), in_us(u::PV_2to5), in_us(u::PV_5), in_us(u::Tot_PV_L),
    in_us(u::Int_Rate, R), in_us(u::Lease), in_us(u::Int_Chrge, C)};
// clang-format on

}  // namespace

AdjMap additional_map(Layout layout) {
  // Every layout other than the Australian one gets the US map.
  return layout == Layout::Aus ? AdjMap(kAdditionalAus) : AdjMap(kAdditionalUs);
}

AdjMap lease_map(Layout layout) { return layout == Layout::Aus ? AdjMap(kLeasesAus) : AdjMap(kLeasesUs); }

// Rates and the charge share the two-decimal picture. Amounts would get it too, but their load and
// store branches never ask for one.
std::string_view picture(Value value) { return value == Value::Factor ? kPicFactor : kPicRate2; }

Cell Loaded_Cell(const period_records::PeriodReader& reader, const AdjField& f, int column) {
  switch (f.value) {
    case Value::Amount: return reader.amount(column);
    // Read as a double: a single holds 20000001.25 as 20000002, and the cents would be lost before
    // the picture is applied.
    case Value::Charge: return Cell(period_records::picture_text(Cell(reader.number(column)), picture(f.value)));
    default: return Cell(period_records::picture_text(reader.amount(column), picture(f.value)));
  }
}

}  // namespace qv::adjustments
