#pragma once
// A printer for tests: keeps what each job prints, page by page, with the
// font it was printed in, and the jobs sent and discarded. Measures are fixed (every
// character 100 twips wide, lines 200 high, a printable area of 11520 by
// 15840), so positions do not depend on any real font. A test can make any
// operation fail with a printer error. Installs itself on construction and
// restores the previous printer on destruction.

#include <functional>
#include <string>
#include <vector>

#include "page_target.h"
#include "qv_error.h"

namespace qv::testing {

struct PrintedText {
  double x = 0;
  double y = 0;
  std::string text;
  std::string font;
  double size = 0;
  bool bold = false;
  bool underline = false;
};

struct PrintedLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int width = 0;
};

struct PrintedImage {
  double x = 0, y = 0, w = 0, h = 0;
  size_t bytes = 0;  // of the PNG data
};

struct PrintedPage {
  std::vector<PrintedText> texts;
  std::vector<PrintedLine> lines;
  std::vector<PrintedImage> images;
  int job = 0;  // the number of the job that printed the page, from 1

  // The first text that is exactly `text`; nullptr when none.
  const PrintedText* find(const std::string& text) const {
    for (const PrintedText& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  std::vector<std::string> all_texts() const {
    std::vector<std::string> out;
    for (const PrintedText& t : texts) out.push_back(t.text);
    return out;
  }
};

class RecordingPageTarget : public PageTarget {
 public:
  static constexpr double kCharWidth = 100;
  static constexpr double kLineHeight = 200;

  RecordingPageTarget() : previous_(set_printer(this)) {}
  ~RecordingPageTarget() override { set_printer(previous_); }
  RecordingPageTarget(const RecordingPageTarget&) = delete;
  RecordingPageTarget& operator=(const RecordingPageTarget&) = delete;

  // Asked before every operation with its name ("begin_job", "end_job",
  // "set_font_name", "set_font_size", "set_bold", "set_underline",
  // "draw_text", "draw_line", "new_page", "draw_image") and its text or value; a number other than 0
  // is raised as that printer error.
  std::function<int(const std::string& op, const std::string& arg)> fault;

  std::vector<PrintedPage> sent;  // pages of the jobs ended
  int begun = 0;
  int discarded = 0;
  PrintedPage current;  // the page of the open job
  std::vector<PrintedPage> job_pages;  // the open job's pages before `current`
  double width = 11520;
  double height = 15840;

  void begin_job() override {
    check("begin_job", "");
    ++begun;
    open_ = true;
    job_pages.clear();
    current = {};
    current.job = begun;
  }
  void end_job() override {
    check("end_job", "");
    for (PrintedPage& page : job_pages) sent.push_back(std::move(page));
    // A page started by new_page that received nothing is not sent.
    const bool blank = current.texts.empty() && current.lines.empty() && current.images.empty();
    if (!blank || job_pages.empty()) sent.push_back(current);
    job_pages.clear();
    current = {};
    open_ = false;
  }
  void abort_job() override {
    ++discarded;
    job_pages.clear();
    current = {};
    open_ = false;
  }
  void new_page() override {
    check("new_page", "");
    if (!open_) return;
    job_pages.push_back(std::move(current));
    current = {};
    current.job = begun;
    CurrentX = 0;
    CurrentY = 0;
  }
  bool job_open() const override { return open_; }
  bool writes_file() const override { return writes_file_; }
  // As a printer that writes a PDF file.
  void set_writes_file(bool on) { writes_file_ = on; }
  double scale_width() const override { return width; }
  double scale_height() const override { return height; }
  std::string font_name() const override { return font_; }
  void set_font_name(const std::string& name) override {
    check("set_font_name", name);
    font_ = name;
  }
  void set_font_size(double points) override {
    check("set_font_size", std::to_string(points));
    size_ = points;
  }
  void set_bold(bool on) override {
    check("set_bold", on ? "on" : "off");
    bold_ = on;
  }
  void set_underline(bool on) override {
    check("set_underline", on ? "on" : "off");
    underline_ = on;
  }
  double text_width(const std::string& text) const override { return kCharWidth * static_cast<double>(text.size()); }
  double text_height() const override { return kLineHeight; }
  double column_width() const override { return kCharWidth; }
  void draw_text(double x, double y, const std::string& text) override {
    check("draw_text", text);
    current.texts.push_back({x, y, text, font_, size_, bold_, underline_});
  }
  void draw_line(double x1, double y1, double x2, double y2, int w) override {
    check("draw_line", std::to_string(w));
    current.lines.push_back({x1, y1, x2, y2, w});
  }
  void clear_page() override {
    const int job = current.job;
    current = {};
    current.job = job;
  }
  void draw_image(double x, double y, double w, double h, const std::string& png) override {
    check("draw_image", "");
    current.images.push_back({x, y, w, h, png.size()});
  }

  bool bold() const { return bold_; }
  bool underline() const { return underline_; }

 private:
  void check(const std::string& op, const std::string& arg) {
    if (!fault) return;
    if (const int n = fault(op, arg)) raise(n, "printer error " + std::to_string(n));
  }

  PageTarget* previous_;
  bool open_ = false;
  bool writes_file_ = false;
  std::string font_ = "Courier New";
  double size_ = 10;
  bool bold_ = false;
  bool underline_ = false;
};

}  // namespace qv::testing
