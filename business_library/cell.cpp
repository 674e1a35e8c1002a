#include "cell.h"

#include <vector>

namespace qv {
namespace {

// Spare text holders of this thread: enough for the text cells a whole
// recalculation rewrites. Holders with a large buffer are not kept, so the
// stock stays small.
struct TextStock {
  static constexpr size_t kSize = 4096;
  static constexpr size_t kMaxCapacity = 64;
  std::vector<std::string*> items;
  bool closed = false;  // the thread is ending: holders go straight back to the heap
  ~TextStock() {
    closed = true;
    for (std::string* s : items) delete s;
    items.clear();
  }
};
// The library is loaded with the program, so its thread data can be reached
// without a look-up on every access.
__attribute__((tls_model("initial-exec"))) thread_local TextStock stock;

}  // namespace

std::string* Cell::new_text(std::string&& v) {
  if (stock.items.empty()) return new std::string(std::move(v));
  std::string* s = stock.items.back();
  stock.items.pop_back();
  *s = std::move(v);
  return s;
}

std::string* Cell::new_text(std::string_view v) {
  if (stock.items.empty()) return new std::string(v);
  std::string* s = stock.items.back();
  stock.items.pop_back();
  s->assign(v);
  return s;
}

void Cell::free_text(std::string* s) noexcept {
  if (stock.closed || stock.items.size() >= TextStock::kSize || s->capacity() > TextStock::kMaxCapacity) {
    delete s;
    return;
  }
  if (stock.items.capacity() == 0) {
    try {
      stock.items.reserve(TextStock::kSize);
    } catch (...) {
      delete s;
      return;
    }
  }
  stock.items.push_back(s);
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

}  // namespace qv
