// The batch export run as a teacher runs it: the real program, without a display.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <filesystem>
#include <string>
#include <vector>

#include "support/pdf_tools.h"
#include "support/temp_dir.h"

namespace kaznel::testing {
namespace {

constexpr const char* kFormulas =
    "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\ny=-(x-2)^2+3\r\n 2, 3\r\n 3, 2\r\n-99, 99\r\n";

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the program with no display and no platform chosen, from `dir`.
ProgramRun RunKaznel(const std::string& dir, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  process.setProcessEnvironment(env);
  process.setWorkingDirectory(QString::fromStdString(dir));
  process.start(QStringLiteral(KAZNEL_PROGRAM), arguments);
  ProgramRun run;
  if (!process.waitForFinished(60000)) return run;
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput().toStdString();
  run.err = process.readAllStandardError().toStdString();
  return run;
}

class BatchExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir_.File("list.usd"), kFormulas);
    WriteBytes(dir_.File("broken.usd"), "y=x^2\r\n 0, 0\r\n one, 1\r\n");
    WriteBytes(dir_.File("kept.png"), "old picture");
  }
  TempDir dir_;
};

TEST_F(BatchExportTest, WritesEachTypeWithoutADisplay) {
  const struct {
    const char* out;
    QStringList options;
    const char* magic;
  } rows[] = {
      {"g.png", {"--scale", "3", "--with-list"}, "\x89PNG"},
      {"g.svg", {"--bw"}, "<?xml"},
      {"g.pdf", {}, "%PDF"},
  };
  for (const auto& row : rows) {
    QStringList arguments{"--export", row.out};
    arguments << row.options << "list.usd";
    const ProgramRun run = RunKaznel(dir_.path(), arguments);
    EXPECT_EQ(run.exitCode, 0) << row.out << ": " << run.err;
    EXPECT_EQ(run.err, "") << row.out;
    EXPECT_EQ(ReadBytes(dir_.File(row.out)).rfind(row.magic, 0), 0u) << row.out;
  }
  EXPECT_EQ(QImage(QString::fromStdString(dir_.File("g.png"))).height(), 3 * 337);
  const ProgramRun sheet = RunKaznel(dir_.path(), {"--worksheet", "sheet.pdf", "list.usd"});
  EXPECT_EQ(sheet.exitCode, 0) << sheet.err;
  EXPECT_EQ(ReadBytes(dir_.File("sheet.pdf")).rfind("%PDF", 0), 0u);
}

