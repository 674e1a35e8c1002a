#include "working_databases.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "adjustment_commands.h"
#include "asset_records.h"
#include "database_files.h"
#include "error_messages.h"
#include "kept_connection.h"
#include "main_commands.h"
#include "prompter.h"
#include "quarvel_dbase.h"
#include "qv_error.h"
#include "number_format.h"
#include "reset_all_tables.h"
#include "startup.h"
#include "text_case.h"
#include "whole_file_writer.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

void report(const std::string& text, MsgIcon icon = MsgIcon::Exclamation, const std::string& title = "Quarvex",
            bool help = true, const std::string& help_file = "") {
  message_box(text, help ? MsgButtons::OkHelp : MsgButtons::Ok, icon, title, help_file, help ? 22 : 0);
}

std::string with_slash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool usable(const std::string& name) {
  if (name.empty()) return false;
  for (unsigned char ch : name)
    if (ch == '/' || ch == '\\' || ch < 32 || ch == 127) return false;
  return true;
}

// True when the file is a working database of this system. A sound file
// that could not be looked at (locked by another program, not readable, a
// disk error) is no such database either, and leaves that fault of the
// file in `fault` when given.
bool is_quarvex_database(const std::string& file, std::exception_ptr* fault = nullptr) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  try {
    return is_true(QuarvelDBase().isQuarvelDBase(file));
  } catch (const QvError& e) {
    if (fault && e.fault() != FileFault::None) *fault = std::current_exception();
    return false;
  }
}

// Says what kept the file from being looked at (File_Fault_Text).
void report_file_fault(const std::exception_ptr& fault) {
  message_box(File_Fault_Text(fault), MsgButtons::Ok, MsgIcon::Exclamation, "Quarvex");
}

// Removes the file when it is there; false with the reason otherwise.
bool remove_file(const std::string& path, std::string& reason) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return true;
  if (!fs::remove(path, ec) && ec) {
    reason = ec.message();
    return false;
  }
  return true;
}

void report_file_error(const std::string& what, const std::string& path, const std::string& reason) {
  message_box(what + " " + path + ": " + reason, MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
}

// True when the two paths name one file, however each is written (a
// relative path, a linked folder, "." parts): the same device and inode, or,
// for paths with no file behind them, the same path once made absolute.
bool same_file(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec) && !ec;
  const fs::path pa = fs::weakly_canonical(fs::absolute(a, ec), ec);
  const fs::path pb = fs::weakly_canonical(fs::absolute(b, ec), ec);
  return !ec && pa == pb;
}

void join_list(std::string& text, const std::vector<std::string>& files) {
  for (size_t i = 0; i < files.size(); ++i) text += (i == 0 ? "" : ", ") + files[i];
}

// The database name in the name box's text: the trimmed text cut before its
// first ".".
std::string box_name(const std::string& text) {
  const std::string trimmed(trim_blanks(text));
  return trimmed.substr(0, trimmed.find('.'));
}

}  // namespace

DBasePath Get_DBase_Path(const CompanyState& company, const std::string& text, const std::string& folder) {
  if (trim_blanks(text).empty()) return {};
  const std::string name = box_name(text);
  if (name.empty()) {
    report("Error occurred in obtaining database name.", MsgIcon::Exclamation, "Quarvex", true,
           company.HelpFileName);
    return {};
  }
  if (!usable(name) || folder.empty()) return {};
  return {name, with_slash(folder)};
}

std::string Named_Database_File(const std::string& text) {
  const std::string name = box_name(text);
  return name.empty() || !usable(name) ? std::string() : name + ".mdb";
}

std::vector<std::string> List_Databases(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::string name = e.path().filename().string();
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".mdb") != 0) continue;
    if (same_text_any_case(name, "DBNames.mdb")) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool isDataBaseExist(const std::string& folder, const std::string& name) {
  const std::vector<std::string> listed = List_Databases(folder);
  return std::find(listed.begin(), listed.end(), name + ".mdb") != listed.end();
}

void Close_Open_Company(AppState& state, const StatementWrites& tables, MainWindowView& view) {
  Initialisation(state, tables, view);
  Turn_All_Adjustment_Groups_On(state);
  Set_Asset_Adjustment_Status(state);
  Disable_Main_Commands(state, view);
  Disable_Cmds(view);
  view.set_company_caption("");
}

bool No_Working_Database(const CompanyState& company) {
  if (!company.CurrDB.empty()) return false;
  report("You need to nominate a working Database.", MsgIcon::Exclamation, "Quarvex", true, company.HelpFileName);
  return true;
}

