/*
 * Reads and writes the adjustment lock file: a scrambled password, a lock flag and nine scrambled
 * status texts, in that order. Reading splits the file into records, unscrambles them into a
 * working copy of the company, derives the lock array from the status fields and then copies the
 * results over. Writing expects texts that are already scrambled and replaces the file in one
 * call. A failure while loading shows a message and ends the program.
 */
#include "lock_file.h"

#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

#include "error_messages.h"
#include "number_format.h"
#include "program_end.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "whole_file_writer.h"

namespace qv {
namespace {

// Also raised when the file cannot be written.
constexpr int kFileNotFound = 53;
constexpr int kDeviceIoError = 57;
constexpr size_t kPasswordField = 16;
constexpr int kStatusKeyRestart = 20;  // the key starts again after this byte, once

// The nine status fields of the lock record, groups 1 to 9.
constexpr std::array<std::string CompanyState::*, kSwitchGroups> kStatusFields = {
    &CompanyState::OthInc_Status, &CompanyState::OthCost_Status, &CompanyState::CA_Status,
    &CompanyState::NCA_Status,    &CompanyState::CL_Status,      &CompanyState::NCL_Status,
    &CompanyState::SE_Status,     &CompanyState::ManAdj_Status,  &CompanyState::Asset_Status};

// Groups count from 1 and index kGroupSizes directly, whereas kStatusFields starts at 0 and needs
// group - 1.
size_t field_length(int group) { return static_cast<size_t>(kGroupSizes[static_cast<size_t>(group)]); }

// Left-aligned in a fixed field: blank-filled, or cut when longer.
std::string fit(std::string text, size_t length) {
  text.resize(length, ' ');
  return text;
}

bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// One record from position i of the text: a quoted text up to its closing
// quote, or anything up to the next comma or line end with the blanks around
// it dropped. The delimiter after it (a comma, or CR, LF or CRLF) is taken
// too.
std::string next_record(const std::string& text, size_t& i) {
  while (i < text.size() && is_blank(text[i])) ++i;
  std::string record;
  if (i < text.size() && text[i] == '"') {
    const size_t close = text.find('"', i + 1);
    // Without a closing quote the record runs to the end of the text, line breaks included. Text
    // between a closing quote and the next delimiter is dropped: "ab" x,5 gives ab and then 5.
    const size_t end = close == std::string::npos ? text.size() : close;
    record = text.substr(i + 1, end - i - 1);
    i = close == std::string::npos ? text.size() : close + 1;
    while (i < text.size() && text[i] != ',' && !is_line_end(text[i])) ++i;
  } else {
    const size_t start = i;
    while (i < text.size() && text[i] != ',' && !is_line_end(text[i])) ++i;
    record = text.substr(start, i - start);
    while (!record.empty() && is_blank(record.back())) record.pop_back();
  }
  if (i < text.size()) {
    // CRLF counts as one delimiter; taken as two, it would add an empty record after each line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    ++i;
  }
  return record;
}

// Either kind of character would break the quoted form, because the reader ends a quoted record at
// the first quote. Commas are harmless inside quotes.
bool holds_quote_or_line_break(const std::string& record) {
  return record.find_first_of("\"\r\n") != std::string::npos;
}

}  // namespace

std::vector<std::string> Read_AdjFile_Records(const std::string& path, int count) {
  // Binary mode keeps each byte as stored, which the scrambled texts depend on.
  std::ifstream in(path, std::ios::binary);
  if (!in) raise(kFileNotFound, "File not found: " + path);
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception& e) {
    // A folder in the file's place, or a disk or network read error.
    raise(kDeviceIoError, "Error reading " + path + ": " + e.what());
  }
  if (in.bad()) raise(kDeviceIoError, "Error reading " + path);
  std::vector<std::string> records;
  // The position moves on through the text with each record. The result can be shorter than
  // `count`, so callers must check its size; a line end after the last record adds no empty one.
  size_t i = 0;
  while (static_cast<int>(records.size()) < count && i < text.size()) records.push_back(next_record(text, i));
  return records;
}

