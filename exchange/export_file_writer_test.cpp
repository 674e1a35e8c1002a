/*
 * Runs the export file writer against real files in a test folder, with a scripted prompter
 * answering the message boxes and a recording view standing for the main window. The save step is
 * replaced only to play a medium that is not ready; the other tests go through write_whole_file.
 * The tests compare the bytes at the target, the messages shown and the number of entries in the
 * folder, which would give away a leftover temporary file.
 */
#include "export_file_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "random_kills.h"
#include "scripted_prompter.h"
#include "test_dir.h"
#include "whole_file_writer.h"

namespace qv {
namespace {

class ExportFileWriter : public ::testing::Test {
 protected:
  ExportFileWriter() {
    lines_.dimension(25);
    for (int n = 1; n <= 25; ++n) lines_(n) = "line " + std::to_string(n);
    // The bar starts at half its total, as Build_Export_Lines leaves it.
    company_.ProgressTotal = 50;
    company_.ProgressValue = 25;
  }
  // The save step outlives the fixture, so a replacement left in place would reach the next test.
  ~ExportFileWriter() override { set_export_save_file(nullptr); }

  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // Counts entries of every kind, links and folders included.
  size_t files_in(const std::filesystem::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
  }
  // Plays a medium that is not ready for the first `failures` writes.
  void medium_not_ready(int failures) {
    // The count of attempts runs on from call to call, so a test sets it back to 0 before a new
    // round. With `failures` at 1 the first write throws and the second reaches the real writer.
    set_export_save_file([this, failures](const std::string& path, const std::string& bytes) {
      if (attempts_++ < failures) throw FileWriteError(ENOMEDIUM, path, "No medium found");
      write_whole_file(path, bytes);
    });
  }

  testing::TestDir dir_;
  testing::ScriptedPrompter prompter_;
  CompanyState company_;
  RecordingMainWindowView view_;
  TextTable lines_;
  int attempts_ = 0;
};

TEST_F(ExportFileWriter, WritesEveryLineWithCrLfAndReplacesTheOldFile) {
  const std::string file = dir_.file("OUT.CSV");
  put(file, "old");
  ASSERT_TRUE(Write_Export_File(company_, view_, lines_, file, 25));
  std::string expected;
  for (int n = 1; n <= 25; ++n) expected += "line " + std::to_string(n) + "\r\n";
  EXPECT_EQ(read(file), expected);
  EXPECT_EQ(files_in(dir_.path()), 1u);  // no temporary file left
  EXPECT_FALSE(view_.progress_bar_visible);
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(ExportFileWriter, DiskNotReadyRetryWritesCancelKeepsTheOldFile) {
  const std::string file = dir_.file("OUT.CSV");
  for (MsgAnswer answer : {MsgAnswer::Retry, MsgAnswer::Cancel}) {
    put(file, "old");
    attempts_ = 0;
    prompter_.messages.clear();
    medium_not_ready(1);
    prompter_.answers = {answer};
    EXPECT_EQ(Write_Export_File(company_, view_, lines_, file, 25), answer == MsgAnswer::Retry);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, "Disk not ready");
    EXPECT_EQ(prompter_.messages[0].title, "");
    EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompter_.messages[0].buttons, MsgButtons::RetryCancel);
    // Cutting "old" to eight characters leaves it whole, so one comparison serves both answers.
    EXPECT_EQ(read(file).substr(0, 8), answer == MsgAnswer::Retry ? "line 1\r\n" : "old");
    EXPECT_EQ(files_in(dir_.path()), 1u);
  }
}

TEST_F(ExportFileWriter, OtherFailuresAreReportedAndLeaveNothing) {
  // The folder "missing" is never created, so this target fails for the superuser too.
  std::vector<std::string> targets = {dir_.file("missing/OUT.CSV")};
  if (::geteuid() != 0) {  // the superuser writes into read-only folders
    std::filesystem::create_directory(dir_.file("ro"));
    // Read and execute rights let the folder be entered and listed, which the count below needs,
    // but no file be created in it.
    std::filesystem::permissions(dir_.file("ro"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    targets.push_back(dir_.file("ro/OUT.CSV"));
  }
  for (const std::string& target : targets) {
    prompter_.messages.clear();
    EXPECT_FALSE(Write_Export_File(company_, view_, lines_, target, 25));
    ASSERT_EQ(prompter_.messages.size(), 1u) << target;
    EXPECT_EQ(prompter_.messages[0].title, "Export File");
    EXPECT_NE(prompter_.messages[0].text.find(target), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(target));
  }
  if (std::filesystem::exists(dir_.file("ro"))) {
    EXPECT_EQ(files_in(dir_.file("ro")), 0u);
    std::filesystem::permissions(dir_.file("ro"), std::filesystem::perms::owner_all);
  }
}

TEST_F(ExportFileWriter, ReadOnlyFileIsRefusedAndALinkWrittenThrough) {
  const std::string file = dir_.file("RO.CSV");
  put(file, "old");
  // The folder stays writable, so the system would allow a new file to be moved over this one. The
  // refusal has to come from the mode of the file itself.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  EXPECT_FALSE(Write_Export_File(company_, view_, lines_, file, 25));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "The export file " + file + " could not be written: the file is read-only.");
  EXPECT_EQ(read(file), "old");

  const std::string real = dir_.file("REAL.CSV");
  const std::string link = dir_.file("LINK.CSV");
  put(real, "old");
  std::filesystem::create_symlink(real, link);
  ASSERT_TRUE(Write_Export_File(company_, view_, lines_, link, 25));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(read(real).substr(0, 8), "line 1\r\n");
  // The three entries are RO.CSV, REAL.CSV and LINK.CSV.
  EXPECT_EQ(files_in(dir_.path()), 3u);
}

TEST_F(ExportFileWriter, KilledAtAnyPointLeavesTheOldFileOrTheNewOne) {
  const testing::TestDir memory(testing::TestDir::memory_base());
  const std::string file = memory.file("OUT.CSV");
  // Each line takes about 70 bytes with its CR LF, some 210,000 in all, which gives a kill more
  // chance to fall in the middle of a write.
  lines_.dimension(3000);
  for (int n = 1; n <= 3000; ++n) lines_(n) = "line " + std::to_string(n) + std::string(60, ',');
  std::string expected;
  for (int n = 1; n <= 3000; ++n) expected += lines_(n) + "\r\n";
  // Differs from the new contents in length and in every letter, so a mixture of the two cannot
  // pass for either.
  const std::string old_bytes(100000, 'o');
  const testing::KillRuns runs = testing::kill_at_random_points(
      [&] { Write_Export_File(company_, view_, lines_, file, 3000); },
      [&]() -> std::string {
        // An empty answer means the file is whole; any other text is the failure reported.
        const std::string now = read(file);
        return now == old_bytes || now == expected ? "" : "the file is neither the old one nor the new one";
      },
      40, 17102, [&] { put(file, old_bytes); });
  EXPECT_EQ(runs.failure, "");
  // If no run had been killed, the check above would have shown nothing.
  EXPECT_GT(runs.killed, 0);
  ASSERT_TRUE(Write_Export_File(company_, view_, lines_, file, 3000));
  EXPECT_EQ(files_in(memory.path()), 1u);  // the leftovers of the kills are gone
}

}  // namespace
}  // namespace qv
