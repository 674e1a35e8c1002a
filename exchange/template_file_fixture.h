#pragma once
// For tests: the text of a spreadsheet-prepared template as the import reads
// it. Line 1 is the header "reference,,,<periods>,,<country>"; every other
// line up to the template's last (329 Australian, 493 US) is "L<n>,"
// followed by its values, or "x" (a label too short, so the line is passed
// over) when nothing was set. Lines 2, 3 and 5 start as years from 2000,
// 12 months each and year-end month 6, and the leases' discount rate (line
// 260 Australian, 378 US) as 0 in every period, as a template written by
// the spreadsheet has it.

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace qv::testing {

class TemplateFile {
 public:
  TemplateFile(const std::string& country, int periods) : country_(country), periods_(periods) {
    std::vector<std::string> years, months, rates;
    for (int p = 0; p < periods; ++p) {
      years.push_back(std::to_string(2000 + p));
      months.push_back("12");
      rates.push_back("0");
    }
    set(2, years);
    set(3, months);
    set(5, {"6"});
    set(discount_rate_line(), rates);
  }

  int discount_rate_line() const { return country_ == "AUS" ? 260 : 378; }

  // The values of a line, period by period (written as they stand).
  TemplateFile& set(int line, const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& v : values) text += "," + v;
    lines_[line] = "L" + std::to_string(line) + text;
    return *this;
  }
  // A line written exactly as given, label included.
  TemplateFile& raw(int line, const std::string& text) {
    lines_[line] = text;
    return *this;
  }
  // The header's country field as written (the country given otherwise).
  TemplateFile& header_country(const std::string& code) {
    header_country_ = code;
    has_header_country_ = true;
    return *this;
  }

  int last_line() const { return country_ == "AUS" ? 329 : 493; }

  std::string text() const {
    std::string out = "reference,,," + std::to_string(periods_) + ",," +
                      (has_header_country_ ? header_country_ : country_) + "\r\n";
    for (int line = 2; line <= last_line(); ++line) {
      auto it = lines_.find(line);
      out += (it == lines_.end() ? std::string("x") : it->second) + "\r\n";
    }
    return out;
  }

  void write(const std::string& path) const { std::ofstream(path, std::ios::binary) << text(); }

 private:
  std::string country_;
  int periods_;
  std::string header_country_;
  bool has_header_country_ = false;
  std::map<int, std::string> lines_;
};

}  // namespace qv::testing
