#pragma once
// The adjustment lock file AdjFile.txt: eleven records, one a line, texts in
// double quotes and numbers bare (commas also separate records; CRLF or LF
// ends a line): the scrambled lock password, the lock flag (1 locked, 0 not)
// and the nine scrambled status strings of the switch groups (Encode_
// Adjustment_Status). The file is single-byte text and is read and written as
// bytes. The program reads it once at start-up; nothing in the program writes
// it back, only the build step that makes the shipped file.

#include <cstdint>
#include <string>
#include <vector>

#include "adjustment_commands.h"
#include "company_state.h"

namespace qv {

inline constexpr int kAdjFileRecords = 11;

// The records of the file as texts, at most `count`; fewer when the file
// ends sooner. A file that cannot be opened raises error 53 ("File not
// found") with the path in its text.
std::vector<std::string> Read_AdjFile_Records(const std::string& path, int count = kAdjFileRecords);

// Writes the eleven records: the scrambled password and the status strings
// quoted, the flag bare, each line ended by CRLF. A record that would hold a
// double quote or a line break raises error 5 and writes nothing.
void Write_AdjFile(const std::string& path, const std::string& scrambled_password, int16_t locked,
                   const StatusStrings& status);

// Blanks the lock record: the password and the nine status fields filled
// with blanks to their fixed lengths, AdjLocked 0.
void Initialise_AdjRec(CompanyState& company);

// Undoes the status scramble: each byte less the status key entry of its
// position, the key position starting again once after the 20th byte. A
// result outside 0-255, or a text of more than 40 bytes, raises an error.
std::string Decrypt_Status(const std::string& text);

// Fills entries 1-97 of `locked` from the nine status fields, one per
// character: a digit gives its value, any other character 0.
void Load_From_AdjFile(const CompanyState& company, BoundedArray<int16_t, 1, 97>& locked);

// Reads the lock file at AdjFileName into the lock record and
// Locked_Status_Arr. Any failure (no file, fewer than eleven records, a flag
// that is not a 16-bit number, a record that does not unscramble) is
// reported as message code 25 and ends the program (End_Program, status 1);
// the record is then left blank.
void Read_Adj_Details_From_AdjFile(CompanyState& company);

}  // namespace qv
