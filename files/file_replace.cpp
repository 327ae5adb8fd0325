#include "files/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "files/access_attributes.h"
#include "files/file_errors.h"
#include "files/owned_temporary.h"
#include "files/save_target.h"
#include "files/unique_fd.h"

namespace kaznel {
namespace {

// A save that restores a leftover backup writes that backup's content: it needs no other.
enum class BackupUse { kMake, kAlreadyKept };

std::string BackupName(const std::string& name) { return name + "~"; }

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

// Writes from the first byte on and flushes to the disk.
int WriteSync(int fd, std::string_view bytes, const std::string& path) {
  const int error = WriteAllAt(fd, bytes, 0, path);
  if (error == file_error::kNone && ::fsync(fd) != 0) return FileErrorNumber(errno, path);
  return error;
}

// Makes a rename in the folder survive a power cut. A folder only named (O_PATH, EBADF) or a
// file system that cannot flush folders (EINVAL) is no failure: the rename has happened.
int SyncFolder(int folderFd, const std::string& path) {
  if (::fsync(folderFd) != 0 && errno != EINVAL && errno != EBADF) {
    return FileErrorNumber(errno, path);
  }
  return file_error::kNone;
}

// Copies `from` into `to`, both from their first byte; `copied` counts the bytes.
int CopyContent(int from, int to, const std::string& path, off_t& copied) {
  std::array<char, 64 * 1024> buffer{};
  copied = 0;
  for (;;) {
    const ssize_t n = ::pread(from, buffer.data(), buffer.size(), copied);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FileErrorNumber(errno, path);
    if (n == 0) return file_error::kNone;
    const int error =
        WriteAllAt(to, std::string_view(buffer.data(), static_cast<std::size_t>(n)), copied, path);
    if (error != file_error::kNone) return error;
    copied += n;
  }
}

// Devices, pipes and other special files: written as they are, from where they stand (they
// have no offsets to write at), once the kernel's file is the one that was checked.
int WriteDirectly(const SaveTarget& target, std::string_view bytes) {
  UniqueFd fd(::open(target.given.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) return FileErrorNumber(errno, target.given);
  struct stat now {};
  if (::fstat(fd.get(), &now) != 0 || now.st_dev != target.checked.st_dev ||
      now.st_ino != target.checked.st_ino) {
    return FileErrorNumber(ESTALE, target.given);
  }
  int error = file_error::kNone;
  while (!bytes.empty() && error == file_error::kNone) {
    const ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
    if (n < 0 && errno != EINTR) error = FileErrorNumber(errno, target.given);
    if (n > 0) bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (fd.Close() != 0 && error == file_error::kNone) error = FileErrorNumber(errno, target.given);
  return error;
}

// Writes the temporary completely and renames it over the target. The temporary stays open
// (and so locked) until it has its new name, lest another writer take it for a stray one.
int WriteByRename(const SaveTarget& target, OwnedTemporary& temp, const std::string& bytes) {
  const int folder = target.folder.get();
  int error = WriteSync(temp.fd.get(), bytes, target.Path());
  if (error == file_error::kNone &&
      ::renameat(folder, temp.name.c_str(), folder, target.name.c_str()) != 0) {
    error = FileErrorNumber(errno, target.Path());
  }
  if (error != file_error::kNone) {
    ::unlinkat(folder, temp.name.c_str(), 0);
    return error;
  }
  if (temp.fd.Close() != 0) return FileErrorNumber(errno, target.Path());
  return SyncFolder(folder, target.folderPath);
}

// The existing file open in a way that its attributes can be read: for reading, else only
// named (a file its owner may not read).
int OpenForAttributes(const SaveTarget& target) {
  const int fd = ReopenTarget(target, O_RDONLY | O_NONBLOCK);
  return fd >= 0 ? fd : ReopenTarget(target, O_PATH);
}

// A temporary beside the existing target that will take its place unnoticed: the same
// owner, group, mode, access list and user attributes. False when the file has to be written
// in place instead.
bool CreateLookAlike(const SaveTarget& target, OwnedTemporary& temp) {
  const struct stat& old = target.checked;
  if (old.st_nlink != 1 || old.st_uid != ::geteuid()) return false;
  const UniqueFd source(OpenForAttributes(target));
  if (!source.valid() || !CreateOwnedTemporary(target.folder.get(), 0600, temp)) return false;
  // The group first: changing it may clear the set-id bits that the mode then puts back. The
  // access list comes before the mode, since giving it sets the mode from it.
  const mode_t mode = old.st_mode & 07777;
  const int fd = temp.fd.get();
  struct stat now {};
  const bool same = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0 &&
                    CopyAccessAttributes(source.get(), fd) && ::fchmod(fd, mode) == 0 &&
                    ::fstat(fd, &now) == 0 && now.st_gid == old.st_gid &&
                    (now.st_mode & 07777) == mode && SameAccessList(source.get(), fd);
  if (!same) {
    ::unlinkat(target.folder.get(), temp.name.c_str(), 0);
    temp.fd.Reset();
  }
  return same;
}

// A copy of a file's old content, kept until the new content is safe: beside the file
// under its backup name, else as a temporary in the temporary folder.
class Backup {
 public:
  // Copies the whole of `fd` and flushes the copy to the disk. kNone or the error number.
  int Make(int fd, const SaveTarget& target) {
    folder_ = target.folder.get();
    if (!CreateOwnedTemporary(folder_, 0600, temp_)) {
      const char* tmp = std::getenv("TMPDIR");
      tmpFolder_.Reset(::open(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp",
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      folder_ = tmpFolder_.get();
      if (!tmpFolder_.valid() || !CreateOwnedTemporary(folder_, 0600, temp_)) {
        return FileErrorNumber(errno, target.Path());
      }
    }
    name_ = temp_.name;
    int error = CopyContent(fd, temp_.fd.get(), target.Path(), size_);
    if (error == file_error::kNone && ::fsync(temp_.fd.get()) != 0) {
      error = FileErrorNumber(errno, target.Path());
    }
    if (error != file_error::kNone) {
      Remove();
      return error;
    }
    // Complete, it takes the name by which it is found again after a crash. Where that name
    // cannot be had (a folder in its place, a name already as long as names go), it stays a
    // temporary: the save is as safe, only a crash leaves nothing to offer.
    const std::string backup = BackupName(target.name);
    if (folder_ == target.folder.get() &&
        ::renameat(folder_, name_.c_str(), folder_, backup.c_str()) == 0) {
      name_ = backup;
      return SyncFolder(folder_, target.folderPath);
    }
    return file_error::kNone;
  }
  // Puts the old content back into `fd`: true when the file holds it again.
  bool RestoreInto(int fd) {
    off_t size = 0;
    return CopyContent(temp_.fd.get(), fd, name_, size) == file_error::kNone && size == size_ &&
           ::ftruncate(fd, size_) == 0 && ::fsync(fd) == 0;
  }
  void Remove() {
    ::unlinkat(folder_, name_.c_str(), 0);
    temp_.fd.Reset();
  }

 private:
  int folder_ = -1;
  UniqueFd tmpFolder_;
  OwnedTemporary temp_;
  std::string name_;
  off_t size_ = 0;
};

// Overwrites the existing target where it stands, its old content kept aside until the new
// one is on the disk.
int WriteInPlace(const SaveTarget& target, const std::string& bytes, BackupUse use) {
  UniqueFd fd(ReopenTarget(target, O_RDWR));
  if (!fd.valid()) return FileErrorNumber(errno, target.Path());
  Backup backup;
  int error = file_error::kNone;
  switch (use) {
    case BackupUse::kMake:
      error = backup.Make(fd.get(), target);
      if (error != file_error::kNone) return error;
      break;
    case BackupUse::kAlreadyKept:
      break;
  }
  error = WriteAllAt(fd.get(), bytes, 0, target.Path());
  if (error == file_error::kNone && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0) {
    error = FileErrorNumber(errno, target.Path());
  }
  if (error == file_error::kNone && ::fsync(fd.get()) != 0) {
    error = FileErrorNumber(errno, target.Path());
  }
  switch (use) {
    case BackupUse::kMake:
      // Should the old content not go back either, its copy is all that is left of it.
      if (error == file_error::kNone || backup.RestoreInto(fd.get())) backup.Remove();
      break;
    case BackupUse::kAlreadyKept:
      break;
  }
  if (fd.Close() != 0 && error == file_error::kNone) error = FileErrorNumber(errno, target.Path());
  return error;
}

int Replace(const SaveTarget& target, const std::string& bytes, BackupUse use) {
  if (target.special) return WriteDirectly(target, bytes);
  RemoveStrayTemporaries(target.folder.get());
  int error = file_error::kNone;
  OwnedTemporary temp;
  if (!target.exists) {
    // 0666 less the umask, as any new file.
    error = CreateOwnedTemporary(target.folder.get(), 0666, temp)
                ? WriteByRename(target, temp, bytes)
                : FileErrorNumber(errno, target.Path());
  } else if (::faccessat(target.folder.get(), target.name.c_str(), W_OK, AT_EACCESS) != 0) {
    // What the writer may not write is not replaced either, whatever the folder allows.
    error = FileErrorNumber(errno, target.Path());
  } else if (CreateLookAlike(target, temp)) {
    error = WriteByRename(target, temp, bytes);
  } else {
    error = WriteInPlace(target, bytes, use);
  }
  // The saved content supersedes whatever an earlier interrupted save kept.
  if (error == file_error::kNone) {
    ::unlinkat(target.folder.get(), BackupName(target.name).c_str(), 0);
  }
  return error;
}

}  // namespace

int ReplaceFileContent(const std::string& path, const std::string& bytes) {
  SaveTarget target;
  const int error = OpenSaveTarget(path, target);
  return error != file_error::kNone ? error : Replace(target, bytes, BackupUse::kMake);
}

int ReplaceFileContent(const SaveTarget& target, const std::string& bytes) {
  return Replace(target, bytes, BackupUse::kMake);
}

std::optional<std::string> LeftoverBackup(const std::string& path) {
  SaveTarget target;
  if (OpenSaveTarget(path, target) != file_error::kNone || target.special) return std::nullopt;
  struct stat st {};
  const std::string backup = BackupName(target.name);
  if (::fstatat(target.folder.get(), backup.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(st.st_mode)) {
    return std::nullopt;
  }
  return target.folderPath + "/" + backup;
}

int RestoreLeftoverBackup(const std::string& path) {
  SaveTarget target;
  int error = OpenSaveTarget(path, target);
  if (error != file_error::kNone) return error;
  if (target.special) return file_error::kFileNotFound;
  const std::string backupPath = target.folderPath + "/" + BackupName(target.name);
  const UniqueFd backup(::openat(target.folder.get(), BackupName(target.name).c_str(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (!backup.valid()) return FileErrorNumber(errno, backupPath);
  if (::fstat(backup.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return FileErrorNumber(ENOENT, backupPath);
  }
  std::string bytes;
  std::array<char, 64 * 1024> buffer{};
  for (;;) {
    const ssize_t n = ::read(backup.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FileErrorNumber(errno, backupPath);
    if (n == 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return Replace(target, bytes, BackupUse::kAlreadyKept);
}

}  // namespace kaznel
