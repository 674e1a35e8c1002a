#pragma once
// The framed exchange between the program and the workbook reader process.
//
// Every message is one frame: a 32-bit little-endian payload length (1 to
// kMaxFrameBytes), then the payload, whose first byte is its type:
//   'O' opened:   u32 sheet count                          (reader -> caller)
//   'F' failed:   nothing more: the file is not a workbook (reader -> caller)
//   'C' cells:    u32 n, then n times u32 sheet, row, col  (caller -> reader)
//   'V' values:   u32 n, then n cells                      (reader -> caller)
// A cell is a kind byte: 0 empty, 1 number (the 8 bytes of an IEEE double,
// little-endian), 2 text (u32 length, then UTF-8 bytes), 3 unreadable.
// Sheets, rows and columns are 1-based. The decoders accept only a payload
// that is exactly what its type says: known type and kinds, lengths inside
// the payload, the count of cells asked for, finite numbers, no bytes left
// over. Plain C++, no other part of the project: the reader links it alone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::workbook_frames {

inline constexpr uint32_t kMaxFrameBytes = 64u << 20;
inline constexpr uint32_t kMaxCellsPerRequest = 1u << 20;

inline constexpr char kOpened = 'O';
inline constexpr char kFailed = 'F';
inline constexpr char kTooLarge = 'L';  // refused: declares more cells than the file can hold
inline constexpr char kCellsRequest = 'C';
inline constexpr char kValues = 'V';

struct CellRef {
  uint32_t Sheet = 0;
  uint32_t Row = 0;
  uint32_t Col = 0;
  bool operator==(const CellRef&) const = default;
};

struct WireCell {
  enum class Kind : uint8_t { Empty = 0, Number = 1, Text = 2, Unreadable = 3 };
  Kind kind = Kind::Empty;
  double number = 0;
  std::string text;
  bool operator==(const WireCell&) const = default;
};

// The frame of a payload: its length, then the payload.
std::string Frame(const std::string& payload);
// The payload length a frame header announces; nothing for 0 or more than
// kMaxFrameBytes.
std::optional<uint32_t> Frame_Length(const unsigned char header[4]);

std::string Opened_Payload(uint32_t sheets);
std::string Failed_Payload();
std::string Too_Large_Payload();
std::string Cells_Request_Payload(const std::vector<CellRef>& refs);
std::string Values_Payload(const std::vector<WireCell>& cells);

// What the reader answered to its start: opened, with the sheet count, or
// failed (too large when it refused the file's declared size); nothing for
// a malformed payload.
struct OpenAnswer {
  bool Opened = false;
  uint32_t Sheets = 0;
  bool TooLarge = false;
};
std::optional<OpenAnswer> Read_Open_Answer(std::string_view payload);
std::optional<std::vector<CellRef>> Read_Cells_Request(std::string_view payload);
// The values of exactly `expected` cells.
std::optional<std::vector<WireCell>> Read_Values(std::string_view payload, size_t expected);

}  // namespace qv::workbook_frames
