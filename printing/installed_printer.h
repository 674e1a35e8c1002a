#pragma once
// The printer the program's reports go to: the system's default printer,
// installed at start-up (set_printer, page_target.h) and owned here. The
// printer set-up dialog (Prompter::printer_setup) works on it: another
// printer, or "Print to File", which collects each print run into one PDF.

namespace qv {

// Installs the system's default printer in place of the one installed here
// before.
void Install_Default_Printer();

// Removes the printer installed here (the default target, which has no
// driver, is then used).
void Remove_Installed_Printer();

}  // namespace qv
