/*
 * Parses headings into a single month number so that two of them compare as plain integers;
 * whatever fails to parse yields no value, which Is_Later_Heading ranks below every readable
 * heading.
 */
#include "period_heading_order.h"

#include <array>
#include <string>
#include <string_view>

#include "number_format.h"
#include "text_case.h"

namespace qv {
namespace {

constexpr std::array<std::string_view, 12> kMonthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool all_digits(std::string_view s) {
  // Six digits at most keep std::stoi and the month number within int: 999999 * 12 + 12 is
  // 12,000,000.
  if (s.empty() || s.size() > 6) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// 1 to 12 for a month name or its abbreviation in any letter case, else 0.
int month_of(std::string_view name) {
  if (name.size() < 3) return 0;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return 0;
  // Just the first three letters are compared, so "Jun" and "June" both give 6.
  for (size_t m = 0; m < kMonthAbbreviations.size(); ++m)
    if (same_text_any_case(name.substr(0, 3), kMonthAbbreviations[m])) return static_cast<int>(m) + 1;
  return 0;
}

}  // namespace

std::optional<int> Heading_Month_Index(const Cell& heading) {
  const std::string text = cell_text(heading);
  const std::string_view all = trim_blanks(text);
  const size_t dash = all.find('-');
  int month = 0;
  std::string_view year = all;
  if (dash != std::string_view::npos) {
    month = month_of(trim_blanks(all.substr(0, dash)));
    if (month == 0) return std::nullopt;
    year = trim_blanks(all.substr(dash + 1));
  }
  if (!all_digits(year)) return std::nullopt;
  // "Dec - 2004" gives 24060 and "Jan - 2005" 24061. A bare "2005" also gives 24060, so it ties
  // with December 2004.
  return std::stoi(std::string(year)) * 12 + month;
}

bool Is_Later_Heading(const Cell& candidate, const Cell& kept) {
  const std::optional<int> c = Heading_Month_Index(candidate);
  if (!c) return false;
  const std::optional<int> k = Heading_Month_Index(kept);
  return !k || *c > *k;
}

}  // namespace qv
