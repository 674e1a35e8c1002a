/*
 * Reads and writes the country code kept in the third line of a small text file and applies it to
 * the program. Reading splits the file into lines, cuts the code out behind a fixed-width key,
 * normalises it and passes it to select_country, which sets the shared company state and the menu
 * ticks. Saving reads the file afresh, carries its first two lines over and puts CurrCountry
 * behind the key, so CurrCountry must be set by then.
 */
#include "country_file.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "error_messages.h"
#include "startup.h"
#include "text_case.h"
#include "whole_file_writer.h"

namespace qv {

namespace {

// Must equal the length of kKeyText. The code is found by position alone; the key's wording is not
// compared.
constexpr size_t kKeyLength = 24;  // "Country Last Accessed = "
constexpr const char* kKeyText = "Country Last Accessed = ";
constexpr int16_t kReadConfigurationFile = 26;
constexpr int16_t kUpdateConfigurationFile = 55;

// The lines of the file: a line ends at a carriage return (a line feed right
// after it is skipped) or at a bare line feed. Nothing when it cannot be read.
std::optional<std::vector<std::string>> read_lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  const std::string text = buffer.str();
  std::vector<std::string> lines;
  std::string line;
  // Keeps a last line that has no line end, without adding an empty one after a final line end:
  // "a\r\nb" and "a\r\nb\r\n" both give two lines.
  bool open_line = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      lines.push_back(line);
      line.clear();
      open_line = false;
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += ch;
      open_line = true;
    }
  }
  if (open_line) lines.push_back(line);
  return lines;
}

void select_country(AppState& state, MainWindowView& view, const std::string& code) {
  CompanyState& c = state.company;
  c.CurrCountry = code;
  const int item = code == "US" ? 0 : code == "AUS" ? 1 : 2;
  for (int i = 0; i < 3; ++i) view.set_menu_item_checked(MainMenu::Country, i, i == item);
  if (code == "US") c.HelpFileName = Join_Program_Path(c.AppPath, "Quarvex_us.chm");
  if (code == "AUS") c.HelpFileName = Join_Program_Path(c.AppPath, "Quarvex_Aus.chm");
}

}  // namespace

std::string Normalise_Country_Code(const std::string& text) {
  const std::string code = upper_case(trim_blanks(text));
  if (code == "AUS" || code == "UK") return code;
  return "US";
}

void Display_Last_Accessed_Country(AppState& state, MainWindowView& view) {
  const std::optional<std::vector<std::string>> lines = read_lines(state.company.IniFileName);
  if (!lines) {
    select_country(state, view, "AUS");
    return;
  }
  // An empty file comes here too, with no lines, whereas a missing one was answered above without
  // a message.
  if (lines->size() < 2) {
    Show_Error_Message(state.company, kReadConfigurationFile);
    select_country(state, view, "US");
    return;
  }
  const std::string third = lines->size() > 2 ? (*lines)[2] : std::string();
  // A bare key of 24 characters gives AUS; a key followed by blanks only is longer, goes on and
  // becomes US.
  if (third.size() <= kKeyLength) {
    select_country(state, view, "AUS");
    return;
  }
  select_country(state, view, Normalise_Country_Code(third.substr(kKeyLength)));
}

void Save_Last_Accessed_Country(AppState& state) {
  CompanyState& c = state.company;
  std::vector<std::string> lines;
  if (auto read = read_lines(c.IniFileName)) {
    lines = *read;
  } else {
    lines = {"", "", kKeyText};
  }
  // Pads a short file with empty lines and drops the fourth line onwards, so that indexes 0 to 2
  // exist.
  lines.resize(3);
  const std::string third = lines[2].substr(0, std::min(lines[2].size(), kKeyLength)) + c.CurrCountry;
  const std::string text = lines[0] + "\r\n" + lines[1] + "\r\n" + third + "\r\n";

  try {
    write_whole_file(c.IniFileName, text);
  } catch (const FileWriteError&) {
    Show_Error_Message(c, kUpdateConfigurationFile);
  }
}

}  // namespace qv
