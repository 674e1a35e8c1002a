#pragma once
// The labels of the valuation's periods ("Dec - 2003"): the month a label
// names, a label made of a month and a year, and the labels of the periods
// that follow a period, as the projected columns are labelled. Month
// abbreviations are English whatever the locale.

#include <cstdint>
#include <string>
#include <string_view>

#include "table.h"

namespace qv {

// 1..12 for a month abbreviation in any letter case, 0 for anything else.
int Label_Month(std::string_view part);

// "Mmm - year" for month 1..12; raises 9 for any other month.
std::string Period_Label(int month, const std::string& year);

// The labels of the periods of `months` months after the one labelled
// `last`, one at a time (an unknown month counts as January).
class LabelsAfter {
 public:
  LabelsAfter(const Cell& last, int16_t months);
  std::string next();

 private:
  int16_t year_;
  int month_;
  int16_t months_;
};

// The label of the period k periods of `months` months after the period
// labelled `last`, as the projected columns are labelled (k of 0: `last`).
std::string Label_After_Periods(const Cell& last, int16_t months, int k);

}  // namespace qv
