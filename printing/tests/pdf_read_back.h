#pragma once
// For printing tests: reads a PDF file back through poppler's pdftotext
// (scripts/setup installs it): every page's size and its words with their
// boxes, in points, pages in the file's order.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <string>
#include <vector>

namespace qv::testing {

struct PdfWord {
  double left = 0, top = 0, right = 0, bottom = 0;
  std::string text;
};

struct PdfPage {
  double width = 0, height = 0;
  std::vector<PdfWord> words;

  // The page's words joined by blanks, in reading order.
  std::string text() const {
    std::string out;
    for (const PdfWord& w : words) out += (out.empty() ? "" : " ") + w.text;
    return out;
  }
  bool has(const std::string& phrase) const { return text().find(phrase) != std::string::npos; }
  // True when every word lies inside the page.
  bool all_inside() const {
    for (const PdfWord& w : words)
      if (w.left < 0 || w.top < 0 || w.right > width || w.bottom > height) return false;
    return true;
  }
};

inline bool pdf_reader_available() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// The pages of the file; empty when it cannot be read.
inline std::vector<PdfPage> read_pdf(const QString& path) {
  QProcess run;
  run.start("pdftotext", {"-bbox", path, "-"});
  if (!run.waitForFinished(60000) || run.exitCode() != 0) return {};
  const QString html = QString::fromUtf8(run.readAllStandardOutput());
  static const QRegularExpression page_re(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  static const QRegularExpression word_re(
      R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
  std::vector<PdfPage> pages;
  for (const QString& chunk : html.split("<page ").mid(1)) {
    const QRegularExpressionMatch p = page_re.match("<page " + chunk);
    if (!p.hasMatch()) continue;
    PdfPage page{p.captured(1).toDouble(), p.captured(2).toDouble(), {}};
    for (auto it = word_re.globalMatch(chunk); it.hasNext();) {
      const QRegularExpressionMatch w = it.next();
      QString text = w.captured(5);
      text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
      page.words.push_back({w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                            w.captured(4).toDouble(), text.toStdString()});
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

}  // namespace qv::testing