// The answer with the working: y = 2x² on -1 ≦ x ≦ 3 and the curve of vertex (-3, -4) through
// (-2, -2), as pdftotext reads the page after the answer ("≦" is 81 85 in Shift-JIS).
TEST_F(BatchExportTest, WorksheetStepsGiveTheRangeAndTheCoefficient) {
  WriteBytes(dir_.File("steps.usd"),
             "y=2x^2(-1\x81\x85x\x81\x85"
             "3)\r\n 0, 0\r\n 1, 2\r\n-1, 3\r\n"
             "y=2(x+3)^2-4\r\n-3,-4\r\n-2,-2\r\n-99, 99\r\n");
  const ProgramRun run =
      RunKaznel(dir_.path(), {"--worksheet", "steps.pdf", "--steps", "steps.usd"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  QString working = PdfText(dir_.File("steps.pdf"), 3);
  working.remove(QLatin1Char(' '));
  EXPECT_TRUE(working.contains(QString::fromUtf8("yの変域0≦y≦18"))) << working.toStdString();
  EXPECT_TRUE(working.contains(QString::fromUtf8("最大値18(x=3のとき)"))) << working.toStdString();
  EXPECT_TRUE(working.contains(QStringLiteral("-2=a(-2+3)^2-4"))) << working.toStdString();
  EXPECT_TRUE(working.contains(QRegularExpression(QStringLiteral("a=2(?![/0-9])"))))
      << working.toStdString();
  // Without --steps the worksheet ends with the answer page.
  ASSERT_EQ(RunKaznel(dir_.path(), {"--worksheet", "plain.pdf", "steps.usd"}).exitCode, 0);
  EXPECT_EQ(PdfText(dir_.File("plain.pdf"), 3), "");
  EXPECT_FALSE(PdfText(dir_.File("plain.pdf"), 2).isEmpty());
}

TEST_F(BatchExportTest, ErrorsSayOneLineAndLeaveNothingAtOut) {
  const struct {
    const char* name;
    QStringList arguments;
    const char* out;     // must be absent afterwards (or keep its old content)
    const char* errHas;  // part of the one error line
  } rows[] = {
      {"missing file",
       {"--export", "a.png", "absent.usd"},
       "a.png",
       "kaznel: absent.usd: ファイルがありません (53)"},
      {"broken file",
       {"--export", "a.png", "broken.usd"},
       "a.png",
       "kaznel: broken.usd: データ構造が異常です"},
      // A failed export keeps what was there before.
      {"broken file, existing out",
       {"--export", "kept.png", "broken.usd"},
       "kept.png",
       "broken.usd"},
      {"unwritable folder",
       {"--export", "no/such/a.png", "list.usd"},
       "no/such/a.png",
       "kaznel: no/such/a.png: フォルダがありません (76)"},
      {"unknown type",
       {"--export", "a.bmp", "list.usd"},
       "a.bmp",
       "a.bmp: 出力の種類がわかりません"},
      {"no type", {"--export", "a", "list.usd"}, "a", "a: 出力の種類がわかりません"},
      {"worksheet not pdf",
       {"--worksheet", "a.png", "list.usd"},
       "a.png",
       "ワークシートは .pdf に書き出します"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const ProgramRun run = RunKaznel(dir_.path(), row.arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_NE(run.err.find(row.errHas), std::string::npos) << run.err;
    if (std::string(row.out) == "kept.png") {
      EXPECT_EQ(ReadBytes(dir_.File(row.out)), "old picture");
    } else {
      EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir_.File(row.out))));
    }
  }
  // No temporary file is left behind either.
  EXPECT_EQ(QDir(QString::fromStdString(dir_.path())).entryList(QDir::Files | QDir::Hidden).size(),
            3);
}

// As in the window: a worksheet of nothing is refused, and a file with more formulas than the
// list holds gives its first ones with the window's warning, as one line.
TEST_F(BatchExportTest, EmptyListIsRefusedAndALongFileIsCutWithAWarning) {
  WriteBytes(dir_.File("empty.usd"), "");
  const ProgramRun empty = RunKaznel(dir_.path(), {"--worksheet", "e.pdf", "empty.usd"});
  EXPECT_EQ(empty.exitCode, 1) << empty.err;
  EXPECT_EQ(empty.err.find('\n'), empty.err.size() - 1) << empty.err;
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir_.File("e.pdf"))));

  std::string many;
  for (int i = 0; i < 50; ++i) many += "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n";
  WriteBytes(dir_.File("many.usd"), many);
  const ProgramRun cut = RunKaznel(dir_.path(), {"--worksheet", "m.pdf", "many.usd"});
  EXPECT_EQ(cut.exitCode, 0) << cut.err;
  EXPECT_EQ(cut.err, "kaznel: many.usdには50個の式があります。 最初の45個を読み込みます。\n");
  EXPECT_EQ(ReadBytes(dir_.File("m.pdf")).rfind("%PDF", 0), 0u);
}

// Damaged numbers refuse the file, for a picture and a worksheet alike: one line naming the
// file's line and why, exit 1, nothing written.
TEST_F(BatchExportTest, DamagedNumbersAreRefusedAtTheirLine) {
  const struct {
    const char* name;
    std::string bytes;
    const char* err;
  } rows[] = {
      {"nan vertex", "y=2x^2\r\n NaN, 0\r\n 1, 2\r\n-99, 99\r\n",
       "データ構造が異常です（2行目に、数でない値があります）"},
      {"nan bound", "y=x^2\r\n 0, 0\r\n 1, 1\r\n NaN, 4\r\n",
       "データ構造が異常です（4行目に、数でない値があります）"},
      {"huge point", "y=x^2\r\n 0, 0\r\n 1, 1.2E+29\r\n-99, 99\r\n",
       "データ構造が異常です（3行目に、-99から99までの範囲を超える値があります）"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    WriteBytes(dir_.File("damaged.usd"), row.bytes);
    for (const QStringList& arguments : {QStringList{"--export", "d.png", "damaged.usd"},
                                         QStringList{"--worksheet", "d.pdf", "damaged.usd"}}) {
      const ProgramRun run = RunKaznel(dir_.path(), arguments);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.err, std::string("kaznel: damaged.usd: ") + row.err + "\n");
      EXPECT_FALSE(
          QFileInfo::exists(QString::fromStdString(dir_.File(arguments[1].toStdString()))));
    }
  }
}

