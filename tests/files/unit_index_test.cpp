/*
 * Checks ReadUnitIndex and StaysInFolder. ReadUnitIndex reads one index.ind into parallel lists of
 * titles and base file names, with fields telling what went wrong. StaysInFolder decides whether a
 * base name stays inside the index's folder. Each case writes raw bytes into a fresh temporary
 * directory, so the reader sees exactly the encoding, line ends and damage under test. Together
 * the cases fix the field syntax, the limit of twenty records, the line numbering of faults, the
 * refusal of paths leaving the folder and the recognised text forms.
 */
#include "files/unit_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kaznel {
namespace {

using namespace std::string_literals;
using testing::TempDir;
using testing::WriteBytes;

// One FieldRules case: the raw bytes of index.ind, the titles and base names expected in order,
// and whether the reader should call the file complete.
struct IndexRow {
  const char* name;
  std::string bytes;
  std::vector<std::string> titles;
  std::vector<std::string> files;
  bool complete;
};

TEST(UnitIndex, FieldRules) {
  // Fields split at commas and at line ends alike, so a, b, c and d on four lines make two
  // records. Any of these ends reading with complete false while keeping the records before it: a
  // record without its file, an unclosed quotation, bytes that are not valid Shift-JIS, or a NUL
  // byte.
  const IndexRow rows[] = {
      {"one record a line",
       "\x82\xA0,unit1\r\n\x82\xA2,unit2\r\n",
       {"あ", "い"},
       {"unit1", "unit2"},
       true},
      {"empty file", "", {}, {}, true},
      {"last line without line end", "a,b\r\nc,d", {"a", "c"}, {"b", "d"}, true},
      {"blanks before fields skipped", "  a,\t b\r\n", {"a"}, {"b"}, true},
      {"quoted title holds commas",
       "\"y=ax^2, a>0\",unit1\r\n\"1, 2, 3\" , unit2\r\n",
       {"y=ax^2, a>0", "1, 2, 3"},
       {"unit1", "unit2"},
       true},
      {"fields on separate lines", "a\r\nb\r\nc\r\nd\r\n", {"a", "c"}, {"b", "d"}, true},
      {"LF line ends", "a,b\nc,d\n", {"a", "c"}, {"b", "d"}, true},
      {"last record lacks its file", "a,b\r\nc\r\n", {"a"}, {"b"}, false},
      {"last record lacks its file, no line end", "a,b\r\nc", {"a"}, {"b"}, false},
      {"unclosed quotation mark", "a,b\r\n\"c,d\r\n", {"a"}, {"b"}, false},
      {"invalid Shift-JIS", "a,b\r\n\x81\x20,d\r\n", {"a"}, {"b"}, false},
      {"NUL byte", "a,b\r\nc\0,d\r\n"s, {"a"}, {"b"}, false},
  };
  // Each row gets its own temporary directory, so no earlier row's index is read again.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir.File("index.ind"), row.bytes);
    const UnitIndex index = ReadUnitIndex(dir.File("index.ind"));
    EXPECT_EQ(index.titles, row.titles);
    EXPECT_EQ(index.files, row.files);
    EXPECT_EQ(index.complete, row.complete);
  }
}

// Teachers edit the index by hand: blank lines must cost nothing, and a record that really is
// broken must be named by the line it starts on, with the records before it kept.
TEST(UnitIndex, BlankLinesAreSkippedAndABrokenRecordNamesItsLine) {
  // brokenLine is the line, counted from 1, on which the broken record starts, and 0 when nothing
  // is broken.
  struct Row {
    const char* name;
    std::string bytes;
    std::vector<std::string> titles;
    bool complete;
    int brokenLine;
  };
  const Row rows[] = {
      {"blank last line", "a,b\r\nc,d\r\n\r\n", {"a", "c"}, true, 0},
      {"blank lines first, between and last, CR LF, LF and CR",
       "\r\n\n a,b\r\n\r\n  \t\r\nc,d\n\nx,y\r\r\n",
       {"a", "c", "x"},
       true,
       0},
      {"only blank lines", "\r\n\r\n", {}, true, 0},
      {"broken line in the middle", "a,b\r\n\r\n\"c,d\r\ne,f\r\n", {"a"}, false, 3},
      {"broken line after fields on separate lines",
       "a\r\nb\r\nc,d\r\n\x81\x20,e\r\n",
       {"a", "c"},
       false,
       4},
      {"last record lacks its file", "a,b\r\nc\r\n", {"a"}, false, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir.File("index.ind"), row.bytes);
    const UnitIndex index = ReadUnitIndex(dir.File("index.ind"));
    EXPECT_EQ(index.titles, row.titles);
    EXPECT_EQ(index.complete, row.complete);
    EXPECT_EQ(index.brokenLine, row.brokenLine);
  }
}

