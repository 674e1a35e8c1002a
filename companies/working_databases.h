#pragma once
// The working-database commands of frmDBase over a shown folder: the name
// box's text turned into a file of that folder, opening another working
// database, creating, deleting and compacting one, creating a sub-folder and
// listing the databases of a folder. Input never leaves the shown folder.
// Plain C++ over the program state; the dialog is database_dialog.h.

#include <functional>
#include <string>
#include <vector>

#include "app_state.h"
#include "main_window_view.h"
#include "statement_writes.h"

namespace qv {

struct DBasePath {
  std::string name;    // "" when there is no usable name
  std::string folder;  // ends with "/"; "" when there is no usable name
  std::string file() const { return folder + name + ".mdb"; }
};

// Get_DBase_Path: the trimmed text cut before its first "." in `folder`, as
// typed. Blanks give both empty; nothing before the "." gives "Error occurred
// in obtaining database name." and both empty; a name holding "/", "\" or a
// control character gives both empty.
DBasePath Get_DBase_Path(const CompanyState& company, const std::string& text, const std::string& folder);

// The file name the commands take the box's text for, as Get_DBase_Path
// makes it but without a word: name + ".mdb", "" when the text gives no
// usable name.
std::string Named_Database_File(const std::string& text);

// The files ending ".mdb" of the folder in name order, DBNames.mdb (any
// letter case) left out.
std::vector<std::string> List_Databases(const std::string& folder);

// isDataBaseExist: name + ".mdb" is a listed file of the folder (exact).
bool isDataBaseExist(const std::string& folder, const std::string& name);

// What is left when no company is open any more: every table reset, the
// switches on, names empty and counts 0, the company commands and the main
// menu's buttons off. The statement tables are written into `tables`.
void Close_Open_Company(AppState& state, const StatementWrites& tables, MainWindowView& view);

enum class DBaseOutcome { Done, NoName, Refused, SameDatabase, Cancelled };

// Open: another database becomes the working database (CurrDB, the first
// PathTable row) with no company open, after `may_leave` (the unsaved-changes
// question) agreed; the working database under another path is the same
// database. NoName: the dialog empties and focuses its box. A file that
// could not be looked at (another program has locked it, it may not be
// read, a disk error) is refused with what happened to it, not as a file
// that is not a database. The open company is closed in `replace_tables`.
DBaseOutcome Open_Working_Database(AppState& state, MainWindowView& view, const std::string& text,
                                   const std::string& folder, const std::function<bool()>& may_leave,
                                   const ReplaceTables& replace_tables);
// Create: a new empty working database recorded in NameTable, not opened.
DBaseOutcome Create_Working_Database(AppState& state, const std::string& text, const std::string& folder);
// Delete: the confirmation, then the database file with its SQLite side files
// (the side files first, so that a failure leaves the database in place); the
// working database, whichever path names it, only after its own question,
// leaving no database; the open company is then closed in `replace_tables`.
DBaseOutcome Delete_Working_Database(AppState& state, MainWindowView& view, const std::string& text,
                                     const std::string& folder, const ReplaceTables& replace_tables);
// Compress: a listed database of this system compacted in place, under its
// exclusive lock, so that no other program's connection sees it change
// under it and a failure or a kill leaves the old file or the compacted one,
// whole; the file keeps its inode, owner, group and mode. A database another
// program has locked (in the middle of a save) is left alone, with a message
// saying so. A backup
// (text + ".bak") or unfinished copy left by an earlier interrupted
// compaction of the old way is named in a message; the copies and their
// journals are removed, the backup never. Failures are reported with the
// path and reason.
DBaseOutcome Compress_Database(AppState& state, const std::string& text, const std::string& folder);
// Create Directory: one plain sub-folder of `folder`; the new folder, or "".
std::string Make_Sub_Folder(const std::string& folder, const std::string& answer);

// "You need to nominate a working Database." when CurrDB is empty; true then.
bool No_Working_Database(const CompanyState& company);

}  // namespace qv
