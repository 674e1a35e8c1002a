#pragma once
// A printer for tests: keeps what each job prints, with the font it was
// printed in, and the jobs sent and discarded. Measures are fixed (every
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

struct PrintedPage {
  std::vector<PrintedText> texts;
  std::vector<PrintedLine> lines;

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
  // "draw_text", "draw_line") and its text or value; a number other than 0
  // is raised as that printer error.
  std::function<int(const std::string& op, const std::string& arg)> fault;

  std::vector<PrintedPage> sent;  // pages of the jobs ended
  int begun = 0;
  int discarded = 0;
  PrintedPage current;  // the page of the open job
  double width = 11520;
  double height = 15840;

  void begin_job() override {
    check("begin_job", "");
    ++begun;
    open_ = true;
    current = {};
  }
  void end_job() override {
    check("end_job", "");
    sent.push_back(current);
    current = {};
    open_ = false;
  }
  void abort_job() override {
    ++discarded;
    current = {};
    open_ = false;
  }
  bool job_open() const override { return open_; }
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

  bool bold() const { return bold_; }
  bool underline() const { return underline_; }

 private:
  void check(const std::string& op, const std::string& arg) {
    if (!fault) return;
    if (const int n = fault(op, arg)) raise(n, "printer error " + std::to_string(n));
  }

  PageTarget* previous_;
  bool open_ = false;
  std::string font_ = "Courier New";
  double size_ = 10;
  bool bold_ = false;
  bool underline_ = false;
};

}  // namespace qv::testing
