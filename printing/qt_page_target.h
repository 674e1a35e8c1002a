#pragma once
// The printer of the window system behind PageTarget: a QPrinter, either the
// system's default printer or PDF files, one file per job named after a base
// path and the job's number ("report" gives report1.pdf, report2.pdf, ...),
// or one PDF document per print run, each job's pages in sending order: a
// target made for that, or the system's printer set up to print to a file.
//
// What a job prints, page after page, is kept until the job ends and then
// painted on the printer at once, so a discarded job sends nothing.
//
// A PDF file is written whole (whole_file_writer.h): the pages go to a
// temporary file beside it, which replaces the file only once the file's
// last page is in; a failed, discarded or killed print leaves the file that
// was there before, whole. A printer that is not
// available fails the start of a job with kPrinterDriverUnavailable; a
// printer (or PDF file) that cannot be painted on fails with kPrinterError;
// both say why (PrinterFailure).

#include <QFont>
#include <memory>
#include <string>
#include <vector>

#include "page_target.h"

class QPainter;
class QPrinter;

namespace qv {

class WholeFileWriter;

class QtPageTarget final : public PageTarget {
 public:
  // The system's default printer.
  QtPageTarget();
  // PDF files from the base path.
  static std::unique_ptr<QtPageTarget> pdf(const std::string& base_path);
  // One PDF document at `path` for each print run (rewritten by the next).
  static std::unique_ptr<QtPageTarget> pdf_document(const std::string& path);
  ~QtPageTarget() override;

  bool has_printer() const override { return available(); }
  bool writes_file() const override { return !pdf_base_.empty() || document(); }
  void begin_run() override;
  void end_run() override;

  void begin_job() override;
  void end_job() override;
  void abort_job() override;
  bool job_open() const override { return open_; }
  void new_page() override;
  void clear_page() override;

  double scale_width() const override;
  double scale_height() const override;

  std::string font_name() const override;
  void set_font_name(const std::string& name) override;
  void set_font_size(double points) override;
  void set_bold(bool on) override;
  void set_underline(bool on) override;

  double text_width(const std::string& text) const override;
  double text_height() const override;
  double column_width() const override;

  void draw_text(double x, double y, const std::string& text) override;
  void draw_line(double x1, double y1, double x2, double y2, int width) override;
  void draw_image(double x, double y, double w, double h, const std::string& png) override;

  // The PDF files written so far, in job order.
  const std::vector<std::string>& files() const { return files_; }
  QPrinter& qprinter() { return *printer_; }

 private:
  struct Op {
    enum class Kind { Text, Line, Image, PageBreak } kind = Kind::Text;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips (an image: x2, y2 its width and height)
    int width = 0;
    QFont font{};
    std::string text{};  // a text, or an image's PNG data
  };

  explicit QtPageTarget(std::string pdf_base);
  bool available() const;
  bool document() const;
  std::string document_file() const;
  double dots_per_twip() const;
  void paint_page(QPainter& painter);
  // Starts the file at `path`: the printer writes into a temporary file
  // beside it until finish_output.
  void use_output_file(const std::string& path);
  // The file started by use_output_file replaces the old one (`keep`) or is
  // dropped, the old one staying as it was.
  void finish_output(bool keep);
  // Why the printer cannot be painted on.
  std::string refusal() const;

  std::unique_ptr<QPrinter> printer_;
  std::string pdf_base_;  // empty: the system printer
  QFont font_;
  std::vector<Op> page_;
  bool open_ = false;
  int jobs_ = 0;
  std::string job_file_;
  std::vector<std::string> files_;
  bool document_ = false;                     // one document per run
  std::unique_ptr<QPainter> document_painter_;  // open while the run's document has pages
  std::unique_ptr<WholeFileWriter> output_;     // the PDF file being written, until it is finished
};

}  // namespace qv
