#pragma once
// Number conversions and number pictures used wherever an amount is read,
// stored or shown. The decimal point is always "." and the digit-group
// separator always ",", whatever the machine's locale.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cell.h"
#include "qv_error.h"

namespace qv {

// Pictures the screens, stores and reports use.
inline constexpr std::string_view kPicWhole = "########0";
inline constexpr std::string_view kPicAmount = "###,###,##0";
inline constexpr std::string_view kPicRate = "#,##0.00";
inline constexpr std::string_view kPicRate2 = "##0.0#";
inline constexpr std::string_view kPicFactor = "##0.0###";
inline constexpr std::string_view kPicTwoDecimals = "###0.##";   // at most two decimals, no point for none
inline constexpr std::string_view kPicGroupedRate = "#,##0.0#";  // grouped, one or two decimals
inline constexpr std::string_view kPicFixedTwo = "####0.00";     // exactly two decimals, no grouping

// Rounds to the nearest whole number, an exact half to the even neighbour.
inline double round_half_even(double v) {
  // Adding and taking away 2^52 leaves no fraction bits, so the addition
  // rounds to the nearest whole number with ties to even (the program never
  // leaves the default rounding mode). The sign is put back so that -0.3
  // gives -0, as the C library's rounding does.
  constexpr double kTwo52 = 4503599627370496.0;
  const double a = std::fabs(v);
  if (!(a < kTwo52)) return v;  // already whole, or not a number
  return std::copysign((a + kTwo52) - kTwo52, v);
}

// Reads a whole numeric text: optional blanks around it, an optional sign or
// enclosing brackets (negative), digits with optional "," grouping in the
// integer part, an optional fraction and an optional exponent.
// Returns nothing when the text is not such a number.
std::optional<double> parse_numeric_text(std::string_view text);

// True when the text is a number in the sense of parse_numeric_text.
bool is_numeric_text(std::string_view text);

// True for a cell holding a number or numeric text: the cells a report shows.
inline bool is_numeric_cell(const Cell& c) { return c.is_number() || (c.is_text() && is_numeric_text(c.text())); }

// Reads the number at the start of the text as far as it forms one, blanks
// skipped; text that does not begin with a number reads 0. "12,000" reads 12,
// "(500)" reads 0.
double leading_number(std::string_view text);

// The same reading of a cell: a number reads as itself, an empty cell as 0,
// text through leading_number; the null value raises 94.
double cell_leading_number(const Cell& c);

// Conversions of a cell to a number type. Empty gives 0; null raises 94;
// text that is not numeric raises 13; a result outside the type's range
// raises 6. Whole-number targets round half to even.
// A number cell converts inline; the other kinds go through
// cell_to_double_other.
double cell_to_double_other(const Cell& c);
inline double cell_to_double(const Cell& c) { return c.is_number() ? c.number() : cell_to_double_other(c); }
float cell_to_single(const Cell& c);
inline int32_t cell_to_int32(const Cell& c) {
  const double r = round_half_even(cell_to_double(c));
  if (!(r >= INT32_MIN && r <= INT32_MAX)) raise(kOverflow);  // NaN included
  return static_cast<int32_t>(r);
}
inline int16_t cell_to_int16(const Cell& c) {
  const double r = round_half_even(cell_to_double(c));
  if (!(r >= INT16_MIN && r <= INT16_MAX)) raise(kOverflow);
  return static_cast<int16_t>(r);
}

// Formats a number with a picture such as "###,###,##0" or "##0.0#": at least
// the picture's integer digits, grouping only where the picture has ",",
// between the picture's minimum and maximum decimals, rounded half away from
// zero.
std::string format_number(double v, std::string_view picture);

// The value formatted with the picture and read back, so it keeps at most the
// picture's decimals (halves away from zero).
double round_by_picture(double v, std::string_view picture);

// The whole amount a year column shows of the value (rounded by kPicWhole,
// halves away from zero), none when it does not fit 32 bits.
std::optional<int32_t> whole_32(double v);

// Formats a cell: numbers and numeric text by value, other text unchanged,
// empty and null as "".
std::string format_cell(const Cell& c, std::string_view picture);

// The plain decimal text of a number (up to 15 significant digits, no
// trailing zeros, no grouping), as a number turns into text.
std::string number_text(double v);

// The number rounded to at most `digits` significant digits, in fixed
// notation whatever its size (no exponent), no trailing zeros, no grouping,
// "0" before the point below 1: 1e-9 gives "0.000000001".
std::string fixed_number_text(double v, int digits);

// A cell's text: its text, or the plain text of its number; "" for empty and
// null.
std::string cell_text(const Cell& c);

}  // namespace qv
