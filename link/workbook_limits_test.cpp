/*
 * Tests the limits at three levels: the record scan on hand-made bytes, the memory arithmetic on
 * chosen file sizes, and both together on two workbook files from the test data directory. That
 * last test needs the files under QV_LINK_TESTDATA, a path set by the build.
 */
#include "workbook_limits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace qv::workbook_limits {
namespace {

// A file that cannot be opened gives an empty string, which then shows up as a wrong cell count.
std::string file_bytes(const std::string& name) {
  std::ifstream in(std::string(QV_LINK_TESTDATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A DIMENSIONS record: rows first..end, columns first..end, then `reserved`.
std::string dimensions(uint32_t first_row, uint32_t end_row, uint16_t first_col, uint16_t end_col,
                       uint16_t reserved = 0) {
  std::string r("\x00\x02\x0e\x00", 4);
  for (uint32_t v : {first_row, end_row})
    for (int b = 0; b < 4; ++b) r.push_back(static_cast<char>(v >> (8 * b)));
  for (uint16_t v : {first_col, end_col, reserved})
    for (int b = 0; b < 2; ++b) r.push_back(static_cast<char>(v >> (8 * b)));
  return r;
}

TEST(WorkbookLimits, DeclaredCellsOfTheRecordsFound) {
  struct Case {
    std::string bytes;
    uint64_t cells;
  };
  // The end row and column are exclusive: rows 1 to 5 by columns 0 to 4 are 4 x 4 = 16 cells, and
  // the second record of the third case adds 5 x 1, making 21.
  const Case cases[] = {
      {"", 0},
      {dimensions(1, 5, 0, 4), 16},
      {"xx" + dimensions(1, 5, 0, 4) + "yy" + dimensions(4, 9, 0, 1), 21},
      {dimensions(0, 65536, 0, 256), 65536ull * 256},
      {dimensions(5, 1, 0, 4), 0},          // rows reversed: no record
      {dimensions(0, 65537, 0, 4), 0},      // beyond a sheet
      {dimensions(0, 10, 0, 257), 0},       // beyond a sheet
      {dimensions(0, 10, 0, 10, 7), 0},     // reserved not 0
      {dimensions(0, 10, 0, 10).substr(0, 17), 0},  // cut short
  };
  for (const Case& c : cases) EXPECT_EQ(Declared_Cells(c.bytes), c.cells) << c.bytes.size();
}

TEST(WorkbookLimits, MemoryFollowsTheFilesLength) {
  EXPECT_EQ(Memory_Limit(0), 128ull << 20);
  EXPECT_EQ(Memory_Limit(1 << 20), (128ull + 16) << 20);
  EXPECT_EQ(Memory_Limit(48ull << 20), (128ull + 16 * 48) << 20);
  EXPECT_EQ(Memory_Limit(200ull << 20), 2ull << 30);
  // Multiplying this size by 16 would overflow, so the cap has to be chosen without the product.
  EXPECT_EQ(Memory_Limit(~0ull), 2ull << 30);
  // What the cells take fits the limit with the program and the file.
  for (uint64_t size : {0ull, 5632ull, 1ull << 20, 48ull << 20}) {
    // At most, not equal: the division into whole cells may leave a remainder of under 16 bytes.
    EXPECT_LE(Most_Declared_Cells(size) * 16 + (64ull << 20) + 2 * size, Memory_Limit(size)) << size;
  }
  EXPECT_EQ(Most_Declared_Cells(1ull << 30), 0u);  // a file the limit cannot hold twice
}

TEST(WorkbookLimits, TheFixtureFitsAndItsHeavyCopyDoesNot) {
  const std::string fixture = file_bytes("link_fixture.xls");
  const std::string heavy = file_bytes("damaged/heavy_dimensions.xls");
  // Equal lengths mean equal limits, so the two files can differ in outcome only through the cells
  // they declare.
  ASSERT_EQ(fixture.size(), heavy.size());
  EXPECT_EQ(Declared_Cells(fixture), 21u);
  EXPECT_EQ(Declared_Cells(heavy), 2ull * 65535 * 255);
  EXPECT_LE(Declared_Cells(fixture), Most_Declared_Cells(fixture.size()));
  EXPECT_GT(Declared_Cells(heavy), Most_Declared_Cells(heavy.size()));
}

}  // namespace
}  // namespace qv::workbook_limits
