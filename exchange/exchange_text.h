#pragma once
// How a stored value becomes a cell of the exchange file. Numbers are written
// in fixed notation with "." whatever the locale; a text is written bare
// unless that would change what a reader gets back: an empty text, one that
// holds a comma or one that begins with a double quote goes in double quotes
// (a double quote inside it becomes "'"). Line breaks inside a text become
// blanks, since every line of the file is one line of text.

#include <string>
#include <string_view>

#include "cell.h"
#include "exchange_lines.h"

namespace qv::exchange {

// The cell for a stored value of a field of that format. A field holding no
// value gives "0" for a number, "False" for a yes/no field and "" (two double
// quotes) for a text, so a reader never meets an empty cell.
std::string value_text(const Cell& value, Format format);

// A text as a cell of the file (see above).
std::string text_cell(std::string_view text);

}  // namespace qv::exchange
