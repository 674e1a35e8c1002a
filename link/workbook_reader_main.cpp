// The workbook reader: a process of its own that opens one workbook with
// FreeXL and answers the program's cell requests on its standard input and
// output, in the frames of workbook_frames.h. A damaged file can end this
// process, never the program that started it.
//
//   quarvex_workbook_reader [--hang] -- PATH
//
// It answers its start with "opened" and the sheet count, "failed" or "too
// large", then one "values" frame per "cells" request until its input ends.
// It limits its own CPU time and files, and dies with its parent.
//
// It opens the workbook (the one file it needs) and confines itself
// (reader_confinement.h) before it reads the file's first byte: no new
// privileges, no file but the workbook readable where the kernel has
// Landlock, and a system-call filter under which a socket, a new process or
// a file opened for writing is refused; FreeXL is handed the file through
// its open descriptor. A file whose DIMENSIONS records declare more cells
// than a file of its length is given memory for is refused ("too large")
// before FreeXL reads it; the others are parsed under a memory limit that
// follows the file's length (workbook_limits.h). Once the file is parsed,
// opening any file ends the process.
// --hang is for tests only: the reader then sleeps instead of answering.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "freexl_workbook.h"
#include "reader_confinement.h"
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

uint64_t file_size(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

// Whether the file's declared cells fit what a file of its length is given
// (a file too long to be held twice fits none).
bool declared_cells_fit(int fd, uint64_t size) {
  const uint64_t most = qv::workbook_limits::Most_Declared_Cells(size);
  if (most == 0) return false;
  std::string bytes(size, '\0');
  size_t at = 0;
  while (at < bytes.size()) {
    const ssize_t r = pread(fd, bytes.data() + at, bytes.size() - at, static_cast<off_t>(at));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;  // a read error: FreeXL says what is wrong with the file
    at += static_cast<size_t>(r);
  }
  bytes.resize(at);
  return qv::workbook_limits::Declared_Cells(bytes) <= most;
}

void limit_memory(uint64_t size) {
  const rlim_t bytes = static_cast<rlim_t>(qv::workbook_limits::Memory_Limit(size));
  limit(RLIMIT_AS, bytes, bytes);
}

// Moves all n bytes from p on through `io` (a read or a write), again after
// an interruption; false on an error or at the end of the input.
template <class Byte, class Io>
bool move_all(Byte* p, size_t n, Io io) {
  while (n > 0) {
    const ssize_t moved = io(p, n);
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) return false;
    p += moved;
    n -= static_cast<size_t>(moved);
  }
  return true;
}

bool read_all(void* buffer, size_t n) {
  return move_all(static_cast<char*>(buffer), n, [](char* p, size_t k) { return read(STDIN_FILENO, p, k); });
}

bool write_all(const std::string& bytes) {
  return move_all(bytes.data(), bytes.size(), [](const char* p, size_t k) { return write(STDOUT_FILENO, p, k); });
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

  namespace rc = qv::reader_confinement;
  const int fd = rc::Open_Workbook(path.c_str());
  if (fd < 0) return send(wf::Failed_Payload()) ? 0 : 1;
  const uint64_t size = file_size(fd);
  const std::string book_path = rc::Workbook_Path(fd, path);
  rc::Keep_Converters_Loaded();
  limit_memory(size);
  if (!rc::Confine_Reader(fd)) return send(wf::Failed_Payload()) ? 0 : 1;
  // Confined: from here on the file's bytes are read.
  if (!declared_cells_fit(fd, size)) return send(wf::Too_Large_Payload()) ? 0 : 1;
  std::unique_ptr<qv::FreeXLWorkbook> book = qv::FreeXLWorkbook::open(book_path);
  close(fd);
  if (!rc::Forbid_Opening_Files()) return send(wf::Failed_Payload()) ? 0 : 1;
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
