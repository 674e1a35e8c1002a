/*
 * Reads month-and-year column headings as dates and writes dates back as headings, so that ranges
 * can be stepped by months. Month_After and Range_End_Date both parse with Heading_Date, add
 * months and write with Month_Year_Text. Range_Start_Date uses them to find the month after the
 * last stored WACC or, failing that, after the last actual statement. It can also clear the
 * company's FileChanged mark, so two calls in a row may take different paths.
 */
#include "range_dates.h"

#include <array>
#include <cctype>

#include "cell.h"
#include "statement_tables.h"
#include "number_format.h"
#include "open_company_codes.h"
#include "quarvel_gen_func.h"
#include "statement_item.h"
#include "text_case.h"

namespace qv {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January", "February", "March",     "April",
                                                      "May",     "June",     "July",      "August",
                                                      "September", "October", "November", "December"};

// 1..12 for an English month name or its first three letters; 0 otherwise.
int month_of(std::string_view word) {
  for (size_t m = 0; m < kMonths.size(); ++m) {
    // Only the full name or exactly three letters match: "Sep" gives 9, but "Sept" gives 0.
    if (same_text_any_case(word, kMonths[m]) || same_text_any_case(word, kMonths[m].substr(0, 3)))
      return static_cast<int>(m) + 1;
  }
  return 0;
}

bool all_digits(std::string_view s) {
  // Without this test an empty text would pass, as the loop would find nothing wrong.
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

// Accepts a month, at most one dash and a four-digit year: "March - 2024" and "mar 2024" both give
// 1 March 2024, while "Mar 24" gives nothing.
std::optional<QDate> Heading_Date(std::string_view heading) {
  const std::string_view text = trim_blanks(heading);
  size_t word_end = 0;
  while (word_end < text.size() && std::isalpha(static_cast<unsigned char>(text[word_end]))) ++word_end;
  const int month = month_of(text.substr(0, word_end));
  if (month == 0) return std::nullopt;
  std::string_view rest = trim_blanks(text.substr(word_end));
  if (!rest.empty() && rest.front() == '-') rest = trim_blanks(rest.substr(1));
  if (rest.size() != 4 || !all_digits(rest)) return std::nullopt;
  const int year = (rest[0] - '0') * 1000 + (rest[1] - '0') * 100 + (rest[2] - '0') * 10 + (rest[3] - '0');
  // Using day 1 keeps later month steps exact, as every month has that day.
  const QDate date(year, month, 1);
  // Catches the year 0000, which passes the digit test but is no QDate year.
  if (!date.isValid()) return std::nullopt;
  return date;
}

std::string Month_Year_Text(const QDate& date) {
  // The date must be valid. An invalid one has month 0, and at() then throws on the wrapped index.
  const std::string_view name = kMonths.at(static_cast<size_t>(date.month() - 1)).substr(0, 3);
  return std::string(name) + " - " + std::to_string(date.year());
}

std::optional<std::string> Month_After(std::string_view heading) {
  const std::optional<QDate> date = Heading_Date(heading);
  if (!date) return std::nullopt;
  // The year rolls over with the month: "Dec - 2024" gives "Jan - 2025".
  return Month_Year_Text(date->addMonths(1));
}

std::string Range_End_Date(std::string_view start, int months_on) {
  const std::optional<QDate> date = Heading_Date(start);
  // An unreadable start gives an empty text. With 0 months the heading is only rewritten, "March
  // 2024" becoming "Mar - 2024".
  return date ? Month_Year_Text(date->addMonths(months_on)) : std::string();
}

std::string Range_Start_Date(AppState& state, int32_t CCode) {
  CompanyState& c = state.company;
  const std::string last_actual = cell_text(state.engine.StatPLArr(pl::Heading, c.NumYrs));
  std::optional<std::string> next;
  // Stored WACCs are not consulted on this path. Clearing FileChanged lets the next call look them
  // up if the file is open.
  if (!is_true(c.FileOpened) || c.FileChanged == 1) {
    next = Month_After(last_actual);
    c.FileChanged = 0;
  } else {
    QuarvelGenFunc genFunc;
    int32_t SCode = 0;
    // A company without a subsidiary name keeps code 0 and counts as known. When a name's codes
    // are not found, the lookup is skipped instead of being made with code 0.
    bool known = true;
    if (!c.CurrSubName.empty()) {
      const auto codes = Open_Company_Codes(c, genFunc);
      known = codes.has_value();
      if (known) SCode = codes->second;
    }
    if (known) {
      if (const auto stored = Last_Stored_WACC_Heading(c.CurrDB, CCode, SCode)) next = Month_After(*stored);
    }
    // Covers unknown codes, no stored heading and a stored heading that cannot be read.
    if (!next) next = Month_After(last_actual);
  }
  return next.value_or(std::string());
}

}  // namespace qv
