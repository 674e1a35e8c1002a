#include "number_format.h"

#include <charconv>
#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Decimal digits gathered into a whole number and a power of ten. When the
// whole number has at most 15 digits and the power is within 10^22, both are
// exact doubles and one multiplication or division rounds correctly, as
// strtod does; value() is empty otherwise.
struct ExactDecimal {
  uint64_t mantissa = 0;
  int significant = 0;
  int scale = 0;
  bool exact = true;

  void digit(char ch, bool fraction) {
    if (fraction) --scale;
    if (mantissa == 0 && ch == '0') return;
    if (++significant > 15) {
      exact = false;
      return;
    }
    mantissa = mantissa * 10 + static_cast<uint64_t>(ch - '0');
  }
  std::optional<double> value() const {
    if (!exact) return std::nullopt;
    if (mantissa == 0) return 0.0;
    if (scale < -22 || scale > 22) return std::nullopt;
    const double m = static_cast<double>(mantissa);
    return scale < 0 ? m / kExactPowers[-scale] : m * kExactPowers[scale];
  }
};

// The value of a plain decimal text: an optional sign, digits with an
// optional point, an optional "e" exponent with an optional sign. Equal to
// what strtod gives: when the digits form a whole number of at most 15
// digits and the power of ten is within 10^22, both the digits and the power
// are exact doubles and one multiplication or division rounds correctly, as
// strtod does; any other text goes through strtod itself.
double decimal_value(std::string_view plain) {
  size_t i = 0;
  bool negative = false;
  if (i < plain.size() && (plain[i] == '-' || plain[i] == '+')) negative = plain[i++] == '-';
  ExactDecimal d;
  for (bool fraction = false; i < plain.size(); ++i) {
    const char ch = plain[i];
    if (ch == '.') {
      fraction = true;
      continue;
    }
    if (!is_digit(ch)) break;
    d.digit(ch, fraction);
  }
  if (i < plain.size()) {  // the exponent
    ++i;
    bool exp_negative = false;
    if (i < plain.size() && (plain[i] == '-' || plain[i] == '+')) exp_negative = plain[i++] == '-';
    int exponent = 0;
    for (; i < plain.size(); ++i) {
      if (exponent > 1000) return c_strtod(std::string(plain));
      exponent = exponent * 10 + (plain[i] - '0');
    }
    d.scale += exp_negative ? -exponent : exponent;
  }
  const std::optional<double> v = d.value();
  if (!v) return c_strtod(std::string(plain));
  return negative ? -*v : *v;
}

// Parses an unsigned number with optional grouping, fraction and exponent
// through its plain text. The whole view must be consumed.
std::optional<double> parse_unsigned_text(std::string_view s) {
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
  return decimal_value(plain);
}

// The same reading in one pass: the digits are gathered into a whole number
// and a power of ten, and when decimal_value would take its exact route the
// result is computed here the same way; any other text goes through
// parse_unsigned_text.
std::optional<double> parse_unsigned(std::string_view s) {
  const size_t n = s.size();
  ExactDecimal d;
  bool any_digit = false;
  size_t i = 0;
  while (i < n && (is_digit(s[i]) || s[i] == ',')) {
    if (s[i] == ',') {
      // A group separator stands between digits of the integer part.
      if (!any_digit || i + 1 >= n || !is_digit(s[i + 1])) return std::nullopt;
    } else {
      d.digit(s[i], false);
      any_digit = true;
    }
    ++i;
  }
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && is_digit(s[i])) {
      d.digit(s[i], true);
      any_digit = true;
      ++i;
    }
  }
  if (!any_digit) return std::nullopt;
  if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    ++i;
    bool exp_negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) exp_negative = s[i++] == '-';
    bool exp_digit = false;
    int exponent = 0;
    while (i < n && is_digit(s[i])) {
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
      exp_digit = true;
      ++i;
    }
    if (!exp_digit) return std::nullopt;
    d.scale += exp_negative ? -exponent : exponent;
  }
  if (i != n) return std::nullopt;
  if (const std::optional<double> v = d.value()) return v;
  return parse_unsigned_text(s);
}

