#include "files/help_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace kaznel {
namespace {

using namespace std::string_literals;
using testing::TempDir;
using testing::WriteBytes;

TEST(HelpText, EveryLineEndsWithCrLf) {
  const struct {
    const char* name;
    std::string bytes;
    std::string text;
  } rows[] = {
      {"empty file", "", ""},
      {"three lines", "a\r\nb\r\nc\r\n", "a\r\nb\r\nc\r\n"},
      {"last line without line end", "a\r\nb", "a\r\nb\r\n"},
      {"empty lines kept", "\r\n\r\nx\r\n", "\r\n\r\nx\r\n"},
      {"CR alone ends a line", "a\rb\r\n", "a\r\nb\r\n"},
      // A line is everything up to CR, so a lone LF stays inside it.
      {"lone LF stays in the line", "a\nb\r\n", "a\nb\r\n"},
      {"Shift-JIS converted", "\x8E\x67\x82\xA2\x95\xFB\r\n", "使い方\r\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir.File("usage.txt"), row.bytes);
    EXPECT_EQ(ReadHelpText(dir.File("usage.txt")), row.text);
  }
}

TEST(HelpText, UnreadableFilesGiveNothing) {
  TempDir dir;
  EXPECT_EQ(ReadHelpText(dir.File("missing.txt")), std::nullopt);
  EXPECT_EQ(ReadHelpText(dir.path()), std::nullopt) << "a directory";
  WriteBytes(dir.File("bad.txt"), "ok\r\n\x81\x20\r\n");
  EXPECT_EQ(ReadHelpText(dir.File("bad.txt")), std::nullopt);
  WriteBytes(dir.File("nul.txt"), "ok\r\na\0b\r\n"s);
  EXPECT_EQ(ReadHelpText(dir.File("nul.txt")), std::nullopt);
  testing::WriteLongLineFile(dir.File("huge.txt"), "", 50u << 20);
  EXPECT_EQ(ReadHelpText(dir.File("huge.txt")), std::nullopt);
}

}  // namespace
}  // namespace kaznel
