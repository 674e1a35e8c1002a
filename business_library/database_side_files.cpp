#include "database_side_files.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "database_save_mark.h"
#include "local_clock.h"
#include "qv_error.h"
#include "whole_file_writer.h"

namespace qv {

namespace {

// The database file's header: the first 100 bytes of its first page.
constexpr int kHeaderSize = 100;
using Page = std::vector<unsigned char>;

// Where the header keeps what is compared here.
constexpr int kPageSizeAt = 16;       // 2 bytes, 1 meaning 65536
constexpr int kWriteMarkAt = 18;      // 1 byte each: the journal mark
constexpr int kReadMarkAt = 19;
constexpr int kChangeCounterAt = 24;  // 4 bytes, raised by every write of the first page
constexpr int kPageCountAt = 28;      // 4 bytes, valid while the next equals the counter
constexpr int kValidForAt = 92;       // 4 bytes

// The journal: a header at the start of each of its parts, each part's
// records after it, a part beginning at a multiple of the header's size.
constexpr std::array<unsigned char, 8> kJournalMagic{0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr int kJournalHeaderRead = 28;
constexpr int kJournalNonceAt = 12;
constexpr uint32_t kRecordsToTheEnd = 0xffffffff;

// The write-ahead log: its header, then frames of a header and a page each.
constexpr int kLogHeaderSize = 32;
constexpr int kFrameHeaderSize = 24;
constexpr uint32_t kLogMagic = 0x377f0682;  // the last bit: checksums of big-endian words
constexpr uint32_t kLogVersion = 3007000;
// The byte of the log's index that every connection using the log holds a
// read lock on while it does.
constexpr off_t kLogIndexInUseByte = 128;

uint32_t header_number(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool size_valid(uint32_t n, uint32_t low, uint32_t high) { return n >= low && n <= high && (n & (n - 1)) == 0; }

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

bool read_engine_file(sqlite3_file* file, void* into, int size, sqlite3_int64 at) {
  return file->pMethods->xRead(file, into, size, at) == SQLITE_OK;
}

// The file's first page (its header alone when the header gives no valid
// page size); nothing when not even the header can be read.
std::optional<Page> read_first_page(sqlite3_file* file) {
  Page page(kHeaderSize);
  if (!read_engine_file(file, page.data(), kHeaderSize, 0)) return std::nullopt;
  const uint32_t size = header_page_size(page.data());
  if (!size_valid(size, 512, 65536)) return page;
  Page whole(size);
  if (!read_engine_file(file, whole.data(), static_cast<int>(size), 0)) return page;
  return whole;
}

// Reads `size` bytes at `at` of an open descriptor; false when fewer are there.
bool read_bytes(int fd, void* into, size_t size, off_t at) {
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

class Descriptor {
 public:
  explicit Descriptor(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd() const { return fd_; }
  off_t size() const {
    struct stat st{};
    return fd_ >= 0 && ::fstat(fd_, &st) == 0 ? st.st_size : -1;
  }

 private:
  int fd_;
};

// ---------------------------------------------------------------- the journal

// What a journal kept from before its transaction.
struct JournalStartState {
  uint32_t page_count = 0;  // of the file when the transaction began
  uint32_t page_size = 0;
  uint32_t nonce = 0;       // of its first part
  std::optional<Page> first_page;
};

// Reads the journal as the engine would play it back: its parts one after
// the other, each part's records as many as its header counts. Nothing when
// the engine would not play it back at all (no valid first header).
std::optional<JournalStartState> read_journal(const std::string& journal) {
  const Descriptor in(journal);
  const off_t size = in.size();
  if (size < 0) return std::nullopt;
  std::optional<JournalStartState> start;
  off_t part = 0;
  for (bool first = true;; first = false) {
    unsigned char header[kJournalHeaderRead];
    if (part + kJournalHeaderRead > size || !read_bytes(in.fd(), header, sizeof header, part)) break;
    if (std::memcmp(header, kJournalMagic.data(), kJournalMagic.size()) != 0) break;
    uint32_t records = header_number(header + 8);
    const uint32_t sector = header_number(header + 20);
    const uint32_t page_size = header_number(header + 24);
    if (first) {
      if (!size_valid(sector, 32, 65536) || !size_valid(page_size, 512, 65536)) break;
      start = JournalStartState{header_number(header + 16), page_size, header_number(header + kJournalNonceAt),
                                std::nullopt};
    } else if (page_size != start->page_size) {
      break;
    }
    const off_t record_size = 4 + static_cast<off_t>(start->page_size) + 4;
    off_t at = part + sector;
    if (records == kRecordsToTheEnd) records = static_cast<uint32_t>(size > at ? (size - at) / record_size : 0);
    for (uint32_t r = 0; r < records && at + record_size <= size; ++r, at += record_size) {
      unsigned char number[4];
      if (!read_bytes(in.fd(), number, sizeof number, at)) break;
      if (header_number(number) != 1) continue;
      Page page(start->page_size);
      if (read_bytes(in.fd(), page.data(), page.size(), at + 4)) start->first_page = std::move(page);
      break;
    }
    if (start->first_page) break;
    // The next part begins at the next multiple of the header's size.
    const off_t next = ((at + sector - 1) / sector) * sector;
    if (next <= part || next >= size) break;
    part = next;
  }
  return start;
}

// True when the engine takes the journal for one to play back: it holds a
// byte and its first is not 0.
bool journal_is_live(const std::string& journal) {
  const Descriptor in(journal);
  unsigned char first = 0;
  return in.fd() >= 0 && read_bytes(in.fd(), &first, 1, 0) && first != 0;
}

// True unless the journal is known to be of another file (see the header).
bool journal_fits_file(const JournalStartState& journal, const Page& file) {
  if (!journal.first_page) {
    // The transaction had not written the first page: the file's header is
    // the one it began with, and gives the size it began with when valid.
    if (header_page_size(file.data()) != journal.page_size) return false;
    if (header_number(file.data() + kValidForAt) != header_number(file.data() + kChangeCounterAt)) return true;
    return header_number(file.data() + kPageCountAt) == journal.page_count;
  }
  const Page& kept = *journal.first_page;
  const uint32_t counter = header_number(kept.data() + kChangeCounterAt);
  const uint32_t now = header_number(file.data() + kChangeCounterAt);
  // Not yet written by the transaction: every write of the first page
  // raises its counter, so the page is still the one kept.
  if (now == counter) return file.size() >= kept.size() && std::equal(kept.begin(), kept.end(), file.begin());
  // Written: the next counter, with the mark the transaction gave it, or,
  // for a transaction that gives none (an earlier build's, a compaction's),
  // the mark it found. Nothing else of the header is compared: one
  // transaction may change the rest (the text encoding of a file that held
  // no table yet, the application, the page size in a compaction).
  if (now != counter + 1) return false;
  const uint32_t before = header_number(kept.data() + kSaveMarkAt);
  const uint32_t mark = header_number(file.data() + kSaveMarkAt);
  return mark == next_save_mark(before, journal.nonce) || mark == before;
}

// ---------------------------------------------------------------- the log

// The log's commits as the engine would take them: the frames of its
// current run of checksums, up to the last one that ends a commit.
struct LogCommits {
  uint32_t page_size = 0;
  std::vector<Page> first_pages;       // the copies of the file's first page, oldest first
  std::vector<uint32_t> sizes_after;  // the file's size in pages after each commit
};

// The checksum the log keeps: over 32-bit words of the log's byte order.
void log_checksum(bool big_endian, const unsigned char* data, size_t size, uint32_t& s1, uint32_t& s2) {
  auto word = [big_endian](const unsigned char* p) {
    return big_endian ? header_number(p)
                      : (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[0]};
  };
  for (size_t i = 0; i + 8 <= size; i += 8) {
    s1 += word(data + i) + s2;
    s2 += word(data + i + 4) + s1;
  }
}

// Nothing when the log holds no commit the engine would take.
std::optional<LogCommits> read_log(const std::string& log) {
  const Descriptor in(log);
  const off_t size = in.size();
  unsigned char header[kLogHeaderSize];
  if (size < kLogHeaderSize || !read_bytes(in.fd(), header, sizeof header, 0)) return std::nullopt;
  const uint32_t magic = header_number(header);
  if ((magic & 0xfffffffe) != kLogMagic || header_number(header + 4) != kLogVersion) return std::nullopt;
  const bool big_endian = (magic & 1) != 0;
  const uint32_t page_size = header_number(header + 8);
  if (!size_valid(page_size, 512, 65536)) return std::nullopt;
  uint32_t s1 = 0, s2 = 0;
  log_checksum(big_endian, header, 24, s1, s2);
  if (s1 != header_number(header + 24) || s2 != header_number(header + 28)) return std::nullopt;
  LogCommits found{page_size, {}, {}};
  LogCommits pending = found;  // the frames since the last commit
  std::vector<unsigned char> frame(kFrameHeaderSize + page_size);
  for (off_t at = kLogHeaderSize; at + static_cast<off_t>(frame.size()) <= size; at += static_cast<off_t>(frame.size())) {
    if (!read_bytes(in.fd(), frame.data(), frame.size(), at)) break;
    if (std::memcmp(frame.data() + 8, header + 16, 8) != 0) break;  // another run's frame
    const uint32_t page = header_number(frame.data());
    if (page == 0) break;
    log_checksum(big_endian, frame.data(), 8, s1, s2);
    log_checksum(big_endian, frame.data() + kFrameHeaderSize, page_size, s1, s2);
    if (s1 != header_number(frame.data() + 16) || s2 != header_number(frame.data() + 20)) break;
    if (page == 1) pending.first_pages.emplace_back(frame.begin() + kFrameHeaderSize, frame.end());
    if (const uint32_t size_after = header_number(frame.data() + 4); size_after != 0) {
      pending.sizes_after.push_back(size_after);
      found = pending;
    }
  }
  if (found.sizes_after.empty()) return std::nullopt;
  return found;
}

// True unless the log is known to be of another file (see the header).
bool log_fits_file(const LogCommits& log, const Page& file) {
  if (header_page_size(file.data()) != log.page_size) return false;
  if (!log.first_pages.empty()) {
    // The file's first page is a copy the log holds, put back into it, or
    // the one the first copy was made from (its counter one less).
    for (const Page& copy : log.first_pages)
      if (file.size() == copy.size() && file == copy) return true;
    const Page& first = log.first_pages.front();
    return header_number(file.data() + kChangeCounterAt) + 1 == header_number(first.data() + kChangeCounterAt);
  }
  // No commit wrote the first page, so none changed the file's size.
  if (header_number(file.data() + kValidForAt) != header_number(file.data() + kChangeCounterAt)) return true;
  const uint32_t pages = header_number(file.data() + kPageCountAt);
  for (const uint32_t size_after : log.sizes_after)
    if (size_after != pages) return false;
  return true;
}

// True when a connection of another program uses the log beside `path`:
// it holds its read lock on the log's index.
bool log_used_elsewhere(const std::string& path) {
  const int fd = ::open((path + "-shm").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock probe{};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = kLogIndexInUseByte;
  probe.l_len = 1;
  const bool used = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return used;
}

// ---------------------------------------------------------------- setting aside

int header_journal_mark(const Page& header) {
  return header[kWriteMarkAt] == kMarkedForLog || header[kReadMarkAt] == kMarkedForLog ? kMarkedForLog
                                                                                      : kMarkedForJournal;
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "<side file>.set-aside-2024-03-01-154502": the date and time it was set aside.
std::string set_aside_name(const std::string& side_file) {
  const LocalDateTime now = system_local_time();
  return side_file + ".set-aside-" + std::to_string(now.year) + "-" + two_digits(now.month) + "-" +
         two_digits(now.day) + "-" + two_digits(now.hour) + two_digits(now.minute) + two_digits(now.second);
}

constexpr int kSetAsideNames = 100;  // names tried for a side file set aside in the same second

// A side file that could not be set aside: which, and why.
struct KeptSideFile {
  std::string side_file;
  std::string target;
  std::string reason;
};

std::string why_not_renamed(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return "the folder is read-only";
    case EROFS: return "the disk or medium is read-only";
    case EEXIST:
    case ENOTEMPTY: return "a file of each name it could be given is there already";
    default: return std::strerror(error);
  }
}

// Renames the side file to its set-aside name; what kept it in place when
// it could not be.
std::optional<KeptSideFile> set_side_file_aside(const std::string& side_file) {
  const std::string dated = set_aside_name(side_file);
  std::string target = dated;
  for (int n = 2;; ++n) {
    if (rename_without_replacing(side_file, target)) return std::nullopt;
    if (errno != EEXIST && errno != ENOTEMPTY) break;
    if (n > kSetAsideNames) break;
    target = dated + "-" + std::to_string(n);
  }
  return KeptSideFile{side_file, dated, why_not_renamed(errno)};
}

// Sets a log aside with its index.
std::optional<KeptSideFile> set_log_aside(const std::string& path) {
  if (auto kept = set_side_file_aside(path + "-wal")) return kept;
  struct stat index{};
  if (::lstat((path + "-shm").c_str(), &index) == 0 && S_ISREG(index.st_mode)) set_side_file_aside(path + "-shm");
  return std::nullopt;
}

[[noreturn]] void refuse_open(const std::string& path, const KeptSideFile& kept) {
  const bool log = kept.side_file.size() > 4 && kept.side_file.compare(kept.side_file.size() - 4, 4, "-wal") == 0;
  const std::string what = log ? "the write-ahead log of an earlier build's run on another database file"
                               : "the journal of an interrupted save of another database file";
  throw QvError(kEngine,
                "The database " + path + " was not opened: beside it lies " + kept.side_file + ", " + what +
                    " (a backup or a copy has taken the file's place since). It must not be applied to this file, "
                    "and it could not be renamed to " + kept.target + " (" + kept.reason +
                    "). The file was not changed. Move " + kept.side_file +
                    " out of the folder, or allow writing to the folder, then open the database again.",
                FileFault::ForeignSideFile, path);
}

// The locks the check holds on the file: the write lock where it can be had,
// else the read lock alone (a file opened read-only); released when it goes.
class CheckLock {
 public:
  explicit CheckLock(sqlite3_file* file) : file_(file) {
    if (file_->pMethods->xLock(file_, SQLITE_LOCK_SHARED) != SQLITE_OK) return;
    level_ = SQLITE_LOCK_SHARED;
    const int rc = file_->pMethods->xLock(file_, SQLITE_LOCK_RESERVED);
    if (rc == SQLITE_OK) {
      level_ = SQLITE_LOCK_RESERVED;
    } else if ((rc & 0xff) == SQLITE_BUSY) {
      busy_ = true;  // another connection is writing
    }
  }
  ~CheckLock() {
    if (level_ != SQLITE_LOCK_NONE) file_->pMethods->xUnlock(file_, SQLITE_LOCK_NONE);
  }
  CheckLock(const CheckLock&) = delete;
  CheckLock& operator=(const CheckLock&) = delete;

  bool held() const { return level_ != SQLITE_LOCK_NONE; }
  bool writes() const { return level_ == SQLITE_LOCK_RESERVED; }
  // True when no other connection is writing the file.
  bool no_writer() const {
    if (writes()) return true;
    if (!held() || busy_) return false;
    int written = 0;
    return file_->pMethods->xCheckReservedLock(file_, &written) == SQLITE_OK && !written;
  }

 private:
  sqlite3_file* file_;
  int level_ = SQLITE_LOCK_NONE;
  bool busy_ = false;
};

}  // namespace

int set_aside_foreign_side_files(sqlite3* db, const std::string& path, bool log_used_here) {
  sqlite3_file* file = database_main_file(db);
  if (!file) return kMarkUnknown;
  const std::string log = path + "-wal";
  const std::string journal = path + "-journal";
  if (!side_file_exists(log) && !side_file_exists(journal)) {
    // The usual case: only the mark to read, which no commit changes.
    Page header(kHeaderSize);
    return read_engine_file(file, header.data(), kHeaderSize, 0) ? header_journal_mark(header) : kMarkUnknown;
  }
  std::optional<KeptSideFile> kept;
  int mark = kMarkUnknown;
  {
    const CheckLock lock(file);
    if (!lock.held()) return kMarkUnknown;
    const std::optional<Page> first_page = read_first_page(file);
    if (!first_page) return kMarkUnknown;
    mark = header_journal_mark(*first_page);
    if (side_file_exists(log)) {
      if (mark == kMarkedForJournal) {
        kept = set_log_aside(path);
      } else if (!log_used_here && !log_used_elsewhere(path)) {
        const std::optional<LogCommits> commits = read_log(log);
        if (commits && !log_fits_file(*commits, *first_page)) kept = set_log_aside(path);
      }
    }
    if (!kept && side_file_exists(journal) && lock.no_writer()) {
      if (const std::optional<JournalStartState> start = read_journal(journal)) {
        if (!journal_fits_file(*start, *first_page)) kept = set_side_file_aside(journal);
      } else if (lock.writes() && !journal_is_live(journal)) {
        ::unlink(journal.c_str());  // nothing in it the engine would play back
      }
    }
  }
  if (kept) refuse_open(path, *kept);
  return mark;
}

std::optional<uint32_t> journal_nonce(sqlite3* db) {
  sqlite3_file* journal = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) != SQLITE_OK || !journal ||
      !journal->pMethods)
    return std::nullopt;
  unsigned char nonce[4];
  if (journal->pMethods->xRead(journal, nonce, sizeof nonce, kJournalNonceAt) != SQLITE_OK) return std::nullopt;
  return header_number(nonce);
}

}  // namespace qv
