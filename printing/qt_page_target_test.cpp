#include "qt_page_target.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QPrinter>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "form_printing.h"
#include "main_window_view.h"
#include "print_run.h"
#include "random_kills.h"
#include "report_printing.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "test_dir.h"
#include "whole_file_writer.h"

namespace qv {
namespace {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The pages of a PDF file: its page objects.
int pdf_pages(const std::string& content) {
  static const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(std::distance(std::sregex_iterator(content.begin(), content.end(), page),
                                        std::sregex_iterator()));
}

class PdfPrinting : public ::testing::Test {
 protected:
  PdfPrinting() {
    state_->company.CurrComName = "Acme Ltd";
    state_->company.NumYrs = 9;
    state_->company.ProgressTotal = 100;
    writable(state_->engine.StatPLArr).dimension(2, kPeriodCols);
    data_.dimension(5, kPeriodCols);
    labels_.dimension(5);
    for (int p = 1; p <= kPeriodCols; ++p) {
      writable(state_->engine.StatPLArr)(1, p) = Cell("Jun - " + std::to_string(2000 + p));
      writable(state_->engine.StatPLArr)(2, p) = Cell(int16_t{12});
      for (int r = 1; r <= 5; ++r) data_(r, p) = Cell(r * 1000.5);
    }
    for (int r = 1; r <= 5; ++r) labels_(r) = r == 5 ? "*Total" : "Item " + std::to_string(r);
  }
  ~PdfPrinting() override { set_printer(previous_); }

  void use(PageTarget& target) { previous_ = set_printer(&target); }

  void print_report() {
    const int16_t pages = Get_Num_Pages(1, 9);
    int16_t first = 0, last = 0;
    for (int16_t page = 1; page <= pages; ++page) {
      Get_Page_Periods(pages, page, first, last, 1, 9);
      Print_Report_Table(*state_, view_, data_, labels_, 1, 5, "Value Based Balance Sheet", page, pages, first, last,
                         true);
    }
  }

