#include "files/file_details.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <string>

#include "temp_dir.h"

namespace kaznel {
namespace {

using testing::TempDir;

TEST(FileDetailsLine, DateTimeAndSizeInLocalTime) {
  TempDir dir;
  const std::string path = dir.File("a.usd");
  testing::WriteBytes(path, std::string(1234, 'x'));
  std::tm local{};
  local.tm_year = 104;
  local.tm_mon = 2;
  local.tm_mday = 1;
  local.tm_hour = 12;
  local.tm_min = 5;
  local.tm_sec = 9;
  local.tm_isdst = -1;
  const timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  EXPECT_EQ(FileDetailsLine(path), "04/03/01 12:05:09  1234ﾊﾞｲﾄ");

  testing::WriteBytes(path, "");
  const auto empty = FileDetailsLine(path);
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->substr(17), "  0ﾊﾞｲﾄ");
}

TEST(FileDetailsLine, MissingFileGivesNothing) {
  TempDir dir;
  EXPECT_EQ(FileDetailsLine(dir.File("gone.usd")), std::nullopt);
  EXPECT_EQ(FileDetailsLine(""), std::nullopt);
}

}  // namespace
}  // namespace kaznel
