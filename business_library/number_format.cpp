#include "number_format.h"

#include <charconv>
#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "qv_error.h"

namespace qv {
namespace {

// Number text is always read and written with "." whatever the process
// locale says (a Qt program takes the user's locale at start-up).
double c_strtod(const std::string& text) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return strtod_l(text.c_str(), nullptr, c_locale);
}

std::string c_format(double v, std::chars_format format, int precision) {
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, format, precision);
  return std::string(buf, r.ptr);
}

bool is_blank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }
bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// Parses an unsigned number with optional grouping, fraction and exponent.
// The whole view must be consumed.
std::optional<double> parse_unsigned(std::string_view s) {
  std::string plain;
  size_t i = 0;
  bool any_digit = false;
  while (i < s.size() && (is_digit(s[i]) || s[i] == ',')) {
    if (s[i] == ',') {
      // A group separator stands between digits of the integer part.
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

// 15 significant digits of |v| and the decimal exponent of the first one.
struct Digits {
  std::string digits;  // 15 digits, first non-zero unless v is 0
  int exponent = 0;    // value = 0.d1d2... * 10^(exponent + 1)
};

Digits decimal_digits(double v) {
  // Correctly rounded like printf's "%.14e", without its locale and
  // arbitrary-precision machinery.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  Digits d;
  d.digits.reserve(15);
  const char* p = buf;
  for (; p != r.ptr && *p != 'e'; ++p)
    if (is_digit(*p)) d.digits.push_back(*p);
  if (p != r.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, d.exponent);
  return d;
}

// Rounds |v| half away from zero to `decimals` places; returns the integer
// digits (no leading zeros, "" for zero) and exactly `decimals` fraction digits.
void round_away(double v, int decimals, std::string& int_part, std::string& frac_part) {
  Digits d = decimal_digits(v);
  // Position of the decimal point within d.digits: after (exponent + 1) digits.
  int point = d.exponent + 1;
  // Digits as a number string aligned so that index 0 is the first digit.
  // Keep = point + decimals digits.
  int keep = point + decimals;
  std::string kept;
  bool round_up = false;
  if (keep < 0) {
    kept.clear();
  } else {
    for (int i = 0; i < keep; ++i) kept.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
    if (keep < static_cast<int>(d.digits.size())) round_up = d.digits[keep] >= '5';
  }
  if (v == 0) round_up = false;
  // kept holds the value * 10^decimals as a digit string (may be empty: 0).
  if (round_up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i >= 0)
      kept[i]++;
    else
      kept.insert(kept.begin(), '1');
  }
  // Pad on the left so that there are at least `decimals` digits.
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

double whole_number_in_range(const Cell& c, double lo, double hi) {
  double v = cell_to_double(c);
  if (std::isnan(v)) raise(kOverflow);
  double r = round_half_even(v);
  if (r < lo || r > hi) raise(kOverflow);
  return r;
}

}  // namespace

double round_half_even(double v) {
  // Adding and taking away 2^52 leaves no fraction bits, so the addition
  // rounds to the nearest whole number with ties to even (the program never
  // leaves the default rounding mode). The sign is put back so that -0.3
  // gives -0, as the C library's rounding does.
  constexpr double kTwo52 = 4503599627370496.0;
  const double a = std::fabs(v);
  if (!(a < kTwo52)) return v;  // already whole, or not a number
  return std::copysign((a + kTwo52) - kTwo52, v);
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

bool is_numeric_text(std::string_view text) { return parse_numeric_text(text).has_value(); }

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

double cell_leading_number(const Cell& c) {
  switch (c.kind()) {
    case Cell::Kind::Null: raise(kInvalidUseOfNull);
    case Cell::Kind::Empty: return 0.0;
    case Cell::Kind::Text: return leading_number(c.text());
    default: return c.number();
  }
}

double cell_to_double(const Cell& c) {
  switch (c.kind()) {
    case Cell::Kind::Empty: return 0.0;
    case Cell::Kind::Null: raise(kInvalidUseOfNull);
    case Cell::Kind::Text: {
      auto v = parse_numeric_text(c.text());
      if (!v) raise(kTypeMismatch);
      if (std::isinf(*v)) raise(kOverflow);
      return *v;
    }
    default: return c.number();
  }
}

float cell_to_single(const Cell& c) {
  double v = cell_to_double(c);
  if (std::fabs(v) > FLT_MAX) raise(kOverflow);
  return static_cast<float>(v);
}

int32_t cell_to_int32(const Cell& c) {
  return static_cast<int32_t>(whole_number_in_range(c, INT32_MIN, INT32_MAX));
}

int16_t cell_to_int16(const Cell& c) {
  return static_cast<int16_t>(whole_number_in_range(c, INT16_MIN, INT16_MAX));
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

double round_by_picture(double v, std::string_view picture) {
  const auto r = parse_numeric_text(format_number(v, picture));
  if (!r) raise(kTypeMismatch);  // a value no picture can show (not a number)
  return *r;
}

std::string format_cell(const Cell& c, std::string_view picture) {
  switch (c.kind()) {
    case Cell::Kind::Empty:
    case Cell::Kind::Null: return std::string();
    case Cell::Kind::Text: {
      auto v = parse_numeric_text(c.text());
      return v ? format_number(*v, picture) : c.text();
    }
    default: return format_number(c.number(), picture);
  }
}

std::string number_text(double v) {
  if (v == 0) return "0";
  std::string s = c_format(v, std::chars_format::general, 15);
  // Exponent form only for very large or very small magnitudes.
  if (s.find('e') != std::string::npos && std::fabs(v) >= 1e-5 && std::fabs(v) < 1e15) {
    s = c_format(v, std::chars_format::fixed, 15);
    if (s.find('.') != std::string::npos) {
      while (s.back() == '0') s.pop_back();
      if (s.back() == '.') s.pop_back();
    }
  }
  return s;
}

std::string fixed_number_text(double v, int digits) {
  if (!std::isfinite(v)) return c_format(v, std::chars_format::general, digits);
  const double rounded = c_strtod(c_format(v, std::chars_format::general, digits));
  if (rounded == 0) return "0";
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
  std::string s = c_format(rounded, std::chars_format::fixed, std::max(0, digits - 1 - magnitude));
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

std::string cell_text(const Cell& c) {
  switch (c.kind()) {
    case Cell::Kind::Empty:
    case Cell::Kind::Null: return std::string();
    case Cell::Kind::Text: return c.text();
    case Cell::Kind::Bool: return c.number() != 0 ? "True" : "False";
    case Cell::Kind::Single: {
      return number_text(c_strtod(c_format(c.number(), std::chars_format::general, 7)));
    }
    default: return number_text(c.number());
  }
}

}  // namespace qv
