#pragma once
// For tests of the exchange files: a working database with companies,
// subsidiaries and P&L rows, the open company's tables, and the export's
// lines as built for a source.

#include <string>
#include <vector>

#include "export_builder.h"
#include "open_company_fixture.h"
#include "working_db_schema.h"

namespace qv::testing {

class ExchangeTest : public OpenCompanyTest {
 protected:
  ExchangeTest() { open_company("AUS", 2); }

  // Adds a company (its code is returned) or a subsidiary of `ccode` (its
  // SCode is returned).
  int32_t add_company(const std::string& name, const std::string& country, int16_t periods = 2,
                      int16_t year_end = 6) {
    insert("Companies", {{"CName", Cell(name)}, {"Country", Cell(country)}, {"Periods", Cell(periods)},
                         {"YearEnd", Cell(year_end)}, {"NumOfSub", Cell(int16_t{0})}});
    return last_code("Companies", "CCode");
  }
  int32_t add_subsidiary(int32_t ccode, const std::string& name, const std::string& country,
                         int16_t periods = 2, int16_t year_end = 6) {
    insert("Subsidiaries", {{"CCode", Cell(ccode)}, {"SName", Cell(name)}, {"Country", Cell(country)},
                            {"Periods", Cell(periods)}, {"YearEnd", Cell(year_end)}});
    return last_code("Subsidiaries", "SCode");
  }

  // The distinct amount every StatPL amount field holds in a period: the
  // field's position among the table's fields, plus 1000 per period, plus
  // `base`.
  static int32_t amount(int field_position, int16_t period, int32_t base = 0) {
    return base + 1000 * period + field_position;
  }

  // The position of a field among the table's fields.
  static int field_position(const std::string& field, const std::string& table = "StatPL") {
    const auto& fields = working_db::find_table(table)->fields;
    for (size_t k = 0; k < fields.size(); ++k)
      if (fields[k].name == field) return static_cast<int>(k);
    return -1;
  }
  // The amount of a field in the fixture's rows, as text.
  static std::string amount_text(const std::string& field, int16_t period, const std::string& table = "StatPL") {
    return std::to_string(amount(field_position(field, table), period));
  }

  // Adds the row of one period of a period table: every amount distinct
  // (amount()), every single-precision value that amount / 8, then the
  // given fields over them.
  void add_period_row(const std::string& table, int32_t ccode, int32_t scode, int16_t period,
                      const FieldValues& over = {}, int32_t base = 0) {
    const auto* def = working_db::find_table(table);
    FieldValues values{{"CCode", Cell(ccode)}, {"SCode", Cell(scode)}, {"PeriodNum", Cell(period)}};
    if (def->find_field("YearNum")) values.emplace_back("YearNum", Cell("Jun - " + std::to_string(2000 + period)));
    if (def->find_field("Month")) values.emplace_back("Month", Cell(int32_t{12}));
    const auto& fields = def->fields;
    for (size_t k = 0; k < fields.size(); ++k) {
      const std::string& name = fields[k].name;
      if (name == "CCode" || name == "SCode" || name == "PeriodNum" || name == "YearNum" || name == "Month") continue;
      const int32_t v = amount(static_cast<int>(k), period, base);
      using T = working_db::FieldType;
      if (fields[k].type == T::Long || fields[k].type == T::Integer) values.emplace_back(name, Cell(v));
      if (fields[k].type == T::Single) values.emplace_back(name, Cell(v / 8.0f));
    }
    if (table == "StatPL") {
      // The store writes the net extraordinary items into both fields.
      values.emplace_back("NetExtItems_A", Cell(amount(field_position("NetExtItems_B"), period, base)));
    }
    for (const auto& v : over) values.push_back(v);
    insert(table, values);
  }
  void add_pl_row(int32_t ccode, int32_t scode, int16_t period, const FieldValues& over = {}, int32_t base = 0) {
    add_period_row("StatPL", ccode, scode, period, over, base);
  }

  // The lines built for the source (a failed build gives no lines).
  std::vector<std::string> build(const ExportSource& source, bool detailed) {
    TextTable lines;
    int16_t periods = 0, year_end = 0, count = 0;
    if (!Build_Export_Lines(state(), view_, source, detailed, lines, periods, year_end, count)) return {};
    std::vector<std::string> out{""};  // out[n] is line n
    for (int n = 1; n <= count; ++n) out.push_back(lines(n));
    return out;
  }

  // The cells of a line.
  static std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
      const size_t comma = line.find(',', start);
      out.push_back(line.substr(start, comma - start));
      if (comma == std::string::npos) return out;
      start = comma + 1;
    }
  }

  RecordingMainWindowView view_;

 private:
  int32_t last_code(const std::string& table, const std::string& field) {
    Database db = Database::open(path());
    RecordSet rs = db.snapshot("SELECT " + field + " FROM " + table + " ORDER BY rowid DESC LIMIT 1");
    return static_cast<int32_t>(rs.field(field).number());
  }
};

}  // namespace qv::testing
