#pragma once

#include <string>

namespace kaznel {

// The program's file error numbers. Five carry a fixed meaning on which messages and retries
// depend (53, 64, 68, 71, 76); the others are only shown to the user as numbers, but each
// class of failure keeps its number so that a report can be matched to its cause.
namespace file_error {
inline constexpr int kNone = 0;
inline constexpr int kDeviceIo = 57;           // EIO
inline constexpr int kFileNotFound = 53;       // ENOENT with the directory present
inline constexpr int kDiskFull = 61;           // ENOSPC, EDQUOT, EFBIG
inline constexpr int kPastEndOfFile = 62;      // the file ended where more was expected
inline constexpr int kBadFileName = 64;        // EINVAL, ENAMETOOLONG, an empty name, a NUL
inline constexpr int kTooManyFiles = 67;       // EMFILE, ENFILE
inline constexpr int kDeviceUnavailable = 68;  // ENODEV, ENXIO
inline constexpr int kPermissionDenied = 70;   // EACCES, EPERM, EROFS, ETXTBSY, EBUSY
inline constexpr int kDiskNotReady = 71;       // ENOMEDIUM: a drive without its medium
inline constexpr int kPathFileAccess = 75;     // EISDIR, text that cannot be encoded, the rest
inline constexpr int kPathNotFound = 76;       // ENOENT/ENOTDIR on a directory of the path
}  // namespace file_error

// The program's error number for a failed operation on `path` that set errno to `err`.
// ENOENT is split by looking at the path: 53 when the directory that should hold the file
// exists, 76 when it does not. Never returns kNone for a non-zero err.
int FileErrorNumber(int err, const std::string& path);

// 64 for a name that no system call should see (empty, or holding a NUL byte), else kNone.
int CheckFileName(const std::string& path);

}  // namespace kaznel
