// Validators of typed figures, key and file-name tests, string and path
// splitting, the blank-row test, window rescaling, the column swap and the
// year of a period heading.

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "blank_row.h"
#include "file_lookup.h"
#include "heading_year.h"
#include "int16.h"
#include "notifier.h"
#include "number_format.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {
namespace {

// A typed figure's range and the box shown when it falls outside.
struct FigureRule {
  int lo;
  int hi;
  const char* text;
  const char* title;
  int help_topic;
};

constexpr FigureRule kMonthRule{1, 12, "Incorrect Month figure.", "Edit check", 76};
constexpr FigureRule kYearRule{1900, 9999, "Incorrect Year figure.", "Edit Check", 74};
constexpr FigureRule kYearEndMonthRule{0, 12, "Incorrect Year-End Month figure.", "Edit check", 108};

// A figure is valid when it is numeric and, rounded to the nearest whole
// number (an exact half to the even one), lies in the rule's range. A
// number too large for a 16-bit figure is simply out of range.
VbBool check_figure(const std::string& figure, const std::string& help_file, const FigureRule& rule) {
  if (auto v = parse_numeric_text(figure)) {
    const double r = round_half_even(*v);
    if (r >= rule.lo && r <= rule.hi) return kTrue;
  }
  notify({rule.title, rule.text, MsgIcon::Critical, MsgButtons::OkHelp, help_file, rule.help_topic});
  return kFalse;
}

// Error numbers of a look-up that mean the drive or medium is not ready.
bool medium_not_ready(int error) { return error == ENOMEDIUM || error == EIO; }

// A file whose name starts with "." is hidden.
bool is_hidden_name(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return !name.empty() && name.front() == '.';
}

// Design size of the main window, in twips.
constexpr int32_t kDesignWidth = 9600;
constexpr int32_t kDesignHeight = 7095;

}  // namespace

VbBool QuarvelGenFunc::IsValidMonth(const std::string& Mnth, const std::string& HelpFileName) {
  return check_figure(Mnth, HelpFileName, kMonthRule);
}

VbBool QuarvelGenFunc::IsValidYear(const std::string& Yr, const std::string& HelpFileName) {
  return check_figure(Yr, HelpFileName, kYearRule);
}

VbBool QuarvelGenFunc::IsValidYearEndMonth(const std::string& YrEndMnth, const std::string& HelpFileName) {
  return check_figure(YrEndMnth, HelpFileName, kYearEndMonthRule);
}

// True for an ordinary file of exactly that name: folders and hidden files
// give false, and so does every failed look-up. While the medium is not
// ready the analyst may retry; no error leaves the member.
VbBool QuarvelGenFunc::FileExist(const std::string& FName) {
  // A name with a NUL byte would be looked up cut short: no such file.
  if (FName.find('\0') != std::string::npos) return kFalse;
  for (;;) {
    const FileLookup found = look_up_file(FName);
    if (found.error == 0) return to_vb(found.regular && !is_hidden_name(FName));
    if (!medium_not_ready(found.error)) return kFalse;
    const MsgAnswer answer = notify({"", "Disk not ready", MsgIcon::Critical, MsgButtons::RetryCancel, "", 0});
    if (answer != MsgAnswer::Retry) return kFalse;
  }
}

VbBool QuarvelGenFunc::isArrow(int16_t Key) { return to_vb(Key >= 37 && Key <= 40); }

VbBool QuarvelGenFunc::isBlankLine(const Table& DataArr, int16_t NumYears, int16_t CurrentRow) {
  return to_vb(Is_Row_Blank(DataArr, NumYears, CurrentRow));
}

std::string QuarvelGenFunc::StringExtract(const std::string& StrToExtractFrom, const std::string& StrToSearchFor,
                                          int16_t Direction) {
  const int16_t len = to_int16_checked(static_cast<long long>(StrToExtractFrom.size()));
  const int16_t p = GetCharPos(StrToExtractFrom, StrToSearchFor, Direction, len);
  if (p <= 0) return std::string();
  if (Direction == 1) return StrToExtractFrom.substr(static_cast<size_t>(p));
  if (Direction == 0) return StrToExtractFrom.substr(0, static_cast<size_t>(p - 1));
  return std::string();
}

