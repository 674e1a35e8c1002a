#pragma once
// Period headings read as dates, and the start dates of the valuation
// screen's Sensitivity and Target ranges.
//
// A heading names a month and a year ("Jun - 2001"); read as a date it is the
// first day of that month. Month names are English whatever the locale.

#include <QDate>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app_state.h"

namespace qv {

// The first day of the heading's month: an English month name or its first
// three letters (any letter case), then the four-digit year, with blanks and
// at most one "-" between them. Nothing for any other text.
std::optional<QDate> Heading_Date(std::string_view heading);

// The date's month and year as a heading, "mmm - yyyy" ("Jul - 2001").
std::string Month_Year_Text(const QDate& date);

// The heading of the month after the heading's month ("Dec - 2001" gives
// "Jan - 2002"); nothing when the heading is not a date.
std::optional<std::string> Month_After(std::string_view heading);

// The last month of a Sensitivity or Target range: `months_on` months after
// the start heading's month, "mmm - yyyy"; "" when the start is not a date.
// N periods of m months from the start end N x m - 1 months on.
std::string Range_End_Date(std::string_view start, int months_on);

// The first month of the Sensitivity and Target ranges, "mmm - yyyy": the
// month after the last actual period. A company just opened and not changed
// since (FileOpened True, FileChanged not 1) takes its last period from the
// stored cost-of-capital rows of company CCode, or of the open subsidiary of
// it (SCode found by its name); otherwise, or when none is stored or its
// heading is not a date, the heading of the last actual period (StatPLArr
// row 1) counts. FileChanged := 0 when the stored rows were not to be read.
// "" when the heading is not a date.
std::string Range_Start_Date(AppState& state, int32_t CCode);

}  // namespace qv
