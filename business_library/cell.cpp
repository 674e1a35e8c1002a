#include "cell.h"

#include <cstdint>
#include <new>
#include <utility>

namespace qv {
namespace {

// Spare text holders of this thread: enough for the text cells a whole
// recalculation rewrites. Holders with a large buffer are not kept, so the
// stock stays small. The stock itself is plain data (no set-up or clean-up
// code runs on access); the closer below empties it when the thread ends.
struct TextStock {
  static constexpr uint32_t kSize = 4096;
  static constexpr size_t kMaxCapacity = 64;
  std::string** items;  // kSize places once the thread has given one back
  uint32_t count;
  bool closed;  // the thread is ending: holders go straight back to the heap
};
// The library is loaded with the program, so its thread data is reached
// without a look-up on every access.
__attribute__((tls_model("initial-exec"))) thread_local TextStock stock;

struct TextStockCloser {
  bool armed = false;
  ~TextStockCloser() {
    stock.closed = true;
    while (stock.count > 0) delete stock.items[--stock.count];
    delete[] stock.items;
    stock.items = nullptr;
  }
};
thread_local TextStockCloser closer;

}  // namespace

std::string* Cell::new_text(std::string&& v) {
  if (stock.count == 0) return new std::string(std::move(v));
  std::string* s = stock.items[--stock.count];
  *s = std::move(v);
  return s;
}

std::string* Cell::new_text(std::string_view v) {
  if (stock.count == 0) return new std::string(v);
  std::string* s = stock.items[--stock.count];
  s->assign(v);
  return s;
}

void Cell::free_text(std::string* s) noexcept {
  if (stock.closed || stock.count == TextStock::kSize || s->capacity() > TextStock::kMaxCapacity) {
    delete s;
    return;
  }
  if (stock.items == nullptr) {
    stock.items = new (std::nothrow) std::string*[TextStock::kSize];
    if (stock.items == nullptr) {
      delete s;
      return;
    }
    closer.armed = true;  // makes the thread run the closer when it ends
  }
  stock.items[stock.count++] = s;
}

const std::string& Cell::text() const {
  static const std::string kNone;
  return kind_ == Kind::Text && n_.s ? *n_.s : kNone;
}

bool Cell::operator==(const Cell& other) const {
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::Empty:
    case Kind::Null: return true;
    case Kind::Int16: return n_.i16 == other.n_.i16;
    case Kind::Int32: return n_.i32 == other.n_.i32;
    case Kind::Single: return n_.f == other.n_.f;
    case Kind::Double: return n_.d == other.n_.d;
    case Kind::Bool: return n_.b == other.n_.b;
    case Kind::Text: return text() == other.text();
  }
  return false;
}

void store_figure(Cell& cell, Cell value) {
  const auto figure = [](const Cell& c) { return c.is_number() && c.kind() != Cell::Kind::Bool; };
  if (figure(cell) && figure(value) && cell.number() == value.number()) return;
  cell = std::move(value);
}

}  // namespace qv
