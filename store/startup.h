#pragma once
// The start of the program, before any window is shown: the screen-size
// flag, the message table, the paths of the program's own files and the
// working database; and the registration of a new working database in the
// names database.
//
// Paths: the program folder is the folder of the running program as the
// window system reports it; file names are joined to a folder with "/". The
// names database records a folder ending in "/" (a "\" read from it is taken
// as "/").

#include <string>

#include "company_state.h"

namespace qv {

// What the window system tells the start-up: the screen size in pixels and
// the folder of the running program.
struct StartUpEnvironment {
  int screen_width_px = 0;
  int screen_height_px = 0;
  std::string program_folder;
};

// ResizeForms := false for a screen 640 pixels wide or 480 pixels high,
// true for any other size.
void Get_Screen_Metrics(CompanyState& company, int width_px, int height_px);

// The folder and a file name joined by one "/" (none added when the folder
// already ends in "/" or "\").
std::string Join_Program_Path(const std::string& folder, const std::string& name);

// AppPath := the folder; DBNamesFileName, HelpFileName (the US help file),
// AdjFileName and IniFileName := the folder joined with "DBNames.mdb",
// "Quarvex_us.chm", "AdjFile.txt" and "Quarvel.ini".
void Set_Program_Paths(CompanyState& company, const std::string& program_folder);

// The working database: the last one recorded in the names database when
// that file exists; else DEMODB2.mdb in the program folder, which is then
// recorded as the last one; else the one the analyst locates
// (Prompt_For_DBase). Returns its path and sets CurrDB, or returns "" when
// none was found. A recorded name without a folder is not looked for in the
// current directory. Errors of the names database reach the caller.
std::string Get_Database_Name(CompanyState& company);

// Lets the analyst locate a working database: before every file dialog the
// "Database Location" warning; a chosen file that does not exist is refused
// ("This Database does not exist. Please try again.") and asked again; a
// cancelled dialog asks whether to end the program, Yes ending it
// (End_Program, status 0) and No asking again. The file found is recorded in
// the names database as the last one used (folder with its "/", name without
// ".mdb") and `path` receives it; a path without a folder or file name part
// gives "Error occurred in obtaining Path and Name for the current database."
// and `path` "".
void Prompt_For_DBase(CompanyState& company, std::string& path);

// The location warning, then one file dialog; the chosen path, or "" when
// the dialog was cancelled.
std::string Locate_DBase_File();

// Appends a row (dbName, dbPath) to NameTable of the names database. A
// failure is reported as message code 56 and the program goes on; ErrorFlag
// tells the caller (cleared on success).
void Add_NameTable_Record(CompanyState& company, const std::string& dbName, const std::string& dbPath);

// The start-up sequence: screen metrics, message table, paths, working
// database. Returns when the splash screen is to be shown. Ends the program
// (End_Program, status 1) after "No Database is found. Program terminated."
// when there is no working database, and after showing the error when the
// names database cannot be read ("could not be read") or, opening read-only,
// cannot be written ("cannot be written"), with its path.
void Run_StartUp(CompanyState& company, const StartUpEnvironment& environment);

}  // namespace qv
