// The workbook reader's confinement: no_new_privs, Landlock, seccomp.

#include "reader_confinement.h"

#include <fcntl.h>
#include <iconv.h>
#include <linux/landlock.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace qv::reader_confinement {
namespace {

// Landlock's rights by the version of its interface that brought them (the
// kernel's numbers; the system headers may predate the later ones).
constexpr uint64_t kFilesV1 = (uint64_t{1} << 13) - 1;  // execute .. make a symbolic link
constexpr uint64_t kFilesRefer = uint64_t{1} << 13;     // 2: link or rename across folders
constexpr uint64_t kFilesTruncate = uint64_t{1} << 14;  // 3
constexpr uint64_t kFilesIoctlDev = uint64_t{1} << 15;  // 5
constexpr uint64_t kFileRead = uint64_t{1} << 2;
constexpr uint64_t kNetBindAndConnectTcp = 0x3;             // 4
constexpr uint64_t kScopeAbstractSocketsAndSignals = 0x3;  // 6
constexpr uint32_t kAskVersion = 1;                          // LANDLOCK_CREATE_RULESET_VERSION

// The ruleset's attributes as the latest interface has them; a kernel that
// knows fewer takes the leading ones as long as the rest are 0.
struct ConfinementRuleset {
  uint64_t handled_access_fs = 0;
  uint64_t handled_access_net = 0;
  uint64_t scoped = 0;
};

// Every right Landlock of that version can take, the workbook left readable.
// True when Landlock is not in the kernel (or not enabled).
bool keep_only_the_workbook(int workbook_fd) {
  const long version = syscall(SYS_landlock_create_ruleset, nullptr, 0, kAskVersion);
  if (version < 1) return true;
  ConfinementRuleset attributes;
  attributes.handled_access_fs = kFilesV1 | (version >= 2 ? kFilesRefer : 0) | (version >= 3 ? kFilesTruncate : 0) |
                                 (version >= 5 ? kFilesIoctlDev : 0);
  if (version >= 4) attributes.handled_access_net = kNetBindAndConnectTcp;
  if (version >= 6) attributes.scoped = kScopeAbstractSocketsAndSignals;
  const int ruleset = static_cast<int>(syscall(SYS_landlock_create_ruleset, &attributes, sizeof attributes, 0));
  if (ruleset < 0) return false;
  landlock_path_beneath_attr workbook{};
  workbook.allowed_access = kFileRead;
  workbook.parent_fd = workbook_fd;
  const bool ok = syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &workbook, 0) == 0 &&
                  syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
  close(ruleset);
  return ok;
}

// The flags of an open that may write, make or cut a file.
constexpr scmp_datum_t kWritingOpenFlags = O_ACCMODE | O_CREAT | O_TRUNC;