DBaseOutcome Open_Working_Database(AppState& state, MainWindowView& view, const std::string& text,
                                   const std::string& folder, const std::function<bool()>& may_leave,
                                   const ReplaceTables& replace_tables) {
  CompanyState& c = state.company;
  if (trim_blanks(text).empty()) {
    report("You need to nominate a working Database.", MsgIcon::Exclamation, "Quarvex", true, c.HelpFileName);
    return DBaseOutcome::NoName;
  }
  const DBasePath path = Get_DBase_Path(c, text, folder);
  if (path.name.empty()) return DBaseOutcome::NoName;
  const std::string file = path.file();
  std::exception_ptr fault;
  if (!is_quarvex_database(file, &fault)) {
    if (fault) {
      report_file_fault(fault);
      return DBaseOutcome::Refused;
    }
    report("This is not a Quarvex Database. Please select a Quarvex Database.", MsgIcon::Exclamation, "Quarvex",
           true, c.HelpFileName);
    return DBaseOutcome::Refused;
  }
  if (same_file(file, c.CurrDB)) return DBaseOutcome::SameDatabase;
  if (may_leave && !may_leave()) return DBaseOutcome::Cancelled;
  c.CurrDB = file;
  // The new working database's connection replaces the old one's.
  keep_working_connection(state.working_database, c.CurrDB);
  QuarvelDBase().Update_Last_DBase_Details(c.DBNamesFileName, path.folder, path.name);
  replace_tables([&](const StatementWrites& tables) { Close_Open_Company(state, tables, view); });
  return DBaseOutcome::Done;
}

DBaseOutcome Create_Working_Database(AppState& state, const std::string& text, const std::string& folder) {
  CompanyState& c = state.company;
  const DBasePath path = Get_DBase_Path(c, text, folder);
  if (path.name.empty()) {
    report("Please type in a Database name (8 characters, No extension) then click the Create button.",
           MsgIcon::Exclamation, "Quarvex", true, c.HelpFileName);
    return DBaseOutcome::NoName;
  }
  std::error_code ec;
  if (fs::exists(path.file(), ec)) {
    report("Database already exist. Choose a diffrent Name/Dir/Drive and try again.", MsgIcon::Exclamation,
           "Quarvex", true, c.HelpFileName);
    return DBaseOutcome::Refused;
  }
  try {
    QuarvelDBase().Create_Database(path.file());
  } catch (const QvError& e) {
    report_file_error("Could not create", path.file(), Error_Cause_Text(e));
    return DBaseOutcome::Refused;
  }
  Add_NameTable_Record(c, path.name, path.folder);
  return DBaseOutcome::Done;
}

DBaseOutcome Delete_Working_Database(AppState& state, MainWindowView& view, const std::string& text,
                                     const std::string& folder, const ReplaceTables& replace_tables) {
  CompanyState& c = state.company;
  const DBasePath path = Get_DBase_Path(c, text, folder);
  if (path.name.empty()) {
    report("PLease type in (or select from list) a Database name then click the Delete button.",
           MsgIcon::Exclamation, "Delete Database", true, c.HelpFileName);
    return DBaseOutcome::NoName;
  }
  const std::string file = path.file();
  if (message_box("Delete " + file + " Database?", MsgButtons::YesNo, MsgIcon::Question, "") != MsgAnswer::Yes)
    return DBaseOutcome::Cancelled;
  const bool working = same_file(file, c.CurrDB);
  if (working) {
    if (message_box("This is the current accessing DBase, if you delete it, you will have to select another DBase "
                    "as a working DBase.",
                    MsgButtons::OkCancel, MsgIcon::None, "Quarvex") != MsgAnswer::Ok)
      return DBaseOutcome::Cancelled;
  } else if (!isDataBaseExist(path.folder, path.name)) {
    message_box("This DBase does not exist or cannot be found.", MsgButtons::Ok, MsgIcon::Exclamation, "Quarvex");
    return DBaseOutcome::Refused;
  }
  // No connection of this program may hold the file while it goes.
  close_working_connection(state.working_database);
  // An interrupted save's journal is rolled back first, so that the file is
  // whole should it have to stay. The side files go before the database
  // itself: a failure leaves the database in place.
  try {
    Recover_Database_File(file);
  } catch (const QvError&) {
    // A file that cannot be opened is deleted all the same.
  }
  std::string reason;
  for (const char* suffix : {".mdb-journal", ".mdb-wal", ".mdb-shm", ".mdb"}) {
    const std::string victim = path.folder + path.name + suffix;
    if (!remove_file(victim, reason)) {
      report_file_error("Could not delete", victim, reason);
      keep_working_connection(state.working_database, c.CurrDB);
      return DBaseOutcome::Refused;
    }
  }
  if (working) {
    c.CurrDB.clear();
    replace_tables([&](const StatementWrites& tables) { Close_Open_Company(state, tables, view); });
  }
  keep_working_connection(state.working_database, c.CurrDB);
  return DBaseOutcome::Done;
}

