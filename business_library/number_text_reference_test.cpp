// The number pictures and the reading of numeric text give exactly what the
// plain text route gives: formatting through a growing digit string and
// reading back through strtod. The reference below is that route; the tests
// compare it with the library over ties, signs, huge and tiny values, the
// 15-digit boundary and a large sample of ordinary amounts and rates.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "number_format.h"

namespace qv {
namespace {

namespace reference {

bool is_blank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }
bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

double c_strtod(const std::string& text) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return strtod_l(text.c_str(), nullptr, c_locale);
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<double> parse_unsigned(std::string_view s) {
  std::string plain;
  size_t i = 0;
  bool any_digit = false;
  while (i < s.size() && (is_digit(s[i]) || s[i] == ',')) {
    if (s[i] == ',') {
      if (plain.empty() || i + 1 >= s.size() || !is_digit(s[i + 1])) return std::nullopt;
    } else {
      plain.push_back(s[i]);
      any_digit = true;
    }
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    plain.push_back('.');
    ++i;
    while (i < s.size() && is_digit(s[i])) {
      plain.push_back(s[i]);
      any_digit = true;
      ++i;
    }
  }
  if (!any_digit) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    plain.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain.push_back(s[i++]);
    bool exp_digit = false;
    while (i < s.size() && is_digit(s[i])) {
      plain.push_back(s[i++]);
      exp_digit = true;
    }
    if (!exp_digit) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  return c_strtod(plain);
}

std::optional<double> parse_numeric_text(std::string_view text) {
  std::string_view s = trim(text);
  if (s.empty()) return std::nullopt;
  bool negative = false;
  if (s.front() == '(' && s.back() == ')') {
    s = trim(s.substr(1, s.size() - 2));
    negative = true;
  } else if (s.front() == '-' || s.front() == '+') {
    negative = s.front() == '-';
    s = trim(s.substr(1));
  }
  auto v = parse_unsigned(s);
  if (!v) return std::nullopt;
  return negative ? -*v : *v;
}

double leading_number(std::string_view text) {
  std::string plain;
  size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && is_blank(text[i])) ++i;
  };
  skip();
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) plain.push_back(text[i++]);
  bool any_digit = false;
  skip();
  while (i < text.size() && is_digit(text[i])) {
    plain.push_back(text[i++]);
    any_digit = true;
    skip();
  }
  if (i < text.size() && text[i] == '.') {
    plain.push_back('.');
    ++i;
    skip();
    while (i < text.size() && is_digit(text[i])) {
      plain.push_back(text[i++]);
      any_digit = true;
      skip();
    }
  }
  if (!any_digit) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::string exp = "e";
    size_t j = i + 1;
    while (j < text.size() && is_blank(text[j])) ++j;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exp.push_back(text[j++]);
    bool exp_digit = false;
    while (j < text.size() && (is_digit(text[j]) || is_blank(text[j]))) {
      if (is_digit(text[j])) {
        exp.push_back(text[j]);
        exp_digit = true;
      }
      ++j;
    }
    if (exp_digit) plain += exp;
  }
  return c_strtod(plain);
}

struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits decimal_digits(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  Digits d;
  const char* p = buf;
  for (; p != r.ptr && *p != 'e'; ++p)
    if (is_digit(*p)) d.digits.push_back(*p);
  if (p != r.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, d.exponent);
  return d;
}

void round_away(double v, int decimals, std::string& int_part, std::string& frac_part) {
  Digits d = decimal_digits(v);
  int point = d.exponent + 1;
  int keep = point + decimals;
  std::string kept;
  bool round_up = false;
  if (keep >= 0) {
    for (int i = 0; i < keep; ++i) kept.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
    if (keep < static_cast<int>(d.digits.size())) round_up = d.digits[keep] >= '5';
  }
  if (v == 0) round_up = false;
  if (round_up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0)
      kept[i]++;
    else
      kept.insert(kept.begin(), '1');
  }
  while (static_cast<int>(kept.size()) < decimals) kept.insert(kept.begin(), '0');
  int_part = kept.substr(0, kept.size() - decimals);
  frac_part = kept.substr(kept.size() - decimals);
  size_t nz = int_part.find_first_not_of('0');
  int_part = nz == std::string::npos ? std::string() : int_part.substr(nz);
}

std::string group_thousands(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

std::string format_number(double v, std::string_view picture) {
  if (std::isnan(v)) return "NaN";
  const size_t dot = picture.find('.');
  std::string_view int_pic = picture.substr(0, dot);
  std::string_view frac_pic = dot == std::string_view::npos ? std::string_view() : picture.substr(dot + 1);
  int min_int = 0;
  bool grouping = false;
  for (char ch : int_pic) {
    if (ch == '0') ++min_int;
    if (ch == ',') grouping = true;
  }
  int min_dec = 0, max_dec = 0;
  for (char ch : frac_pic) {
    if (ch == '0') ++min_dec;
    if (ch == '0' || ch == '#') ++max_dec;
  }
  std::string int_part, frac_part;
  round_away(v, max_dec, int_part, frac_part);
  while (static_cast<int>(frac_part.size()) > min_dec && frac_part.back() == '0') frac_part.pop_back();
  while (static_cast<int>(int_part.size()) < min_int) int_part.insert(int_part.begin(), '0');
  const bool zero = int_part.find_first_not_of('0') == std::string::npos &&
                    frac_part.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (v < 0 && !zero) out.push_back('-');
  out += grouping ? group_thousands(int_part) : int_part;
  if (dot != std::string_view::npos && (!frac_part.empty() || min_dec > 0)) {
    out.push_back('.');
    out += frac_part;
  }
  return out;
}

}  // namespace reference

