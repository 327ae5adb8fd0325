#include "files/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "files/file_errors.h"

namespace kaznel {
namespace {

// The kernel gives up after as many links (ELOOP); so does the program.
constexpr int kMaxLinkHops = 40;

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

struct Resolved {
  std::string path;
  int error = file_error::kNone;
};

// The file that `path` finally names once every symbolic link on its last component is
// followed; it need not exist (a dangling link names the file it would create).
Resolved FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {current};
    std::array<char, PATH_MAX> buffer{};
    const ssize_t n = ::readlink(current.c_str(), buffer.data(), buffer.size());
    if (n < 0) return {current, FileErrorNumber(errno, current)};
    if (static_cast<std::size_t>(n) == buffer.size()) {
      return {current, FileErrorNumber(ENAMETOOLONG, current)};
    }
    const std::string target(buffer.data(), static_cast<std::size_t>(n));
    current = target.front() == '/' ? target : DirectoryOf(current) + "/" + target;
  }
  return {path, FileErrorNumber(ELOOP, path)};
}

int WriteAllAt(int fd, std::string_view bytes, off_t offset, const std::string& path) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return FileErrorNumber(errno, path);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    offset += n;
  }
  return file_error::kNone;
}

// Writes, flushes to the disk and closes; the fd is closed on every path. A failed flush or
// close is a failed write: the data may not have reached the file.
int WriteSyncClose(int fd, std::string_view bytes, const std::string& path) {
  int error = WriteAllAt(fd, bytes, 0, path);
  if (error == file_error::kNone && ::fsync(fd) != 0) error = FileErrorNumber(errno, path);
  if (::close(fd) != 0 && error == file_error::kNone) error = FileErrorNumber(errno, path);
  return error;
}

// Makes a rename in `dir` survive a power cut. A folder that cannot be opened or a file
// system that cannot flush folders (EINVAL) is no failure: the rename itself has happened.
int SyncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return file_error::kNone;
  int error = file_error::kNone;
  if (::fsync(fd) != 0 && errno != EINVAL) error = FileErrorNumber(errno, dir);
  ::close(fd);
  return error;
}

// A new file in `dir` under a name nobody uses, opened for reading and writing; -1 with errno
// set when none can be made there.
int CreateTemporary(const std::string& dir, mode_t mode, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = dir + "/.kaznel-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Devices, pipes and other special files: opened and written as they are, from where they
// stand (they have no offsets to write at).
int WriteDirectly(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return FileErrorNumber(errno, path);
  int error = file_error::kNone;
  while (!bytes.empty() && error == file_error::kNone) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno != EINTR) error = FileErrorNumber(errno, path);
    if (n > 0) bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::close(fd) != 0 && error == file_error::kNone) error = FileErrorNumber(errno, path);
  return error;
}

// Writes a complete temporary file beside `target` and renames it over it.
int WriteByRename(const std::string& target, int tempFd, const std::string& temp,
                  const std::string& bytes) {
  int error = WriteSyncClose(tempFd, bytes, target);
  if (error == file_error::kNone && ::rename(temp.c_str(), target.c_str()) != 0) {
    error = FileErrorNumber(errno, target);
  }
  if (error != file_error::kNone) {
    ::unlink(temp.c_str());
    return error;
  }
  return SyncDirectory(DirectoryOf(target));
}

// A file whose access list a new file would not get.
bool HasAccessList(const std::string& path) {
  return ::getxattr(path.c_str(), "system.posix_acl_access", nullptr, 0) > 0;
}

// A temporary file beside the existing `target` that will take its place unnoticed: the same
// owner, group and mode. -1 when the file has to be written in place instead.
int CreateLookAlike(const std::string& target, const struct stat& old, std::string& temp) {
  if (old.st_nlink != 1 || old.st_uid != ::geteuid() || HasAccessList(target)) return -1;
  const int fd = CreateTemporary(DirectoryOf(target), 0600, temp);
  if (fd < 0) return -1;
  // The group first: changing it may clear the set-id bits that the mode then puts back.
  const mode_t mode = old.st_mode & 07777;
  struct stat now {};
  const bool same = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0 &&
                    ::fchmod(fd, mode) == 0 && ::fstat(fd, &now) == 0 && now.st_gid == old.st_gid &&
                    (now.st_mode & 07777) == mode;
  if (!same) {
    ::close(fd);
    ::unlink(temp.c_str());
    return -1;
  }
  return fd;
}

