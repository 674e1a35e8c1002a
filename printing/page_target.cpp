/*
 * Holds the current printer and the text output shared by all printers. printer() returns the
 * installed target or, when there is none, a NoPrinter whose begin_job raises an error, so callers
 * need no null check. PageTarget::print builds on the virtual methods and keeps the print
 * position.
 */
#include "page_target.h"

#include "qv_error.h"

namespace qv {
namespace {

// No printer at all: the driver is missing.
class NoPrinter final : public PageTarget {
 public:
  bool has_printer() const override { return false; }
  void begin_job() override { raise_printer_failure(kPrinterDriverUnavailable, kNoPrinterInstalled); }
  void end_job() override {}
  void abort_job() override {}
  void new_page() override {}
  void clear_page() override {}
  bool job_open() const override { return false; }
  double scale_width() const override { return 0; }
  double scale_height() const override { return 0; }
  // The name is kept so that a caller can read back the font it set.
  std::string font_name() const override { return name_; }
  void set_font_name(const std::string& name) override { name_ = name; }
  void set_font_size(double) override {}
  void set_bold(bool) override {}
  void set_underline(bool) override {}
  double text_width(const std::string&) const override { return 0; }
  double text_height() const override { return 0; }
  double column_width() const override { return 0; }
  void draw_text(double, double, const std::string&) override {}
  void draw_line(double, double, double, double, int) override {}
  void draw_image(double, double, double, double, const std::string&) override {}

 private:
  std::string name_;
};

// Not owned: whoever installs a target must keep it alive until another replaces it.
PageTarget* g_printer = nullptr;

}  // namespace

void PageTarget::print(const std::string& text, bool end_line) {
  if (!job_open()) {
    begin_job();
    CurrentX = 0;
    CurrentY = 0;
  }
  // An empty text draws nothing, but with end_line it still moves down a line.
  if (!text.empty()) draw_text(CurrentX, CurrentY, text);
  if (end_line) {
    CurrentX = 0;
    CurrentY += text_height();
  } else {
    // The next text continues on this line: after a text 300 twips wide printed from 0, CurrentX
    // is 300.
    CurrentX += text_width(text);
  }
}

void raise_printer_failure(int number, const std::string& reason) { throw PrinterFailure(number, reason); }

std::string With_Printer_Reason(const std::string& message, const QvError& error) {
  const auto* failure = dynamic_cast<const PrinterFailure*>(&error);
  // Other errors, and failures with an empty reason, leave the message as it is.
  if (!failure || *failure->what() == '\0') return message;
  return message + "\n\n" + failure->what();
}

PageTarget* set_printer(PageTarget* target) {
  PageTarget* previous = g_printer;
  g_printer = target;
  return previous;
}

PageTarget& printer() {
  static NoPrinter none;
  return g_printer ? *g_printer : none;
}

}  // namespace qv
