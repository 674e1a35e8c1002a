/*
 * Makes the four files of the set, and puts them into a folder in one of two ways.
 * Write_Shipped_Files builds them all in a hidden subfolder and then renames them over whatever
 * had their names. Place_Missing_Shipped_Files takes an existing set and adds only the names that
 * are free, passing each copy through copy_aside and move_into_place_if_free so that a name
 * appears only with its whole content. Both go through Shipped_File_Names, so a file missing from
 * that list is neither moved nor placed.
 */
#include "shipped_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "adjustment_commands.h"
#include "company_document.h"
#include "database_files.h"
#include "demo_companies.h"
#include "lock_file.h"
#include "lock_password.h"
#include "new_company_defaults.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "whole_file_writer.h"

namespace qv::shipped {
namespace {

namespace fs = std::filesystem;

// Both ends count, so the names database gets 2030 - 1995 + 1 = 36 years.
constexpr int kFirstYear = 1995;
constexpr int kLastYear = 2030;

// Plain ASCII ranges, so the locale has no say and accented letters are refused.
bool is_letter_or_digit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A missing file is no error here, and a removal that fails is not reported either.
void remove_if_there(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

// Looks at a link itself, not at what it points to, so a link to nowhere counts as something. A
// lookup that fails for another reason than absence also counts, which leaves the file unplaced.
bool something_at(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// A descriptor closed when it goes out of scope.
struct ShippedFd {
  // Filled straight from the open call. A copy would close the same descriptor twice, so pass the
  // number, not the struct.
  int fd = -1;
  ~ShippedFd() {
    if (fd >= 0) ::close(fd);
  }
};

[[noreturn]] void placing_failed(const fs::path& path, const char* what) {
  raise(kInvalidCall, "Cannot place " + path.string() + " (" + what + "): " + std::strerror(errno));
}

// Copies `from` to a new temporary file in `folder`, flushed to its medium,
// with the mode of `from`; returns the temporary file's path.
fs::path copy_aside(const fs::path& from, const fs::path& folder) {
  ShippedFd in{::open(from.c_str(), O_RDONLY | O_CLOEXEC)};
  if (in.fd < 0) placing_failed(from, "read");
  struct stat st {};
  if (::fstat(in.fd, &st) != 0) placing_failed(from, "read");
  // mkostemp replaces the six X in this string, so `name` holds the real path afterwards. Being in
  // the target folder keeps the later rename or link within one file system.
  std::string name = (folder / ("." + from.filename().string() + ".XXXXXX")).string();
  ShippedFd out{::mkostemp(name.data(), O_CLOEXEC)};
  if (out.fd < 0) placing_failed(folder, "create a file");
  const fs::path aside(name);
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      remove_if_there(name);
      placing_failed(from, "read");
    }
    // A write may take fewer bytes than asked: of 65536 read, 40000 may go first, and the next
    // round starts at 40000 with 25536 left.
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(out.fd, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        remove_if_there(name);
        placing_failed(aside, "write");
      }
      done += w;
    }
  }
  // mkostemp makes the file readable by its owner alone, so the source's mode is set here. The
  // flush comes before the rename so that the final name does not outlast a crash without its
  // data.
  if (::fchmod(out.fd, st.st_mode & 07777) != 0 || ::fsync(out.fd) != 0) {
    remove_if_there(name);
    placing_failed(aside, "write");
  }
  return aside;
}

// Gives the temporary file the target's name unless something has that
// name; true when it did. The temporary file is gone either way.
bool move_into_place_if_free(const fs::path& aside, const fs::path& target) {
  // The check for a free name and the rename are one step, so a file made since the caller looked
  // is not replaced.
  int rc = ::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
  int error = rc == 0 ? 0 : errno;
  if (rc != 0 && (error == EINVAL || error == ENOSYS)) {
    // A file system without the no-replace rename: a hard link is made only
    // where no name is.
    rc = ::link(aside.c_str(), target.c_str());
    error = rc == 0 ? 0 : errno;
  }
  // After a rename this finds nothing to remove; after a link it drops the extra name and the
  // content stays under the target.
  remove_if_there(aside.string());
  if (rc == 0) return true;
  if (error == EEXIST) return false;
  // The removal above may have changed errno, which placing_failed turns into its text.
  errno = error;
  placing_failed(target, "rename");
}

void flush_folder(const fs::path& folder) {
  ShippedFd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace

std::string Read_Lock_Password_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) raise(kInvalidCall, "The default lock password file " + path + " cannot be read.");
  std::string password;
  std::getline(in, password);
  while (!password.empty() && (password.back() == '\r' || password.back() == ' ')) password.pop_back();
  // An empty file or blank first line leaves no text and is refused here.
  bool valid = !password.empty() && password.size() <= static_cast<size_t>(kPasswordLength);
  for (char c : password) valid = valid && is_letter_or_digit(c);
  if (!valid)
    raise(kInvalidCall, "The default lock password in " + path + " must be 1 to 8 letters or digits.");
  return password;
}

