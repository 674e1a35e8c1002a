#pragma once
// The import of an exchange file or spreadsheet template as a new company:
// the Import command of the import/export dialog without its controls.
//
// The file is read into a company context of its own country (a second
// program state, reset for that country with its adjustment groups on),
// never into the open company. When the reader left lines or steps out, one
// box lists them (the first ten and how many more) and asks "Import the
// company anyway?"; No ends the import. Then the name is settled: the name
// typed, or, while a company of that name exists in the file's country, the
// name given in an input box (Cancel ends the import). In one transaction of
// the working database the Companies row is added (name, Description " ",
// NumOfSub 0, periods, year-end month, country), its code looked up, the
// recalculation chain run and every table of the company stored under that
// code with SCode 0; any failure (a database error, a saver's error, no
// code found, an engine error) rolls all of it back and is reported once;
// a recalculation that fails says that no one line of the file can be
// named for it (the failing figure is worked out from several).
// Only after the commit does the new company become the open one: the
// screen of the open company is closed, then the new company's tables,
// period count, year-end month, periods and names replace the open
// company's, the company panel shows its name and the country menu ticks its
// layout; the dialog's tree gets its node.
//
// A refusal, a No, a Cancel or a failure leaves the open company, its
// screen, the country and the change flags as they were, and the working
// database without any row of the new company; the progress bar is hidden.

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "app_state.h"
#include "import_steps.h"
#include "main_window_view.h"
#include "quarvel_gen_func.h"
#include "statement_writes.h"
#include "vb_bool.h"

namespace qv {

class ImportReader;

// What the dialog hands the import.
struct ImportRequest {
  // The name typed for the new company (txtNewFileName).
  std::string typed_name;
  // Closes the screen the open company is shown on, once the new company is
  // stored and before its tables take the place of the open company's: the
  // closing screen's own steps must not run on the new company's tables.
  // None given, nothing is closed.
  std::function<void()> leave_open_screen;
};

// The company an import stored and made the open one; the dialog adds its
// node to the tree.
struct ImportedCompany {
  std::string name;
  int32_t CCode = 0;
};

// The main window's controls as the company context sees them: only the
// progress bar is passed on; the rest (company panel, arrows, page text)
// belongs to the open company until the import succeeds.
class ProgressOnlyView : public MainWindowView {
 public:
  explicit ProgressOnlyView(MainWindowView& window) : window_(window) {}
  void set_company_caption(const std::string&) override {}
  void set_arrow_enabled(int, bool) override {}
  void set_progress_bar_visible(bool visible) override { window_.set_progress_bar_visible(visible); }
  void set_progress_value(int value) override { window_.set_progress_value(value); }
  void set_toolbar_button_enabled(int, bool) override {}
  void set_menu_item_enabled(MainMenu, int, bool) override {}
  void set_menu_item_checked(MainMenu, int, bool) override {}
  void set_page_text(const std::string&) override {}
  void maximise() override {}
  void show_main_menu() override {}
  void set_main_menu_button_enabled(int, bool) override {}

 private:
  MainWindowView& window_;
};

class CompanyImport {
 public:
  CompanyImport(AppState& open, MainWindowView& view, ExchangeImportSteps& steps);

  // Reads the file into the context and asks about what was left out.
  // False when the import must end (reported, or declined).
  bool Read(const std::string& path);
  bool Read(std::istream& in);

  // The recalculation chain of the read company, with the import's progress
  // steps: the trail, the value-based P&L and balance sheet, the analysis
  // (the stored graph series kept after an own export with all its lines),
  // the valuation years from the first and last period, the valuation; a
  // key result beyond what its field keeps fails it as an overflow
  // (Check_GraphData_Range).
  void Recalculate();

  // Settles the name, stores the company in one transaction and makes it
  // the open company (see above). The company when it did.
  std::optional<ImportedCompany> Create_And_Store(const ImportRequest& request);

  AppState& context() { return *context_; }
  VbBool HasDetail() const { return has_detail_; }

 private:
  // The name typed, or the one given while a company of that name exists in
  // the file's country; false when there is none (reported), the name typed
  // breaks the name rule (company_names.h, refused with the rule) or the
  // analyst cancelled. A name given that breaks the rule is refused and
  // asked for again.
  bool settle_name(std::string& name);
  // Adds the company's row and finds its code: false with CCode -1 when the
  // row was not added (reported), 0 when its code was not found.
  bool Create_Import_Company(IQuarvelGenFunc& lib, const std::string& name, int32_t& CCode);
  void open_new_company(const std::string& name, int32_t CCode);
  void hide_progress();
  // Runs the read of the file over the context on the tables the context's
  // document lends, then asks about what was left out.
  bool read(const std::function<bool(ImportReader&, const StatementWrites&)>& read_file);

  AppState& open_;
  MainWindowView& view_;
  ExchangeImportSteps& steps_;
  std::unique_ptr<AppState> context_;
  ProgressOnlyView progress_view_;
  VbBool has_detail_ = kFalse;
};

// The import command over a file: Importing held while it runs, the read,
// the name, the store and the new open company. The company when one was
// imported; otherwise the progress bar is hidden and nothing changed.
std::optional<ImportedCompany> Import_Company_File(AppState& open, MainWindowView& view, ExchangeImportSteps& steps,
                                                   const std::string& path, const ImportRequest& request);

}  // namespace qv
