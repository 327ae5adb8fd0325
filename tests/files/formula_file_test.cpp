#include "files/formula_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/memory_list_box.h"
#include "files/file_errors.h"
#include "support/fake_message_service.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace kaznel {
namespace {

using namespace std::string_literals;
using testing::FakeMessageService;
using testing::FileSizeLimit;
using testing::ReadBytes;
using testing::ShownMessage;
using testing::TempDir;
using testing::WriteBytes;

// The two formulas of the documented example and their exact bytes.
const std::string kExampleBytes =
    "y=-1/4(x-3)^2+2\r\n"
    " 3, 2\r\n"
    " 5, 1\r\n"
    "-99, 99\r\n"
    "y=-1/2x^2 (1\x81\x85x\x81\x85"
    "4)\r\n"
    " 0, 0\r\n"
    " 2,-2\r\n"
    " 1, 4\r\n";

// One well-formed formula as the writer puts it.
const std::string kOneFormula = "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n";

ShownMessage BrokenBox(const std::string& path) {
  return {path + "のデータ構造が異常です。", 16, "確認"};
}
ShownMessage MissingBox(const std::string& path) {
  return {"ファイル" + path + "がありません", 0, ""};
}

struct Formula {
  std::string text;
  FormulaRecord record;
};

// A list and its store filled with the given formulas, as the window holds them.
struct ListFixture {
  SharedState state;
  MemoryListBox list;
  FakeMessageService messages;

  void Fill(const std::vector<Formula>& formulas) {
    list.Clear();
    for (std::size_t i = 0; i < formulas.size(); ++i) {
      list.Append(formulas[i].text);
      state.FormulaStore[i] = formulas[i].record;
    }
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Text(i));
    return texts;
  }
};

const std::vector<Formula> kExample = {
    {"y=-1/4(x-3)^2+2", {3, 2, 5, 1, -99, 99}},
    {"y=-1/2x^2 (1≦x≦4)", {0, 0, 2, -2, 1, 4}},
};

TEST(SaveFormulaFile, WritesTheDocumentedExampleByteForByte) {
  TempDir dir;
  ListFixture f;
  f.Fill(kExample);
  EXPECT_EQ(SaveFormulaFile(dir.File("ex.usd"), f.state, f.list, f.messages), 1);
  EXPECT_TRUE(f.messages.shown.empty());
  EXPECT_EQ(ReadBytes(dir.File("ex.usd")), kExampleBytes);
  // Nothing but the file itself is left in the directory.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(SaveFormulaFile, FullListReadsBackUnchanged) {
  TempDir dir;
  ListFixture f;
  std::vector<Formula> formulas;
  for (int i = 0; i < kFormulaCapacity; ++i) {
    const float v = static_cast<float>(i % 21 - 10);
    formulas.push_back({"y=" + std::to_string(i) + "x^2", {v, -v, v + 1, 0.5f, -99, 99}});
  }
  formulas[1] = {"これは式ではない", {0.5f, -0.25f, 1.5f, -3.75f, 5, 1}};  // descending bounds
  formulas[2] = {"", {1e-8f, 12345680.0f, -0.001f, 3.402823e38f, -99, 4}};
  formulas[3] = {"y=ｘ･ﾊﾞｲﾄ―\\~", {-1, -1, 2, 2, -2.5f, 99}};
  f.Fill(formulas);
  const std::string path = dir.File("all.usd");
  ASSERT_EQ(SaveFormulaFile(path, f.state, f.list, f.messages), 1);

  ListFixture g;
  g.list.Append("old entry");
  EXPECT_EQ(LoadFormulaFile(path, g.state, g.list, g.messages), 1);
  EXPECT_TRUE(g.messages.shown.empty());
  EXPECT_EQ(g.Texts(), f.Texts());
  EXPECT_EQ(g.state.FormulaStore, f.state.FormulaStore);
}

TEST(SaveFormulaFile, HalfAndQuarterWrittenWithoutLeadingZero) {
  TempDir dir;
  ListFixture f;
  f.Fill({{"t", {0.5f, -0.25f, 1, 1, -99, 99}}});
  ASSERT_EQ(SaveFormulaFile(dir.File("h.usd"), f.state, f.list, f.messages), 1);
  EXPECT_EQ(ReadBytes(dir.File("h.usd")), "t\r\n .5,-.25\r\n 1, 1\r\n-99, 99\r\n");
}

