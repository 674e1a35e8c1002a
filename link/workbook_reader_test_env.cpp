// Points the test program's workbook reader at the reader of this build: the
// test programs do not live in the program folder, where the program and the
// link library find it.

#include "workbook_reader_client.h"

namespace {

const bool kWorkbookReaderOfTheBuild = [] {
  qv::WorkbookReaderSettings s;
  s.Program = QV_WORKBOOK_READER;
  qv::Set_Workbook_Reader(s);
  return true;
}();

}  // namespace
