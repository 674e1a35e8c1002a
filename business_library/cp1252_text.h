#pragma once
// Text for files read by Windows programs: the program's UTF-8 text in the
// single-byte code page CP1252.

#include <string>
#include <string_view>

namespace qv {

// Each character in CP1252 becomes its byte; a character outside it, and
// each byte of a malformed UTF-8 sequence, becomes "?".
std::string to_cp1252(std::string_view utf8);

}  // namespace qv
