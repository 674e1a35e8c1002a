#pragma once
// Printing a picture of a form as it stands (the Print Screen buttons of the
// dialogs): the form's image, scaled to the printable page with its
// proportions kept, at the top left of one page.

class QPrinter;
class QWidget;

namespace qv {

// Prints the picture on `printer`. With no printer installed, the page can
// go to a PDF file instead (Ask_For_Pdf_File, print_run.h), written whole
// (whole_file_writer.h): a failed print leaves the old file. A printer that
// cannot be painted on is said, with why, in a box titled "Printer Error";
// false then, and when the analyst declined the PDF file.
bool Print_Form(QWidget& form, QPrinter& printer);

}  // namespace qv
