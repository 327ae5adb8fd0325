#include "files/owned_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string_view>
#include <vector>

namespace kaznel {
namespace {

constexpr std::string_view kPrefix = ".kaznel-";
constexpr std::string_view kSuffix = ".tmp";

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when `name` in `folderFd` is still the file open as `fd`.
bool StillNamed(int folderFd, const std::string& name, int fd) {
  struct stat byName {};
  struct stat byFd {};
  return ::fstatat(folderFd, name.c_str(), &byName, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstat(fd, &byFd) == 0 && SameFile(byName, byFd);
}

std::vector<std::string> TemporaryNames(int folderFd) {
  std::vector<std::string> names;
  const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listFd < 0) return names;
  DIR* dir = ::fdopendir(listFd);
  if (dir == nullptr) {
    ::close(listFd);
    return names;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (IsTemporaryName(entry->d_name)) names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return names;
}

}  // namespace

bool IsTemporaryName(const std::string& name) {
  return name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) &&
         name.ends_with(kSuffix);
}

bool CreateOwnedTemporary(int folderFd, mode_t mode, OwnedTemporary& made) {
  // Unique within this process even across threads; the pid makes it unique on the machine.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    made.name = std::string(kPrefix) + std::to_string(::getpid()) + "-" +
                std::to_string(counter++) + std::string(kSuffix);
    made.fd.Reset(
        ::openat(folderFd, made.name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!made.fd.valid()) {
      if (errno == EEXIST) continue;
      return false;
    }
    // Between the creation and the lock another writer may have taken the file for a stray
    // one and removed it; then this name is given up for another.
    if (::flock(made.fd.get(), LOCK_EX | LOCK_NB) == 0 &&
        StillNamed(folderFd, made.name, made.fd.get())) {
      return true;
    }
    made.fd.Reset();
  }
  errno = EEXIST;
  return false;
}

void RemoveStrayTemporaries(int folderFd) {
  for (const std::string& name : TemporaryNames(folderFd)) {
    UniqueFd fd(::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // The lock is held until the name is gone, so its writer cannot come back to it.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (StillNamed(folderFd, name, fd.get())) ::unlinkat(folderFd, name.c_str(), 0);
  }
}

}  // namespace kaznel
