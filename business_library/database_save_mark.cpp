#include "database_save_mark.h"

#include <sqlite3.h>

namespace qv {

namespace {

// Every bit of the result depends on every bit of the input.
uint64_t mixed(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

}  // namespace

uint32_t new_save_mark() {
  uint32_t mark = 0;
  while (mark == 0) sqlite3_randomness(sizeof mark, &mark);
  return mark;
}

uint32_t next_save_mark(uint32_t before, uint32_t journal_nonce) {
  uint64_t x = (uint64_t{before} << 32) | journal_nonce;
  for (;;) {
    x = mixed(x);
    const auto mark = static_cast<uint32_t>(x >> 32);
    if (mark != 0 && mark != before) return mark;
  }
}

}  // namespace qv