// Compares the search text at positions StartPos, StartPos +/- L, ... where L
// is the search text's length (every position for a one-character search).
int16_t QuarvelGenFunc::GetCharPos(const std::string& InputString, const std::string& SearchString,
                                   int16_t Direction, int16_t StartPos) {
  const int len = to_int16_checked(static_cast<long long>(InputString.size()));
  const int step = to_int16_checked(static_cast<long long>(SearchString.size()));
  // The characters from position p (counted from 1) match the search text.
  auto matches_at = [&](int p) {
    if (p > len) return step == 0;
    return InputString.compare(static_cast<size_t>(p - 1), static_cast<size_t>(step), SearchString) == 0;
  };
  if (Direction == 0) {
    for (int p = StartPos; p <= len; p += step) {
      if (p < 1) raise(kInvalidCall);
      if (matches_at(p)) return static_cast<int16_t>(p);
      if (step == 0) break;
    }
  } else if (Direction == 1) {
    for (int p = StartPos; p > 0; p -= step) {
      if (matches_at(p)) return static_cast<int16_t>(p);
      if (step == 0) break;
    }
  }
  return 0;
}

VbBool QuarvelGenFunc::isValidFileName(int16_t AsciiChar) {
  const int c = AsciiChar;
  const bool ok = c == 8 || c == 13 || c == 32 || c == 95 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                  (c >= 'a' && c <= 'z');
  return to_vb(ok);
}

// Rescaling figures of a resized main window (sizes in twips). A height
// below 1 gives a height fraction of 0.
void QuarvelGenFunc::Get_New_Dimension(int32_t New_W, int32_t New_H, float Old_TextBox_Gap,
                                       float& Percent_Increase_W, float& Percent_Increase_H,
                                       float& New_TextBox_Gap) {
  const float w = static_cast<float>((static_cast<double>(New_W) - kDesignWidth) / kDesignWidth);
  float h = 0;
  if (New_H > kDesignHeight)
    h = static_cast<float>((static_cast<double>(New_H) - kDesignHeight) / kDesignHeight);
  else if (New_H >= 1)
    h = static_cast<float>((kDesignHeight - static_cast<double>(New_H)) / New_H);
  Percent_Increase_W = w;
  Percent_Increase_H = h;
  New_TextBox_Gap = Old_TextBox_Gap + Old_TextBox_Gap * w / 20.0f;
}

// Splits a full name at its last "/" or "\": the folder keeps its closing
// separator. A name without one gives two empty texts.
void QuarvelGenFunc::Get_Path_Name(const std::string& InputPath, std::string& PathStr, std::string& NameStr) {
  const std::string input = InputPath;  // the outputs may be the same string as the input
  PathStr.clear();
  NameStr.clear();
  const int16_t len = to_int16_checked(static_cast<long long>(input.size()));
  const int16_t p = std::max(GetCharPos(input, "\\", 1, len), GetCharPos(input, "/", 1, len));
  if (p <= 0) return;
  NameStr = input.substr(static_cast<size_t>(p));
  PathStr = input.substr(0, static_cast<size_t>(p));
}

void QuarvelGenFunc::SwapColumn(Table& InArr, int16_t Col1, int16_t Col2) {
  for (int row = 1; row <= InArr.rows(); ++row) {
    Cell& a = InArr(row, Col1);
    Cell& b = InArr(row, Col2);
    std::swap(a, b);
  }
}

int16_t Get_Heading_Year(const Cell& heading) {
  const std::string text = cell_text(heading);
  if (text.find('-') != std::string::npos) {
    const std::string year = text.size() > 4 ? text.substr(text.size() - 4) : text;
    return cell_to_int16(Cell(year));
  }
  if (heading.is_number() || heading.is_empty() || (heading.is_text() && is_numeric_text(text)))
    return cell_to_int16(heading);
  return 0;
}

}  // namespace qv