// 15 significant digits of |v| and the decimal exponent of the first one.
struct Digits {
  char digits[16];  // 15 digits, first non-zero unless v is 0 (none for an infinity)
  int count = 0;
  int exponent = 0;  // value = 0.d1d2... * 10^(exponent + 1)
};

// 10^k for k = 0..22 as 128-bit whole numbers.
constexpr auto kPowers128 = [] {
  std::array<unsigned __int128, 23> p{};
  p[0] = 1;
  for (size_t k = 1; k < p.size(); ++k) p[k] = p[k - 1] * 10;
  return p;
}();

// The 15 digits of a in [1e-8, 1e15) with a fraction, computed exactly:
// a = m * 2^-s, so a * 10^k = m * 10^k / 2^s, whose whole part and remainder
// 128-bit integers hold for k <= 22; rounded to the nearest, a tie to even,
// as "%.14e" rounds. False outside that range.
bool exact_digits(double a, Digits& d) {
  if (!(a >= 1e-8 && a < 1e15)) return false;
  // a = m / 2^s with m the 53-bit significand (a is normal here).
  const auto bits = std::bit_cast<uint64_t>(a);
  const int biased = static_cast<int>(bits >> 52);
  const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int s = 1075 - biased;
  if (s <= 0 || s >= 127) return false;
  static constexpr uint64_t kTen15 = 1000000000000000ULL;
  static constexpr uint64_t kTen14 = 100000000000000ULL;
  // a lies in [2^(b-1), 2^b) with b = biased - 1022, so floor(log10 a) is
  // floor((b - 1) * log10 2) or one more; 78913 / 2^18 is log10 2 to within
  // what these exponents need.
  int e10 = ((biased - 1023) * 78913) >> 18;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int k = 14 - e10;
    if (k < 0 || k > 22) return false;
    const unsigned __int128 scaled = kPowers128[static_cast<size_t>(k)] * m;
    const auto q = static_cast<uint64_t>(scaled >> s);
    if (q >= kTen15) {
      ++e10;
      continue;
    }
    if (q < kTen14) {
      --e10;
      continue;
    }
    const unsigned __int128 rest = scaled - (static_cast<unsigned __int128>(q) << s);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (s - 1);
    uint64_t r = q + ((rest > half || (rest == half && (q & 1))) ? 1 : 0);
    if (r == kTen15) {
      r = kTen14;
      ++e10;
    }
    // r has exactly 15 digits: seven above 10^8 and eight below, written two
    // at a time.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    auto high = static_cast<uint32_t>(r / 100000000);
    auto low = static_cast<uint32_t>(r % 100000000);
    for (int i = 13; i >= 7; i -= 2, low /= 100) std::memcpy(d.digits + i, kPairs + 2 * (low % 100), 2);
    for (int i = 5; i >= 1; i -= 2, high /= 100) std::memcpy(d.digits + i, kPairs + 2 * (high % 100), 2);
    d.digits[0] = static_cast<char>('0' + high);
    d.count = 15;
    d.exponent = e10;
    return true;
  }
  return false;
}

Digits decimal_digits(double v) {
  Digits d;
  const double a = std::fabs(v);
  if (a < 1e15 && a == std::floor(a)) {
    // A whole number below 10^15 has at most 15 digits, all exact.
    const auto whole = static_cast<uint64_t>(a);
    const auto r = std::to_chars(d.digits, d.digits + sizeof d.digits, whole);
    d.count = static_cast<int>(r.ptr - d.digits);
    d.exponent = whole == 0 ? 0 : d.count - 1;
    while (d.count < 15) d.digits[d.count++] = '0';
    return d;
  }
  if (exact_digits(a, d)) return d;
  // Correctly rounded like printf's "%.14e", without its locale and
  // arbitrary-precision machinery.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14);
  const char* p = buf;
  for (; p != r.ptr && *p != 'e'; ++p)
    if (is_digit(*p) && d.count < 15) d.digits[d.count++] = *p;
  if (p != r.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), r.ptr, d.exponent);
  return d;
}

// The digits of |v| rounded half away from zero to `decimals` places, as
// one digit string: the integer digits (no leading zeros, none for zero)
// followed by exactly `decimals` fraction digits.
struct RoundedDigits {
  const char* begin;
  int int_len;  // digits before the point
  int size;     // all digits
};

