#include "workbook_reader_client.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <iconv.h>
#include <signal.h>
#include <sys/syscall.h>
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
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));  // before any cell is read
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
  // Joined on every way out, so a failed look at the reader fails the test
  // rather than ending the run.
  std::jthread opening([&] { opened = WorkbookReaderClient::open(kBook, &why) != nullptr; });
  const pid_t reader = started_reader();
  std::map<int, std::string> descriptors;
  std::string limits, status;
  if (reader > 0) {
    const std::filesystem::path proc = "/proc/" + std::to_string(reader);
    // The hanging reader sleeps once it has opened the file and dropped its rights.
    for (int tries = 0; tries < 4000 && status_field(status, "Seccomp") != "2"; ++tries) {
      if (tries > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      status = text_of(proc / "status");
    }
    // A descriptor closed while they are listed is left out, and a reader
    // gone meanwhile leaves none: the checks below report either.
    std::error_code ec;
    for (std::filesystem::directory_iterator e(proc / "fd", ec), end; !ec && e != end; e.increment(ec)) {
      std::error_code gone;
      const std::filesystem::path target = std::filesystem::read_symlink(e->path(), gone);
      if (!gone) descriptors[std::stoi(e->path().filename().string())] = target.string();
    }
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

// Whether this kernel has Landlock (the reader then keeps every file but the
// workbook from being read).
bool kernel_has_landlock() {
  constexpr unsigned kAskLandlockVersion = 1;
  return syscall(SYS_landlock_create_ruleset, nullptr, 0, kAskLandlockVersion) >= 1;
}

// What a stand-in for FreeXL, preloaded into the reader, says of its one
// attempt (see reader_probe_library.cpp) made from inside its open of the
// workbook at `book`, which the attempt is written into.
std::string attempt_in_the_parse(const std::string& book, const std::string& attempt) {
  std::ofstream(book) << attempt << "\n";
  ScopedReaderSettings preloaded([](WorkbookReaderSettings& s) {
    s.Switches = {std::string("LD_PRELOAD=") + QV_READER_PROBE_LIBRARY, s.Program};
    s.Program = "/usr/bin/env";
  });
  std::unique_ptr<WorkbookReaderClient> reader = WorkbookReaderClient::open(book);
  if (!reader) return "no answer";
  const std::optional<Cell> said = reader->cell(1, 1, 1);
  return !said ? "unreadable" : said->is_text() ? said->text() : "not a text";
}

// The reader is confined before FreeXL reads the file's first byte: from
// inside the parse a socket, a new process, a program and a file opened for
// writing (the workbook itself among them) are refused; the workbook can be
// read through the path the reader was given; where the kernel has
// Landlock, no other file or folder can (elsewhere they can: the filter
// cannot tell one path from another). Nothing is written.
TEST(WorkbookReaderClient, TheParseIsConfinedFromTheFilesFirstByte) {
  testing::TestDir dir;
  const std::string secret = dir.file("secret.txt");
  std::ofstream(secret) << "not for the reader\n";
  const std::string book = dir.file("attempt.xls");
  const bool landlock = kernel_has_landlock();
  struct Attempt {
    std::string line;
    bool refused;
  };
  const Attempt attempts[] = {{"socket inet", true},
                              {"socket unix", true},
                              {"fork", true},
                              {"exec /bin/true", true},
                              {"write " + dir.file("new.txt"), true},
                              {"write " + book, true},
                              {"write " + secret, true},
                              {"read " + book, false},
                              {"read " + secret, landlock},
                              {"read " + std::string(QV_WORKBOOK_READER), landlock},
                              {"list " + dir.path().string(), landlock}};
  for (const Attempt& a : attempts) {
    EXPECT_EQ(attempt_in_the_parse(book, a.line), a.refused ? "refused" : "allowed") << a.line;
    EXPECT_EQ(text_of(book), a.line + "\n");
  }
  EXPECT_FALSE(std::filesystem::exists(dir.file("new.txt")));
  EXPECT_EQ(text_of(secret), "not for the reader\n");
  EXPECT_TRUE(no_child_left());
}

// Confined, the reader loads no module: the converters from every code page
// FreeXL reads were loaded before. A workbook of any code page the C library
// converts from reads as before.
TEST(WorkbookReaderClient, WorkbooksOfEveryCodePageRead) {
  const std::pair<uint16_t, const char*> pages[] = {
      {0x016F, "ASCII"},  {0x01B5, "CP437"},  {0x02D0, "CP720"},  {0x02E1, "CP737"},    {0x0307, "CP775"},
      {0x0352, "CP850"},  {0x0354, "CP852"},  {0x0357, "CP855"},  {0x0359, "CP857"},    {0x035A, "CP858"},
      {0x035C, "CP860"},  {0x035D, "CP861"},  {0x035E, "CP862"},  {0x035F, "CP863"},    {0x0360, "CP864"},
      {0x0361, "CP865"},  {0x0362, "CP866"},  {0x0365, "CP869"},  {0x036A, "CP874"},    {0x03A4, "CP932"},
      {0x03A8, "CP936"},  {0x03B5, "CP949"},  {0x03B6, "CP950"},  {0x04B0, "UTF-16LE"}, {0x04E2, "CP1250"},
      {0x04E3, "CP1251"}, {0x04E4, "CP1252"}, {0x04E5, "CP1253"}, {0x04E6, "CP1254"},   {0x04E7, "CP1255"},
      {0x04E8, "CP1256"}, {0x04E9, "CP1257"}, {0x04EA, "CP1258"}, {0x0551, "CP1361"},   {0x2710, "MacRoman"}};
  const std::string fixture = text_of(kBook);
  // The fixture's CODEPAGE record: type 0x0042, length 2, UTF-16.
  const size_t record = fixture.find(std::string("\x42\x00\x02\x00\xB0\x04", 6));
  ASSERT_NE(record, std::string::npos);
  testing::TestDir dir;
  for (const auto& [page, name] : pages) {
    SCOPED_TRACE(name);
    std::string bytes = fixture;
    bytes[record + 4] = static_cast<char>(page & 0xFF);
    bytes[record + 5] = static_cast<char>(page >> 8);
    const std::string path = dir.file(std::string(name) + ".xls");
    std::ofstream(path, std::ios::binary) << bytes;
    const iconv_t converter = iconv_open("UTF-8", name);
    const bool known = converter != reinterpret_cast<iconv_t>(-1);
    if (known) iconv_close(converter);
    std::unique_ptr<WorkbookReaderClient> book = WorkbookReaderClient::open(path);
    EXPECT_EQ(book != nullptr, known);
    if (book) {
      EXPECT_EQ(book->sheet_count(), 2);
      EXPECT_EQ(book->cell(1, 2, 2), Cell(2001.0));
    }
  }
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
