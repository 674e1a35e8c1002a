#pragma once
// The printer that reports are printed on. A print job holds one page or,
// after new_page, several: the first output starts the job, end_job sends
// its pages, abort_job discards them all. Positions and sizes
// are twips (1440 to the inch) of the printable area; line widths are device
// dots. The program installs a Qt printer (QtPageTarget: the system printer
// or PDF files), tests a recording one. A failure raises QvError with the
// printer's error number (kPrinter...).

#include <string>

#include "qv_error.h"

namespace qv {

inline constexpr int kPrinterPropertyInPage = 396;        // property cannot be set within a page
inline constexpr int kPrinterError = 482;                 // printer error
inline constexpr int kPrinterPropertyNotSupported = 483;  // printer does not support the property
inline constexpr int kPrinterDriverUnavailable = 484;     // printer driver not available

// A printer failure whose cause the printer knows ("No printer is
// installed.", "The file ... cannot be written."): the message boxes say it
// after their own text.
class PrinterFailure : public QvError {
 public:
  PrinterFailure(int number, const std::string& reason) : QvError(number, reason) {}
};
[[noreturn]] void raise_printer_failure(int number, const std::string& reason);

// A printer error's message box text: `message`, then the printer's reason
// on a paragraph of its own when the error carries one.
std::string With_Printer_Reason(const std::string& message, const QvError& error);

inline const std::string kNoPrinterInstalled = "No printer is installed.";

class PageTarget {
 public:
  virtual ~PageTarget() = default;

  // False when there is no printer at all to send pages to (a printer that
  // prints to a file counts as one).
  virtual bool has_printer() const { return true; }
  // True when the pages go into a file (a PDF document) rather than onto
  // paper: such a file is written in reading order, first page first,
  // whatever page order the analyst chose for paper.
  virtual bool writes_file() const { return false; }

  // Starts a job and its page; the print position goes to the top left.
  virtual void begin_job() = 0;
  // Sends the job's pages and ends the job.
  virtual void end_job() = 0;
  // Discards the job's pages and ends the job.
  virtual void abort_job() = 0;
  // Ends the page of the open job and starts the next one of the same job;
  // the print position goes to the top left. A page that receives nothing
  // before the job ends is not sent.
  virtual void new_page() = 0;
  // Discards what the open page holds so far; the page stays open.
  virtual void clear_page() = 0;
  virtual bool job_open() const = 0;

  // A print run (the pages of one print command) starts and ends. A printer
  // that collects a run into one document (a PDF file) finishes it at the
  // end; the others need nothing.
  virtual void begin_run() {}
  virtual void end_run() {}

  // The printable area.
  virtual double scale_width() const = 0;
  virtual double scale_height() const = 0;

  // The font of what is printed next.
  virtual std::string font_name() const = 0;
  virtual void set_font_name(const std::string& name) = 0;
  virtual void set_font_size(double points) = 0;
  virtual void set_bold(bool on) = 0;
  virtual void set_underline(bool on) = 0;

  // Measures in the current font: the width of a text, the height of a line
  // and the width of one print column (the font's average character).
  virtual double text_width(const std::string& text) const = 0;
  virtual double text_height() const = 0;
  virtual double column_width() const = 0;

  // Draws a text whose line's top is at y, and a black line of a width.
  virtual void draw_text(double x, double y, const std::string& text) = 0;
  virtual void draw_line(double x1, double y1, double x2, double y2, int width) = 0;
  // Draws a picture (PNG data) into the rectangle from (x, y), w by h.
  virtual void draw_image(double x, double y, double w, double h, const std::string& png) = 0;

  // The print position, where the next text goes.
  double CurrentX = 0;
  double CurrentY = 0;

  // Prints a text at the print position, starting a job when none is open.
  // The position then moves to the end of the text or, with end_line, to the
  // start of the next line.
  void print(const std::string& text, bool end_line = true);
};

// Installs the printer (nullptr restores the default, which has no driver:
// starting a job raises kPrinterDriverUnavailable). Returns the previous one.
PageTarget* set_printer(PageTarget* target);
PageTarget& printer();

}  // namespace qv
