#include "qt_page_target.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include "qv_error.h"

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
  if (document_painter_) document_painter_->end();
}

void QtPageTarget::begin_run() {
  if (!document_) return;
  end_run();
  job_file_.clear();
}

void QtPageTarget::end_run() {
  if (!document_painter_) return;
  document_painter_->end();
  document_painter_.reset();
  files_.push_back(job_file_);
}

bool QtPageTarget::available() const {
  if (!pdf_base_.empty()) return true;
  // Without a printer of the system Qt falls back to PDF output with no file.
  return printer_->isValid() && printer_->outputFormat() == QPrinter::NativeFormat;
}

double QtPageTarget::dots_per_twip() const { return printer_->resolution() / kTwipsPerInch; }

void QtPageTarget::use_output_file(const std::string& path) {
  job_file_ = path;
  // The file must be writable before anything is printed for it.
  QFile file(qt_text(job_file_));
  if (!file.open(QIODevice::WriteOnly)) raise(kPrinterError, "Cannot write " + job_file_);
  file.close();
  printer_->setOutputFileName(qt_text(job_file_));
}

void QtPageTarget::begin_job() {
  if (!available()) raise(kPrinterDriverUnavailable, "Printer driver not available");
  page_.clear();
  // The document is opened by the run's first page.
  if (document_ && !document_painter_)
    use_output_file(pdf_base_);
  else if (!document_ && !pdf_base_.empty())
    use_output_file(pdf_base_ + std::to_string(jobs_ + 1) + ".pdf");
  ++jobs_;
  open_ = true;
}

void QtPageTarget::end_job() {
  if (!open_) return;
  open_ = false;
  if (document_) {
    if (document_painter_) {
      printer_->newPage();
    } else {
      auto painter = std::make_unique<QPainter>();
      if (!painter->begin(printer_.get())) {
        page_.clear();
        raise(kPrinterError, "The printer cannot be painted on");
      }
      document_painter_ = std::move(painter);
    }
    paint_page(*document_painter_);
    return;
  }
  QPainter painter;
  if (!painter.begin(printer_.get())) {
    page_.clear();
    if (!job_file_.empty()) QFile::remove(qt_text(job_file_));
    raise(kPrinterError, "The printer cannot be painted on");
  }
  paint_page(painter);
  painter.end();
  if (!job_file_.empty()) files_.push_back(job_file_);
}

void QtPageTarget::paint_page(QPainter& painter) {
  const double k = dots_per_twip();
  for (const Op& op : page_) {
    if (op.line) {
      QPen pen(Qt::black);
      pen.setWidth(op.width);
      painter.setPen(pen);
      painter.drawLine(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k));
    } else {
      painter.setPen(Qt::black);
      painter.setFont(op.font);
      const QFontMetricsF metrics(op.font, printer_.get());
      painter.drawText(QPointF(op.x1 * k, op.y1 * k + metrics.ascent()), qt_text(op.text));
    }
  }
  page_.clear();
}

void QtPageTarget::abort_job() {
  page_.clear();
  if (open_ && !document_ && !job_file_.empty()) QFile::remove(qt_text(job_file_));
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

double QtPageTarget::text_width(const std::string& text) const {
  return QFontMetricsF(font_, printer_.get()).horizontalAdvance(qt_text(text)) / dots_per_twip();
}

double QtPageTarget::text_height() const { return QFontMetricsF(font_, printer_.get()).height() / dots_per_twip(); }

double QtPageTarget::column_width() const {
  return QFontMetricsF(font_, printer_.get()).averageCharWidth() / dots_per_twip();
}

void QtPageTarget::draw_text(double x, double y, const std::string& text) {
  Op op;
  op.x1 = x;
  op.y1 = y;
  op.font = font_;
  op.text = text;
  page_.push_back(std::move(op));
}

void QtPageTarget::draw_line(double x1, double y1, double x2, double y2, int width) {
  Op op;
  op.line = true;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.width = width;
  page_.push_back(std::move(op));
}

}  // namespace qv