void Write_AdjFile(const std::string& path, const std::string& scrambled_password, int16_t locked,
                   const StatusStrings& status) {
  std::vector<std::string> texts{scrambled_password};
  for (const std::string& s : status) texts.push_back(s);
  // All texts are checked before the file is touched, so a refusal leaves the existing file as it
  // was.
  for (const std::string& t : texts) {
    if (holds_quote_or_line_break(t))
      raise(kInvalidCall, "A record of the adjustment lock file cannot hold a double quote or a line break.");
  }
  std::ostringstream out;
  // The flag is written without quotes. It becomes record 1, and the status of group g becomes
  // record g + 1.
  out << '"' << scrambled_password << "\"\r\n" << locked << "\r\n";
  for (const std::string& s : status) out << '"' << s << "\"\r\n";
  try {
    write_whole_file(path, out.str());
  } catch (const FileWriteError& e) {
    raise(kFileNotFound, "Cannot write " + path + ": " + e.reason());
  }
}

// Blanks the password and status fields at their full widths and clears the flag.
// Locked_Status_Arr is not changed.
void Initialise_AdjRec(CompanyState& company) {
  company.AdjPassWord = std::string(kPasswordField, ' ');
  company.AdjLocked = 0;
  for (int g = 1; g <= kSwitchGroups; ++g)
    company.*kStatusFields[static_cast<size_t>(g - 1)] = std::string(field_length(g), ' ');
}

// Subtracts a key entry from each byte; a byte of 100 with a key entry of 30 gives 70. Byte 21
// uses entry 1 again and byte 40 uses entry 20, so byte 41 asks for entry 21 and raises. An empty
// text gives an empty result.
std::string Decrypt_Status(const std::string& text) {
  StatusKey key;
  Make_Status_Key(key);
  std::string result;
  int j = 1;
  for (size_t i = 1; i <= text.size(); ++i) {
    // Read as unsigned, since a plain char above 127 may be negative and would be refused below.
    const int code = static_cast<unsigned char>(text[i - 1]) - key[j];  // past entry 20 raises 9
    if (code < 0 || code > 255) raise(kInvalidCall);
    result.push_back(static_cast<char>(static_cast<unsigned char>(code)));
    j = i == static_cast<size_t>(kStatusKeyRestart) ? 1 : j + 1;
  }
  return result;
}

// Lays the status fields end to end in one array, one digit for each entry. A blank, any other
// non-digit or a position past the end of a short field counts as 0.
void Load_From_AdjFile(const CompanyState& company, BoundedArray<int16_t, 1, 97>& locked) {
  // Runs on across the groups: if group 1 has 10 entries, group 2 starts at entry 11.
  int entry = 1;
  for (int g = 1; g <= kSwitchGroups; ++g) {
    const std::string& field = company.*kStatusFields[static_cast<size_t>(g - 1)];
    for (size_t k = 0; k < field_length(g); ++k, ++entry) {
      const char c = k < field.size() ? field[k] : ' ';
      locked[entry] = static_cast<int16_t>(c >= '0' && c <= '9' ? c - '0' : 0);
    }
  }
}

void Read_Adj_Details_From_AdjFile(CompanyState& company) {
  Initialise_AdjRec(company);
  try {
    const std::vector<std::string> records = Read_AdjFile_Records(company.AdjFileName);
    // The indexing below is unchecked, so a short file has to be stopped here.
    if (records.size() < static_cast<size_t>(kAdjFileRecords)) raise(62, "Input past end of file");

    const std::string password = QuarvelGenFunc().Decrypt_PassWord(records[0]);
    std::array<std::string, kSwitchGroups> status;
    for (int g = 1; g <= kSwitchGroups; ++g)
      status[static_cast<size_t>(g - 1)] = Decrypt_Status(records[static_cast<size_t>(g + 1)]);
    const int16_t locked = cell_to_int16(Cell(records[1]));

    // Nothing is stored until every record has been taken.
    CompanyState read = company;
    read.AdjPassWord = fit(password, kPasswordField);
    read.AdjLocked = locked;
    for (int g = 1; g <= kSwitchGroups; ++g)
      read.*kStatusFields[static_cast<size_t>(g - 1)] = fit(status[static_cast<size_t>(g - 1)], field_length(g));
    // Must follow the loop above, because the array is worked out from the status fields just
    // stored in `read`.
    Load_From_AdjFile(read, read.Locked_Status_Arr);

    company.AdjPassWord = read.AdjPassWord;
    company.AdjLocked = read.AdjLocked;
    for (const auto field : kStatusFields) company.*field = read.*field;
    company.Locked_Status_Arr = read.Locked_Status_Arr;
  } catch (const std::exception&) {
    // Any failure to read or understand the file, QvError included.
    Show_Error_Message(company, 25);
    End_Program(kExitStatusFailure);
  }
}

}  // namespace qv
