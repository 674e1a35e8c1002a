// The import's fuzz target: one input is the bytes of a file chosen for
// import. It runs the Import command up to the store, in memory: the reader
// with the header check, the importers and the template defaults, the
// question about what was left out, and the recalculation of the new
// company. The analyst answers every question Yes, or, when the input's
// last byte is odd, No; with No the open company must come out unchanged.
// Every refusal shown names the line it is about, or says why none can be
// (an empty file, one that cannot be opened): one that does neither is a
// finding. An engine error in the recalculation is reported by the command
// and is no finding; any other exception, a crash or a sanitizer report is.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "company_import.h"
#include "aus_rows.h"
#include "number_format.h"
#include "prompter.h"
#include "reset_all_tables.h"
#include "statement_table_test_support.h"

namespace {

using namespace qv;

// True when a refusal names a line of the file, or why it names none.
bool names_its_line(const std::string& text) {
  std::string lower = text;
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const char* says : {"line", "the file is empty", "the file cannot be opened"})
    if (lower.find(says) != std::string::npos) return true;
  return false;
}

class AnsweringPrompter : public Prompter {
 public:
  bool yes = true;
  MsgAnswer show(const MessageRequest& r) override {
    if (r.buttons == MsgButtons::YesNo || r.buttons == MsgButtons::YesNoCancel) {
      return yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    if (!names_its_line(r.text)) std::abort();
    return MsgAnswer::Ok;
  }
  std::optional<std::string> input(const InputRequest&) override { return std::nullopt; }
  std::optional<std::string> file(const FileRequest&) override { return std::nullopt; }
  void beep() override {}
};

// The open company: an Australian company of two periods with figures.
AppState& open_company() {
  static AppState* open = [] {
    auto* s = new AppState;
    RecordingMainWindowView view;
    s->company.CurrCountry = "AUS";
    Initialisation(*s, test_writes(*s), view);
    s->company.NumYrs = 2;
    s->company.CurrComName = "Open";
    for (int p = 1; p <= 2; ++p) writable(s->engine.StatPLArr)(aus::pl::Sales, p) = Cell(int32_t{1000 * p});
    return s;
  }();
  return *open;
}

size_t fingerprint(const AppState& s) {
  std::hash<std::string> h;
  size_t f = h(s.company.CurrComName) ^ h(s.company.CurrCountry) ^ static_cast<size_t>(s.company.NumYrs);
  const Table& pl = s.engine.StatPLArr;
  for (int r = 1; r <= pl.rows(); ++r)
    for (int p = 1; p <= pl.cols(); ++p) f = f * 31 + h(cell_text(pl(r, p)));
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AppState& open = open_company();
  static const size_t pristine = fingerprint(open);
  AnsweringPrompter prompter;
  prompter.yes = size == 0 || (data[size - 1] & 1) == 0;
  Prompter* previous = set_prompter(&prompter);
  RecordingMainWindowView view;
  {
    ExchangeImportSteps steps;
    CompanyImport import(open, view, steps);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (import.Read(in)) {
      try {
        import.Recalculate();
      } catch (const std::exception&) {
        // Reported by the command, which then stores nothing.
      }
    }
  }
  set_prompter(previous);
  if (fingerprint(open) != pristine) std::abort();
  return 0;
}