  testing::TestDir dir_;
  testing::ScriptedPrompter prompter_;
  RecordingMainWindowView view_;
  std::unique_ptr<AppState> state_ = std::make_unique<AppState>();
  Table data_;
  TextTable labels_;
  PageTarget* previous_ = nullptr;
};

TEST_F(PdfPrinting, EveryPageIsAFileOfOnePage) {
  auto target = QtPageTarget::pdf(dir_.file("report"));
  use(*target);
  print_report();
  EXPECT_TRUE(prompter_.messages.empty());
  ASSERT_EQ(target->files(), (std::vector<std::string>{dir_.file("report1.pdf"), dir_.file("report2.pdf")}));
  for (const std::string& file : target->files()) {
    SCOPED_TRACE(file);
    const std::string content = read_file(file);
    EXPECT_EQ(content.rfind("%PDF", 0), 0u);
    EXPECT_EQ(pdf_pages(content), 1);
  }
  EXPECT_FLOAT_EQ(state_->company.ProgressValue, 10);
}

TEST_F(PdfPrinting, MeasuresAreTwipsOfThePrintableArea) {
  auto target = QtPageTarget::pdf(dir_.file("m"));
  // A page of a few inches either way, whatever paper the printer has.
  EXPECT_GT(target->scale_width(), 5 * 1440);
  EXPECT_LT(target->scale_width(), 12 * 1440);
  EXPECT_GT(target->scale_height(), 7 * 1440);
  EXPECT_LT(target->scale_height(), 17 * 1440);
  target->set_font_name("Arial");
  target->set_font_size(8);
  // An 8-point line is about 160 twips high, whatever font stands in.
  EXPECT_GT(target->text_height(), 120);
  EXPECT_LT(target->text_height(), 260);
  EXPECT_GT(target->text_width("________"), 0);
  EXPECT_DOUBLE_EQ(target->text_width(""), 0);
  EXPECT_GT(target->column_width(), 0);
  target->set_font_size(16);
  EXPECT_GT(target->text_height(), 240);
}

TEST_F(PdfPrinting, DiscardedJobLeavesNoFile) {
  auto target = QtPageTarget::pdf(dir_.file("gone"));
  target->begin_job();
  target->draw_text(0, 0, "Nothing to keep");
  EXPECT_TRUE(target->job_open());
  target->abort_job();
  EXPECT_FALSE(target->job_open());
  EXPECT_FALSE(std::filesystem::exists(dir_.file("gone1.pdf")));
  EXPECT_TRUE(target->files().empty());
  // The next job has the next number.
  target->begin_job();
  target->end_job();
  EXPECT_EQ(target->files(), std::vector<std::string>{dir_.file("gone2.pdf")});
}

// A file that cannot be written is a printer error at the set-up.
TEST_F(PdfPrinting, UnwritableFileIsAPrinterErrorAtTheSetup) {
  auto target = QtPageTarget::pdf(dir_.file("missing/folder/report"));
  use(*target);
  print_report();
  ASSERT_EQ(prompter_.messages.size(), 2u);
  // The box says why.
  EXPECT_EQ(prompter_.messages[0].text.rfind("Printing Error.\n\nThe file " + dir_.file("missing/folder/report1.pdf") +
                                                  " cannot be written",
                                              0),
            0u)
      << prompter_.messages[0].text;
  EXPECT_EQ(prompter_.messages[0].title, "PRINTER ERROR");
  EXPECT_TRUE(target->files().empty());
}

// A PDF print writes the file whole: killed at any point, it leaves the old
// file or the new one, complete, and the next print clears what the kills
// left beside it. A discarded job leaves the old file too.
TEST_F(PdfPrinting, KilledPrintLeavesTheOldFileOrTheNewOneWhole) {
  const testing::TestDir memory(testing::TestDir::memory_base());
  const std::string file = memory.file("run.pdf");
  const std::string old_bytes = "%PDF-1.4 the old report\n%%EOF\n";
  constexpr int kPages = 12;
  auto print = [&] {
    auto target = QtPageTarget::pdf_document(file);
    target->begin_run();
    for (int page = 1; page <= kPages; ++page) {
      target->begin_job();
      for (int line = 0; line < 60; ++line)
        target->draw_text(0, line * 200, "Page " + std::to_string(page) + " line " + std::to_string(line));
      target->end_job();
    }
    target->end_run();
  };
  auto whole = [&]() -> std::string {
    const std::string now = read_file(file);
    if (now == old_bytes) return "";
    if (now.rfind("%PDF", 0) != 0 || now.find("%%EOF", now.size() - 8) == std::string::npos)
      return "the file is neither the old one nor a whole new one";
    if (pdf_pages(now) != kPages) return "the new file has " + std::to_string(pdf_pages(now)) + " pages";
    return "";
  };
  const testing::KillRuns runs =
      testing::kill_at_random_points(print, whole, 16, 21100, [&] { write_whole_file(file, old_bytes); });
  EXPECT_EQ(runs.failure, "");
  EXPECT_GT(runs.killed, 0);

  write_whole_file(file, old_bytes);
  print();
  EXPECT_EQ(pdf_pages(read_file(file)), kPages);
  EXPECT_TRUE(whole_file_leftovers(file).empty());

  // A discarded job leaves its file as it was.
  write_whole_file(file, old_bytes);
  auto target = QtPageTarget::pdf(memory.file("job"));
  write_whole_file(memory.file("job1.pdf"), old_bytes);
  target->begin_job();
  target->draw_text(0, 0, "Not kept");
  target->abort_job();
  EXPECT_EQ(read_file(memory.file("job1.pdf")), old_bytes);
  EXPECT_TRUE(whole_file_leftovers(memory.file("job1.pdf")).empty());
}

TEST_F(PdfPrinting, SystemPrinterWithoutADriverIsSaidSo) {
  QtPageTarget system;
  if (system.qprinter().isValid() && system.qprinter().outputFormat() == QPrinter::NativeFormat)
    GTEST_SKIP() << "this machine has a printer";
  use(system);
  print_report();
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[0].text, "Printer driver unavailable.\n\nNo printer is installed.");
}

// With no printer at all, a print run offers a PDF file: declined, nothing
// is printed; accepted, the run's pages go into that one document.
TEST_F(PdfPrinting, WithoutAPrinterTheRunCanGoToAPdfFile) {
  previous_ = set_printer(nullptr);
  {
    PrintRun run;
    EXPECT_FALSE(run.proceed());
  }
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"No printer is installed. Write the pages to a PDF file instead?"});
  EXPECT_TRUE(prompter_.file_requests.empty());

  prompter_.messages.clear();
  prompter_.answers = {MsgAnswer::Yes};
  prompter_.files = {dir_.file("run")};  // the extension is added
  {
    PrintRun run;
    ASSERT_TRUE(run.proceed());
    EXPECT_TRUE(printer().has_printer());
    print_report();
  }
  EXPECT_FALSE(printer().has_printer());  // the installed printer is back
  const std::string file = dir_.file("run.pdf");
  EXPECT_EQ(pdf_pages(read_file(file)), 2);
  ASSERT_EQ(prompter_.file_requests.size(), 1u);
  EXPECT_EQ(prompter_.file_requests[0].kind, FileRequest::Kind::Save);
  EXPECT_EQ(prompter_.texts().back(), "The pages were written to " + file + ".");

  // A file that cannot be written: the printer's box says so, and no
  // success is claimed.
  prompter_.messages.clear();
  prompter_.answers = {MsgAnswer::Yes};
  prompter_.files = {dir_.file("missing/folder/run.pdf")};
  {
    PrintRun run;
    print_report();
  }
  ASSERT_EQ(prompter_.messages.size(), 3u) << ::testing::PrintToString(prompter_.texts());
  EXPECT_NE(prompter_.messages[1].text.find("cannot be written"), std::string::npos);
  for (const std::string& text : prompter_.texts()) EXPECT_EQ(text.find("were written"), std::string::npos);
}

// The dialogs' Print Screen without a printer: the picture can go to a PDF
// file; a file that cannot be written is said.
TEST_F(PdfPrinting, FormPictureWithoutAPrinter) {
  QWidget form;
  form.resize(300, 200);
  QPrinter no_printer;
  no_printer.setOutputFormat(QPrinter::PdfFormat);  // what Qt falls back to without a printer
  prompter_.answers = {MsgAnswer::Yes};
  prompter_.files = {dir_.file("form.pdf")};
  EXPECT_TRUE(Print_Form(form, no_printer));
  EXPECT_EQ(pdf_pages(read_file(dir_.file("form.pdf"))), 1);
  EXPECT_EQ(prompter_.texts().back(), "The pages were written to " + dir_.file("form.pdf") + ".");

  prompter_.messages.clear();
  QPrinter again;
  again.setOutputFormat(QPrinter::PdfFormat);
  prompter_.answers = {MsgAnswer::Yes};
  prompter_.files = {dir_.file("missing/form.pdf")};
  EXPECT_FALSE(Print_Form(form, again));
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[1].text,
            "The screen could not be printed.\n\nThe file " + dir_.file("missing/form.pdf") + " cannot be written.");
  EXPECT_EQ(prompter_.messages[1].title, "Printer Error");
}

}  // namespace
}  // namespace qv
