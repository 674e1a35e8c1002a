#pragma once
// Waiting for the workbook reader inside the window system's event loop:
// while a workbook is opened or read, the windows keep repainting and their
// timers keep running. When the reader has not answered after a moment, a
// progress dialog ("Reading the workbook...", a busy bar and Cancel) shows
// over the active window and keeps input from every other window; Cancel
// ends the wait, and the read fails without a message.

#include <chrono>

#include "workbook_reader_client.h"

namespace qv {

// One wait: until the descriptor is ready for `events`, the deadline passes
// or the analyst presses Cancel.
ReaderWait Wait_For_Reader_In_Event_Loop(int fd, short events, std::chrono::steady_clock::time_point deadline);

// Makes every workbook reader wait in the event loop for its lifetime (the
// link wizard's, in the program and in the link library), then puts back
// the waiter before it.
class EventLoopReaderWait {
 public:
  EventLoopReaderWait() : previous_(Set_Reader_Waiter(&Wait_For_Reader_In_Event_Loop)) {}
  ~EventLoopReaderWait() { Set_Reader_Waiter(std::move(previous_)); }
  EventLoopReaderWait(const EventLoopReaderWait&) = delete;
  EventLoopReaderWait& operator=(const EventLoopReaderWait&) = delete;

 private:
  ReaderWaiter previous_;
};

}  // namespace qv
