#pragma once
// Text for files read by Windows programs: the program's UTF-8 text in the
// single-byte code page CP1252; and the test and the fallback for text files
// read that may not be UTF-8.

#include <string>
#include <string_view>

namespace qv {

// Each character in CP1252 becomes its byte; a character outside it, and
// each byte of a malformed UTF-8 sequence, becomes "?".
std::string to_cp1252(std::string_view utf8);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates
// or code points beyond U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

// The bytes read as Latin-1 (each byte the character of that number), in UTF-8.
std::string latin1_to_utf8(std::string_view bytes);

}  // namespace qv
