/*
 * Checks FileDetailsLine, which puts a file's modification time in local time and its size into
 * one line, and gives nothing for a missing file or an empty path.
 */
#include "files/file_details.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace kaznel {
namespace {

using testing::TempDir;

TEST(FileDetailsLine, DateTimeAndSizeInLocalTime) {
  TempDir dir;
  const std::string path = dir.File("a.usd");
  testing::WriteBytes(path, std::string(1234, 'x'));
  ASSERT_TRUE(testing::SetLocalModificationTime(path, 2004, 3, 1, 12, 5, 9));
  // A two-digit year, month and day, the time, two spaces and the byte count: 2004-03-01 12:05:09
  // and 1234 bytes.
  EXPECT_EQ(FileDetailsLine(path), "04/03/01 12:05:09  1234ﾊﾞｲﾄ");

  testing::WriteBytes(path, "");
  const auto empty = FileDetailsLine(path);
  ASSERT_TRUE(empty.has_value());
  // "yy/mm/dd hh:mm:ss" takes 17 characters, so substr(17) leaves the size part, whatever time the
  // rewrite left on the file.
  EXPECT_EQ(empty->substr(17), "  0ﾊﾞｲﾄ");
}

TEST(FileDetailsLine, MissingFileGivesNothing) {
  TempDir dir;
  EXPECT_EQ(FileDetailsLine(dir.File("gone.usd")), std::nullopt);
  EXPECT_EQ(FileDetailsLine(""), std::nullopt);
}

}  // namespace
}  // namespace kaznel
