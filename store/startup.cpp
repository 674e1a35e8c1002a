/*
 * Prepares the company state at program start and settles which working database is used.
 * Run_StartUp sets the paths before it asks for the database, because Get_Database_Name reads
 * DBNamesFileName and AppPath. The search goes from the recorded database to the demo one and then
 * to a loop of file dialogs; a demo or chosen file is written back to the names database so that
 * the next start finds it first. Errors of the names database travel up as QvError to Run_StartUp,
 * which shows them and ends the program.
 */
#include "startup.h"

#include <algorithm>
#include <cctype>

#include "database.h"
#include "engine_file_faults.h"
#include "error_messages.h"
#include "program_end.h"
#include "prompter.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"

namespace qv {
namespace {

// The file name and the recorded name must agree: names are recorded without extension, and
// Get_Database_Name appends kDatabaseExtension when it reads them back.
constexpr const char* kDemoDatabase = "DEMODB2.mdb";
constexpr const char* kDemoName = "DEMODB2";
constexpr const char* kDatabaseExtension = ".mdb";

bool ends_with_separator(const std::string& folder) {
  return !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
}

// A folder as the names database records it: "\" read as "/".
std::string recorded_folder(std::string folder) {
  std::replace(folder.begin(), folder.end(), '\\', '/');
  return folder;
}

// The file name without a final ".mdb" (any letter case).
std::string without_extension(const std::string& file) {
  const std::string ext = kDatabaseExtension;
  // Keeps the subtraction below from wrapping around: a three-letter name such as "abc" is shorter
  // than the extension and is returned whole.
  if (file.size() < ext.size()) return file;
  const std::string tail = file.substr(file.size() - ext.size());
  const bool same = std::equal(tail.begin(), tail.end(), ext.begin(), [](char a, char b) {
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII letters,
    // hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  return same ? file.substr(0, file.size() - ext.size()) : file;
}

bool file_exists(const std::string& path) { return is_true(QuarvelGenFunc().FileExist(path)); }

// True when the names database failed because it may be read but not
// written: the engine opened it read-only, or refused a write to it.
bool names_database_read_only(const std::string& path, const QvError& failure) {
  // A refused write shows in the failure itself. Otherwise the database is opened again to ask how
  // it opens; if even that fails, it counts as unreadable rather than read-only.
  if (is_read_only_error(failure)) return true;
  try {
    return Database::open(path).read_only();
  } catch (const QvError&) {
    return false;
  }
}

}  // namespace

void Get_Screen_Metrics(CompanyState& company, int width_px, int height_px) {
  company.ResizeForms = to_vb(!(width_px == 640 || height_px == 480));
}

std::string Join_Program_Path(const std::string& folder, const std::string& name) {
  return ends_with_separator(folder) ? folder + name : folder + "/" + name;
}

void Set_Program_Paths(CompanyState& company, const std::string& program_folder) {
  company.AppPath = program_folder;
  company.DBNamesFileName = Join_Program_Path(program_folder, "DBNames.mdb");
  company.HelpFileName = Join_Program_Path(program_folder, "Quarvex_us.chm");
  company.AdjFileName = Join_Program_Path(program_folder, "AdjFile.txt");
  company.IniFileName = Join_Program_Path(program_folder, "Quarvel.ini");
}

std::string Get_Database_Name(CompanyState& company) {
  std::string folder, name;
  QuarvelGenFunc().Get_Default_DBase_Path(company.DBNamesFileName, folder, name);
  folder = recorded_folder(folder);

  std::string result;
  // Joined without adding a separator, so the recorded folder must end in one: "/data/" and "work"
  // give "/data/work.mdb".
  const std::string recorded = folder + name + kDatabaseExtension;
  // Only a recorded folder names a place; an empty one would mean whatever
  // directory the program happens to be started from.
  if (!folder.empty() && file_exists(recorded)) {
    result = recorded;
  } else {
    // The separator is added here because this folder is also recorded, and a recorded folder is
    // later joined as it stands. A folder of "/" stays "/".
    const std::string demo_folder = ends_with_separator(company.AppPath) ? company.AppPath : company.AppPath + "/";
    const std::string demo = demo_folder + kDemoDatabase;
    if (file_exists(demo)) {
      // If recording fails, the exception leaves before CurrDB is set, so the demo is not used
      // unrecorded.
      QuarvelDBase().Update_Last_DBase_Details(company.DBNamesFileName, demo_folder, kDemoName);
      result = demo;
    } else {
      Prompt_For_DBase(company, result);
    }
  }
  // An empty result assigns nothing here; callers have to test the returned path.
  if (!result.empty()) company.CurrDB = result;
  return result;
}

std::string Locate_DBase_File() {
  message_box(
      "The working database location has been moved. Please locate "
      "it before you can proceed.",
      MsgButtons::Ok, MsgIcon::Exclamation, "Database Location");
  FileRequest request;
  request.kind = FileRequest::Kind::Open;
  request.filter = "MS Access Dbase (*.mdb)|*.mdb";
  // A cancelled dialog and one that fails with a QvError both give "", so Prompt_For_DBase treats
  // them alike and asks whether to end the program.
  try {
    return prompter().file(request).value_or("");
  } catch (const QvError&) {
    return std::string();
  }
}

void Prompt_For_DBase(CompanyState& company, std::string& path) {
  std::string chosen;
  // The loop is left with an existing file or through End_Program. Any answer but Yes goes round
  // again, and since Locate_DBase_File shows the warning itself, it reappears before each dialog.
  for (;;) {
    chosen = Locate_DBase_File();
    if (!chosen.empty()) {
      if (file_exists(chosen)) {
        company.CurrDB = chosen;
        break;
      }
      message_box("This Database does not exist. Please try again.", MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
    } else {
      const MsgAnswer answer = message_box(
          "This will close down the whole program. Do you wish "
          "to terminate the program?",
          MsgButtons::YesNo, MsgIcon::None, "");
      if (answer == MsgAnswer::Yes) End_Program(kExitStatusOk);
    }
  }

  std::string folder, file;
  QuarvelGenFunc().Get_Path_Name(chosen, folder, file);
  // A bare "work.mdb" may exist in the current directory and pass the check above, yet has no
  // folder to record. Nothing is recorded then, and the empty path makes Run_StartUp end the
  // program.
  if (folder.empty() || file.empty()) {
    message_box("Error occurred in obtaining Path and Name for the current database.", MsgButtons::Ok,
                MsgIcon::Critical, "Database Error");
    path.clear();
    return;
  }
  QuarvelDBase().Update_Last_DBase_Details(company.DBNamesFileName, recorded_folder(folder),
                                           without_extension(file));
  path = chosen;
}

void Add_NameTable_Record(CompanyState& company, const std::string& dbName, const std::string& dbPath) {
  try {
    Database db = Database::open(company.DBNamesFileName);
    RecordSet rs = db.dynaset("NameTable");
    rs.add_new();
    rs.set_field("dbName", Cell(dbName));
    rs.set_field("dbPath", Cell(dbPath));
    rs.update();
  } catch (const QvError&) {
    Show_Error_Message(company, 56);
    // Returning here skips the clearing of ErrorFlag below, which would hide the failure from the
    // caller.
    return;
  }
  company.ErrorFlag = kFalse;
}

void Run_StartUp(CompanyState& company, const StartUpEnvironment& environment) {
  Get_Screen_Metrics(company, environment.screen_width_px, environment.screen_height_px);
  // The start-up form itself is never shown, so there is nothing to centre.
  Load_Error_Messages(company);
  Set_Program_Paths(company, environment.program_folder);

  std::string database;
  try {
    database = Get_Database_Name(company);
  } catch (const QvError& e) {
    // Reading may succeed and the error come only when the demo or a chosen file is to be
    // recorded, so the wording is picked from the cause, not from the step that failed.
    const std::string what = names_database_read_only(company.DBNamesFileName, e) ? " cannot be written.\n"
                                                                                  : " could not be read.\n";
    message_box("The names database " + company.DBNamesFileName + what + Error_Cause_Text(e), MsgButtons::Ok,
                MsgIcon::Critical, "Quarvex");
    End_Program(kExitStatusFailure);
  }
  if (database.empty()) {
    message_box("No Database is found. Program terminated.", MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
    End_Program(kExitStatusFailure);
  }
}

}  // namespace qv
