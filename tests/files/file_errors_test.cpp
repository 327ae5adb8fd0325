/*
 * Checks FileErrorNumber, which turns an errno and the path it came from into the program's own
 * error numbers, and CheckFileName, which rejects names before any system call sees them.
 */
#include "files/file_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/temp_dir.h"

namespace kaznel {
namespace {

using testing::TempDir;

TEST(FileErrors, ErrnoMapsToProgramNumbers) {
  TempDir dir;
  const std::string inDir = dir.File("a.usd");
  // ENOENT is split by the path: a missing file in an existing folder and a bare name give one
  // number, a missing folder another. ENOTDIR counts as a missing folder, and any errno not
  // listed, such as ELOOP, gives the same number as EISDIR.
  const struct {
    const char* name;
    int err;
    std::string path;
    int expected;
  } rows[] = {
      {"file missing in an existing directory", ENOENT, inDir, 53},
      {"bare name in the current directory", ENOENT, "no-such-file.usd", 53},
      {"directory missing", ENOENT, dir.File("gone/a.usd"), 76},
      {"a directory of the path is a file", ENOTDIR, inDir + "/b.usd", 76},
      {"invalid argument", EINVAL, inDir, 64},
      {"name too long", ENAMETOOLONG, inDir, 64},
      {"no such device", ENODEV, inDir, 68},
      {"no such device or address", ENXIO, inDir, 68},
      {"no medium", ENOMEDIUM, inDir, 71},
      {"device I/O", EIO, inDir, 57},
      {"disk full", ENOSPC, inDir, 61},
      {"quota", EDQUOT, inDir, 61},
      {"access", EACCES, inDir, 70},
      {"read-only file system", EROFS, inDir, 70},
      {"too many open files", EMFILE, inDir, 67},
      {"is a directory", EISDIR, inDir, 75},
      {"anything else", ELOOP, inDir, 75},
  };
  for (const auto& row : rows) {
    // Names the row in any failure, since every row runs inside one test.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FileErrorNumber(row.err, row.path), row.expected);
  }
}

TEST(FileErrors, NamesNoSystemCallShouldSeeAreBad) {
  EXPECT_EQ(CheckFileName(""), file_error::kBadFileName);
  // Built with an explicit length of 7 so the NUL stays inside the string; any C call would see
  // only "a".
  EXPECT_EQ(CheckFileName(std::string("a\0b.usd", 7)), file_error::kBadFileName);
  EXPECT_EQ(CheckFileName("a.usd"), file_error::kNone);
}

}  // namespace
}  // namespace kaznel
