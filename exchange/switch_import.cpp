// The adjustment switch lines of the program's own exchange file.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "adjustment_switches.h"
#include "import_box_title.h"
#include "import_steps.h"
#include "number_format.h"
#include "prompter.h"

namespace qv {

namespace {

constexpr const char* kCountError = "Error in importing adjustments details.";

// The allocation codes among the switches of the file: read with their
// sign, every other switch as its size (so -1 and 1 both switch it on).
constexpr std::string_view kCodes[] = {"DiscontOperAlloc",  "PenRetAlloc",       "DefCompAlloc", "AccumEffAlloc",
                                       "PrepaidAlloc_Stat", "EmpCompAlloc_Stat", "TreasuryAlloc"};

bool is_code(std::string_view name) { return std::find(std::begin(kCodes), std::end(kCodes), name) != std::end(kCodes); }

std::string switches_named(std::string_view table, bool assets) {
  if (assets) return "the asset switches";
  if (table == "StatPLStatus") return "the profit and loss switches";
  if (table == "StatBSStatus") return "the balance sheet switches";
  return "the additional adjustment switches";
}

std::string switch_fields_text(int n) { return std::to_string(n) + (n == 1 ? " field" : " fields"); }

// The switch line of that status table (the asset switches: the line
// naming "Asset1"), its fields set in the order the line table gives them.
// A line of another count is refused with a message that names it.
void import_switches(AppState& state, const ImportFields& fields, int16_t line, std::string_view table,
                     bool assets) {
  for (const auto& e : exchange::writer_lines(exchange::exchange_layout(state.company.CurrCountry),
                                              exchange::Writer::Switches)) {
    if (table != e.table || (std::string_view(e.fields.front()) == "Asset1") != assets) continue;
    if (fields.count() != static_cast<int>(e.fields.size())) {
      message_box(std::string(kCountError) + "\nLine " + std::to_string(line) + " has " +
                      switch_fields_text(fields.count()) + "; the line of " + switches_named(table, assets) +
                      " has " + std::to_string(e.fields.size()) + ".",
                  MsgButtons::Ok, MsgIcon::None, kImportTitle);
      return;
    }
    // A field that is no whole number stops the line there (the switches
    // before it keep their new values); the size of -32768 is out of range.
    for (size_t k = 0; k < e.fields.size(); ++k) {
      const int32_t v = cell_to_int16(fields(static_cast<int>(k) + 1));
      switch_ref(state.engine, *find_switch(e.fields[k])) = cell_to_int16(Cell(is_code(e.fields[k]) ? v : std::abs(v)));
    }
  }
}

}  // namespace

void ExchangeImportSteps::Import_Adjustment_Status(AppState& state, const ImportFields& fields, int16_t line) {
  const exchange::ExchangeLine* e = exchange::find_line(exchange::exchange_layout(state.company.CurrCountry), line);
  if (!e || e->writer != exchange::Writer::Switches) return;
  const std::string_view table = e->table;
  if (table == "StatPLStatus") {
    Import_StatPL_Status(state, fields, line);
  } else if (table == "StatBSStatus") {
    Import_StatBS_Adjustments(state, fields, line);
  } else if (std::string_view(e->fields.front()) == "Asset1") {
    Import_Asset_Status(state, fields, line);
  } else {
    Import_AdjStatus_Data(state, fields, line);
  }
}

void ExchangeImportSteps::Import_StatPL_Status(AppState& state, const ImportFields& fields, int16_t line) {
  import_switches(state, fields, line, "StatPLStatus", false);
}
void ExchangeImportSteps::Import_StatBS_Adjustments(AppState& state, const ImportFields& fields, int16_t line) {
  import_switches(state, fields, line, "StatBSStatus", false);
}
void ExchangeImportSteps::Import_AdjStatus_Data(AppState& state, const ImportFields& fields, int16_t line) {
  import_switches(state, fields, line, "AdjStatus", false);
}
void ExchangeImportSteps::Import_Asset_Status(AppState& state, const ImportFields& fields, int16_t line) {
  import_switches(state, fields, line, "AdjStatus", true);
}

}  // namespace qv