// `buf` holds at least 2 * decimals + 320 characters (the most digits a
// double has before its point, the fraction and room to widen it).
RoundedDigits round_away(double v, int decimals, char* buf) {
  const Digits d = decimal_digits(v);
  // Position of the decimal point within the digits: after (exponent + 1) digits.
  const int keep = d.exponent + 1 + decimals;
  // Room before the kept digits for a carry and for left zeros.
  char* begin = buf + decimals + 1;
  int n = 0;
  bool round_up = false;
  if (keep >= 0) {
    const int copied = std::min(keep, d.count);
    std::copy_n(d.digits, copied, begin);
    std::fill_n(begin + copied, keep - copied, '0');
    n = keep;
    if (keep < d.count) round_up = d.digits[keep] >= '5';
  }
  if (v == 0) round_up = false;
  // The kept digits are the value * 10^decimals (none: 0).
  if (round_up) {
    int i = n - 1;
    while (i >= 0 && begin[i] == '9') begin[i--] = '0';
    if (i >= 0) {
      begin[i]++;
    } else {
      *--begin = '1';
      ++n;
    }
  }
  // At least `decimals` digits, then the integer part without leading zeros.
  while (n < decimals) {
    *--begin = '0';
    ++n;
  }
  int int_len = n - decimals;
  while (int_len > 0 && *begin == '0') {
    ++begin;
    --int_len;
    --n;
  }
  return {begin, int_len, n};
}

}  // namespace

std::optional<double> parse_numeric_text(std::string_view text) {
  // A signed whole number of at most 15 digits, the commonest text, is exact
  // as a double: the general reading below gives the same.
  if (!text.empty()) {
    const size_t first = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (text.size() > first && text.size() - first <= 15) {
      uint64_t whole = 0;
      size_t i = first;
      for (; i < text.size() && is_digit(text[i]); ++i) whole = whole * 10 + static_cast<uint64_t>(text[i] - '0');
      if (i == text.size()) {
        const auto v = static_cast<double>(whole);
        return text[0] == '-' ? -v : v;
      }
    }
  }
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

namespace {

// leading_number through the plain text of the number and decimal_value.
double leading_number_text(std::string_view text) {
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
  return decimal_value(plain);
}

}  // namespace

// The same reading in one pass, as parse_unsigned does it; any text that
// would not take decimal_value's exact route goes through the plain text.
double leading_number(std::string_view text) {
  const size_t n = text.size();
  size_t i = 0;
  auto skip = [&] {
    while (i < n && is_blank(text[i])) ++i;
  };
  skip();
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  ExactDecimal d;
  bool any_digit = false;
  skip();
  while (i < n && is_digit(text[i])) {
    d.digit(text[i++], false);
    any_digit = true;
    skip();
  }
  if (i < n && text[i] == '.') {
    ++i;
    skip();
    while (i < n && is_digit(text[i])) {
      d.digit(text[i++], true);
      any_digit = true;
      skip();
    }
  }
  if (!any_digit) return 0.0;
  if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t j = i + 1;
    while (j < n && is_blank(text[j])) ++j;
    bool exp_negative = false;
    if (j < n && (text[j] == '-' || text[j] == '+')) exp_negative = text[j++] == '-';
    bool exp_digit = false;
    int exponent = 0;
    while (j < n && (is_digit(text[j]) || is_blank(text[j]))) {
      if (is_digit(text[j])) {
        if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
        exp_digit = true;
      }
      ++j;
    }
    if (exp_digit) d.scale += exp_negative ? -exponent : exponent;
  }
  const std::optional<double> v = d.value();
  if (!v) return leading_number_text(text);
  return negative ? -*v : *v;
}

double cell_leading_number(const Cell& c) {
  switch (c.kind()) {
    case Cell::Kind::Null: raise(kInvalidUseOfNull);
    case Cell::Kind::Empty: return 0.0;
    case Cell::Kind::Text: return leading_number(c.text());
    default: return c.number();
  }
}