void Write_Names_Database(const std::string& path) {
  remove_if_there(path);
  Create_Names_Database(path, kFirstYear, kLastYear);
}

void Write_Demo_Database(const std::string& path) {
  remove_if_there(path);
  QuarvelDBase().Create_Database(path);
  for (const DemoCompany* company : {&Demo_Company_AUS(), &Demo_Company_US()}) {
    // A new state for each company, so nothing of the first reaches the second.
    auto state = std::make_unique<AppState>();
    state->company.CurrDB = path;
    company_document(*state).replace(
        [&](const StatementWrites& tables) { Fill_Demo_Company(*state, tables, *company); });
    Save_Demo_Company(*state);
  }
}

void Write_Lock_File(const std::string& path, const std::string& password) {
  auto state = std::make_unique<AppState>();
  Set_New_Company_Defaults(*state);
  Turn_All_Adjustment_Groups_On(*state);
  StatusStrings status;
  Encode_Adjustment_Status(*state, status);
  Write_AdjFile(path, QuarvelGenFunc().Encrypt_Password(password), 0, status);
}

void Write_Configuration_File(const std::string& path) {
  write_whole_file(path,
                   "[Quarvex]\r\n"
                   "Settings of the program; the third line keeps the country last used.\r\n"
                   "Country Last Accessed = AUS\r\n");
}

const std::vector<std::string>& Shipped_File_Names() {
  static const std::vector<std::string> names{"DBNames.mdb", "DEMODB2.mdb", "AdjFile.txt", "Quarvel.ini"};
  return names;
}

void Write_Shipped_Files(const std::string& folder, const std::string& password) {
  const fs::path target(folder);
  fs::create_directories(target);
  // Inside the target, so the renames below stay on one file system. A folder left by an
  // interrupted run is cleared first.
  const fs::path aside = target / ".shipped-files.tmp";
  fs::remove_all(aside);
  fs::create_directories(aside);
  Write_Names_Database((aside / "DBNames.mdb").string());
  Write_Demo_Database((aside / "DEMODB2.mdb").string());
  Write_Lock_File((aside / "AdjFile.txt").string(), password);
  Write_Configuration_File((aside / "Quarvel.ini").string());
  // Reached only when all four files are complete, since a failure above throws.
  for (const std::string& name : Shipped_File_Names()) fs::rename(aside / name, target / name);
  fs::remove_all(aside);
}

std::vector<PlacedFile> Place_Missing_Shipped_Files(const std::string& from, const std::string& program_folder) {
  const fs::path source(from);
  const fs::path target(program_folder);
  fs::create_directories(target);
  std::vector<PlacedFile> placed;
  for (const std::string& name : Shipped_File_Names()) {
    const fs::path to = target / name;
    if (something_at(to)) {
      placed.push_back({name, PlacedFile::Outcome::Kept, {}});
      continue;
    }
    if (to.extension() == ".mdb") {
      std::string side;
      // With both side files present, the reason names the -wal one, which is checked last.
      for (const char* suffix : {"-journal", "-wal"})
        if (something_at(target / (name + suffix))) side = name + suffix;
      if (!side.empty()) {
        placed.push_back({name, PlacedFile::Outcome::Skipped,
                          side + " of an earlier " + name + " is still there; move it away to have " + name +
                              " placed again"});
        continue;
      }
    }
    // False means that the name was taken after the check above; that file stays and counts as
    // kept.
    const bool moved = move_into_place_if_free(copy_aside(source / name, target), to);
    placed.push_back({name, moved ? PlacedFile::Outcome::Placed : PlacedFile::Outcome::Kept, {}});
  }
  flush_folder(target);
  return placed;
}

}  // namespace qv::shipped
