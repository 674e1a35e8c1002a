/*
 * Records each job as a list of drawing operations in twips and replays it through QPainter when
 * the job ends. begin_job checks the printer and, for PDF output, opens a temporary file; the draw
 * calls only append; end_job paints, and abort_job throws the list away. A job with a file of its
 * own is committed by end_job, whereas a document keeps one painter and one file open across jobs
 * until end_run. While output_ is set, the printer writes to its temporary file and job_file_
 * holds the final path.
 */
#include "qt_page_target.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include "qv_error.h"
#include "whole_file_writer.h"

namespace qv {
namespace {

constexpr double kTwipsPerInch = 1440;

QString qt_text(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QtPageTarget::QtPageTarget() : QtPageTarget(std::string()) {}

QtPageTarget::QtPageTarget(std::string pdf_base)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), pdf_base_(std::move(pdf_base)) {
  if (!pdf_base_.empty()) printer_->setOutputFormat(QPrinter::PdfFormat);
}

std::unique_ptr<QtPageTarget> QtPageTarget::pdf(const std::string& base_path) {
  if (base_path.empty()) raise(kInvalidCall, "A PDF printer needs a file name");
  return std::unique_ptr<QtPageTarget>(new QtPageTarget(base_path));
}

std::unique_ptr<QtPageTarget> QtPageTarget::pdf_document(const std::string& path) {
  auto target = pdf(path);
  target->document_ = true;
  return target;
}

QtPageTarget::~QtPageTarget() {
  if (document_painter_) {
    // Painting has to end before the commit, since QPainter::end makes the printer write out the
    // rest of the PDF.
    document_painter_->end();
    try {
      finish_output(true);
    } catch (...) {
      // The old file stays.
    }
  }
}

void QtPageTarget::begin_run() {
  if (!document()) return;
  // A run that was not closed is finished here first, so its pages and the new run's cannot share
  // a document.
  end_run();
  job_file_.clear();
}

void QtPageTarget::end_run() {
  if (!document_painter_) {
    finish_output(false);
    return;
  }
  document_painter_->end();
  document_painter_.reset();
  finish_output(true);
  // Reached only when the commit succeeded, because finish_output throws otherwise.
  files_.push_back(job_file_);
}

bool QtPageTarget::document() const {
  // The system's printer set up to print to a (PDF) file collects each run
  // into that file.
  return document_ || (pdf_base_.empty() && printer_->outputFormat() == QPrinter::PdfFormat &&
                       !printer_->outputFileName().isEmpty());
}

std::string QtPageTarget::document_file() const {
  // While a file is being written the printer's output is its temporary file.
  if (output_) return job_file_;
  return document_ ? pdf_base_ : printer_->outputFileName().toStdString();
}

bool QtPageTarget::available() const {
  if (!pdf_base_.empty() || document()) return true;
  // Without a printer of the system Qt falls back to PDF output with no file.
  return printer_->isValid() && printer_->outputFormat() == QPrinter::NativeFormat;
}

// At 1200 dots per inch this is 1200 / 1440, about 0.83, so 720 twips (half an inch) become 600
// dots.
double QtPageTarget::dots_per_twip() const { return printer_->resolution() / kTwipsPerInch; }

void QtPageTarget::use_output_file(const std::string& path) {
  finish_output(false);
  job_file_ = path;
  // The file must be writable before anything is printed for it.
  try {
    output_ = std::make_unique<WholeFileWriter>(job_file_);
  } catch (const FileWriteError& e) {
    raise_printer_failure(kPrinterError, "The file " + job_file_ + " cannot be written: " + e.reason() + ".");
  }
  printer_->setOutputFileName(qt_text(output_->temp_path()));
}

void QtPageTarget::finish_output(bool keep) {
  if (!output_) return;
  // Moving the writer out first clears output_ even if the commit throws, so a later call returns
  // at once instead of committing again.
  std::unique_ptr<WholeFileWriter> output = std::move(output_);
  // The printer names the file again, not its temporary one.
  printer_->setOutputFileName(qt_text(job_file_));
  if (!keep) return;  // the temporary file goes with the writer
  try {
    output->commit();
  } catch (const FileWriteError& e) {
    raise_printer_failure(kPrinterError, "The file " + job_file_ + " cannot be written: " + e.reason() + ".");
  }
}

void QtPageTarget::begin_job() {
  if (!available()) {
    const QString name = printer_->printerName();
    raise_printer_failure(kPrinterDriverUnavailable, name.isEmpty() ? kNoPrinterInstalled
                                                                    : "The printer \"" + name.toStdString() +
                                                                          "\" is not available.");
  }
  page_.clear();
  // The document is opened by the run's first page.
  if (document() && !document_painter_)
    use_output_file(document_file());
  else if (!document() && !pdf_base_.empty())
    use_output_file(pdf_base_ + std::to_string(jobs_ + 1) + ".pdf");
  // Counts the jobs begun, not the files kept: after a discarded report1.pdf the next job writes
  // report2.pdf. A job whose file could not be opened has thrown before this and uses up no
  // number.
  ++jobs_;
  open_ = true;
}

void QtPageTarget::end_job() {
  if (!open_) return;
  open_ = false;
  // A page started by new_page that received nothing is not sent.
  while (!page_.empty() && page_.back().kind == Op::Kind::PageBreak) page_.pop_back();
  if (document()) {
    if (document_painter_) {
      // Beginning the painter already gives the printer its first page, so only the jobs after the
      // first ask for a new one.
      printer_->newPage();
    } else {
      auto painter = std::make_unique<QPainter>();
      if (!painter->begin(printer_.get())) {
        page_.clear();
        const std::string why = refusal();
        finish_output(false);
        raise_printer_failure(kPrinterError, why);
      }
      document_painter_ = std::move(painter);
    }
    paint_page(*document_painter_);
    return;
  }
  QPainter painter;
  if (!painter.begin(printer_.get())) {
    page_.clear();
    const std::string why = refusal();
    finish_output(false);
    raise_printer_failure(kPrinterError, why);
  }
  paint_page(painter);
  // The painter must let go of the printer before the commit. A system printer that writes no file
  // has no output_, so finish_output does nothing for it.
  painter.end();
  finish_output(true);
  if (!job_file_.empty()) files_.push_back(job_file_);
}

std::string QtPageTarget::refusal() const {
  if (!job_file_.empty()) return "The file " + job_file_ + " cannot be written.";
  return "The printer \"" + printer_->printerName().toStdString() + "\" did not accept the pages.";
}

// Replays the operations in the order they were recorded, so later ones cover earlier ones, and
// empties the list for the next job. Positions are scaled from twips to printer dots; the width of
// a line is passed on unscaled.
void QtPageTarget::paint_page(QPainter& painter) {
  const double k = dots_per_twip();
  for (const Op& op : page_) {
    if (op.kind == Op::Kind::PageBreak) {
      printer_->newPage();
    } else if (op.kind == Op::Kind::Line) {
      QPen pen(Qt::black);
      pen.setWidth(op.width);
      painter.setPen(pen);
      painter.drawLine(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k));
    } else if (op.kind == Op::Kind::Image) {
      QImage image;
      image.loadFromData(reinterpret_cast<const uchar*>(op.text.data()), static_cast<int>(op.text.size()), "PNG");
      painter.drawImage(QRectF(op.x1 * k, op.y1 * k, op.x2 * k, op.y2 * k), image);
    } else {
      painter.setPen(Qt::black);
      painter.setFont(op.font);
      const QFontMetricsF metrics(op.font, printer_.get());
      // drawText takes the baseline, while y is the top of the text: with the top at 100 dots and
      // an ascent of 30, the baseline goes to 130.
      painter.drawText(QPointF(op.x1 * k, op.y1 * k + metrics.ascent()), qt_text(op.text));
    }
  }
  page_.clear();
}

void QtPageTarget::abort_job() {
  page_.clear();
  // A discarded job of its own file leaves the old file; a run's document
  // keeps the pages of its earlier jobs.
  if (open_ && !document()) finish_output(false);
  open_ = false;
}

double QtPageTarget::scale_width() const { return printer_->pageRect(QPrinter::DevicePixel).width() / dots_per_twip(); }

double QtPageTarget::scale_height() const {
  return printer_->pageRect(QPrinter::DevicePixel).height() / dots_per_twip();
}

std::string QtPageTarget::font_name() const { return font_.family().toStdString(); }
void QtPageTarget::set_font_name(const std::string& name) { font_.setFamily(qt_text(name)); }
void QtPageTarget::set_font_size(double points) { font_.setPointSizeF(points); }
void QtPageTarget::set_bold(bool on) { font_.setBold(on); }
void QtPageTarget::set_underline(bool on) { font_.setUnderline(on); }

// Measured at the printer's resolution, not the screen's, and converted back to twips, so that the
// result fits the coordinates the draw calls take.
double QtPageTarget::text_width(const std::string& text) const {
  return QFontMetricsF(font_, printer_.get()).horizontalAdvance(qt_text(text)) / dots_per_twip();
}

double QtPageTarget::text_height() const { return QFontMetricsF(font_, printer_.get()).height() / dots_per_twip(); }

double QtPageTarget::column_width() const {
  return QFontMetricsF(font_, printer_.get()).averageCharWidth() / dots_per_twip();
}

void QtPageTarget::draw_text(double x, double y, const std::string& text) {
  // The operation keeps its own copy of the font, so a later set_bold or set_font_size changes
  // only text drawn after it.
  page_.push_back({.kind = Op::Kind::Text, .x1 = x, .y1 = y, .font = font_, .text = text});
}

void QtPageTarget::draw_line(double x1, double y1, double x2, double y2, int width) {
  page_.push_back({.kind = Op::Kind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .width = width});
}

void QtPageTarget::new_page() {
  // Outside a job the call is ignored. Otherwise the break is only recorded and the position
  // returns to the top left; end_job drops the break if nothing follows it.
  if (!open_) return;
  page_.push_back({.kind = Op::Kind::PageBreak});
  CurrentX = 0;
  CurrentY = 0;
}

void QtPageTarget::clear_page() {
  // Back to the last page break of the job.
  while (!page_.empty() && page_.back().kind != Op::Kind::PageBreak) page_.pop_back();
}

void QtPageTarget::draw_image(double x, double y, double w, double h, const std::string& png) {
  page_.push_back({.kind = Op::Kind::Image, .x1 = x, .y1 = y, .x2 = w, .y2 = h, .text = png});
}

}  // namespace qv