TEST(SaveFormulaFile, ReplacesWholeContentAndKeepsPermissions) {
  TempDir dir;
  const std::string path = dir.File("r.usd");
  ListFixture f;
  f.Fill(kExample);
  ASSERT_EQ(SaveFormulaFile(path, f.state, f.list, f.messages), 1);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  f.Fill({kExample[0]});
  ASSERT_EQ(SaveFormulaFile(path, f.state, f.list, f.messages), 1);
  EXPECT_EQ(ReadBytes(path), kExampleBytes.substr(0, kExampleBytes.find("y=-1/2")));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(SaveFormulaFile, SavesThroughALinkIntoItsTarget) {
  TempDir dir;
  WriteBytes(dir.File("real.usd"), "old");
  std::filesystem::create_symlink(dir.File("real.usd"), dir.File("link.usd"));
  ListFixture f;
  f.Fill(kExample);
  ASSERT_EQ(SaveFormulaFile(dir.File("link.usd"), f.state, f.list, f.messages), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.usd")));
  EXPECT_EQ(ReadBytes(dir.File("real.usd")), kExampleBytes);
}

TEST(SaveFormulaFile, FailedWritesReportAndKeepTheEarlierFile) {
  TempDir dir;
  WriteBytes(dir.File("plain"), "not a directory");
  WriteBytes(dir.File("keep.usd"), kExampleBytes);
  ListFixture f;
  f.Fill(kExample);

  f.messages.shown.clear();
  EXPECT_EQ(SaveFormulaFile("/dev/full", f.state, f.list, f.messages), 0);
  EXPECT_EQ(f.messages.shown, (std::vector<ShownMessage>{{" 61書き込みエラーです", 0, ""}}));

  f.messages.shown.clear();
  EXPECT_EQ(SaveFormulaFile(dir.File("plain/x.usd"), f.state, f.list, f.messages), 0);
  EXPECT_EQ(f.messages.shown, (std::vector<ShownMessage>{{" 76書き込みエラーです", 0, ""}}));

  f.messages.shown.clear();
  EXPECT_EQ(SaveFormulaFile(dir.path(), f.state, f.list, f.messages), 0);
  EXPECT_EQ(f.messages.shown, (std::vector<ShownMessage>{{" 75書き込みエラーです", 0, ""}}));

  // A text that Shift-JIS cannot hold is refused, not written altered.
  f.messages.shown.clear();
  f.Fill({{"y=x^2 \xF0\x9F\x98\x80", {0, 0, 1, 1, -99, 99}}});
  EXPECT_EQ(SaveFormulaFile(dir.File("keep.usd"), f.state, f.list, f.messages), 0);
  EXPECT_EQ(f.messages.shown, (std::vector<ShownMessage>{{" 75書き込みエラーです", 0, ""}}));
  EXPECT_EQ(ReadBytes(dir.File("keep.usd")), kExampleBytes);
  EXPECT_EQ(ReadBytes(dir.File("plain")), "not a directory");
}

TEST(SaveFormulaFile, WriteFailingHalfWayLeavesEarlierFileWhole) {
  TempDir dir;
  const std::string path = dir.File("pupil.usd");
  WriteBytes(path, kExampleBytes);
  ListFixture f;
  std::vector<Formula> formulas(kFormulaCapacity, kExample[1]);
  f.Fill(formulas);
  {
    FileSizeLimit limit(100);
    EXPECT_EQ(SaveFormulaFile(path, f.state, f.list, f.messages), 0);
  }
  EXPECT_EQ(f.messages.shown, (std::vector<ShownMessage>{{" 61書き込みエラーです", 0, ""}}));
  EXPECT_EQ(ReadBytes(path), kExampleBytes);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
      << "the unfinished temporary file is removed";
}

TEST(LoadFormulaFile, ReadsTheDocumentedExample) {
  TempDir dir;
  WriteBytes(dir.File("ex.usd"), kExampleBytes);
  ListFixture f;
  EXPECT_EQ(LoadFormulaFile(dir.File("ex.usd"), f.state, f.list, f.messages), 1);
  EXPECT_TRUE(f.messages.shown.empty());
  EXPECT_EQ(f.Texts(), (std::vector<std::string>{kExample[0].text, kExample[1].text}));
  EXPECT_EQ(f.state.FormulaStore[0], kExample[0].record);
  EXPECT_EQ(f.state.FormulaStore[1], kExample[1].record);
  EXPECT_EQ(f.list.SelectedIndex(), -1);
}

TEST(LoadFormulaFile, TakesAtMostFortyFiveFormulas) {
  TempDir dir;
  std::string bytes;
  for (int i = 0; i < 46; ++i) {
    bytes += "f" + std::to_string(i) + "\r\n " + std::to_string(i) + ", 0\r\n 1, 1\r\n-99, 99\r\n";
  }
  WriteBytes(dir.File("many.usd"), bytes);
  ListFixture f;
  EXPECT_EQ(LoadFormulaFile(dir.File("many.usd"), f.state, f.list, f.messages), 1);
  EXPECT_TRUE(f.messages.shown.empty());
  ASSERT_EQ(f.list.Count(), 45);
  EXPECT_EQ(f.list.Text(44), "f44");
  EXPECT_EQ(f.state.FormulaStore[44].VertexX, 44.0f);
}

TEST(LoadFormulaFile, EmptyFileIsAnEmptyList) {
  TempDir dir;
  WriteBytes(dir.File("empty.usd"), "");
  ListFixture f;
  f.Fill(kExample);
  EXPECT_EQ(LoadFormulaFile(dir.File("empty.usd"), f.state, f.list, f.messages), 1);
  EXPECT_TRUE(f.messages.shown.empty());
  EXPECT_EQ(f.list.Count(), 0);
}

TEST(LoadFormulaFile, AcceptsEveryNumberFormTheWriterUses) {
  const struct {
    const char* field;
    float value;
  } rows[] = {
      {" 3", 3.0f},
      {"-3", -3.0f},
      {" .5", 0.5f},
      {"-.25", -0.25f},
      {" 1.234568E+07", 1.234568e7f},
      {"-1.5E-08", -1.5e-8f},
      {" Inf", INFINITY},
      {"-Inf", -INFINITY},
      {"3", 3.0f},      // no leading space
      {"  3  ", 3.0f},  // blanks around it
      {"+2", 2.0f},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    TempDir dir;
    WriteBytes(dir.File("n.usd"), "t\r\n"s + row.field + ", 0\r\n 1, 1\r\n-99, 99\r\n");
    ListFixture f;
    ASSERT_EQ(LoadFormulaFile(dir.File("n.usd"), f.state, f.list, f.messages), 1);
    EXPECT_EQ(f.state.FormulaStore[0].VertexX, row.value);
  }
  TempDir dir;
  WriteBytes(dir.File("nan.usd"), "t\r\n NaN, 0\r\n 1, 1\r\n-99, 99");  // no final line end
  ListFixture f;
  ASSERT_EQ(LoadFormulaFile(dir.File("nan.usd"), f.state, f.list, f.messages), 1);
  EXPECT_TRUE(std::isnan(f.state.FormulaStore[0].VertexX));
  EXPECT_EQ(f.state.FormulaStore[0].DomainHigh, 99.0f);
}

TEST(LoadFormulaFile, BrokenFilesKeepTheFormulasBeforeTheFault) {
  const struct {
    const char* name;
    std::string bytes;
  } rows[] = {
      {"last formula without number lines", kOneFormula + "y=2x^2\r\n"},
      {"last formula cut inside its numbers", kOneFormula + "y=2x^2\r\n 0, 0\r\n 1,"},
      {"empty line after the last formula", kOneFormula + "\r\n"},
      {"number field not a number", kOneFormula + "t\r\n 0, a\r\n 1, 1\r\n-99, 99\r\n"},
      {"number with trailing letters", kOneFormula + "t\r\n 0, 1x\r\n 1, 1\r\n-99, 99\r\n"},
      {"empty number field", kOneFormula + "t\r\n 0,\r\n 1, 1\r\n-99, 99\r\n"},
      {"number out of range", kOneFormula + "t\r\n 0, 1E+50\r\n 1, 1\r\n-99, 99\r\n"},
      {"invalid Shift-JIS in the text",
       kOneFormula + "y=\x81\x20\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n"},
      {"cut-off lead byte in the text", kOneFormula + "y=\x81\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n"},
      {"NUL byte in the text", kOneFormula + "y=x\0\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n"s},
      {"NUL byte in a number", kOneFormula + "t\r\n 0, 0\0\r\n 1, 1\r\n-99, 99\r\n"s},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    const std::string path = dir.File("b.usd");
    WriteBytes(path, row.bytes);
    ListFixture f;
    f.Fill(kExample);
    EXPECT_EQ(LoadFormulaFile(path, f.state, f.list, f.messages), 0);
    EXPECT_EQ(f.messages.shown, std::vector<ShownMessage>{BrokenBox(path)});
    EXPECT_EQ(f.Texts(), std::vector<std::string>{"y=x^2"});
    EXPECT_EQ(f.state.FormulaStore[0], (FormulaRecord{0, 0, 1, 1, -99, 99}));
  }
}

TEST(LoadFormulaFile, HundredMegabytesWithoutLineBreakIsBrokenNotSlurped) {
  TempDir dir;
  const std::string path = dir.File("huge.usd");
  testing::WriteLongLineFile(path, kOneFormula, 100u << 20);
  ListFixture f;
  EXPECT_EQ(LoadFormulaFile(path, f.state, f.list, f.messages), 0);
  EXPECT_EQ(f.messages.shown, std::vector<ShownMessage>{BrokenBox(path)});
  EXPECT_EQ(f.Texts(), std::vector<std::string>{"y=x^2"});
}

TEST(LoadFormulaFile, MissingFileLeavesTheListUntouched) {
  TempDir dir;
  const std::string path = dir.File("none.usd");
  ListFixture f;
  f.Fill(kExample);
  EXPECT_EQ(LoadFormulaFile(path, f.state, f.list, f.messages), 2);
  EXPECT_EQ(f.messages.shown, std::vector<ShownMessage>{MissingBox(path)});
  EXPECT_EQ(f.list.Count(), 2);
}

TEST(LoadFormulaFile, MissingDirectoryShowsPathNotFoundThenMissingFile) {
  TempDir dir;
  const std::string path = dir.File("gone/none.usd");
  ListFixture f;
  f.Fill(kExample);
  EXPECT_EQ(LoadFormulaFile(path, f.state, f.list, f.messages), 2);
  EXPECT_EQ(
      f.messages.shown,
      (std::vector<ShownMessage>{{path + "　パスが見つかりません", 48, "確認"}, MissingBox(path)}));
  EXPECT_EQ(f.list.Count(), 2);
}

TEST(LoadFormulaFile, DiskNotReadyCancelledGivesMissingFile) {
  ListFixture f;
  f.Fill(kExample);
  f.messages.PlanAnswers({msg::kOk, msg::kCancel});
  int calls = 0;
  const int result = LoadFormulaFile("/media/a.usd", f.state, f.list, f.messages, [&calls] {
    ++calls;
    return file_error::kDiskNotReady;
  });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(calls, 2);
  const ShownMessage insertDisk{"ディスクを入れてから［ＯＫ］ボタンを押してください", 49, "指示"};
  EXPECT_EQ(f.messages.shown,
            (std::vector<ShownMessage>{insertDisk, insertDisk, MissingBox("/media/a.usd")}));
  EXPECT_EQ(f.list.Count(), 2);
}

TEST(ProbeFile, DiskNotReadyRetriesUntilTheDiskIsThere) {
  FakeMessageService messages;
  std::vector<int> outcomes = {71, 71, 0};
  std::size_t next = 0;
  const ProbeResult r = ProbeFile("/media/a.usd", messages, [&] { return outcomes.at(next++); });
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(next, 3u);
  EXPECT_EQ(messages.shown.size(), 2u);
}

TEST(ProbeFile, FailureClassesAndTheirBoxes) {
  const std::string p = "/x/a.usd";
  const struct {
    const char* name;
    int error;
    int result;
    std::vector<ShownMessage> boxes;
  } rows[] = {
      {"present", 0, 1, {}},
      {"file not found", 53, 0, {}},
      {"path not found", 76, -1, {{p + "　パスが見つかりません", 48, "確認"}}},
      {"device unavailable", 68, -1, {{p + "　ドライブ名が不正です", 0, ""}}},
      {"bad file name", 64, -1, {{p + "　ファイル名が無効です。", 0, ""}}},
      {"permission denied", 70, -1, {{"CODE: 70　エラーが発生しました", 0, ""}}},
      {"path/file access", 75, -1, {{"CODE: 75　エラーが発生しました", 0, ""}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    FakeMessageService messages;
    const ProbeResult r = ProbeFile(p, messages, [&row] { return row.error; });
    EXPECT_EQ(r.result, row.result);
    EXPECT_EQ(r.error, row.error);
    EXPECT_EQ(messages.shown, row.boxes);
  }
}

TEST(ProbeFile, ClassifiesRealPaths) {
  TempDir dir;
  WriteBytes(dir.File("a.usd"), kOneFormula);
  const struct {
    const char* name;
    std::string path;
    int error;
  } rows[] = {
      {"readable file", dir.File("a.usd"), 0},
      {"missing file", dir.File("b.usd"), 53},
      {"missing directory", dir.File("no/b.usd"), 76},
      {"a file used as a directory", dir.File("a.usd/b.usd"), 76},
      {"a directory", dir.path(), 75},
      {"empty name", "", 64},
      {"name with NUL", dir.File("a\0b"s), 64},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(OpenAndCloseForReading(row.path), row.error);
  }
  FakeMessageService messages;
  EXPECT_EQ(ProbeFile(dir.File("a.usd"), messages).result, 1);
  EXPECT_TRUE(messages.shown.empty());
}

TEST(AddBackslash, AppendsTheSeparatorOnce) {
  EXPECT_EQ(AddBackslash(""), "/");
  EXPECT_EQ(AddBackslash("/opt/kaznel"), "/opt/kaznel/");
  EXPECT_EQ(AddBackslash("/opt/kaznel/"), "/opt/kaznel/");
  EXPECT_EQ(AddBackslash("/"), "/");
}

TEST(ShowMissingFile, NamesThePath) {
  FakeMessageService messages;
  ShowMissingFile("/a/b.dat", messages);
  EXPECT_EQ(messages.shown, std::vector<ShownMessage>{MissingBox("/a/b.dat")});
}

}  // namespace
}  // namespace kaznel
