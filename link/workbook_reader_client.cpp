// Workbooks read by the workbook reader process.

#include "workbook_reader_client.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "workbook_frames.h"

extern char** environ;

namespace qv {
namespace {

namespace wf = workbook_frames;
using Clock = std::chrono::steady_clock;

// Checked before the sheet count is narrowed to int, so the cast in open() cannot overflow.
constexpr int kMaxSheets = 0x10000;

// Built on first use, so it is ready even for a call made while other static objects are being
// initialized.
WorkbookReaderSettings& settings_store() {
  static WorkbookReaderSettings s;
  return s;
}

ReaderWaiter& waiter_store() {
  static ReaderWaiter w;
  return w;
}

ReaderWait poll_for(int fd, short events, Clock::time_point deadline) {
  // The time left is worked out anew on each pass, so neither a signal nor the 60-second slices
  // stretch the deadline: 150 seconds are polled as 60, 60 and 30.
  for (;;) {
    // Rounds up, so that a remaining fraction of a millisecond still polls for 1 ms instead of
    // counting as expired.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return ReaderWait::TimedOut;
    pollfd p{fd, events, 0};
    const int r = poll(&p, 1, static_cast<int>(std::min<long long>(left, 60'000)));
    // Ready also covers a hang-up or an error on the descriptor; the read or send that follows
    // reports which it was.
    if (r > 0) return ReaderWait::Ready;
    // Any failure of poll but an interruption is reported as TimedOut, which makes the callers
    // give up.
    if (r < 0 && errno != EINTR) return ReaderWait::TimedOut;
  }
}

// Waits until the descriptor is ready for `events`; false when the deadline
// passes first or the analyst cancels (`cancelled` then set).
bool wait_for(int fd, short events, Clock::time_point deadline, bool& cancelled) {
  const ReaderWaiter& waiter = waiter_store();
  // An installed waiter replaces the poll entirely, and so has to keep the deadline itself.
  const ReaderWait w = waiter ? waiter(fd, events, deadline) : poll_for(fd, events, deadline);
  if (w == ReaderWait::Cancelled) cancelled = true;
  return w == ReaderWait::Ready;
}

// Reads first and waits only when nothing is there, which relies on the descriptor being
// non-blocking. An interrupted read falls through and is tried again. After false, the buffer may
// be partly filled.
bool read_all(int fd, char* p, size_t n, Clock::time_point deadline, bool& cancelled) {
  while (n > 0) {
    const ssize_t r = read(fd, p, n);
    if (r > 0) {
      p += r;
      n -= static_cast<size_t>(r);
    } else if (r == 0) {
      return false;  // the reader closed its end or ended
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!wait_for(fd, POLLIN, deadline, cancelled)) return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

bool write_all(int fd, const std::string& bytes, Clock::time_point deadline, bool& cancelled) {
  const char* p = bytes.data();
  size_t n = bytes.size();
  while (n > 0) {
    // A socket: a reader that has gone gives an error, not SIGPIPE.
    const ssize_t w = send(fd, p, n, MSG_NOSIGNAL);
    if (w > 0) {
      p += w;
      n -= static_cast<size_t>(w);
    } else if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!wait_for(fd, POLLOUT, deadline, cancelled)) return false;
    } else if (w == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

// Starts the reader on the path with one end of a socket pair as its
// standard input and output; nothing when it cannot be started.
std::optional<std::pair<pid_t, int>> spawn_reader(const WorkbookReaderSettings& s, const std::string& path) {
  const std::string program = s.Program.empty() ? Workbook_Reader_Beside_This_Module() : s.Program;
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // The actions run in the order added: ends[1] must still be open for the two dup2 steps, and
  // only then is everything above standard error closed, so the reader inherits no other
  // descriptor of this process.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A signal mask and ignored signals survive exec, so the reader is given an empty mask and the
  // default SIGPIPE, whatever this process has set.
  sigset_t none, pipe;
  sigemptyset(&none);
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &pipe);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> args{program};
  args.insert(args.end(), s.Switches.begin(), s.Switches.end());
  args.push_back("--");
  args.push_back(path);
  // argv points into the strings of args, so args must be complete before this loop and must live
  // until posix_spawn returns.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // While this process held the reader's end too, a reader that died would never show as end of
  // stream in read_all.
  close(ends[1]);
  if (rc != 0) {
    close(ends[0]);
    return std::nullopt;
  }
  // Non-blocking mode is what lets read_all and write_all wait with a deadline. It applies to this
  // end only; the reader's end stays blocking.
  fcntl(ends[0], F_SETFL, fcntl(ends[0], F_GETFL) | O_NONBLOCK);
  return std::make_pair(pid, ends[0]);
}

void tell(WorkbookOpenFailure* failure, WorkbookOpenFailure why) {
  if (failure) *failure = why;
}

}  // namespace

void Set_Workbook_Reader(WorkbookReaderSettings settings) { settings_store() = std::move(settings); }

// Hands back the waiter it replaces, so a caller can restore it afterwards.
ReaderWaiter Set_Reader_Waiter(ReaderWaiter waiter) { return std::exchange(waiter_store(), std::move(waiter)); }

const WorkbookReaderSettings& Workbook_Reader_Settings() { return settings_store(); }

std::string Workbook_Reader_Beside_This_Module() {
  std::filesystem::path module;
  Dl_info info{};
  link_map* map = nullptr;
  // Looks up the module that holds this very function. For the main program the link map's name is
  // empty, hence the fallback to /proc/self/exe.
  if (dladdr1(reinterpret_cast<void*>(&Workbook_Reader_Beside_This_Module), &info, reinterpret_cast<void**>(&map),
              RTLD_DL_LINKMAP) != 0 &&
      map && map->l_name && map->l_name[0] != '\0') {
    module = map->l_name;  // a shared library
  } else {
    std::error_code ec;
    module = std::filesystem::read_symlink("/proc/self/exe", ec);  // the program
  }
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(module, ec);
  return ((ec ? module : absolute).parent_path() / QV_WORKBOOK_READER_NAME).string();
}

std::unique_ptr<WorkbookReaderClient> WorkbookReaderClient::open(const std::string& path,
                                                                 WorkbookOpenFailure* failure) {
  tell(failure, WorkbookOpenFailure::None);
  std::error_code ec;
  // Checked first, since a missing file would otherwise look like one the reader could not read.
  if (!std::filesystem::exists(path, ec)) {
    tell(failure, WorkbookOpenFailure::Missing);
    return nullptr;
  }
  // A size that cannot be had does not stop the opening: ec then makes the time limit BaseSeconds
  // alone.
  const uintmax_t size = std::filesystem::file_size(path, ec);
  const WorkbookReaderSettings& s = Workbook_Reader_Settings();
  const auto started = spawn_reader(s, path);
  if (!started) {
    tell(failure, WorkbookOpenFailure::NoReader);
    return nullptr;
  }
  std::unique_ptr<WorkbookReaderClient> c(new WorkbookReaderClient());
  // From here the client owns the process and the socket, so each early return below ends the
  // reader through the destructor.
  c->pid_ = started->first;
  c->fd_ = started->second;
  const double mib = ec ? 0.0 : static_cast<double>(size) / (1024.0 * 1024.0);
  // With 5 base seconds and 2 per MiB, for example, a 3 MiB file gets 11 seconds for each
  // exchange.
  c->limit_ = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(s.BaseSeconds + s.SecondsPerMiB * mib));

  std::string answer;
  std::optional<wf::OpenAnswer> opened;
  // No request is sent: the reader speaks first, announcing how the opening went.
  if (c->exchange(nullptr, answer)) opened = wf::Read_Open_Answer(answer);
  if (!opened || !opened->Opened || opened->Sheets > kMaxSheets) {
    // Cancellation comes first, because it leaves opened empty and would otherwise pass for
    // Unreadable.
    tell(failure, c->cancelled_                ? WorkbookOpenFailure::Cancelled
                  : opened && opened->TooLarge ? WorkbookOpenFailure::TooLarge
                                               : WorkbookOpenFailure::Unreadable);
    return nullptr;
  }
  c->sheets_ = static_cast<int>(opened->Sheets);
  return c;
}

WorkbookReaderClient::~WorkbookReaderClient() { stop(); }

// Can be called again without harm, as after fail() and then in the destructor: both handles are
// set to -1, so no descriptor or process id is used twice.
void WorkbookReaderClient::stop() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (pid_ > 0) {
    // The reader keeps nothing worth finishing: it writes no file.
    kill(pid_, SIGKILL);
    int status = 0;
    // Collects the killed process so that it does not stay as a zombie; only an interrupted wait
    // is repeated.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  pid_ = -1;
}

// After a broken exchange the place in the byte stream is unknown, and a late answer could be
// taken for the next one. The reader is therefore ended and the client refuses further exchanges.
bool WorkbookReaderClient::fail() {
  stop();
  broken_ = true;
  return false;
}

bool WorkbookReaderClient::exchange(const std::string* request, std::string& answer) {
  if (broken_ || fd_ < 0) return false;
  // One deadline covers the request, the header and the payload together.
  const Clock::time_point deadline = Clock::now() + limit_;
  if (request && !write_all(fd_, wf::Frame(*request), deadline, cancelled_)) return fail();
  unsigned char header[4];
  if (!read_all(fd_, reinterpret_cast<char*>(header), sizeof header, deadline, cancelled_)) return fail();
  const std::optional<uint32_t> length = wf::Frame_Length(header);
  if (!length) return fail();
  answer.assign(*length, '\0');
  if (!read_all(fd_, answer.data(), answer.size(), deadline, cancelled_)) return fail();
  return true;
}

std::optional<Cell> WorkbookReaderClient::cell(int sheet, int row, int col) {
  std::vector<Cell> out;
  if (!cells({{sheet, row, col}}, out)) return std::nullopt;
  // A successful cells() yields one cell per reference, so front() exists.
  return std::move(out.front());
}

// Splits the references into requests the protocol allows: 2,500,000 go as 1,048,576 twice and
// then 402,848. Results keep the order of refs. On false, out may hold the cells read so far; with
// no refs it succeeds without an exchange.
bool WorkbookReaderClient::cells(const std::vector<WorkbookCellRef>& refs, std::vector<Cell>& out) {
  out.clear();
  out.reserve(refs.size());
  for (size_t from = 0; from < refs.size(); from += wf::kMaxCellsPerRequest) {
    const size_t to = std::min(refs.size(), from + wf::kMaxCellsPerRequest);
    std::vector<wf::CellRef> wire;
    wire.reserve(to - from);
    for (size_t i = from; i < to; ++i) {
      const WorkbookCellRef& r = refs[i];
      // Tested before the casts, which would turn -1 into 4,294,967,295. Nothing of this batch has
      // been sent yet, so the client stays usable.
      if (r.Sheet < 1 || r.Row < 1 || r.Col < 1) return false;
      wire.push_back({static_cast<uint32_t>(r.Sheet), static_cast<uint32_t>(r.Row), static_cast<uint32_t>(r.Col)});
    }
    const std::string request = wf::Cells_Request_Payload(wire);
    std::string answer;
    if (!exchange(&request, answer)) return false;
    std::optional<std::vector<wf::WireCell>> values = wf::Read_Values(answer, wire.size());
    // The frame arrived whole but its content breaks the format or has the wrong count, so the
    // reader is given up.
    if (!values) return fail();
    for (wf::WireCell& v : *values) {
      switch (v.kind) {
        case wf::WireCell::Kind::Empty: out.emplace_back(); break;
        case wf::WireCell::Kind::Number: out.emplace_back(v.number); break;
        case wf::WireCell::Kind::Text: out.emplace_back(std::move(v.text)); break;
        // Fails the call but keeps the reader: the answer was read completely, so the next request
        // starts in step.
        case wf::WireCell::Kind::Unreadable: return false;
      }
    }
  }
  return true;
}

}  // namespace qv
