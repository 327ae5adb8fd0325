/*
 * Turns a failed call's errno into the program's file error numbers and rejects names no system
 * call should see. Only ENOENT depends on the path: FileErrorNumber asks DirectoryOfPathExists
 * whether the folder meant to hold the file is there.
 */
#include "files/file_errors.h"

#include <sys/stat.h>

#include <cerrno>

namespace kaznel {
namespace {

// True when the directory part of `path` (the current directory for a bare name) exists and
// is a directory.
bool DirectoryOfPathExists(const std::string& path) {
  // For "notes.txt" the folder examined is ".", for "/a" it is "/", and for "docs/a/b" it is
  // "docs/a".
  const auto slash = path.find_last_of('/');
  std::string dir;
  if (slash == std::string::npos) {
    dir = ".";
  } else if (slash == 0) {
    dir = "/";
  } else {
    dir = path.substr(0, slash);
  }
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int FileErrorNumber(int err, const std::string& path) {
  using namespace file_error;
  switch (err) {
    case ENOENT:
      // A folder that cannot be examined, or is not a directory, counts as missing and gives 76.
      return DirectoryOfPathExists(path) ? kFileNotFound : kPathNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EINVAL:
    case ENAMETOOLONG:
      return kBadFileName;
    case ENODEV:
    case ENXIO:
      return kDeviceUnavailable;
    case ENOMEDIUM:
      return kDiskNotReady;
    case EIO:
      return kDeviceIo;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return kPermissionDenied;
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    default:
      return kPathFileAccess;
  }
}

int CheckFileName(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return file_error::kBadFileName;
  return file_error::kNone;
}

}  // namespace kaznel
