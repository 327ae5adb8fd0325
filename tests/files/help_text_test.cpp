/*
 * Checks ReadHelpText by writing bytes to a temporary directory and reading them back. Each line
 * the reader returns ends in CR LF, whatever ended it in the file, and Shift-JIS and UTF-8 (with
 * or without its mark) both decode. A file that cannot be read reports kUnreadable and one too big
 * reports kTooLarge, and both of these leave the text empty.
 */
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
      {"LF alone ends a line", "a\nb\r\n", "a\r\nb\r\n"},
      {"Shift-JIS converted", "\x8E\x67\x82\xA2\x95\xFB\r\n", "使い方\r\n"},
      // Edited in a modern editor: read as it is meant, never as Shift-JIS nonsense.
      {"UTF-8 with LF", "使い方\n(1≦x≦4)\n", "使い方\r\n(1≦x≦4)\r\n"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF使い方\r\n", "使い方\r\n"},
  };
  // A fresh TempDir for each row, so no file from an earlier row is left to be read.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir.File("usage.txt"), row.bytes);
    const HelpText help = ReadHelpText(dir.File("usage.txt"));
    EXPECT_EQ(help.status, HelpTextStatus::kRead);
    EXPECT_EQ(help.text, row.text);
  }
}

TEST(HelpText, FailuresSayWhetherTheFileIsUnreadableOrTooLarge) {
  TempDir dir;
  WriteBytes(dir.File("bad.txt"), "ok\r\n\x81\x20\r\n");
  WriteBytes(dir.File("nul.txt"), "ok\r\na\0b\r\n"s);
  // Lines ended by CR alone: the cap counts the CR LF that each line gets in the text.
  std::string shortLines;
  // Each "x\r" is 2 bytes in the file but 3 in the text once its CR becomes CR LF, so
  // kMaxHelpBytes/3+1 lines go over the cap while the file stays near two thirds of it. With a cap
  // of 300, for example, 101 lines give 202 file bytes and 303 text bytes.
  for (std::size_t i = 0; i < kMaxHelpBytes / 3 + 1; ++i) shortLines += "x\r";
  WriteBytes(dir.File("many_lines.txt"), shortLines);
  testing::WriteLongLineFile(dir.File("huge.txt"), "", 50u << 20);
  // By its row, this line together with its CR LF comes to exactly kMaxHelpBytes, which must still
  // read: the limit itself is allowed.
  testing::WriteLongLineFile(dir.File("at_cap.txt"), "", kMaxHelpBytes - 2);
  const struct {
    const char* name;
    std::string path;
    HelpTextStatus status;
  } rows[] = {
      {"missing", dir.File("missing.txt"), HelpTextStatus::kUnreadable},
      {"a directory", dir.path(), HelpTextStatus::kUnreadable},
      {"not Shift-JIS", dir.File("bad.txt"), HelpTextStatus::kUnreadable},
      {"NUL byte", dir.File("nul.txt"), HelpTextStatus::kUnreadable},
      {"50 MiB in one line", dir.File("huge.txt"), HelpTextStatus::kTooLarge},
      {"over the cap once the lines end in CR LF", dir.File("many_lines.txt"),
       HelpTextStatus::kTooLarge},
      {"exactly at the cap with its CR LF", dir.File("at_cap.txt"), HelpTextStatus::kRead},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const HelpText help = ReadHelpText(row.path);
    EXPECT_EQ(help.status, row.status);
    // Only failures promise an empty text; successful rows are checked for status alone here.
    if (row.status != HelpTextStatus::kRead) {
      EXPECT_EQ(help.text, "");
    }
  }
}

}  // namespace
}  // namespace kaznel
