// For tests only: a stand-in for FreeXL, preloaded into the workbook reader
// (LD_PRELOAD), that shows what the reader may do while it parses a file.
// Its open reads the "workbook" through the path the reader hands it, as
// FreeXL does; each line of it is one thing to try, and the text of cell
// (line, 1) of its one sheet says whether it was "allowed" or "refused"
// ("failed: " and the reason when it failed otherwise):
//   socket inet | socket unix | fork | exec PROGRAM | write PATH | read PATH | list FOLDER

#include <fcntl.h>
#include <freexl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& probe_results() {
  static std::vector<std::string> results;
  return results;
}

std::string outcome(long rc) {
  if (rc >= 0) return "allowed";
  if (errno == EPERM || errno == EACCES) return "refused";
  return std::string("failed: ") + std::strerror(errno);
}

std::string probe(const std::string& line) {
  const size_t space = line.find(' ');
  const std::string what = line.substr(0, space);
  const std::string arg = space == std::string::npos ? std::string() : line.substr(space + 1);
  if (what == "socket") return outcome(socket(arg == "unix" ? AF_UNIX : AF_INET, SOCK_STREAM, 0));
  if (what == "fork") {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    return outcome(child);
  }
  if (what == "exec") {
    char* const argv[] = {const_cast<char*>(arg.c_str()), nullptr};
    return outcome(execv(arg.c_str(), argv));
  }
  if (what == "write") return outcome(open(arg.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
  if (what == "read") return outcome(open(arg.c_str(), O_RDONLY));
  if (what == "list") return outcome(open(arg.c_str(), O_RDONLY | O_DIRECTORY));
  return "unknown probe";
}

int the_probe_workbook;  // its handle points here

}  // namespace

extern "C" {

int freexl_open(const char* path, const void** handle) {
  FILE* file = std::fopen(path, "rb");
  if (!file) return FREEXL_FILE_NOT_FOUND;
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    probe_results().push_back(probe(text.substr(at, end - at)));
    at = end + 1;
  }
  *handle = &the_probe_workbook;
  return FREEXL_OK;
}

int freexl_get_info(const void*, unsigned short what, unsigned int* info) {
  if (what != FREEXL_BIFF_SHEET_COUNT) return FREEXL_INVALID_INFO_ARG;
  *info = 1;
  return FREEXL_OK;
}

int freexl_select_active_worksheet(const void*, unsigned short sheet) {
  return sheet == 0 ? FREEXL_OK : FREEXL_BIFF_ILLEGAL_SHEET_INDEX;
}

int freexl_get_cell_value(const void*, unsigned int row, unsigned short column, FreeXL_CellValue* value) {
  if (row >= probe_results().size() || column != 0) return FREEXL_ILLEGAL_CELL_ROW_COL;
  value->type = FREEXL_CELL_TEXT;
  value->value.text_value = probe_results()[row].c_str();
  return FREEXL_OK;
}

int freexl_close(const void*) { return FREEXL_OK; }

}  // extern "C"
