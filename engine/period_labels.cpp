/*
 * Reads a month and a year out of a period label, steps them forward and formats them again. The
 * position lives in LabelsAfter, so each call of next builds on the calls before it.
 */
#include "period_labels.h"

#include <array>

#include "entry_checks.h"
#include "history_rollover.h"
#include "int16.h"
#include "number_format.h"
#include "qv_error.h"
#include "text_compare.h"

namespace qv {
namespace {

// Index 0 is a placeholder, so that a month number indexes the table directly.
constexpr std::array<std::string_view, 13> kMonthNames{"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

int Label_Month(std::string_view part) {
  for (int m = 1; m <= 12; ++m)
    if (equals_ignoring_case(kMonthNames[static_cast<size_t>(m)], part)) return m;
  return 0;
}

std::string Period_Label(int month, const std::string& year) {
  if (month < 1 || month > 12) raise(kSubscript);
  return std::string(kMonthNames[static_cast<size_t>(month)]) + " - " + year;
}

LabelsAfter::LabelsAfter(const Cell& last, int16_t months)
    : year_(Roll_Over_Start_Year(last)), month_(Label_Month(Get_Heading_Part(last, 1))), months_(months) {
  if (month_ == 0) month_ = 1;
}

std::string LabelsAfter::next() {
  month_ += months_;
  if (month_ > 12) {
    year_ = add16(year_, 1);
    // Six months after December is 18, which gives month 6 of the next year; 24 leaves 0, which
    // stands for December.
    month_ %= 12;
    if (month_ == 0) month_ = 12;
  }
  return Period_Label(month_, std::to_string(year_));
}

std::string Label_After_Periods(const Cell& last, int16_t months, int k) {
  LabelsAfter labels(last, months);
  std::string label = cell_text(last);
  for (int i = 1; i <= k; ++i) label = labels.next();
  return label;
}

}  // namespace qv