// The filter the parse runs under (see the header).
bool load_parse_filter() {
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
  if (!filter) return false;
  bool ok = true;
  auto rule = [&](uint32_t action, int call) { ok = ok && seccomp_rule_add(filter, action, call, 0) == 0; };
  auto rule_if = [&](uint32_t action, int call, scmp_arg_cmp condition) {
    ok = ok && seccomp_rule_add(filter, action, call, 1, condition) == 0;
  };
  for (int call : {SCMP_SYS(read), SCMP_SYS(write), SCMP_SYS(readv), SCMP_SYS(writev), SCMP_SYS(pread64),
                   SCMP_SYS(lseek), SCMP_SYS(fstat), SCMP_SYS(newfstatat), SCMP_SYS(close), SCMP_SYS(brk),
                   SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(madvise), SCMP_SYS(futex), SCMP_SYS(pause),
                   SCMP_SYS(nanosleep), SCMP_SYS(clock_nanosleep), SCMP_SYS(clock_gettime), SCMP_SYS(getpid),
                   SCMP_SYS(getppid), SCMP_SYS(rt_sigreturn), SCMP_SYS(rt_sigprocmask), SCMP_SYS(exit),
                   SCMP_SYS(exit_group),
                   SCMP_SYS(seccomp)})  // a further filter only ever takes more away
    rule(SCMP_ACT_ALLOW, call);
  // Memory, never executable.
  for (int call : {SCMP_SYS(mmap), SCMP_SYS(mprotect)})
    rule_if(SCMP_ACT_ALLOW, call, SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0));
  // A file opened for reading only; one opened to write, make or cut is refused.
  const uint32_t refused = SCMP_ACT_ERRNO(EPERM);
  auto opening = [&](int call, scmp_arg_cmp (*flags)(scmp_compare, scmp_datum_t, scmp_datum_t)) {
    rule_if(SCMP_ACT_ALLOW, call, flags(SCMP_CMP_MASKED_EQ, kWritingOpenFlags, 0));
    rule_if(refused, call, flags(SCMP_CMP_MASKED_EQ, O_ACCMODE, O_WRONLY));
    rule_if(refused, call, flags(SCMP_CMP_MASKED_EQ, O_ACCMODE, O_RDWR));
    rule_if(refused, call, flags(SCMP_CMP_MASKED_EQ, O_CREAT, O_CREAT));
    rule_if(refused, call, flags(SCMP_CMP_MASKED_EQ, O_TRUNC, O_TRUNC));
  };
  opening(SCMP_SYS(open),
          [](scmp_compare op, scmp_datum_t mask, scmp_datum_t value) { return SCMP_A1(op, mask, value); });
  opening(SCMP_SYS(openat),
          [](scmp_compare op, scmp_datum_t mask, scmp_datum_t value) { return SCMP_A2(op, mask, value); });
  // Refused: its flags out of reach of the filter; no network; no new process or program.
  for (int call : {SCMP_SYS(openat2), SCMP_SYS(creat), SCMP_SYS(socket), SCMP_SYS(socketpair), SCMP_SYS(connect),
                   SCMP_SYS(bind), SCMP_SYS(clone), SCMP_SYS(clone3), SCMP_SYS(fork), SCMP_SYS(vfork),
                   SCMP_SYS(execve), SCMP_SYS(execveat)})
    rule(refused, call);
  ok = ok && seccomp_load(filter) == 0;
  seccomp_release(filter);
  return ok;
}

}  // namespace

int Open_Workbook(const char* path) {
  // Not waiting on a named pipe or a device that never answers.
  const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

std::string Workbook_Path(int fd, const std::string& given) {
  const std::string through_fd = "/proc/self/fd/" + std::to_string(fd);
  struct stat opened {}, named {};
  if (fstat(fd, &opened) == 0 && stat(through_fd.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
      opened.st_ino == named.st_ino)
    return through_fd;
  return given;
}

void Keep_Converters_Loaded() {
  // The code pages FreeXL converts a workbook's text from, by the names it
  // gives the C library's converters (those the C library does not know
  // fail here as they would there). The descriptors stay open for the life
  // of the process, and with them the modules.
  static const char* const kCodePages[] = {
      "ASCII",  "CP437",  "CP720",  "CP737",  "CP775",  "CP850",  "CP852",    "CP855",  "CP857",
      "CP858",  "CP860",  "CP861",  "CP862",  "CP863",  "CP864",  "CP865",    "CP866",  "CP869",
      "CP874",  "CP932",  "CP936",  "CP949",  "CP950",  "UTF-16LE", "CP1250", "CP1251", "CP1252",
      "CP1253", "CP1254", "CP1255", "CP1256", "CP1257", "CP1258", "CP1361",   "MacRoman"};
  for (const char* page : kCodePages) iconv_open("UTF-8", page);
}

bool Confine_Reader(int workbook_fd) {
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && keep_only_the_workbook(workbook_fd) && load_parse_filter();
}

bool Forbid_Opening_Files() {
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
  if (!filter) return false;
  // New privileges are gone already: loading asks for nothing more.
  bool ok = seccomp_attr_set(filter, SCMP_FLTATR_CTL_NNP, 0) == 0;
  for (int call : {SCMP_SYS(open), SCMP_SYS(openat), SCMP_SYS(openat2), SCMP_SYS(creat), SCMP_SYS(seccomp)})
    ok = ok && seccomp_rule_add(filter, SCMP_ACT_KILL_PROCESS, call, 0) == 0;
  ok = ok && seccomp_load(filter) == 0;
  seccomp_release(filter);
  return ok;
}

}  // namespace qv::reader_confinement
