#pragma once
// The last country used, kept in the third line of the configuration file
// Quarvel.ini ("Country Last Accessed = " and the code) between runs: read
// once when the main window loads, written back when it closes.

#include <string>

#include "app_state.h"
#include "main_window_view.h"

namespace qv {

// The country code as the program keeps it: "AUS" and "US" in any letter
// case and with blanks around become "AUS" and "US"; "UK" stays "UK" (the US
// layout under its own menu item); any other text becomes "US".
std::string Normalise_Country_Code(const std::string& text);

// Reads the third line: shorter than 25 characters (or the file missing or
// unreadable) -> "AUS"; otherwise the code after the 24th character,
// normalised. Ticks the country's menu item (US 0, AUS 1, UK 2) and clears the
// other two, and sets HelpFileName to the country's help file (UK: left as it
// was). A file of one line is reported (message 26) and gives "US".
void Display_Last_Accessed_Country(AppState& state, MainWindowView& view);

// Rewrites the file as three CRLF-ended lines: the first two as read (empty
// when missing) and the first 24 characters of the old third line followed
// by CurrCountry. A missing file is created with the key text
// "Country Last Accessed = ". The file is written as a whole
// (whole_file_writer.h), so a failed or refused write (a read-only file)
// leaves the old file; a failure is reported (message 55) and nothing else
// happens.
void Save_Last_Accessed_Country(AppState& state);

}  // namespace qv
