/*
 * Checks that the decoders read back what the encoders write, and that they refuse payloads that
 * break the format. The first test passes encoder output straight to the matching decoder. The
 * second mostly assembles its bytes by hand, so that counts and lengths can disagree with the
 * content. Everything works on byte strings in memory; no reader process is started.
 */
#include "workbook_frames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace qv::workbook_frames {
namespace {

// Repeats the little-endian layout on its own instead of calling the encoder, so the hand-made
// payloads do not depend on the code under test.
std::string u32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

TEST(WorkbookFrames, RoundTrips) {
  const std::string frame = Frame("abc");
  ASSERT_EQ(frame.size(), 7u);
  EXPECT_EQ(Frame_Length(reinterpret_cast<const unsigned char*>(frame.data())), 3u);

  // 65536 and 256 have a zero low byte, so a decoder that lost the higher bytes would return 0 for
  // them.
  const std::vector<CellRef> refs = {{1, 2, 3}, {2, 65536, 256}};
  EXPECT_EQ(Read_Cells_Request(Cells_Request_Payload(refs)), refs);
  EXPECT_EQ(Read_Cells_Request(Cells_Request_Payload({})), std::vector<CellRef>{});

  std::vector<WireCell> cells(4);
  cells[1].kind = WireCell::Kind::Number;
  cells[1].number = -1234.5;
  cells[2].kind = WireCell::Kind::Text;
  // The explicit length keeps the embedded NUL: five characters, the NUL and a two-byte UTF-8
  // letter make 8. Without it the string would stop after "12abc".
  cells[2].text = std::string("12abc\0\xC3\xA9", 8);
  cells[3].kind = WireCell::Kind::Unreadable;
  EXPECT_EQ(Read_Values(Values_Payload(cells), 4), cells);

  const auto opened = Read_Open_Answer(Opened_Payload(2));
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->Opened);
  EXPECT_EQ(opened->Sheets, 2u);
  const auto failed = Read_Open_Answer(Failed_Payload());
  ASSERT_TRUE(failed);
  EXPECT_FALSE(failed->Opened);
  EXPECT_FALSE(failed->TooLarge);
  const auto too_large = Read_Open_Answer(Too_Large_Payload());
  ASSERT_TRUE(too_large);
  EXPECT_FALSE(too_large->Opened);
  EXPECT_TRUE(too_large->TooLarge);
}

// What a reader gone wrong may send: every payload that is not exactly what
// its type says is refused.
TEST(WorkbookFrames, MalformedPayloadsAreRefused) {
  const unsigned char zero[4] = {0, 0, 0, 0};
  const unsigned char huge[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  const std::string over = u32(kMaxFrameBytes + 1);
  EXPECT_FALSE(Frame_Length(zero));
  EXPECT_FALSE(Frame_Length(huge));
  EXPECT_FALSE(Frame_Length(reinterpret_cast<const unsigned char*>(over.data())));

  // A values payload cut off just after the kind byte of its single number; the cases below append
  // the eight bytes, or only seven.
  const std::string number = std::string("V") + u32(1) + '\x01';
  double nan = std::numeric_limits<double>::quiet_NaN();
  std::string nan_bits(8, '\0');
  std::memcpy(nan_bits.data(), &nan, 8);
  const struct {
    const char* what;
    std::string payload;
  } values[] = {
      {"empty", ""},
      {"wrong type", std::string("O") + u32(0)},
      {"fewer cells", std::string("V") + u32(0)},
      {"more cells", std::string("V") + u32(2) + '\0' + '\0'},
      {"count past the payload", std::string("V") + u32(1000000)},
      {"unknown kind", std::string("V") + u32(1) + '\x04'},
      {"short number", number + "1234567"},
      {"not a number", number + nan_bits},
      {"text past the payload", std::string("V") + u32(1) + '\x02' + u32(10) + "abc"},
      {"bytes left over", std::string("V") + u32(1) + '\0' + 'x'},
  };
  // One cell is expected each time, so the payloads with 0 and 2 cells, well formed in themselves,
  // fail on the count alone.
  for (const auto& v : values) EXPECT_FALSE(Read_Values(v.payload, 1)) << v.what;

  EXPECT_FALSE(Read_Open_Answer(""));
  EXPECT_FALSE(Read_Open_Answer("O"));
  EXPECT_FALSE(Read_Open_Answer(Opened_Payload(1) + "x"));
  EXPECT_FALSE(Read_Open_Answer("Fx"));
  EXPECT_FALSE(Read_Open_Answer("Lx"));
  EXPECT_FALSE(Read_Open_Answer("V"));
  // The count promises 12 bytes and only 8 follow.
  EXPECT_FALSE(Read_Cells_Request(std::string("C") + u32(1) + u32(1) + u32(1)));
  EXPECT_FALSE(Read_Cells_Request(std::string("C") + u32(kMaxCellsPerRequest + 1)));
}

}  // namespace
}  // namespace qv::workbook_frames
