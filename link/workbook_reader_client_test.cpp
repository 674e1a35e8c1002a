#include "workbook_reader_client.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "link_test_data.h"
#include "scoped_reader_settings.h"
#include "test_dir.h"
#include "workbook_limits.h"

namespace qv {
namespace {

using testing::kBook;
using testing::ScopedReaderSettings;

TEST(WorkbookReaderClient, ReadsTheFixture) {
  WorkbookOpenFailure why = WorkbookOpenFailure::Unreadable;
  std::unique_ptr<WorkbookReaderClient> book = WorkbookReaderClient::open(kBook, &why);
  ASSERT_TRUE(book);
  EXPECT_EQ(why, WorkbookOpenFailure::None);
  EXPECT_EQ(book->sheet_count(), 2);
  std::vector<Cell> out;
  ASSERT_TRUE(book->cells({{1, 2, 2}, {1, 4, 4}, {1, 5, 2}, {1, 5, 3}, {2, 9, 1}, {1, 300, 200}}, out));
  EXPECT_EQ(out, (std::vector<Cell>{Cell(2001.0), Cell(1200.0), Cell("12abc"), Cell(), Cell("Loans"), Cell()}));
  // A sheet or place that is not there is unreadable; the reader goes on.
  EXPECT_FALSE(book->cell(3, 1, 1));
  EXPECT_FALSE(book->cells({{1, 1, 1}, {1, 0, 1}}, out));
  EXPECT_EQ(book->cell(2, 5, 1), Cell("Cash"));
}

TEST(WorkbookReaderClient, FailuresToOpen) {
  WorkbookOpenFailure why = WorkbookOpenFailure::None;
  EXPECT_FALSE(WorkbookReaderClient::open(kBook + ".gone", &why));
  EXPECT_EQ(why, WorkbookOpenFailure::Missing);
  {
    ScopedReaderSettings no_reader(
        [](WorkbookReaderSettings& s) { s.Program = "/nonexistent/quarvex_workbook_reader"; });
    EXPECT_FALSE(WorkbookReaderClient::open(kBook, &why));
    EXPECT_EQ(why, WorkbookOpenFailure::NoReader);
  }
  // A reader that does not answer in time is stopped.
  ScopedReaderSettings hanging([](WorkbookReaderSettings& s) { ScopedReaderSettings::hanging(s); });
  const auto started = std::chrono::steady_clock::now();
  EXPECT_FALSE(WorkbookReaderClient::open(kBook, &why));
  EXPECT_EQ(why, WorkbookOpenFailure::Unreadable);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

TEST(WorkbookReaderClient, TheProgramsReaderIsBesideTheProgram) {
  const std::filesystem::path beside = Workbook_Reader_Beside_This_Module();
  EXPECT_EQ(beside.filename(), std::filesystem::path(QV_WORKBOOK_READER).filename());
  // Beside the module that holds the link code: the program itself, or the
  // program's own shared library, which the build writes beside the program
  // and its reader.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path built_reader = std::filesystem::path(QV_WORKBOOK_READER);
  if (beside.parent_path() != program) {
    EXPECT_EQ(beside.parent_path(), built_reader.parent_path());
    EXPECT_TRUE(std::filesystem::exists(beside));
  }
}

// True when this process has no child left, running or unreaped.
bool no_child_left() { return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

// Damaged workbooks (one that ends FreeXL with SIGSEGV among them) are
// unreadable files, and leave no reader behind; sheets that declare more
// cells than the file can hold are refused at once as too large.
TEST(WorkbookReaderClient, DamagedWorkbooksAreUnreadable) {
  for (const auto& e : std::filesystem::directory_iterator(std::string(QV_LINK_TESTDATA) + "/damaged")) {
    if (e.path().extension() != ".xls") continue;
    SCOPED_TRACE(e.path().filename().string());
    WorkbookOpenFailure why = WorkbookOpenFailure::None;
    const bool heavy = e.path().filename() == "heavy_dimensions.xls";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WorkbookReaderClient::open(e.path().string(), &why));
    EXPECT_EQ(why, heavy ? WorkbookOpenFailure::TooLarge : WorkbookOpenFailure::Unreadable);
    if (heavy) {
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
    EXPECT_TRUE(no_child_left());
  }
}

std::string text_of(const std::string& path) {

  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The soft and hard value of every limit in a /proc/<pid>/limits text.
std::map<std::string, std::pair<std::string, std::string>> limits_of(const std::string& text) {
  std::map<std::string, std::pair<std::string, std::string>> out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() < 26) continue;
    std::string name = line.substr(0, 26);
    name.erase(name.find_last_not_of(' ') + 1);
    std::istringstream values(line.substr(26));
    values >> out[name].first >> out[name].second;
  }
  return out;
}

// The value of a field of a /proc/<pid>/status text ("" when missing).
std::string status_field(const std::string& text, const std::string& name) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind(name + ":", 0) == 0) {
      const size_t value = line.find_first_not_of(" \t", name.size() + 1);
      return value == std::string::npos ? std::string() : line.substr(value);
    }
  return {};
}

// The reader this process started (whose program is the reader), once it has
// set its limits; 0 when none shows up.
pid_t started_reader() {
  const std::string reader = std::filesystem::path(QV_WORKBOOK_READER).filename();
  for (int tries = 0; tries < 1000; ++tries) {
    for (const auto& e : std::filesystem::directory_iterator("/proc")) {
      const std::string stat = text_of(e.path() / "stat");
      const size_t end = stat.rfind(')');
      if (end == std::string::npos) continue;
      std::istringstream fields(stat.substr(end + 2));
      char state = 0;
      pid_t parent = 0;
      fields >> state >> parent;
      std::error_code ec;
      if (parent != getpid() || std::filesystem::read_symlink(e.path() / "exe", ec).filename() != reader) continue;
      if (limits_of(text_of(e.path() / "limits"))["Max cpu time"].first == "60")
        return static_cast<pid_t>(std::stoi(e.path().filename().string()));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return 0;
}

// Seen while it hangs: the reader has its socket as standard input and
// output, /dev/null as standard error and, beside them, only the workbook it
// opened itself (not even a descriptor this process leaves inheritable), and
// its own limits, its memory after the file's length. Once the workbook is
// open it has given up new privileges and runs under its system-call
// filter. Ended from outside, it is a reader that crashed: the workbook is
// unreadable.
TEST(WorkbookReaderClient, TheReaderGetsItsChannelAndItsLimitsOnly) {
  testing::TestDir dir;
  const std::string leaked = dir.file("inheritable.txt");
  std::ofstream(leaked) << "not for the reader\n";
  const int inheritable = ::open(leaked.c_str(), O_RDONLY);
  ASSERT_GE(inheritable, 0);
  ScopedReaderSettings hanging([](WorkbookReaderSettings& s) { ScopedReaderSettings::hanging(s, 60); });
  WorkbookOpenFailure why = WorkbookOpenFailure::None;
  bool opened = true;
  std::thread opening([&] { opened = WorkbookReaderClient::open(kBook, &why) != nullptr; });
  const pid_t reader = started_reader();
  std::map<int, std::string> descriptors;
  std::string limits, status;
  if (reader > 0) {
    const std::filesystem::path proc = "/proc/" + std::to_string(reader);
    // The hanging reader sleeps once it has opened the file and dropped its rights.
    for (int tries = 0; tries < 1000 && status_field(status, "Seccomp") != "2"; ++tries) {
      if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      status = text_of(proc / "status");
    }
    for (const auto& e : std::filesystem::directory_iterator(proc / "fd"))
      descriptors[std::stoi(e.path().filename().string())] = std::filesystem::read_symlink(e.path()).string();
    limits = text_of(proc / "limits");
    kill(reader, SIGKILL);
  }
  opening.join();
  ::close(inheritable);
  ASSERT_GT(reader, 0);
  EXPECT_FALSE(opened);
  EXPECT_EQ(why, WorkbookOpenFailure::Unreadable);
  ASSERT_GE(descriptors.size(), 3u);
  EXPECT_EQ(descriptors[0].rfind("socket:", 0), 0u) << descriptors[0];
  EXPECT_EQ(descriptors[1], descriptors[0]);
  EXPECT_EQ(descriptors[2], "/dev/null");
  const std::string book = std::filesystem::canonical(kBook).string();
  for (const auto& [fd, target] : descriptors) {
    // A shared library the C library loads on demand (gconv) is open for a moment.
    if (fd <= 2 || target.starts_with("/usr/lib/")) continue;
    EXPECT_EQ(target, book) << fd;
  }
  auto limit = limits_of(limits);
  using Pair = std::pair<std::string, std::string>;
  EXPECT_EQ(limit["Max cpu time"], Pair("60", "61"));
  EXPECT_EQ(limit["Max file size"], Pair("0", "0"));
  EXPECT_EQ(limit["Max core file size"], Pair("0", "0"));
  const std::string memory = std::to_string(workbook_limits::Memory_Limit(std::filesystem::file_size(kBook)));
  EXPECT_EQ(limit["Max address space"], Pair(memory, memory));
  EXPECT_EQ(status_field(status, "NoNewPrivs"), "1");
  EXPECT_EQ(status_field(status, "Seccomp"), "2");  // a filter in place
}

// A reader that dies after it opened the workbook: the read fails, and so
// does every later one (no second reader is started); nothing is left over.
TEST(WorkbookReaderClient, AReaderThatDiesAfterOpeningLeavesTheWorkbookUnreadable) {
  std::unique_ptr<WorkbookReaderClient> book = WorkbookReaderClient::open(kBook);
  ASSERT_TRUE(book);
  EXPECT_EQ(book->cell(1, 2, 2), Cell(2001.0));
  const pid_t reader = started_reader();
  ASSERT_GT(reader, 0);
  kill(reader, SIGSEGV);
  std::vector<Cell> out;
  EXPECT_FALSE(book->cells({{1, 2, 2}}, out));
  EXPECT_TRUE(no_child_left());
  EXPECT_FALSE(book->cell(1, 2, 2));
  EXPECT_EQ(book->sheet_count(), 2);
  book.reset();
  EXPECT_TRUE(no_child_left());
}

}  // namespace
}  // namespace qv
