#pragma once
// For tests: changes the workbook reader settings (the reader's switches,
// its time limit) for one scope and puts them back after it.

#include <functional>

#include "workbook_reader_client.h"

namespace qv::testing {

class ScopedReaderSettings {
 public:
  explicit ScopedReaderSettings(const std::function<void(WorkbookReaderSettings&)>& change) {
    WorkbookReaderSettings s = saved_;
    change(s);
    Set_Workbook_Reader(s);
  }
  ~ScopedReaderSettings() { Set_Workbook_Reader(saved_); }
  ScopedReaderSettings(const ScopedReaderSettings&) = delete;
  ScopedReaderSettings& operator=(const ScopedReaderSettings&) = delete;

  // A reader that sleeps instead of answering, stopped after `seconds`.
  static void hanging(WorkbookReaderSettings& s, double seconds = 0.2) {
    s.Switches = {"--hang"};
    s.BaseSeconds = seconds;
  }

 private:
  WorkbookReaderSettings saved_ = Workbook_Reader_Settings();
};

}  // namespace qv::testing
