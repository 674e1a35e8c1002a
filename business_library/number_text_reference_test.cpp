// The number pictures and the reading of numeric text at their edges, by
// known texts and values: ties at every decimal place the pictures use,
// signs and signed zeros, the 15-significant-digit route of the pictures
// (a 16th digit is rounded away before the picture's own rounding), huge,
// tiny and non-finite values, and the texts the reading accepts or refuses.
// Over a large sample of ordinary amounts and rates, reading gives back
// exactly the double a shortest text stands for, and a picture's rounding is
// what reading its text gives.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "number_format.h"

namespace qv {
namespace {

// Bit-identical, signed zeros told apart.
bool same_bits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// `digits` with a comma before every group of three from the right.
std::string grouped(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

TEST(NumberTextReference, PicturesAtTheEdges) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    std::string_view picture;
    std::string text;
  } const cases[] = {
      // Ties round away from zero; negative zero shows no sign.
      {0.5, kPicWhole, "1"},
      {1.5, kPicWhole, "2"},
      {2.5, kPicWhole, "3"},
      {-2.5, kPicWhole, "-3"},
      {-0.5, kPicWhole, "-1"},
      {-0.0, kPicWhole, "0"},
      {2147483647.5, kPicWhole, "2147483648"},
      {-2147483648.5, kPicWhole, "-2147483649"},
      {32767.5, kPicWhole, "32768"},
      // Fifteen significant digits first: the largest double below 0.5
      // reads 0.500000000000000 and rounds up; 16-digit wholes lose their
      // last digit.
      {0.49999999999999994, kPicWhole, "1"},
      {999999999999999.0, kPicWhole, "999999999999999"},
      {1e15 + 1, kPicWhole, "1000000000000000"},
      {999999999999999.9, kPicWhole, "1000000000000000"},
      {9007199254740993.0, kPicWhole, "9007199254740990"},
      {123456789012345.67, kPicAmount, "123,456,789,012,346"},
      {4503599627370496.5, kPicFixedTwo, "4503599627370500.00"},
      {1e16, kPicAmount, "10,000,000,000,000,000"},
      {1e21, kPicAmount, "1,000,000,000,000,000,000,000"},
      {1e22, kPicWhole, "10000000000000000000000"},
      {1e300, kPicGroupedRate, grouped("1" + std::string(300, '0')) + ".0"},
      {DBL_MAX, kPicWhole, "179769313486232" + std::string(294, '0')},
      // Ties of the decimal places, as the decimal text of the double.
      {0.005, kPicRate, "0.01"},
      {0.045, kPicRate, "0.05"},
      {-0.045, kPicRate, "-0.05"},
      {1.005, kPicRate, "1.01"},
      {2.675, kPicRate, "2.68"},
      {9.995, kPicRate, "10.00"},
      {99.995, kPicRate, "100.00"},
      {999999.995, kPicRate, "1,000,000.00"},
      {-0.004, kPicRate, "0.00"},
      {0.0049999999999999, kPicRate, "0.00"},
      {0.00999999999999, kPicRate, "0.01"},
      {0.125, kPicRate2, "0.13"},
      {0.375, kPicRate2, "0.38"},
      {1.0 / 3, kPicRate2, "0.33"},
      {2.0 / 3, kPicFactor, "0.6667"},
      {0.00005, kPicFactor, "0.0001"},
      {0.99999999999999989, kPicFactor, "1.0"},
      {0.1 + 0.2, kPicTwoDecimals, "0.3"},
      {1e-9, kPicTwoDecimals, "0"},
      {-1e-9, kPicTwoDecimals, "0"},
      {DBL_MIN, kPicGroupedRate, "0.0"},
      {4.9e-324, "0.000000000000000000", "0.000000000000000000"},
      {1.0 / 3, "0.000000000000000000", "0.333333333333333000"},
      // Pictures of other shapes.
      {0.1, "00.00000000", "00.10000000"},
      {12345.5, "000,000.0#", "012,345.5"},
      {0.5, "#", "1"},
      {0.4, "#", ""},
      {0.05, "#.#", ".1"},
      // Non-finite amounts: no digits to show.
      {kInf, kPicAmount, "0"},
      {-kInf, kPicRate, "0.00"},
      {std::numeric_limits<double>::quiet_NaN(), kPicRate, "NaN"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(format_number(c.v, c.picture), c.text) << c.v << " " << c.picture;
}

TEST(NumberTextReference, ReadingAtTheEdges) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    std::optional<double> numeric;  // parse_numeric_text; nothing: not a number
    double leading;                 // leading_number
  } const cases[] = {
      {"0", 0.0, 0.0},
      {"-0", -0.0, -0.0},
      {"+0", 0.0, 0.0},
      {"(0)", -0.0, 0.0},
      {"-0.0e5", -0.0, -0.0},
      {"0e99999999999", 0.0, 0.0},
      {"(12,345.678)", -12345.678, 0},
      {"1,234,567", 1234567, 1},
      {"1,2", 12, 1},
      {"123456789012345", 123456789012345.0, 123456789012345.0},
      {"12345678901234567890", 12345678901234567890.0, 12345678901234567890.0},
      {"0.000000000000000000001234", 1.234e-21, 1.234e-21},
      {"9007199254740993", 9007199254740992.0, 9007199254740992.0},  // the tie to even
      {"9007199254740992.5", 9007199254740992.0, 9007199254740992.0},
      {"1e23", 1e23, 1e23},
      {"123456789012345e22", 123456789012345e22, 123456789012345e22},
      {"1e308", 1e308, 1e308},
      {"1e309", kInf, kInf},
      {"1e-320", 1e-320, 1e-320},
      {"2.2250738585072011e-308", 2.2250738585072011e-308, 2.2250738585072011e-308},
      {"4.9e-324", 4.9e-324, 4.9e-324},
      {"1e-400", 0.0, 0.0},
      {".5", 0.5, 0.5},
      {"5.", 5, 5},
      {"-.25", -0.25, -0.25},
      {"1d3", 1000, 1000},
      {"1D-3", 0.001, 0.001},
      {"1E+05", 100000, 100000},
      {" 42 ", 42, 42},
      {"\t-7.5\r\n", -7.5, -7.5},
      {"2.675", 2.675, 2.675},
      {"999999999999999.9", 999999999999999.9, 999999999999999.9},
      {"00000000000000000000001", 1, 1},
      {"( 5 )", -5, 0},
      {"- 5", -5, -5},
      // Not numbers; the leading number reads what comes first.
      {",1", std::nullopt, 0},
      {"1,", std::nullopt, 1},
      {"1..2", std::nullopt, 1},
      {"e5", std::nullopt, 0},
      {"1e", std::nullopt, 1},
      {"1e+", std::nullopt, 1},
      {"--1", std::nullopt, 0},
      {"+-1", std::nullopt, 0},
      {"(-5)", std::nullopt, 0},
      {"12abc", std::nullopt, 12},
      {"", std::nullopt, 0},
      {" ", std::nullopt, 0},
      {"1 000", std::nullopt, 1000},
      {"1 2 3", std::nullopt, 123},
      {"1e 3", std::nullopt, 1000},
      {"1e3x", std::nullopt, 1000},
      {"  -  1 . 5 e - 2", std::nullopt, -0.015},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> numeric = parse_numeric_text(c.text);
    ASSERT_EQ(numeric.has_value(), c.numeric.has_value());
    if (numeric) {
      EXPECT_TRUE(same_bits(*numeric, *c.numeric)) << *numeric;
    }
    EXPECT_TRUE(same_bits(leading_number(c.text), c.leading)) << leading_number(c.text);
  }
}

// Ordinary amounts and rates as the engine computes them: whole numbers,
// quotients, percentages and products of rates.
std::vector<double> sample_values() {
  std::mt19937_64 rng(20261214);
  std::uniform_int_distribution<int64_t> whole(-3000000000LL, 3000000000LL);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> magnitude(-12, 17);
  std::vector<double> v;
  for (int i = 0; i < 3000; ++i) {
    const double w = static_cast<double>(whole(rng));
    v.push_back(w);
    v.push_back(w / 7);
    v.push_back(w / 100);
    v.push_back(w * 0.01 * 1.05);
    v.push_back(unit(rng) * std::pow(10.0, magnitude(rng)));
    v.push_back(std::round(unit(rng) * 1e6) / 1000 + 0.0005);  // near ties of three decimals
  }
  return v;
}

TEST(NumberTextReference, ShortestTextsReadBackExactly) {
  for (double v : sample_values()) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    const std::string text(buf, r.ptr);
    const std::optional<double> read = parse_numeric_text(text);
    ASSERT_TRUE(read.has_value()) << text;
    ASSERT_TRUE(same_bits(*read, v)) << text;
    ASSERT_TRUE(same_bits(leading_number(text), v)) << text;
  }
}

TEST(NumberTextReference, APicturesRoundingIsWhatItsTextReads) {
  const std::string_view pictures[] = {kPicWhole,       kPicAmount,      kPicRate,     kPicRate2,    kPicFactor,
                                       kPicTwoDecimals, kPicGroupedRate, kPicFixedTwo, "00.00000000", "#0.00"};
  for (double v : sample_values())
    for (std::string_view picture : pictures) {
      const std::optional<double> read = parse_numeric_text(format_number(v, picture));
      ASSERT_TRUE(read.has_value()) << v << " " << picture;
      ASSERT_TRUE(same_bits(round_by_picture(v, picture), *read)) << v << " " << picture;
    }
}

}  // namespace
}  // namespace qv
