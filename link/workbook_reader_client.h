#pragma once
// The program's side of the workbook reader: a workbook read by a process of
// its own (quarvex_workbook_reader, installed beside the program and beside
// libQVODBC.so), so a damaged file cannot take down the program or a host of
// the link library.
//
// One reader process serves one opened workbook until the client is
// destroyed. It gets one end of a connected socket pair as its standard
// input and output, standard error on /dev/null and no other descriptor.
// Every answer is checked (frame length, type, count, kinds, lengths) and
// awaited only up to a time limit that grows with the file's size; a crash,
// an exit, a malformed answer or no answer in time ends the process and
// makes the workbook unreadable for the rest of the client's life. The
// waiting is done by the reader waiter: poll() on the calling thread unless
// a window program installs one that keeps its event loop running and lets
// the analyst cancel (which ends the reader the same way).

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

#include "workbook_source.h"

namespace qv {

struct WorkbookReaderSettings {
  std::string Program;                // the reader; beside this module when empty
  std::vector<std::string> Switches;  // given before the path (tests: "--hang")
  double BaseSeconds = 5.0;           // the time limit of every answer:
  double SecondsPerMiB = 1.0;         // BaseSeconds + SecondsPerMiB * file size
};

// The reader every WorkbookReaderClient starts. Process-wide; tests point it
// at the reader of their build.
void Set_Workbook_Reader(WorkbookReaderSettings settings);
const WorkbookReaderSettings& Workbook_Reader_Settings();

// The reader's path in the folder of the module that holds this code: the
// program, or the shared library it is linked into.
std::string Workbook_Reader_Beside_This_Module();

// How a wait for the reader ended.
enum class ReaderWait {
  Ready,     // the descriptor is ready for the events
  TimedOut,  // the deadline passed
  Cancelled  // the analyst cancelled
};
// Waits until the descriptor is ready for `events` (POLLIN, POLLOUT) or the
// deadline passes.
using ReaderWaiter =
    std::function<ReaderWait(int fd, short events, std::chrono::steady_clock::time_point deadline)>;
// The waiter every client uses from now on (process-wide; empty: poll() on
// the calling thread); returns the one it replaces.
ReaderWaiter Set_Reader_Waiter(ReaderWaiter waiter);

enum class WorkbookOpenFailure {
  None,
  Missing,     // no file at the path
  Unreadable,  // damaged, not a workbook, or the reader failed on it
  TooLarge,    // its sheets declare more cells than a file of its length can hold
  NoReader,    // the reader program could not be started
  Cancelled,   // the analyst cancelled the wait
};

class WorkbookReaderClient final : public WorkbookSource {
 public:
  // Starts a reader on the workbook; nothing (and why, when asked) when it
  // is missing, cannot be read or no reader starts.
  static std::unique_ptr<WorkbookReaderClient> open(const std::string& path, WorkbookOpenFailure* failure = nullptr);
  ~WorkbookReaderClient() override;
  WorkbookReaderClient(const WorkbookReaderClient&) = delete;
  WorkbookReaderClient& operator=(const WorkbookReaderClient&) = delete;

  int sheet_count() const override { return sheets_; }
  std::optional<Cell> cell(int sheet, int row, int col) override;
  bool cells(const std::vector<WorkbookCellRef>& refs, std::vector<Cell>& out) override;
  bool cancelled() const override { return cancelled_; }

 private:
  WorkbookReaderClient() = default;
  // Sends the request (none for the answer to the start) and reads one
  // answer in time; on any failure ends the reader.
  bool exchange(const std::string* request, std::string& answer);
  bool fail();
  void stop();

  pid_t pid_ = -1;
  int fd_ = -1;
  int sheets_ = 0;
  bool broken_ = false;
  bool cancelled_ = false;
  std::chrono::steady_clock::duration limit_{};
};

}  // namespace qv
