// The template buttons of the link wizard's first page: saving the links as a
// template, opening a saved one (which makes the mapping read-only until
// "&Edit "), and deleting one.

#include "link_wizard_templates.h"

#include <algorithm>
#include <filesystem>

#include "data_sources.h"
#include "error_messages.h"
#include "link_queries_page.h"
#include "link_session.h"
#include "link_setup_page.h"
#include "link_source_page.h"
#include "link_sources.h"
#include "link_templates.h"
#include "link_wizard_host.h"
#include "link_wizard_widgets.h"
#include "number_format.h"
#include "prompter.h"
#include "store_session.h"
#include "template_dialog.h"
#include "text_case.h"
#include "wizard_links.h"

namespace qv {
namespace {

// The test is made on the upper-cased name and anywhere in it, so "SQLite3" and "sqlite3 odbc"
// both count, while an empty name does not.
bool is_sqlite_driver(const std::string& driver) { return upper_case(driver).find("SQLITE") != std::string::npos; }

}  // namespace

using namespace link_wizard;

// The last four members are references into the session, not copies: a name or flag written here
// is seen at once by everything else that uses the session, and the session has to outlive this
// object.
LinkWizardTemplates::LinkWizardTemplates(LinkSession& session, LinkWizardHost& host, LinkSourcePage& source,
                                         LinkSetupPage& setup, LinkQueriesPage& queries)
    : session_(session),
      host_(host),
      source_(source),
      setup_(setup),
      queries_(queries),
      link_(session.link),
      context_(session.context),
      LinkTemplateName(session.LinkTemplateName),
      TemplatePathChanged(session.TemplatePathChanged) {}

const std::string& LinkWizardTemplates::country() const { return session_.country(); }

// Returns an empty path both when the chosen source has no driver and when the file box is
// cancelled; Save_Link_Details treats either as a stop.
std::string LinkWizardTemplates::Get_Source_DBase_Path() {
  const std::string driver = Get_Driver_Of_DSN(link_, source_.server());
  if (driver.empty()) {
    message_box("No Data Source Name (DSN) is selected. Please go back and select a DSN for this data source before "
                "proceeding.",
                MsgButtons::Ok, MsgIcon::Information, "Data Source Name");
    return "";
  }
  FileRequest r;
  r.title = "Where is the current source database located?";
  // The filter is a description and its patterns around a bar. Driver "SQLite3" gives
  // "SQLite3|*.db *.sqlite ..."; with a driver that is not SQLite the patterns are the current
  // file type, such as "*.mdb".
  r.filter = driver + "|" + (is_sqlite_driver(driver) ? "*.db *.sqlite *.sqlite3 *.mdb *.DB *.SQLITE *.SQLITE3 *.MDB"
                                                      : link_.LinkSourceFileType);
  return prompter().file(r).value_or("");
}

// Asks until the name is free for this country, or until the box is cancelled or left blank, which
// gives an empty result. A name that is accepted goes into the session and onto the page, and its
// template is added before returning, so the caller has only the contents left to save.
std::string LinkWizardTemplates::Get_New_Template_Name() {
  StoreSession db(context_.CurrDB, StoreSession::Mode::Connection);
  for (;;) {
    InputRequest r;
    r.prompt = "Type in a new name for the current Template";
    r.title = "Save Current Template As..";
    r.default_text = LinkTemplateName;
    const std::string name(trim_blanks(prompter().input(r).value_or("")));
    if (name.empty()) return "";
    if (Get_Template_ID(db, name, country()) > 0) {
      message_box("This Template already exist. Try again", MsgButtons::Ok, MsgIcon::Information, "");
      continue;
    }
    LinkTemplateName = name;
    source_.show_template_name(name);
    Add_New_Template(db, name, country());
    return name;
  }
}

// Returns true only once the store has taken the template. Each way out before that returns false
// and leaves LinksChanged as it was, so the links still count as unsaved.
bool LinkWizardTemplates::Save_Link_Details() {
  const bool workbook = same_text_any_case(link_.LinkSourceFileType, "*.xls");
  // Data types count from 1 and the tab names from 0, hence d - 1. A type is recorded when it has
  // a table name; for a workbook it is enough that the country's layout has the type.
  for (int16_t d = 1; d <= 4; ++d)
    if (!source_.tab_name(d - 1).empty() || (workbook && Layout_Has_Data_Type(country(), d))) host_.Record_Source(d);
  if (!LinkTemplateName.empty()) {
    // Yes goes on under the present name, No needs a new name first, and Cancel gives up the save.
    const MsgAnswer a = message_box("Do you want to overwrite the existing template with the new information?",
                                    MsgButtons::YesNoCancel, MsgIcon::Question, "OverWrite existing Template");
    if (a == MsgAnswer::Cancel) return false;
    if (a == MsgAnswer::No && Get_New_Template_Name().empty()) return false;
  } else {
    TemplateDialog d(kTemplateSave, context_.CurrDB, country(), "", {}, host_.dialog_parent());
    host_.Prepare_Link_Form(d);
    d.exec();
    if (d.UserCancelled || d.TemplateName.empty()) return false;
    LinkTemplateName = d.TemplateName;
    source_.show_template_name(LinkTemplateName);
  }
  // The path already shown on the page is used as it is; the file box opens only when that is
  // blank.
  std::string path = source_.linked_path_trimmed();
  if (path.empty()) path = std::string(trim_blanks(Get_Source_DBase_Path()));
  if (path.empty()) return false;
  source_.show_linked_path(path);
  // The user ID is copied into the template but the password is not, which is why opening a
  // template can ask for it again.
  TemplateSource s;
  s.Path = path;
  s.FileType = link_.LinkSourceFileType;
  s.DSN = source_.server();
  s.UID = source_.user_id();
  s.Conditions = Build_Link_Conditions(queries_.condition_screen());
  const WorkbookFields range = queries_.workbook_fields();
  // Text that is no number, or a number outside the 16-bit range, takes the fallback. An end row
  // of "40000" is above 32767 and is stored as 0, and the same text as a sheet number becomes 1.
  auto number = [](const std::string& text, int32_t fallback) {
    const auto v = parse_numeric_text(trim_blanks(text));
    return v && *v >= INT16_MIN && *v <= INT16_MAX ? static_cast<int32_t>(*v) : fallback;
  };
  s.StartRow = number(range.Row[0], 0);
  s.EndRow = number(range.Row[1], 0);
  s.StartCol = std::string(trim_blanks(range.Col[0]));
  s.EndCol = std::string(trim_blanks(range.Col[1]));
  s.SheetNum = number(range.SheetNum, 1);
  // Opening the store is inside the try as well, so a store that cannot be opened and a failed
  // write end in the same message and a false return.
  bool saved = false;
  try {
    StoreSession db(context_.CurrDB, StoreSession::Mode::Connection);
    saved = Save_Template(db, LinkTemplateName, country(), s, link_);
  } catch (const std::exception& e) {
    message_box("The links could not be saved; the template was not changed.\n" + Error_Cause_Text(e),
                MsgButtons::Ok, MsgIcon::Critical, "");
    return false;
  }
  if (!saved) return false;
  // The flags change only after a successful save; with LinksChanged cleared, leaving the wizard
  // no longer asks about unsaved links.
  link_.DetailsUpdated = 1;
  link_.LinksChanged = kFalse;
  queries_.Row_Column_Edit(false);
  return true;
}

// Works in a fixed order: read the row, settle the path, check the data source, and only then
// close the old connection and rebuild the pages, the table names, the new connection and the
// mapping. A missing row or an unlisted data source returns before the open connection is touched.
bool LinkWizardTemplates::Open_Template(const std::string& name, const std::string& source_file) {
  StoreSession db(context_.CurrDB, StoreSession::Mode::Connection);
  const std::optional<TemplateRow> row = Read_Template(db, name, country());
  if (!row) {
    message_box("Error in retrieving Linked details.", MsgButtons::Ok, MsgIcon::Exclamation, "Open Saved Linked Table");
    return false;
  }
  const TemplateSource& s = row->Source;
  link_.LinkSourceFileType = s.FileType;
  const bool workbook = same_text_any_case(s.FileType, "*.xls");
  std::string path = s.Path;
  // Ends up true only for a workbook whose file in use differs from the stored path. A file given
  // for a database template replaces the path without setting it.
  TemplatePathChanged = false;
  if (!source_file.empty()) {
    if (workbook) TemplatePathChanged = source_file != s.Path;
    path = source_file;
  }
  // A workbook that is no longer at its path is asked for. Cancelling the box keeps the path as it
  // was and the opening goes on; choosing the stored path again leaves the flag false.
  if (workbook && !std::filesystem::exists(path)) {
    FileRequest r;
    r.title = "Open Excel Spreadsheet File";
    r.filter = "Excel Workbooks (*.xls)|*.xls";
    if (auto chosen = prompter().file(r)) {
      path = std::string(trim_blanks(*chosen));
      TemplatePathChanged = path != s.Path;
    }
  }
  const std::string driver = Get_Driver_Of_DSN(link_, s.DSN);
  // The saved name needs both a driver and an entry in the loaded list; either one missing refuses
  // the template.
  const bool listed = std::any_of(link_.DataSourceList.begin(), link_.DataSourceList.end(),
                                  [&](const DataSourceEntry& e) { return e.Name == s.DSN; });
  if (driver.empty() || !listed) {
    message_box("Source Driver = Null or the saved DSN does not exist.", MsgButtons::Ok, MsgIcon::None, "");
    return false;
  }
  session_.CloseConnection();
  // The template names its own source and file type.
  source_.show_template_server(s.DSN);
  source_.show_linked_path(path);
  if (workbook) {
    // Splits the path for the page's two labels: "/data/book.xls" becomes "/data/" and "book.xls",
    // and a bare file name gets an empty folder instead of a lone slash.
    const std::filesystem::path p(path);
    queries_.show_workbook_range(p.has_parent_path() ? p.parent_path().string() + "/" : std::string(),
                                 p.filename().string(), s.SheetNum, s.StartRow, s.EndRow, s.StartCol, s.EndCol);
  } else if (same_text_any_case(s.FileType, "*.mdb")) {
    source_.show_template_login(s.UID);
    queries_.show_conditions(Display_Link_Conditions(s.Conditions));
  } else {
    return false;
  }
  source_.set_linked(true);

  // Cleared before loading, so that a data type this template lacks does not keep the table of the
  // one opened before.
  Clear_Link_Sources(link_);
  source_.clear_tab_names();
  // For a moved workbook the file name is read back from the Queries page, so show_workbook_range
  // has to run before this call.
  const std::vector<int16_t> found = Load_Linked_Table_Names(db, row->TemplateID, link_, country(),
                                                             TemplatePathChanged ? queries_.db_name() : "");
  setup_.set_data_types(found);
  if (found.empty()) return false;
  for (int16_t d : found) {
    source_.show_tab_name(d - 1, link_.LinkSources[d].TableName);
    link_.LinkSources[d].SourcePath = path;
    link_.LinkSources[d].FileType = s.FileType;
  }
  // The check for an empty list above makes front() valid here.
  link_.CurrDataType = found.front();
  setup_.show_first_data_type();
  source_.Connect_To_Data_Source();
  Load_Linked_Details(db, row->TemplateID, link_, country());
  // A workbook offers all four data types, whatever the template had linked, so the list set from
  // the found types is replaced.
  if (workbook) {
    if (!context_.Library) setup_.Display_Worksheet_Labels();
    setup_.set_data_types({1, 2, 3, 4});
    queries_.Data_Options(true);
    if (context_.Library) setup_.choose_first_data_type();
  }
  // From here nothing can refuse the template any more. The session takes the new name only now,
  // so a refused opening keeps the former one.
  host_.enable_tab(0, true);
  source_.enable_template_edit(true);
  LinkTemplateName = name;
  source_.show_template_name(name);
  queries_.Data_Options(false);
  if (workbook) {
    host_.set_tabs(true, true, true);
    host_.enable_command(0, true);
    host_.set_step(3, true);
    host_.enable_command(2, false);
    queries_.Row_Column_Edit(false);
  }
  return true;
}

// Fetches the column names for all four data types first, then shows the first type that has a
// table. With tables for types 2 and 4 only, type 2 is selected.
void LinkWizardTemplates::Show_Opened_DBase_Template() {
  for (int16_t d = 1; d <= 4; ++d) session_.Retrieve_DBase_Col_Names(d, source_.tab_name(d - 1));
  for (int16_t d = 1; d <= 4; ++d) {
    if (link_.LinkSources[d].TableName.empty()) continue;
    source_.show_table(link_.LinkSources[d].TableName);
    setup_.select_data_type(d);
    break;
  }
  host_.Enable_Table_Conditions(false);
}

// The opening itself runs inside the dialog, through the hook. Once the dialog closes, this sets
// the screen according to the file type that Open_Template left in the link state.
void LinkWizardTemplates::Open_Link_Template() {
  TemplateDialogHooks hooks;
  hooks.open = [this](const std::string& name, const std::string& file) { return Open_Template(name, file); };
  TemplateDialog d(kTemplateOpen, context_.CurrDB, country(), LinkTemplateName, hooks, host_.dialog_parent());
  host_.Prepare_Link_Form(d);
  d.exec();
  if (!d.TemplateName.empty()) LinkTemplateName = d.TemplateName;
  if (d.UserCancelled) return;
  // The library case has to be tested before the plain workbook case, which would otherwise catch
  // it and move the stage and the tab.
  if (same_text_any_case(link_.LinkSourceFileType, "*.xls") && context_.Library) {
    // The opening showed the first data type; the stage and the tab stay.
    host_.Enable_Table_Conditions(false);
  } else if (same_text_any_case(link_.LinkSourceFileType, "*.xls")) {
    setup_.set_data_types({1, 2, 3, 4});
    setup_.select_data_type(kLinkPL);
    host_.enable_command(0, true);
    host_.set_step(3, true);
    host_.show_tab(1);
    queries_.Data_Options(false);
    host_.Enable_Table_Conditions(false);
  } else if (same_text_any_case(link_.LinkSourceFileType, "*.mdb")) {
    Show_Opened_DBase_Template();
  }
  // Locks the mapping for every kind of source; the edit command in cmdTemplate_Click undoes both
  // of these settings.
  setup_.enable_mapping(false);
  session_.UserOpenTemplate = true;
}

// Runs as the delete dialog's hook. It takes the wizard back to its first step with the later tabs
// closed, and clears the change flags so that leaving does not offer to save links whose template
// is gone.
void LinkWizardTemplates::Reset_After_Template_Delete() {
  host_.set_step(1, true);
  link_.LinkButtonClicked = kLinkButtonNone;
  link_.LinksChanged = kFalse;
  link_.DetailsUpdated = 0;
  queries_.clear_workbook_labels();
  source_.clear_template_labels();
  host_.enable_command(2, false);
  host_.enable_command(3, false);
  queries_.Row_Column_Edit(false);
  host_.show_tab(0);
  host_.set_tabs(false, false, false);
  LinkTemplateName.clear();
}

// Index 0 opens a template, 1 unlocks the opened one for editing and 2 deletes; other values do
// nothing.
void LinkWizardTemplates::cmdTemplate_Click(int index) {
  switch (index) {
    case 0: Open_Link_Template(); break;
    case 1: {
      if (!same_text_any_case(link_.LinkSourceFileType, "*.xls")) {
        host_.Enable_Table_Conditions(true);
        queries_.Row_Column_Edit(false);
        host_.set_step(2, true);
        queries_.focus_match_case(0);
      } else {
        setup_.set_data_types({1, 2, 3, 4});
        setup_.select_data_type(kLinkPL);
        host_.set_step(1, true);
        queries_.Row_Column_Edit(true);
        queries_.focus_first_row();
      }
      host_.enable_command(2, false);
      host_.enable_tab(2, true);
      host_.show_tab(2);
      // Unlocking counts as a change at once, before anything is edited, so leaving the wizard
      // from here on asks whether to save.
      link_.LinksChanged = kTrue;
      queries_.Data_Options(false);
      setup_.enable_mapping(true);
      session_.UserOpenTemplate = false;
      break;
    }
    case 2: {
      TemplateDialogHooks hooks;
      hooks.reset_wizard = [this] { Reset_After_Template_Delete(); };
      TemplateDialog d(kTemplateDelete, context_.CurrDB, country(), LinkTemplateName, hooks, host_.dialog_parent());
      host_.Prepare_Link_Form(d);
      d.exec();
      break;
    }
    default: break;
  }
}

}  // namespace qv
