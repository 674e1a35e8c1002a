#pragma once
// The files shipped beside the program, written by the build: the names
// database DBNames.mdb, the demo working database DEMODB2.mdb with an
// Australian and a US company, the adjustment lock file AdjFile.txt and the
// configuration file Quarvel.ini.

#include <string>
#include <vector>

namespace qv::shipped {

// The default lock password from its build file: the file's first line, 1
// to 8 letters or digits. Anything else raises error 5 with a text that does
// not repeat the file's content.
std::string Read_Lock_Password_File(const std::string& path);

// PathTable with one row of empty texts, an empty NameTable and TblYear
// (yearnum, single) holding 1995 to 2030.
void Write_Names_Database(const std::string& path);

// A new working database holding the two demo companies.
void Write_Demo_Database(const std::string& path);

// The lock file: the scrambled password, unlocked, and the switch states of
// a new company with every adjustment group on.
void Write_Lock_File(const std::string& path, const std::string& password);

// Three CRLF lines; the third "Country Last Accessed = AUS".
void Write_Configuration_File(const std::string& path);

// The four file names, in the order they are written.
const std::vector<std::string>& Shipped_File_Names();

// All four into the folder, each made aside and then moved into place, so
// that a failure leaves the files that were there before. Used for a fresh
// set that belongs to no analyst (the build's own copy, a test's folder):
// the files of an analyst's program folder are placed by
// Place_Missing_Shipped_Files and never written over.
void Write_Shipped_Files(const std::string& folder, const std::string& password);

// What placing did with one file.
struct PlacedFile {
  std::string name;
  enum class Outcome { Placed, Kept, Skipped } outcome;
  std::string reason;  // why a file was skipped
};

// Copies each shipped file of `from` into `program_folder` only where no
// file of that name is there: an existing working database, names database,
// lock file or configuration (or a link or folder in its place) is kept as
// it is, untouched. A database is not placed beside the side files of an
// earlier one of its name (journal, write-ahead log), which would be applied
// to it when it opens: it is skipped with the reason. A copy appears whole
// or not at all, and never replaces a file made meanwhile.
std::vector<PlacedFile> Place_Missing_Shipped_Files(const std::string& from, const std::string& program_folder);

}  // namespace qv::shipped
