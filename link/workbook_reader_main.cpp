// The workbook reader: a process of its own that opens one workbook with
// FreeXL and answers the program's cell requests on its standard input and
// output, in the frames of workbook_frames.h. A damaged file can end this
// process, never the program that started it.
//
//   quarvex_workbook_reader [--hang] -- PATH
//
// It answers its start with "opened" and the sheet count, or "failed", then
// one "values" frame per "cells" request until its input ends. It limits its
// own memory, CPU time and files, and dies with its parent. --hang is for
// tests only: the reader then sleeps instead of answering.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "freexl_workbook.h"
#include "workbook_frames.h"

namespace wf = qv::workbook_frames;

namespace {

constexpr rlim_t kCpuSeconds = 60;
constexpr rlim_t kAddressSpaceBytes = rlim_t{2} << 30;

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

  std::unique_ptr<qv::FreeXLWorkbook> book = qv::FreeXLWorkbook::open(path);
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