DBaseOutcome Compress_Database(AppState& state, const std::string& text, const std::string& folder) {
  const std::string trimmed(trim_blanks(text));
  const bool has_ext = trimmed.size() >= 4 && same_text_any_case(trimmed.substr(trimmed.size() - 4), ".mdb");
  const std::string database = has_ext ? trimmed : trimmed + ".mdb";
  const std::string backup = (has_ext ? trimmed.substr(0, trimmed.size() - 4) : trimmed) + ".bak";
  const std::vector<std::string> listed = List_Databases(folder);
  const std::string db_path = with_slash(folder) + database;
  const std::string bak_path = with_slash(folder) + backup;
  if (trimmed.empty() || std::find(listed.begin(), listed.end(), database) == listed.end()) {
    message_box("This DBase does not exist or cannot be found.", MsgButtons::Ok, MsgIcon::Exclamation, "Quarvex");
    return DBaseOutcome::Refused;
  }
  // What an earlier compaction that was interrupted may have left: the
  // backup of the old way of compacting and unfinished copies. The backup
  // may hold the only copy of the companies and is never removed here.
  std::error_code ec;
  const bool backup_left = fs::exists(bak_path, ec);
  // No connection of this program may hold the file while it is compacted;
  // the working database's kept one is opened again afterwards.
  close_working_connection(state.working_database);
  struct Reopen {
    AppState& state;
    ~Reopen() { keep_working_connection(state.working_database, state.company.CurrDB); }
  } reopen{state};
  std::exception_ptr fault;
  if (!is_quarvex_database(db_path, &fault)) {
    if (fault) {
      report_file_fault(fault);
      return DBaseOutcome::Refused;
    }
    std::vector<std::string> left = whole_file_leftovers(db_path);
    if (backup_left) left.insert(left.begin(), bak_path);
    if (left.empty()) {
      message_box("This DBase does not exist or cannot be found.", MsgButtons::Ok, MsgIcon::Exclamation, "Quarvex");
    } else {
      std::string text = db_path + " is not a sound Quarvex database and was not compacted. Left by an earlier "
                                   "compaction that was interrupted, ";
      join_list(text, left);
      text += left.size() == 1 ? " may hold its companies; it was not changed." :
                                 " may hold its companies; they were not changed.";
      message_box(text, MsgButtons::Ok, MsgIcon::Exclamation, "Quarvex");
    }
    return DBaseOutcome::Refused;
  }
  try {
    if (!Compact_Database_File(db_path)) {
      message_box(db_path + " is in use by another program and was not compacted. Close it there, then try again.",
                  MsgButtons::Ok, MsgIcon::Exclamation, "Quarvex");
      return DBaseOutcome::Refused;
    }
  } catch (const QvError& e) {
    report_file_error("Could not compact", db_path, Error_Cause_Text(e) + " The database was not changed.");
    return DBaseOutcome::Refused;
  }
  // Copies (and their journals) left by compactions of the old way, which
  // wrote a compacted copy beside the file, that were interrupted.
  const std::vector<std::string> removed = remove_whole_file_leftovers(db_path);
  if (backup_left || !removed.empty()) {
    std::string text = db_path + " was compacted.";
    if (backup_left)
      text += " " + bak_path + ", left by an earlier compaction that was interrupted, was kept: delete it once you "
              "are sure the database holds all your companies.";
    if (!removed.empty()) {
      text += " Unfinished copies left by an earlier compaction that was interrupted were removed: ";
      join_list(text, removed);
      text += ".";
    }
    message_box(text, MsgButtons::Ok, MsgIcon::Information, "Quarvex");
  }
  return DBaseOutcome::Done;
}

std::string Make_Sub_Folder(const std::string& folder, const std::string& answer) {
  const std::string name(trim_blanks(answer));
  if (name.empty()) return {};
  if (name == "." || name == ".." || !usable(name)) {
    message_box("\"" + name + "\" is not a plain folder name: the folder was not created.", MsgButtons::Ok,
                MsgIcon::Exclamation, "Quarvex");
    return {};
  }
  const std::string path = with_slash(folder) + name;
  std::error_code ec;
  if (!fs::create_directory(path, ec)) {
    report_file_error("Could not create the folder", path, ec ? ec.message() : "it exists already");
    return {};
  }
  return path;
}

}  // namespace qv