double cell_to_double_other(const Cell& c) {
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

namespace {

// A number as a picture shows it: sign, integer digits (with the picture's
// leading zeros), fraction digits and whether the point shows. Holds the
// digits itself.
class ShownNumber {
 public:
  ShownNumber(double v, std::string_view picture) {
    const size_t dot = picture.find('.');
    std::string_view int_pic = picture.substr(0, dot);
    std::string_view frac_pic = dot == std::string_view::npos ? std::string_view() : picture.substr(dot + 1);
    int min_int = 0;
    for (char ch : int_pic) {
      if (ch == '0') ++min_int;
      if (ch == ',') grouping = true;
    }
    int min_dec = 0, max_dec = 0;
    for (char ch : frac_pic) {
      if (ch == '0') ++min_dec;
      if (ch == '0' || ch == '#') ++max_dec;
    }
    char* buf = small_;
    if (max_dec > 64) {
      long_.resize(2 * static_cast<size_t>(max_dec) + 320);
      buf = long_.data();
    }
    const RoundedDigits r = round_away(v, max_dec, buf);
    int_part = r.begin;
    int_len = r.int_len;
    frac_part = r.begin + int_len;
    frac_len = r.size - int_len;
    while (frac_len > min_dec && frac_part[frac_len - 1] == '0') --frac_len;
    int_zeros = std::max(0, min_int - int_len);
    // The integer part has no leading zeros, so only an empty one is zero.
    bool zero = int_len == 0;
    for (int i = 0; i < frac_len && zero; ++i)
      if (frac_part[i] != '0') zero = false;
    negative = v < 0 && !zero;
    point = dot != std::string_view::npos && (frac_len > 0 || min_dec > 0);
  }
  ShownNumber(const ShownNumber&) = delete;
  ShownNumber& operator=(const ShownNumber&) = delete;

  std::string text() const {
    const int int_digits = int_zeros + int_len;
    const size_t length = static_cast<size_t>(2 + int_digits + (grouping ? int_digits / 3 : 0) + frac_len);
    std::string out(length, '\0');
    char* o = out.data();
    if (negative) *o++ = '-';
    for (int i = 0; i < int_digits; ++i) {
      if (grouping && i > 0 && (int_digits - i) % 3 == 0) *o++ = ',';
      *o++ = i < int_zeros ? '0' : int_part[i - int_zeros];
    }
    if (point) {
      *o++ = '.';
      o = std::copy_n(frac_part, frac_len, o);
    }
    out.resize(static_cast<size_t>(o - out.data()));
    return out;
  }

  // The value of text() as parse_numeric_text reads it, without the text:
  // the shown digits as one whole number over 10^(fraction digits), which is
  // the exact route of that reading. Nothing when it would take another route.
  std::optional<double> exact_value() const {
    if (int_zeros + int_len + frac_len == 0) return std::nullopt;
    uint64_t mantissa = 0;
    int significant = 0;
    // The integer digits and the fraction digits follow one another.
    const char* digits = int_part;
    for (int i = 0; i < int_len + frac_len; ++i) {
      if (mantissa == 0 && digits[i] == '0') continue;
      if (++significant > 15) return std::nullopt;
      mantissa = mantissa * 10 + static_cast<uint64_t>(digits[i] - '0');
    }
    if (frac_len > 22) return std::nullopt;
    const double m = mantissa == 0 ? 0.0 : static_cast<double>(mantissa) / kExactPowers[frac_len];
    return negative ? -m : m;
  }

  bool grouping = false;
  bool negative = false;
  bool point = false;
  int int_zeros = 0;
  const char* int_part = nullptr;
  int int_len = 0;
  const char* frac_part = nullptr;
  int frac_len = 0;

 private:
  char small_[512];
  std::string long_;
};

}  // namespace

std::string format_number(double v, std::string_view picture) {
  if (std::isnan(v)) return "NaN";
  return ShownNumber(v, picture).text();
}

double round_by_picture(double v, std::string_view picture) {
  if (std::isnan(v)) raise(kTypeMismatch);  // a value no picture can show (not a number)
  const ShownNumber shown(v, picture);
  if (const auto exact = shown.exact_value()) return *exact;
  const auto r = parse_numeric_text(shown.text());
  if (!r) raise(kTypeMismatch);
  return *r;
}

std::optional<int32_t> whole_32(double v) {
  const double r = round_by_picture(v, kPicWhole);
  if (!(r >= INT32_MIN && r <= INT32_MAX)) return std::nullopt;
  return static_cast<int32_t>(r);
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
