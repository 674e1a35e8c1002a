#include "database_side_files.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace qv {

namespace {

// The database file's header: the first 100 bytes of its first page.
constexpr int kHeaderSize = 100;
using FileHeader = std::array<unsigned char, kHeaderSize>;

// Where the header keeps what is compared here.
constexpr int kPageSizeAt = 16;       // 2 bytes, 1 meaning 65536
constexpr int kWriteMarkAt = 18;      // 1 byte each: the journal mark
constexpr int kReadMarkAt = 19;
constexpr int kChangeCounterAt = 24;  // 4 bytes, raised by every commit
constexpr int kPageCountAt = 28;      // 4 bytes, valid while the next equals the counter
constexpr int kEncodingAt = 56;       // 4 bytes
constexpr int kApplicationAt = 68;    // 4 bytes
constexpr int kValidForAt = 92;       // 4 bytes

// The journal: a header at the start of each of its parts, each part's
// records after it, a part beginning at a multiple of the header's size.
constexpr std::array<unsigned char, 8> kJournalMagic{0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr int kJournalHeaderRead = 28;
constexpr uint32_t kRecordsToTheEnd = 0xffffffff;

uint32_t header_number(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool journal_size_valid(uint32_t n, uint32_t low, uint32_t high) {
  return n >= low && n <= high && (n & (n - 1)) == 0;
}

uint32_t header_page_size(const unsigned char* header) {
  const uint32_t size = (uint32_t{header[kPageSizeAt]} << 8) | header[kPageSizeAt + 1];
  return size == 1 ? 65536 : size;
}

bool side_file_exists(const std::string& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
}

// The database file as the connection has it open.
sqlite3_file* database_main_file(sqlite3* db) {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK) return nullptr;
  return file && file->pMethods ? file : nullptr;
}

bool read_database_main_file(sqlite3_file* file, void* into, int size, sqlite3_int64 at) {
  return file->pMethods->xRead(file, into, size, at) == SQLITE_OK;
}

// Reads `size` bytes at `at` of an open descriptor; false when fewer are there.
bool read_journal_bytes(int fd, void* into, size_t size, off_t at) {
  auto* p = static_cast<unsigned char*>(into);
  while (size > 0) {
    const ssize_t n = ::pread(fd, p, size, at);
    if (n <= 0) return false;
    p += n;
    at += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// What a journal kept from before its transaction.
struct JournalStartState {
  uint32_t page_count = 0;   // of the file when the transaction began
  uint32_t page_size = 0;
  std::optional<std::vector<unsigned char>> first_page;
};

// Reads the journal as the engine would play it back: its parts one after
// the other, each part's records as many as its header counts. Nothing when
// the engine would not play it back at all (no valid first header).
std::optional<JournalStartState> read_journal(const std::string& journal) {
  const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st{};
  std::optional<JournalStartState> start;
  if (::fstat(fd, &st) == 0) {
    const off_t size = st.st_size;
    off_t part = 0;
    for (bool first = true;; first = false) {
      unsigned char header[kJournalHeaderRead];
      if (part + kJournalHeaderRead > size || !read_journal_bytes(fd, header, sizeof header, part)) break;
      if (std::memcmp(header, kJournalMagic.data(), kJournalMagic.size()) != 0) break;
      uint32_t records = header_number(header + 8);
      const uint32_t sector = header_number(header + 20);
      const uint32_t page_size = header_number(header + 24);
      if (first) {
        if (!journal_size_valid(sector, 32, 65536) || !journal_size_valid(page_size, 512, 65536)) break;
        start = JournalStartState{header_number(header + 16), page_size, std::nullopt};
      } else if (page_size != start->page_size) {
        break;
      }
      const off_t record_size = 4 + static_cast<off_t>(start->page_size) + 4;
      off_t at = part + sector;
      if (records == kRecordsToTheEnd) records = static_cast<uint32_t>(size > at ? (size - at) / record_size : 0);
      for (uint32_t r = 0; r < records && at + record_size <= size; ++r, at += record_size) {
        unsigned char number[4];
        if (!read_journal_bytes(fd, number, sizeof number, at)) break;
        if (header_number(number) != 1) continue;
        std::vector<unsigned char> page(start->page_size);
        if (read_journal_bytes(fd, page.data(), page.size(), at + 4)) start->first_page = std::move(page);
        break;
      }
      if (start->first_page) break;
      // The next part begins at the next multiple of the header's size.
      const off_t next = ((at + sector - 1) / sector) * sector;
      if (next <= part || next >= size) break;
      part = next;
    }
  }
  ::close(fd);
  return start;
}

// True unless the journal is known to be of another file (see the header).
bool journal_fits_file(const JournalStartState& journal, const FileHeader& file) {
  if (!journal.first_page) {
    // The transaction had not written the first page: the file's header is
    // the one it began with, and gives the size it began with when valid.
    if (header_page_size(file.data()) != journal.page_size) return false;
    if (header_number(file.data() + kValidForAt) != header_number(file.data() + kChangeCounterAt)) return true;
    return header_number(file.data() + kPageCountAt) == journal.page_count;
  }
  const unsigned char* kept = journal.first_page->data();
  const uint32_t counter = header_number(kept + kChangeCounterAt);
  const uint32_t now = header_number(file.data() + kChangeCounterAt);
  if (now != counter && now != counter + 1) return false;
  return header_page_size(kept) == header_page_size(file.data()) &&
         std::memcmp(kept + kEncodingAt, file.data() + kEncodingAt, 4) == 0 &&
         std::memcmp(kept + kApplicationAt, file.data() + kApplicationAt, 4) == 0;
}

int header_journal_mark(const FileHeader& header) {
  return header[kWriteMarkAt] == kMarkedForLog || header[kReadMarkAt] == kMarkedForLog ? kMarkedForLog
                                                                                      : kMarkedForJournal;
}

// Renames the side file to "<name>.set-aside" (or "<name>.set-aside-2", ...).
void set_side_file_aside(const std::string& side_file) {
  std::string target = side_file + ".set-aside";
  for (int n = 2; side_file_exists(target) && n < 1000; ++n) target = side_file + ".set-aside-" + std::to_string(n);
  if (side_file_exists(target)) return;
  ::rename(side_file.c_str(), target.c_str());
}

}  // namespace

int set_aside_foreign_side_files(sqlite3* db, const std::string& path) {
  sqlite3_file* file = database_main_file(db);
  if (!file) return kMarkUnknown;
  FileHeader header{};
  const std::string log = path + "-wal";
  const std::string journal = path + "-journal";
  if (!side_file_exists(log) && !side_file_exists(journal)) {
    // The usual case: only the mark to read, which no commit changes.
    return read_database_main_file(file, header.data(), kHeaderSize, 0) ? header_journal_mark(header) : kMarkUnknown;
  }
  // A shared lock: no writer changes the file or its side files meanwhile.
  if (file->pMethods->xLock(file, SQLITE_LOCK_SHARED) != SQLITE_OK) return kMarkUnknown;
  int mark = kMarkUnknown;
  if (read_database_main_file(file, header.data(), kHeaderSize, 0)) {
    mark = header_journal_mark(header);
    if (mark == kMarkedForJournal && side_file_exists(log)) {
      set_side_file_aside(log);
      // and the log's index with it
      struct stat index{};
      if (::lstat((path + "-shm").c_str(), &index) == 0 && S_ISREG(index.st_mode)) set_side_file_aside(path + "-shm");
    }
    int written = 0;
    if (side_file_exists(journal) && file->pMethods->xCheckReservedLock(file, &written) == SQLITE_OK && !written) {
      const std::optional<JournalStartState> start = read_journal(journal);
      if (start && !journal_fits_file(*start, header)) set_side_file_aside(journal);
    }
  }
  file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
  return mark;
}

}  // namespace qv