// A copy of a file's old content, kept in a file of its own until the new content is safe.
class Backup {
 public:
  Backup() = default;
  Backup(const Backup&) = delete;
  Backup& operator=(const Backup&) = delete;
  // Closes the copy; the file stays only if Remove() was not called.
  ~Backup() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Copies the whole of `fd` into a new file beside `target`, else in the temporary folder,
  // and flushes it to the disk. kNone or the error number.
  int Make(int fd, const std::string& target) {
    fd_ = CreateTemporary(DirectoryOf(target), 0600, name_);
    if (fd_ < 0) {
      const char* tmp = std::getenv("TMPDIR");
      fd_ = CreateTemporary(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp", 0600, name_);
    }
    if (fd_ < 0) return FileErrorNumber(errno, target);
    int error = Copy(fd, fd_, target, size_);
    if (error == file_error::kNone && ::fsync(fd_) != 0) error = FileErrorNumber(errno, name_);
    if (error != file_error::kNone) Remove();
    return error;
  }
  // Puts the old content back into `fd`: true when the file holds it again.
  bool RestoreInto(int fd) {
    off_t size = 0;
    return Copy(fd_, fd, name_, size) == file_error::kNone && size == size_ &&
           ::ftruncate(fd, size_) == 0 && ::fsync(fd) == 0;
  }
  void Remove() {
    ::unlink(name_.c_str());
    ::close(fd_);
    fd_ = -1;
  }

 private:
  // Copies `from` into `to`, both from their first byte; `copied` counts the bytes.
  static int Copy(int from, int to, const std::string& path, off_t& copied) {
    std::array<char, 64 * 1024> buffer{};
    copied = 0;
    for (;;) {
      const ssize_t n = ::pread(from, buffer.data(), buffer.size(), copied);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return FileErrorNumber(errno, path);
      if (n == 0) return file_error::kNone;
      const int error = WriteAllAt(to, std::string_view(buffer.data(), static_cast<std::size_t>(n)),
                                   copied, path);
      if (error != file_error::kNone) return error;
      copied += n;
    }
  }

  int fd_ = -1;
  std::string name_;
  off_t size_ = 0;
};

// Overwrites the existing `target` where it stands, its old content kept aside until the new
// one is on the disk.
int WriteInPlace(const std::string& target, const std::string& bytes) {
  const int fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return FileErrorNumber(errno, target);
  Backup backup;
  int error = backup.Make(fd, target);
  if (error == file_error::kNone) {
    error = WriteAllAt(fd, bytes, 0, target);
    if (error == file_error::kNone && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
      error = FileErrorNumber(errno, target);
    }
    if (error == file_error::kNone && ::fsync(fd) != 0) error = FileErrorNumber(errno, target);
    // Should the old content not go back either, its copy is all that is left of it: keep it.
    if (error == file_error::kNone || backup.RestoreInto(fd)) backup.Remove();
  }
  if (::close(fd) != 0 && error == file_error::kNone) error = FileErrorNumber(errno, target);
  return error;
}

// A file that does not exist yet: written completely under a temporary name first, so that
// a failure leaves no half file behind.
int CreateFile(const std::string& target, const std::string& bytes) {
  std::string temp;
  // 0666 less the umask, as any new file.
  const int fd = CreateTemporary(DirectoryOf(target), 0666, temp);
  if (fd < 0) return FileErrorNumber(errno, target);
  return WriteByRename(target, fd, temp, bytes);
}

}  // namespace

int ReplaceFileContent(const std::string& path, const std::string& bytes) {
  const Resolved resolved = FollowLinks(path);
  if (resolved.error != file_error::kNone) return resolved.error;
  const std::string& target = resolved.path;
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) {
    return errno == ENOENT ? CreateFile(target, bytes) : FileErrorNumber(errno, target);
  }
  if (!S_ISREG(old.st_mode)) return WriteDirectly(target, bytes);
  // What the writer may not write is not replaced either, whatever the folder allows.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    return FileErrorNumber(errno, target);
  }
  std::string temp;
  const int fd = CreateLookAlike(target, old, temp);
  if (fd >= 0) return WriteByRename(target, fd, temp, bytes);
  return WriteInPlace(target, bytes);
}

}  // namespace kaznel
