#pragma once
// The printer the program's reports go to: the system's printer (its default
// or a named one) or a PDF file that collects each print run. The program
// installs the system's default at start-up; the print dialog's set-up
// installs the analyst's choice. The installed printer is owned here.

#include "prompter.h"

namespace qv {

// Installs a printer for the choice in place of the one installed here
// before (set_printer, page_target.h).
void Install_Printer(const PrinterChoice& choice);

// The choice installed last (the default printer when none was made).
const PrinterChoice& Installed_Printer_Choice();

// Removes the printer installed here (the default printer target, which has
// no driver, is then used).
void Remove_Installed_Printer();

}  // namespace qv
