#pragma once
// The files shipped beside the program, written by the build: the names
// database DBNames.mdb, the demo working database DEMODB2.mdb with an
// Australian and a US company, the adjustment lock file AdjFile.txt and the
// configuration file Quarvel.ini.

#include <string>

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

// All four into the folder, each made aside and then moved into place, so
// that a failure leaves the files that were there before.
void Write_Shipped_Files(const std::string& folder, const std::string& password);

}  // namespace qv::shipped
