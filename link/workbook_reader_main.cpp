// The workbook reader: a process of its own that opens one workbook with
// FreeXL and answers the program's cell requests on its standard input and
// output, in the frames of workbook_frames.h. A damaged file can end this
// process, never the program that started it.
//
//   quarvex_workbook_reader [--hang] -- PATH
//
// It answers its start with "opened" and the sheet count, "failed" or "too
// large", then
// one "values" frame per "cells" request until its input ends. It limits its
// own CPU time and files, and dies with its parent. A file whose DIMENSIONS
// records declare more cells than a file of its length is given memory for
// is refused ("too large") before FreeXL reads it; the others are opened under a memory
// limit that follows the file's length (workbook_limits.h). Once the file is
// read, the reader gives up every right but answering on the descriptors it
// has: no new privileges, and a system-call filter that lets through reading
// and writing them, memory that is not executable, waiting and ending; any
// other call (opening a file, a socket, starting a program) ends the process.
// --hang is for tests only: the reader then sleeps instead of answering.

#include <seccomp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "freexl_workbook.h"
#include "workbook_frames.h"
#include "workbook_limits.h"

namespace wf = qv::workbook_frames;

namespace {

constexpr rlim_t kCpuSeconds = 60;
constexpr rlim_t kAddressSpaceBytes = rlim_t{2} << 30;  // until the file's length sets it

void limit(int resource, rlim_t soft, rlim_t hard) {
  const rlimit r{soft, hard};
  setrlimit(resource, &r);
}

void limit_resources() {
  limit(RLIMIT_CORE, 0, 0);
  limit(RLIMIT_FSIZE, 0, 0);
  limit(RLIMIT_CPU, kCpuSeconds, kCpuSeconds + 1);
  limit(RLIMIT_AS, kAddressSpaceBytes, kAddressSpaceBytes);
}

uint64_t file_size(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

// Whether the file's declared cells fit what a file of its length is given
// (a file too long to be held twice fits none).
bool declared_cells_fit(const std::string& path) {
  const uint64_t most = qv::workbook_limits::Most_Declared_Cells(file_size(path));
  if (most == 0) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;  // FreeXL says what is wrong with it
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return qv::workbook_limits::Declared_Cells(bytes) <= most;
}

void limit_memory(const std::string& path) {
  const rlim_t bytes = static_cast<rlim_t>(qv::workbook_limits::Memory_Limit(file_size(path)));
  limit(RLIMIT_AS, bytes, bytes);
}

// No new privileges, then the system-call filter (see the top of the file).
bool drop_rights() {
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
  if (!filter) return false;
  bool ok = true;
  auto allow = [&](int call) { ok = ok && seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) == 0; };
  for (int call : {SCMP_SYS(read), SCMP_SYS(write), SCMP_SYS(readv), SCMP_SYS(writev), SCMP_SYS(lseek),
                   SCMP_SYS(fstat), SCMP_SYS(newfstatat), SCMP_SYS(close), SCMP_SYS(brk), SCMP_SYS(munmap),
                   SCMP_SYS(mremap), SCMP_SYS(madvise), SCMP_SYS(futex), SCMP_SYS(pause), SCMP_SYS(nanosleep),
                   SCMP_SYS(clock_nanosleep), SCMP_SYS(clock_gettime), SCMP_SYS(getpid), SCMP_SYS(getppid),
                   SCMP_SYS(rt_sigreturn), SCMP_SYS(rt_sigprocmask), SCMP_SYS(exit), SCMP_SYS(exit_group)})
    allow(call);
  // Memory, never executable.
  for (int call : {SCMP_SYS(mmap), SCMP_SYS(mprotect)})
    ok = ok && seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 1, SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)) == 0;
  ok = ok && seccomp_load(filter) == 0;
  seccomp_release(filter);
  return ok;
}

bool read_all(void* buffer, size_t n) {
  auto* p = static_cast<char*>(buffer);
  while (n > 0) {
    const ssize_t r = read(STDIN_FILENO, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

bool write_all(const std::string& bytes) {
  const char* p = bytes.data();
  size_t n = bytes.size();
  while (n > 0) {
    const ssize_t w = write(STDOUT_FILENO, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

bool send(const std::string& payload) { return write_all(wf::Frame(payload)); }

}  // namespace

int main(int argc, char** argv) {
  limit_resources();
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() == 1) return 1;
  bool hang = false;
  int at = 1;
  for (; at < argc && std::strcmp(argv[at], "--") != 0; ++at) {
    if (std::strcmp(argv[at], "--hang") != 0) return 2;
    hang = true;
  }
  if (at + 2 != argc) return 2;
  const std::string path = argv[at + 1];

  if (!declared_cells_fit(path)) return send(wf::Too_Large_Payload()) ? 0 : 1;
  limit_memory(path);
  std::unique_ptr<qv::FreeXLWorkbook> book = qv::FreeXLWorkbook::open(path);
  if (!drop_rights()) return send(wf::Failed_Payload()) ? 0 : 1;
  while (hang) pause();
  if (!book) return send(wf::Failed_Payload()) ? 0 : 1;
  if (!send(wf::Opened_Payload(book->sheet_count()))) return 1;

  for (;;) {
    unsigned char header[4];
    if (!read_all(header, sizeof header)) return 0;  // the program is done
    const std::optional<uint32_t> length = wf::Frame_Length(header);
    if (!length) return 2;
    std::string payload(*length, '\0');
    if (!read_all(payload.data(), payload.size())) return 2;
    const std::optional<std::vector<wf::CellRef>> refs = wf::Read_Cells_Request(payload);
    if (!refs) return 2;
    std::vector<wf::WireCell> cells;
    cells.reserve(refs->size());
    for (const wf::CellRef& r : *refs) cells.push_back(book->cell(r.Sheet, r.Row, r.Col));
    if (!send(wf::Values_Payload(cells))) return 1;
  }
}
