#pragma once
// One print command's run of pages on the installed printer (page_target.h).
// With no printer installed, the analyst is offered the same pages as a PDF
// file instead: the question, then a file dialog for its name; every page
// of the run goes into that one document as the printer would have received
// it, and once the run has ended the installed printer is back and a box
// names the file written. The document replaces an existing file only once
// it is whole (qt_page_target.h).

#include <memory>
#include <optional>
#include <string>

namespace qv {

class PageTarget;
class QtPageTarget;

// "No printer is installed. Write the pages to a PDF file instead?" (Yes/No,
// title "Print"), then on Yes the save dialog for a ".pdf" file: the path
// chosen, or nothing when the analyst declined or cancelled.
std::optional<std::string> Ask_For_Pdf_File();

// "The pages were written to <path>." (title "Print").
void Say_Pdf_Written(const std::string& path);

class PrintRun {
 public:
  // Starts the run on the installed printer or, with none, asks for the PDF
  // file and starts it there.
  PrintRun();
  // Ends the run; a PDF file that received pages is named in a box.
  ~PrintRun();
  PrintRun(const PrintRun&) = delete;
  PrintRun& operator=(const PrintRun&) = delete;

  // False when nothing is to be printed: there is no printer and the
  // analyst did not choose a PDF file.
  bool proceed() const { return proceed_; }

 private:
  std::unique_ptr<QtPageTarget> pdf_;
  PageTarget* installed_ = nullptr;
  bool proceed_ = true;
};

}  // namespace qv
