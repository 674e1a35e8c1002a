// The framed exchange with the workbook reader.

#include "workbook_frames.h"

#include <cmath>
#include <cstring>

namespace qv::workbook_frames {
namespace {

// Shifting instead of copying memory fixes the byte order whatever the host's own: 258 (0x102)
// goes out as 02 01 00 00.
void put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void put64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reads a payload front to back; any read past its end fails the reader.
class Cursor {
 public:
  explicit Cursor(std::string_view p) : p_(p) {}
  bool u8(uint8_t& v) {
    if (p_.size() - at_ < 1) return false;
    v = static_cast<uint8_t>(p_[at_++]);
    return true;
  }
  bool u32(uint32_t& v) {
    uint64_t w = 0;
    if (!bytes(4, w)) return false;
    v = static_cast<uint32_t>(w);
    return true;
  }
  bool u64(uint64_t& v) { return bytes(8, v); }
  // Compares with what is left instead of adding length to at_, so a huge length cannot overflow
  // the sum. On failure neither the position nor out changes.
  bool text(uint32_t length, std::string& out) {
    if (p_.size() - at_ < length) return false;
    out.assign(p_.substr(at_, length));
    at_ += length;
    return true;
  }
  size_t left() const { return p_.size() - at_; }

 private:
  bool bytes(size_t n, uint64_t& v) {
    if (p_.size() - at_ < n) return false;
    v = 0;
    // The inner cast to uint8_t keeps a byte of 0x80 or more from being sign-extended over the
    // higher bytes.
    for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(p_[at_ + i])) << (8 * i);
    at_ += n;
    return true;
  }
  std::string_view p_;
  // Stays at or below p_.size(), as it moves only after a length check; the unsigned subtractions
  // above rely on that not to wrap.
  size_t at_ = 0;
};

// The count that follows the type byte, when the payload can hold that many
// entries of at least `min_entry` bytes each.
std::optional<uint32_t> count_of(Cursor& c, uint32_t limit, size_t min_entry) {
  uint32_t n = 0;
  // Dividing avoids a product that could overflow. With 25 bytes left and 12-byte entries, 25 / 12
  // = 2, so a count of 3 is refused before the caller allocates for it.
  if (!c.u32(n) || n > limit || c.left() / min_entry < n) return std::nullopt;
  return n;
}

}  // namespace

std::string Frame(const std::string& payload) {
  std::string out;
  out.reserve(payload.size() + 4);
  // The length leaves out its own four bytes: "abc" becomes seven bytes, starting 03 00 00 00.
  put32(out, static_cast<uint32_t>(payload.size()));
  return out + payload;
}

std::optional<uint32_t> Frame_Length(const unsigned char header[4]) {
  // Each byte is widened before its shift, since a promoted int shifted by 24 could run into the
  // sign bit.
  const uint32_t n = static_cast<uint32_t>(header[0]) | static_cast<uint32_t>(header[1]) << 8 |
                     static_cast<uint32_t>(header[2]) << 16 | static_cast<uint32_t>(header[3]) << 24;
  // Zero is refused because a payload has at least its type byte; the upper bound limits what a
  // receiver allocates on the word of a header.
  if (n == 0 || n > kMaxFrameBytes) return std::nullopt;
  return n;
}

std::string Opened_Payload(uint32_t sheets) {
  std::string p(1, kOpened);
  put32(p, sheets);
  return p;
}

std::string Failed_Payload() { return std::string(1, kFailed); }

std::string Too_Large_Payload() { return std::string(1, kTooLarge); }

std::string Cells_Request_Payload(const std::vector<CellRef>& refs) {
  std::string p(1, kCellsRequest);
  put32(p, static_cast<uint32_t>(refs.size()));
  for (const CellRef& r : refs) {
    put32(p, r.Sheet);
    put32(p, r.Row);
    put32(p, r.Col);
  }
  return p;
}

std::string Values_Payload(const std::vector<WireCell>& cells) {
  std::string p(1, kValues);
  put32(p, static_cast<uint32_t>(cells.size()));
  for (const WireCell& c : cells) {
    // The enumerator's value is the wire byte, so renumbering Kind changes the protocol. Empty and
    // Unreadable cells end here, with no further bytes.
    p.push_back(static_cast<char>(c.kind));
    if (c.kind == WireCell::Kind::Number) {
      uint64_t bits = 0;
      std::memcpy(&bits, &c.number, sizeof bits);
      put64(p, bits);
    } else if (c.kind == WireCell::Kind::Text) {
      put32(p, static_cast<uint32_t>(c.text.size()));
      p += c.text;
    }
  }
  return p;
}

std::optional<OpenAnswer> Read_Open_Answer(std::string_view payload) {
  Cursor c(payload);
  uint8_t type = 0;
  if (!c.u8(type)) return std::nullopt;
  // A refusal is a well-formed answer and comes back as an OpenAnswer with Opened false; nullopt
  // is kept for payloads that break the format.
  if (type == static_cast<uint8_t>(kFailed) && c.left() == 0) return OpenAnswer{};
  if (type == static_cast<uint8_t>(kTooLarge) && c.left() == 0) return OpenAnswer{false, 0, true};
  uint32_t sheets = 0;
  if (type != static_cast<uint8_t>(kOpened) || !c.u32(sheets) || c.left() != 0) return std::nullopt;
  return OpenAnswer{true, sheets};
}

std::optional<std::vector<CellRef>> Read_Cells_Request(std::string_view payload) {
  Cursor c(payload);
  uint8_t type = 0;
  if (!c.u8(type) || type != static_cast<uint8_t>(kCellsRequest)) return std::nullopt;
  // Twelve bytes is one entry: three 32-bit numbers.
  const std::optional<uint32_t> n = count_of(c, kMaxCellsPerRequest, 12);
  if (!n) return std::nullopt;
  std::vector<CellRef> refs(*n);
  for (CellRef& r : refs)
    if (!c.u32(r.Sheet) || !c.u32(r.Row) || !c.u32(r.Col)) return std::nullopt;
  // count_of proves only that enough bytes are there, so extra ones have to be caught here.
  if (c.left() != 0) return std::nullopt;
  return refs;
}

std::optional<std::vector<WireCell>> Read_Values(std::string_view payload, size_t expected) {
  Cursor c(payload);
  uint8_t type = 0;
  if (!c.u8(type) || type != static_cast<uint8_t>(kValues)) return std::nullopt;
  // The smallest cell is a lone kind byte, so 1 is the only minimum that holds for each kind.
  const std::optional<uint32_t> n = count_of(c, kMaxCellsPerRequest, 1);
  if (!n || *n != expected) return std::nullopt;
  std::vector<WireCell> cells(*n);
  for (WireCell& cell : cells) {
    uint8_t kind = 0;
    // The range is checked before the cast, so cell.kind holds a named enumerator from here on.
    if (!c.u8(kind) || kind > static_cast<uint8_t>(WireCell::Kind::Unreadable)) return std::nullopt;
    cell.kind = static_cast<WireCell::Kind>(kind);
    if (cell.kind == WireCell::Kind::Number) {
      uint64_t bits = 0;
      if (!c.u64(bits)) return std::nullopt;
      std::memcpy(&cell.number, &bits, sizeof bits);
      if (!std::isfinite(cell.number)) return std::nullopt;
    } else if (cell.kind == WireCell::Kind::Text) {
      uint32_t length = 0;
      if (!c.u32(length) || !c.text(length, cell.text)) return std::nullopt;
    }
  }
  if (c.left() != 0) return std::nullopt;
  return cells;
}

}  // namespace qv::workbook_frames
