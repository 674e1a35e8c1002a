#pragma once
// For the link's tests: the folder of their workbooks (QV_LINK_TESTDATA) and
// the workbook most of them read.

#include <string>

namespace qv::testing {

inline const std::string kFolder = QV_LINK_TESTDATA;
inline const std::string kBook = kFolder + "/link_fixture.xls";

}  // namespace qv::testing
