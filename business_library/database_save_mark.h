#pragma once
// The save mark of a database file: the number its header keeps as the
// user version (bytes 60 to 63). A new file gets a random one; every write
// transaction of this build renews it from the mark before and the random
// number the transaction's journal begins with (its first header's checksum
// seed), so that
//   - two files carry the same mark only as copies of one file after the
//     same save, when they hold the same bytes;
//   - a file a save was killed in carries, once the save has written its
//     first page into it, the mark that the journal's copy of the first page
//     and the journal's random number give (next_save_mark): another file
//     never does.
// That is how a journal left beside a file is told to be its own
// (database_side_files.h). Earlier builds leave the mark as it is, and a file
// they made carries 0 until this build first writes it.

#include <cstdint>

namespace qv {

// Where the header keeps the mark.
inline constexpr int kSaveMarkAt = 60;

// A random mark for a new file; never 0.
uint32_t new_save_mark();

// The mark a write transaction gives a file that carried `before`, its
// journal beginning with the random number `journal_nonce`: never 0, never
// `before`.
uint32_t next_save_mark(uint32_t before, uint32_t journal_nonce);

}  // namespace qv