// Bit-identical, NaN included.
bool same_bits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

const std::vector<std::string_view>& pictures() {
  static const std::vector<std::string_view> p = {
      kPicWhole, kPicAmount, kPicRate,    kPicRate2, kPicFactor, kPicTwoDecimals, kPicGroupedRate,
      kPicFixedTwo, "00.00000000", "#0.00", "0", "#", "#.#", "0.000000000000000000", "000,000.0#",
  };
  return p;
}

// Values at the edges: ties at every decimal place the pictures use, their
// neighbours, signed zeros, the 15- and 16-digit boundaries, 2^53, huge,
// tiny and non-finite values.
std::vector<double> edge_values() {
  std::vector<double> v = {0.0, -0.0, 0.5, -0.5, 1.5, 2.5, -2.5, 0.05, 0.005, 0.125, 0.375, 1.005, 2.675,
                           0.045, -0.045, 0.0049999999999999, 0.00999999999999, 9.995, 99.995, 999999.995,
                           0.99999999999999989, 999999999999999.0, 1e15, 1e15 + 1, 999999999999999.9,
                           9007199254740992.0, 9007199254740993.0, 123456789012345.67, 1e16, 1e21, 1e22, 1e23,
                           1e300, DBL_MAX, DBL_MIN, 4.9e-324, 1e-5, 1e-9, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3,
                           4503599627370496.5, 2147483647.5, -2147483648.5, 32767.5,
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  for (double scale = 1; scale <= 1e16; scale *= 10)
    for (double base : {0.5, 0.05, 0.005, 0.0005, 0.00005, 0.000000005}) {
      v.push_back(base * scale);
      v.push_back(std::nextafter(base * scale, 0.0));
      v.push_back(std::nextafter(base * scale, 1e300));
    }
  // Exact ties at the 16th significant digit: q + 1/2 and q + 1/4, 3/4.
  std::mt19937_64 rng(3);
  std::uniform_int_distribution<int64_t> big(10000000000000LL, 99999999999999LL);
  for (int i = 0; i < 300; ++i) {
    const double q = static_cast<double>(big(rng));
    for (double f : {0.5, 0.25, 0.75}) {
      v.push_back(q + f);
      v.push_back((q + f) / 1024);
      v.push_back(q / 10 + f / 8);
    }
  }
  const size_t n = v.size();
  for (size_t i = 0; i < n; ++i) v.push_back(-v[i]);
  return v;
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

TEST(NumberTextReference, FormattingMatchesTheDigitStringRoute) {
  for (const std::vector<double>& values : {edge_values(), sample_values()})
    for (double v : values)
      for (std::string_view picture : pictures())
        ASSERT_EQ(format_number(v, picture), reference::format_number(v, picture))
            << "value " << std::bit_cast<uint64_t>(v) << " picture " << picture;
}

TEST(NumberTextReference, ReadingMatchesStrtod) {
  std::vector<std::string> texts = {
      "0", "-0", "+0", "(0)", "0.0", "-0.0e5", "0e99999999999", "1", "-1", "(12,345.678)", "1,234,567",
      "123456789012345", "1234567890123456", "12345678901234567890", "0.000000000000000000001234",
      "9007199254740993", "9007199254740992.5", "1e22", "1e23", "1.5e-22", "1.5e-23", "123456789012345e22",
      "123456789012345e-22", "1e308", "1e309", "1e-320", "2.2250738585072011e-308", "4.9e-324", "1e-400",
      ".5", "5.", "-.25", "1d3", "1D-3", "1E+05", " 42 ", "\t-7.5\r\n", "0.1", "0.3", "2.675", "1.005",
      "999999999999999.9", "0.000123456789012345", "00000000000000000000001", "1,2", ",1", "1,", "1..2",
      "e5", "1e", "1e+", "--1", "+-1", "( 5 )", "(-5)", "12abc", "", " ", "1 000",
  };
  std::mt19937_64 rng(7);
  for (const std::vector<double>& values : {edge_values(), sample_values()})
    for (double v : values) {
      char buf[64];
      for (int precision : {6, 14, 15, 16, 17}) {
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
        texts.emplace_back(buf, r.ptr);
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, precision % 8);
        texts.emplace_back(buf, r.ptr);
      }
      for (std::string_view picture : pictures()) texts.push_back(reference::format_number(v, picture));
    }
  for (const std::string& t : texts) {
    const auto mine = parse_numeric_text(t);
    const auto theirs = reference::parse_numeric_text(t);
    ASSERT_EQ(mine.has_value(), theirs.has_value()) << t;
    if (mine) {
      ASSERT_TRUE(same_bits(*mine, *theirs)) << t;
    }
    ASSERT_TRUE(same_bits(leading_number(t), reference::leading_number(t))) << t;
  }
  // The whole round trip of a picture.
  for (const std::vector<double>& values : {edge_values(), sample_values()})
    for (double v : values)
      for (std::string_view picture : pictures()) {
        if (std::isnan(v)) continue;
        const auto theirs = reference::parse_numeric_text(reference::format_number(v, picture));
        if (!theirs) {
          ASSERT_THROW(round_by_picture(v, picture), QvError) << v << " " << picture;
          continue;
        }
        ASSERT_TRUE(same_bits(round_by_picture(v, picture), *theirs)) << v << " " << picture;
      }
}

}  // namespace
}  // namespace qv
