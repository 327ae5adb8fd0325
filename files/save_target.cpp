#include "files/save_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>

#include "files/file_errors.h"

namespace kaznel {
namespace {

// The kernel gives up after as many links (ELOOP); so does the check.
constexpr int kMaxLinkHops = 40;

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

struct Checked {
  std::string path;  // where the last link leads, the file's own path when there is none
  int error = file_error::kNone;
};

// kNone when `path` is no symbolic link (`isLink` false) or one that MayFollowLink lets be
// followed, else the error number.
int CheckLink(const std::string& path, bool& isLink) {
  struct stat link {};
  isLink = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  if (!isLink) return file_error::kNone;
  struct stat folder {};
  if (::stat(DirectoryOf(path).c_str(), &folder) != 0) return FileErrorNumber(errno, path);
  return MayFollowLink(link, folder, ::geteuid()) ? file_error::kNone
                                                  : FileErrorNumber(EACCES, path);
}

// Checks the links among the folders that `path` names on its way to its last part.
int CheckFolderLinks(const std::string& path) {
  for (auto slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    if (path[slash - 1] == '/') continue;
    bool isLink = false;
    const int error = CheckLink(path.substr(0, slash), isLink);
    if (error != file_error::kNone) return error;
  }
  return file_error::kNone;
}

// Goes along the links on the way to the file that `path` names and checks each against
// MayFollowLink: the links among the folders that the path and every link's text name, and
// the links that end them (the links that a folder's link leads through are left to the
// kernel's own rule). Only to know where the kernel will arrive: the file is then opened by the
// kernel, which follows the links itself, and compared with what this found.
Checked CheckLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    bool isLink = false;
    int error = CheckFolderLinks(current);
    if (error == file_error::kNone) error = CheckLink(current, isLink);
    if (error != file_error::kNone) return {current, error};
    if (!isLink) return {current};
    std::array<char, PATH_MAX> buffer{};
    const ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size());
    if (n < 0) return {current, FileErrorNumber(errno, current)};
    if (n == 0 || static_cast<std::size_t>(n) == buffer.size()) {
      return {current, FileErrorNumber(ENAMETOOLONG, current)};
    }
    const std::string target(buffer.data(), static_cast<std::size_t>(n));
    current = target.front() == '/' ? target : DirectoryOf(current) + "/" + target;
  }
  return {path, FileErrorNumber(ELOOP, path)};
}

// A folder's descriptor for the *at calls: a readable one when possible (it can then be
// listed and flushed), else one that only names it.
int OpenFolder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0 || errno != EACCES) return fd;
  return ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

bool MayFollowLink(const struct stat& link, const struct stat& folder, uid_t user) {
  const bool openToAll = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !openToAll || link.st_uid == user || link.st_uid == folder.st_uid;
}

int OpenSaveTarget(const std::string& path, SaveTarget& target) {
  target = SaveTarget{};
  target.given = path;
  const Checked checked = CheckLinks(path);
  if (checked.error != file_error::kNone) return checked.error;
  // The kernel follows the links, with its own rule where it is on.
  const UniqueFd file(::open(path.c_str(), O_PATH | O_CLOEXEC));
  if (file.valid()) {
    if (::fstat(file.get(), &target.checked) != 0) return FileErrorNumber(errno, path);
    target.exists = true;
    target.special = !S_ISREG(target.checked.st_mode);
    if (target.special) return file_error::kNone;
  } else if (errno != ENOENT) {
    return FileErrorNumber(errno, path);
  }
  target.folderPath = DirectoryOf(checked.path);
  target.name = NameOf(checked.path);
  target.folder.Reset(OpenFolder(target.folderPath));
  if (!target.folder.valid()) return FileErrorNumber(errno, checked.path);
  struct stat there {};
  const bool named =
      ::fstatat(target.folder.get(), target.name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0;
  // What the kernel reached must be what the check reached: a link changed in between
  // could lead anywhere.
  const bool same = target.exists ? named && SameFile(there, target.checked) : !named;
  return same ? file_error::kNone : FileErrorNumber(ESTALE, path);
}

int ReopenTarget(const SaveTarget& target, int flags) {
  UniqueFd fd(::openat(target.folder.get(), target.name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC));
  struct stat now {};
  if (!fd.valid() || ::fstat(fd.get(), &now) != 0) return -1;
  if (!SameFile(now, target.checked)) {
    errno = ESTALE;
    return -1;
  }
  return fd.Release();
}

}  // namespace kaznel