// A file edited in a modern editor is drawn as meant, with one line saying what it was.
TEST_F(BatchExportTest, AUtf8FileIsExportedWithANotice) {
  WriteBytes(dir_.File("modern.usd"), "y=-1/2x^2 (1≦x≦4)\n 0, 0\n 2,-2\n 1, 4\n");
  const ProgramRun run = RunKaznel(dir_.path(), {"--export", "m.png", "modern.usd"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err,
            "kaznel: modern.usd: 文字コードが UTF-8 です。改行が LF です。 そのまま読み込みます。"
            "保存するときは、Shift-JIS、改行 CR LF で書きます。\n");
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dir_.File("m.png"))));
}

// A teacher's index in the user's data folder: a record pointing outside its folder is not
// listed and is named, and the units past the twentieth are counted; exit 1, as units are hidden.
TEST_F(BatchExportTest, ListUnitsNamesWhatAnIndexLeavesOut) {
  std::filesystem::create_directories(dir_.File("data/kaznel"));
  std::string index = "\"Secret\",../../../../secret/x\r\n";
  for (int i = 0; i < 1000; ++i) index += "\"U" + std::to_string(i) + "\",u\r\n";
  const std::string indexPath = dir_.File("data/kaznel/index.ind");
  WriteBytes(indexPath, index);
  const QByteArray before = qgetenv("XDG_DATA_HOME");
  const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir_.File("data")));
  const ProgramRun run = RunKaznel(dir_.path(), {"--list-units"});
  if (wasSet) {
    qputenv("XDG_DATA_HOME", before);
  } else {
    qunsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "kaznel: " + indexPath +
                ": 1行目は、フォルダの外のファイルを指しているので、単元の一覧に入れません\n"
                "kaznel: " +
                indexPath +
                ": 単元のうち980個は、一覧に入りません。 一覧に入る単元は20個までです。\n");
  EXPECT_EQ(run.out.find("secret"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\tU19\t"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("\tU20\t"), std::string::npos) << run.out;
}

// A text line that states another formula than its numbers: the answer key prints the formula
// of the curve, and one warning line names the file and the line.
TEST_F(BatchExportTest, ATextThatDisagreesWithItsNumbersIsReplacedWithAWarning) {
  WriteBytes(dir_.File("odd.usd"), "y=5x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\n");
  const ProgramRun run = RunKaznel(dir_.path(), {"--worksheet", "odd.pdf", "odd.usd"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err,
            "kaznel: odd.usd: 1行目の式が、その点から求めた式と違います。 "
            "点から求めた式を使います。\n");
  QString answers = PdfText(dir_.File("odd.pdf"), 2);
  answers.remove(QLatin1Char(' '));
  // The square is typeset raised, so its 2 follows the x.
  EXPECT_FALSE(answers.contains(QStringLiteral("y=5x"))) << answers.toStdString();
  EXPECT_TRUE(answers.contains(QStringLiteral("y=x2"))) << answers.toStdString();
}

// A unit's worksheet is titled as the unit list names it; a title with a character no face
// prints is refused rather than printed as a box.
TEST_F(BatchExportTest, WorksheetTitles) {
  const ProgramRun units = RunKaznel(dir_.path(), {"--list-units"});
  ASSERT_EQ(units.exitCode, 0) << units.err;
  const QStringList first = QString::fromStdString(units.out).section('\n', 0, 0).split('\t');
  ASSERT_EQ(first.size(), 3) << units.out;
  const ProgramRun sheet = RunKaznel(dir_.path(), {"--worksheet", "u.pdf", first[2]});
  ASSERT_EQ(sheet.exitCode, 0) << sheet.err;
  QProcess text;
  text.start("pdftotext", {"-l", "1", QString::fromStdString(dir_.File("u.pdf")), "-"});
  ASSERT_TRUE(text.waitForFinished(60000));
  EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(first[1]))
      << first[1].toStdString();

  const ProgramRun refused =
      RunKaznel(dir_.path(), {"--worksheet", "t.pdf", "--title", "題\uF8FF", "list.usd"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("\uF8FF"), std::string::npos) << refused.err;
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir_.File("t.pdf"))));
}

TEST_F(BatchExportTest, UsageMistakesEndWithTwoAndTheUsage) {
  const std::vector<QStringList> rows = {
      {"--export", "a.png", "--scale", "9", "list.usd"},
      {"--export", "a.png", "--scale", "two", "list.usd"},
      {"--export", "a.png"},
      {"--export", "a.png", "--worksheet", "b.pdf", "list.usd"},
      {"--export"},
      {"--export", "a.png", "--steps", "list.usd"},
  };
  for (const QStringList& row : rows) {
    SCOPED_TRACE(row.join(' ').toStdString());
    const ProgramRun run = RunKaznel(dir_.path(), row);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("使い方:"), std::string::npos) << run.err;
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir_.File("a.png"))));
  }
}

}  // namespace
}  // namespace kaznel::testing
