#pragma once
// For tests of the import's reader and importers: a file's text read into a
// fresh company context, with the analyst's answers scripted, and the text
// of an own exchange file built line by line.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "company_context.h"
#include "exchange_lines.h"
#include "import_reader.h"
#include "import_steps.h"
#include "main_window_view.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "template_file_fixture.h"

namespace qv::testing {

class ImportReading : public ::testing::Test {
 protected:
  // Reads the text as a file; the analyst answers the header's question
  // (and anything after it) with `answers`.
  bool read(const std::string& text, std::deque<MsgAnswer> answers = {MsgAnswer::Yes}) {
    context_ = Make_Company_Context(open_);
    steps_ = ExchangeImportSteps{};
    prompter_.answers = std::move(answers);
    prompter_.messages.clear();
    ImportReader reader(steps_, *context_, view_);
    std::istringstream in(text);
    return reader.Read_Import_Stream(in, test_writes(*context_), has_detail_);
  }

  // An own exchange file: the header, then lines 2 to `lines`, each "0,0,..."
  // (one field per period) unless given; the detail lines that are not one
  // value per period as the export writes them for a company without
  // records (settings with their defaults, history lines empty, every
  // switch and carried-forward amount 0, not consolidated).
  static std::string own_file(const std::string& country, int periods, int lines,
                              const std::map<int, std::string>& given = {}, int year_end = 6) {
    std::string zeros = "0";
    for (int p = 2; p <= periods; ++p) zeros += ",0";
    const auto layout = exchange::exchange_layout(country == "AUS" ? "AUS" : "US");
    auto detail = [&](int line) -> std::optional<std::string> {
      const exchange::ExchangeLine* e = exchange::find_line(layout, static_cast<int16_t>(line));
      if (!e) return std::nullopt;
      switch (e->kind) {
        case exchange::LineKind::Settings:
          return e->writer == exchange::Writer::Capital ? std::string("None,FC,0,0,0")
                                                        : "None,FC,Asset" + std::string(e->item) + ",0,0,0,0";
        case exchange::LineKind::History: return std::string();
        case exchange::LineKind::FirstRow: return std::string("False");
        case exchange::LineKind::Fields: {
          std::string text = "0";
          for (size_t k = 1; k < e->fields.size(); ++k) text += ",0";
          return text;
        }
        default: return std::nullopt;
      }
    };
    std::string out = "ACME," + country + "," + std::to_string(lines) + "," + std::to_string(periods) + "," +
                      std::to_string(year_end) + "\r\n";
    for (int line = 2; line <= lines; ++line) {
      auto it = given.find(line);
      std::string text = it != given.end() ? it->second : detail(line).value_or(zeros);
      if (it == given.end() && line == 2) {
        text.clear();
        for (int p = 1; p <= periods; ++p) {
          text += (p > 1 ? ",Jun - " : "Jun - ") + std::to_string(2000 + p);
        }
      }
      if (it == given.end() && line == 3) {
        text = "12";
        for (int p = 2; p <= periods; ++p) text += ",12";
      }
      out += text + "\r\n";
    }
    return out;
  }

  std::vector<std::string> texts() const { return prompter_.texts(); }
  AppState& context() { return *context_; }
  const Table& pl() { return context_->engine.StatPLArr; }
  double number(const Cell& c) const { return c.is_text() ? std::stod(c.text()) : c.number(); }

  AppState open_;
  std::unique_ptr<AppState> context_;
  ExchangeImportSteps steps_;
  RecordingMainWindowView view_;
  ScriptedPrompter prompter_;
  VbBool has_detail_ = kFalse;
};

}  // namespace qv::testing
