/*
 * Brackets one print command between a constructor and a destructor, so the pages printed while
 * the object lives belong to one run. Without an installed printer the constructor asks for a file
 * and puts a PDF target in its place; the destructor ends the run, puts the earlier printer back
 * and names the file. Declining leaves the target untouched and gives the destructor nothing to
 * do.
 */
#include "print_run.h"

#include "page_target.h"
#include "prompter.h"
#include "qt_page_target.h"
#include "text_case.h"

namespace qv {
namespace {

const std::string kTitle = "Print";

bool ends_with_ignoring_case(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && same_text_any_case(text.substr(text.size() - end.size()), end);
}

}  // namespace

std::optional<std::string> Ask_For_Pdf_File() {
  if (message_box(kNoPrinterInstalled + " Write the pages to a PDF file instead?", MsgButtons::YesNo,
                  MsgIcon::Question, kTitle) != MsgAnswer::Yes)
    return std::nullopt;
  FileRequest request;
  request.kind = FileRequest::Kind::Save;
  request.title = "Write the pages to a PDF file";
  request.filter = "PDF files (*.pdf)|*.pdf";
  request.file_name = "Quarvex.pdf";
  std::optional<std::string> path = prompter().file(request);
  if (!path || path->empty()) return std::nullopt;
  // A name typed as "run" becomes "run.pdf", while "run.PDF" stays as it is.
  if (!ends_with_ignoring_case(*path, ".pdf")) *path += ".pdf";
  return path;
}

void Say_Pdf_Written(const std::string& path) {
  message_box("The pages were written to " + path + ".", MsgButtons::Ok, MsgIcon::Information, kTitle);
}

PrintRun::PrintRun() {
  if (!printer().has_printer()) {
    const std::optional<std::string> path = Ask_For_Pdf_File();
    if (!path) {
      proceed_ = false;
      return;
    }
    pdf_ = QtPageTarget::pdf_document(*path);
    installed_ = set_printer(pdf_.get());
  }
  printer().begin_run();
}

PrintRun::~PrintRun() {
  if (!proceed_) return;
  try {
    printer().end_run();
  } catch (...) {
    // The printer has already reported what it could not finish.
  }
  if (!pdf_) return;
  // Must come before pdf_ is destroyed, or the current printer would be a deleted object.
  set_printer(installed_);
  try {
    if (!pdf_->files().empty()) Say_Pdf_Written(pdf_->files().back());
  } catch (...) {
    // Nothing more to say.
  }
}

}  // namespace qv