// Reading past twenty is counting, not failure: complete stays true, and leftOut holds the 980
// records after t19.
TEST(UnitIndex, MoreThanTwentyRecordsFillTwentyAndCountTheRest) {
  TempDir dir;
  std::string bytes;
  for (int i = 0; i < 1000; ++i) {
    bytes += "t" + std::to_string(i) + ",f" + std::to_string(i) + "\r\n";
  }
  WriteBytes(dir.File("index.ind"), bytes);
  const UnitIndex index = ReadUnitIndex(dir.File("index.ind"));
  ASSERT_EQ(index.titles.size(), 20u);
  ASSERT_EQ(index.files.size(), 20u);
  EXPECT_EQ(index.titles.back(), "t19");
  EXPECT_EQ(index.files.back(), "f19");
  EXPECT_TRUE(index.complete);
  EXPECT_EQ(index.leftOut, 980);
}

// A base name is a file in the index's folder or below it; one that leaves the folder is
// not listed (and named), and takes no place from the records after it.
TEST(UnitIndex, RecordsOutsideTheFolderAreRefusedByLine) {
  TempDir dir;
  // Three refused records come first, then the loop below adds 21 valid ones.
  std::string bytes = "a,../../../../secret/x\r\nb,/etc/passwd\r\nc,sub/../../x\r\n";
  for (int i = 0; i < 21; ++i) bytes += "t" + std::to_string(i) + ",f" + std::to_string(i) + "\r\n";
  WriteBytes(dir.File("index.ind"), bytes);
  const UnitIndex index = ReadUnitIndex(dir.File("index.ind"));
  // c,sub/../../x is refused although it starts in a subfolder, since its two .. climb one level
  // above the folder.
  EXPECT_EQ(index.outsideLines, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(index.titles.size(), 20u);
  EXPECT_EQ(index.titles.front(), "t0");
  // Refused records take none of the twenty places: t0 to t19 fill them, and only t20 is left out.
  EXPECT_EQ(index.leftOut, 1);
  EXPECT_TRUE(index.complete);
}

// Judged by whole path components. A .. inside a name such as ..unit or a..b is harmless. A ..
// that reaches the folder itself or above it fails, and so does a leading slash.
TEST(UnitIndex, StaysInFolder) {
  const struct {
    const char* file;
    bool stays;
  } rows[] = {
      {"unit", true},     {"sub/unit", true}, {"..unit", true},       {"a..b/c", true},
      {"../unit", false}, {"..", false},      {"/etc/passwd", false}, {"a/../../b", false},
      {"a/..", false},    {"./../b", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    EXPECT_EQ(StaysInFolder(row.file), row.stays);
  }
}

// Edited in a modern editor: UTF-8, a byte order mark, LF line ends. Read as meant and named.
TEST(UnitIndex, ForeignFormsAreReadAndNamed) {
  struct Row {
    const char* name;
    std::string bytes;
    std::string firstTitle;
    TextForm form;
  };
  // A default TextForm is Shift-JIS without a mark and with CR LF, as the first row expects. The
  // other rows show that encoding, mark and line ends are each recorded on their own.
  const Row rows[] = {
      {"Shift-JIS, CR LF", "\x95\xFA\x95\xA8\x90\xFC,u\r\n", "放物線", {}},
      {"UTF-8, LF", "放物線,u\nb,v\n", "放物線", {TextEncoding::Utf8, false, LineEnds::Lf}},
      {"UTF-8 with its mark, CR LF",
       "\xEF\xBB\xBF放物線,u\r\n",
       "放物線",
       {TextEncoding::Utf8, true, LineEnds::CrLf}},
      {"Shift-JIS, LF",
       "\x95\xFA\x95\xA8\x90\xFC,u\n",
       "放物線",
       {TextEncoding::ShiftJis, false, LineEnds::Lf}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir.File("index.ind"), row.bytes);
    const UnitIndex index = ReadUnitIndex(dir.File("index.ind"));
    ASSERT_FALSE(index.titles.empty());
    EXPECT_EQ(index.titles.front(), row.firstTitle);
    EXPECT_EQ(index.form, row.form);
    EXPECT_TRUE(index.complete);
  }
}

// A missing file is incomplete with brokenLine 0, which tells it apart from a file broken at some
// line.
TEST(UnitIndex, MissingFileIsIncomplete) {
  TempDir dir;
  const UnitIndex index = ReadUnitIndex(dir.File("index.ind"));
  EXPECT_TRUE(index.titles.empty());
  EXPECT_FALSE(index.complete);
  EXPECT_EQ(index.brokenLine, 0);
}

TEST(UnitIndex, HugeLineIsRefusedWithoutReadingItWhole) {
  TempDir dir;
  // The file holds a,b on its first line, then a line of 50u << 20 = 52,428,800 bytes. The record
  // before it is kept and the file is reported incomplete.
  testing::WriteLongLineFile(dir.File("index.ind"), "a,b\r\n", 50u << 20);
  const UnitIndex index = ReadUnitIndex(dir.File("index.ind"));
  EXPECT_EQ(index.titles, std::vector<std::string>{"a"});
  EXPECT_FALSE(index.complete);
}

}  // namespace
}  // namespace kaznel
