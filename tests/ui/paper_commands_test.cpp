// The copy, export, print and worksheet commands of the real window, answered by a fake in
// place of the dialogs.
#include "ui/paper_commands.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <cmath>
#include <vector>

#include "app/messages.h"
#include "support/paper_answers.h"
#include "support/pdf_tools.h"
#include "ui/window_fixture.h"

namespace kaznel::testing {
namespace {

// Answers every question as planned and prints to a PDF file in place of a printer.
class FakePaperDialogs final : public PaperDialogs {
 public:
  // Logs each form's question and the values its fields offer before answering, so tests can check
  // the defaults the window proposed. A reset `choice` answers as a cancelled dialog.
  std::optional<PaperAnswer> AskOptions(const PaperForm& form) override {
    asked.push_back(form.question);
    offered.push_back(AnswerOf(form.fields));
    if (!choice) return std::nullopt;
    return AnswerFor(form.question, PaperAsker::Desktop, *choice);
  }
  std::vector<PaperAnswer> offered;
  // The first two arguments are ignored. Only the folder the dialog would open in is logged, and
  // an empty `file` stands for a cancelled save.
  std::optional<std::string> AskSaveFile(const std::string&, const std::string&,
                                         const std::string& folder) override {
    folders.push_back(folder);
    return file;
  }
  // An empty `printTo` returns false, which the window reports as printing being unavailable.
  // Otherwise the page is painted into a high-resolution A4 PDF, so later checks can measure
  // millimetres on it.
  bool PrintWithPreview(const std::function<void(QPagedPaintDevice&)>& paint) override {
    if (printTo.empty()) return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(QString::fromStdString(printTo));
    paint(printer);
    return true;
  }

  // A default `PaperChoice` accepts every form with its defaults. Tests change single fields of it
  // before they trigger a command.
  std::optional<PaperChoice> choice = PaperChoice{};
  std::optional<std::string> file;
  std::string printTo;
  std::vector<PaperQuestion> asked;
  std::vector<std::string> folders;  // where each file dialog opened
};

class PaperCommandsTest : public WindowFixture {
 protected:
  // The index file is written before `OpenWindow` so the window finds it when it opens. The fake
  // dialogs can only be swapped in once the window and its `paperCommands` child exist.
  void SetUp() override {
    WriteFile("index.ind", "\"Unit one\",unit1\r\n");
    OpenWindow();
    window_->findChild<PaperCommands*>("paperCommands")->UseDialogs(dialogs_);
  }
  // Separators become "-", so a whole menu can be compared with one list literal.
  QStringList MenuItems(const char* menu) {
    QStringList captions;
    for (QAction* action : Child<QMenu>(menu)->actions()) {
      captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return captions;
  }

  FakePaperDialogs dialogs_;
};

TEST_F(PaperCommandsTest, NewItemsFollowTheMenusOwnItemsBeforeEnd) {
  EXPECT_EQ(MenuItems("mnuFile"),
            QStringList({"読み込み(&R)", "保存(&S)", "-", "画像として保存(&I)…", "印刷(&P)…",
                         "ワークシート(&W)…", "-", "終了(&X)"}));
  EXPECT_EQ(MenuItems("mnuEdit"),
            QStringList({"削除(&D)", "全削除(&A)", "-", "グラフのコピー(&C)"}));
  EXPECT_EQ(Child<QAction>("mnuCopyGraph")->shortcut(), QKeySequence(QKeySequence::Copy));
  EXPECT_EQ(Child<QAction>("mnuPrint")->shortcut(), QKeySequence(QKeySequence::Print));
}

// The two grid presses give the curves y=x^2 and y=-1/2x^2. The clipboard text puts each formula
// on its own line, ending in a newline.
TEST_F(PaperCommandsTest, CopyPutsTheGraphAtFourTimesAndTheFormulasOnTheClipboard) {
  PressGrid(1, 1);
  PressGrid(2, -2);
  Trigger("mnuCopyGraph");
  const QClipboard* clipboard = QGuiApplication::clipboard();
  // At four times the size the image is 1348 by 1348 pixels.
  EXPECT_EQ(clipboard->image().size(), QSize(4 * 337, 4 * 337));
  EXPECT_EQ(clipboard->text(), QString::fromUtf8("y=x^2\ny=-1/2x^2\n"));
}

// A click on the first row hides y=x^2, so only the second formula stays on the clipboard.
TEST_F(PaperCommandsTest, CopyLeavesAHiddenCurvesFormulaOutOfTheList) {
  PressGrid(1, 1);
  PressGrid(2, -2);
  const QRect firstRow = Formulas()->visualItemRect(Formulas()->item(0));
  QTest::mouseClick(Formulas()->viewport(), Qt::LeftButton, {}, firstRow.center());
  Trigger("mnuCopyGraph");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("y=-1/2x^2\n"));
}

TEST_F(PaperCommandsTest, ExportWritesTheChosenTypeAndLeavesOutAHiddenCurve) {
  PressGrid(1, 1);
  PressGrid(2, -2);
  // A click on the entry of a showing curve hides it on the screen, and so on paper.
  const QRect firstRow = Formulas()->visualItemRect(Formulas()->item(0));
  QTest::mouseClick(Formulas()->viewport(), Qt::LeftButton, {}, firstRow.center());
  // Scale 2 makes a 674 by 674 image. The file name has no extension, so the export adds ".png".
  dialogs_.choice->scale = 2;
  dialogs_.file = dir_.File("graph");  // no type given: PNG
  Trigger("mnuExportImage");
  const QImage image(QString::fromStdString(dir_.File("graph.png")));
  ASSERT_EQ(image.size(), QSize(2 * 337, 2 * 337));
  // y=x^2 (hidden) at x = 1.5 and y=-1/2x^2 at x = 2.5, in device pixels at scale 2.
  EXPECT_EQ(image.pixelColor(2 * (8.5 + 160 + 24), 2 * (8.5 + 160 - 36)), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(2 * (8.5 + 160 + 40), 2 * (8.5 + 160 + 50)), QColor(0x1f, 0x5f, 0xbf));
  EXPECT_TRUE(messages_.shown.empty());
  // The first export of a run is offered at four times the size, with the list.
  ASSERT_FALSE(dialogs_.offered.empty());
  EXPECT_EQ(dialogs_.offered[0], (PaperAnswer{{PaperFieldId::Scale, 4, ""},
                                              {PaperFieldId::WithList, 1, ""},
                                              {PaperFieldId::Colour, 1, ""},
                                              {PaperFieldId::Mono, 0, ""}}));
}

TEST_F(PaperCommandsTest, AFailedExportSaysSoAndWritesNothing) {
  PressGrid(1, 1);
  // The folder in the path does not exist. The export must not create it, as the check two lines
  // below confirms.
  dialogs_.file = dir_.File("missing-folder/graph.svg");
  Trigger("mnuExportImage");
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text,
            messages::WriteFailed(dir_.File("missing-folder/graph.svg"), 76).text);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir_.path() + "/missing-folder")));
}

// The options form is cancelled for both the export and the worksheet. Then the options are
// accepted but the file dialog is cancelled. None of the three may write a PNG or show a message.
TEST_F(PaperCommandsTest, CancelledDialogsWriteNothing) {
  PressGrid(1, 1);
  dialogs_.choice.reset();
  Trigger("mnuExportImage");
  Trigger("mnuWorksheet");
  dialogs_.choice = PaperChoice{};
  dialogs_.file.reset();
  Trigger("mnuExportImage");
  EXPECT_TRUE(
      QDir(QString::fromStdString(dir_.path())).entryList(QDir::Files).filter(".png").isEmpty());
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(PaperCommandsTest, FileDialogsStartInTheDocumentsFolderThenWhereTheLastFileWent) {
  // HOME and XDG_CONFIG_HOME point into the test folder, so the documents folder and any saved
  // settings land there. They are restored before the checks.
  const QByteArray savedHome = qgetenv("HOME");
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QByteArray::fromStdString(dir_.File("home")));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir_.File("home/.config")));
  PressGrid(1, 1);
  QDir().mkpath(QString::fromStdString(dir_.File("class 2")));
  dialogs_.file = dir_.File("class 2/graph.png");
  Trigger("mnuExportImage");
  dialogs_.file.reset();
  Trigger("mnuWorksheet");  // cancelled: the folder stays
  dialogs_.file = dir_.File("sheet.pdf");
  Trigger("mnuWorksheet");
  Trigger("mnuExportImage");
  qputenv("HOME", savedHome);
  qputenv("XDG_CONFIG_HOME", savedConfig);
  // There is one folder per file dialog. The first opens in Documents/Kaznel, which gets created.
  // The cancelled worksheet leaves "class 2" in place. The saved sheet.pdf then moves the last
  // export to the test folder itself.
  EXPECT_EQ(dialogs_.folders,
            (std::vector<std::string>{dir_.File("home/Documents/Kaznel"), dir_.File("class 2"),
                                      dir_.File("class 2"), dir_.path()}));
  EXPECT_TRUE(QFileInfo(QString::fromStdString(dir_.File("home/Documents/Kaznel"))).isDir());
}

// Where the two blue lines at x = -5 and x = 5 cross the row at grid y = -7.5, in pixels.
std::vector<double> BlueLineCentres(const QImage& page) {
  std::vector<double> centres;
  // The page's grey grid row: find a row through the graph by looking for the red axis first.
  for (int y = 0; y < page.height(); ++y) {
    // A pixel counts as blue when blue is above 90 and both red and green are below 60.
    std::vector<int> blue;
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.blue() > 90 && c.red() < 60 && c.green() < 60) blue.push_back(x);
    }
    // A row that crosses exactly two thin vertical blue lines.
    std::vector<double> runs;
    // Neighbouring blue columns are merged into runs, and each run's midpoint is kept. For
    // example, columns 10, 11 and 12 give 11.0.
    for (std::size_t i = 0; i < blue.size();) {
      std::size_t j = i;
      while (j + 1 < blue.size() && blue[j + 1] == blue[j] + 1) ++j;
      runs.push_back((blue[i] + blue[j]) / 2.0);
      i = j + 1;
    }
    // Fewer than 40 blue pixels rules out rows along a wide blue stroke. If no row qualifies, the
    // empty vector is returned and the size assertion in the test fails.
    if (runs.size() == 2 && blue.size() < 40) return runs;
  }
  return centres;
}

TEST_F(PaperCommandsTest, PrintedGridUnitHasTheChosenLength) {
  for (double unit : {5.0, 7.5}) {
    SCOPED_TRACE(unit);
    dialogs_.choice->unitMillimetres = unit;
    // Each pass prints over the same file before reading page 1 back at 300 dpi.
    dialogs_.printTo = dir_.File("print.pdf");
    Trigger("mnuPrint");
    const int dpi = 300;
    const QImage page = PdfPage(dialogs_.printTo, 1, dpi);
    ASSERT_FALSE(page.isNull());
    const std::vector<double> lines = BlueLineCentres(page);
    ASSERT_EQ(lines.size(), 2u);
    // The lines at x = -5 and x = 5 are ten units apart. Pixels times 25.4/dpi gives millimetres:
    // at a 5 mm unit they sit about 590.6 pixels apart, which is 50 mm.
    const double tenUnitsMm = (lines[1] - lines[0]) * 25.4 / dpi;
    EXPECT_NEAR(tenUnitsMm / 10.0, unit, 0.02);
    // Centred across the page (A4, 210 mm wide).
    EXPECT_NEAR((lines[0] + lines[1]) / 2.0 * 25.4 / dpi, 105.0, 1.0);
  }
}

TEST_F(PaperCommandsTest, PrintingWithoutItsModuleSaysWhy) {
  PressGrid(1, 1);
  PressGrid(2, 2);
  dialogs_.printTo.clear();  // the fake's preview then reports that printing is unavailable
  Trigger("mnuPrint");
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, messages::PrintUnavailable().text);
}

// With no formulas the worksheet only shows a message and leaves no file behind.
TEST_F(PaperCommandsTest, WorksheetNeedsFormulasAndHasTwoPages) {
  dialogs_.file = dir_.File("sheet.pdf");
  Trigger("mnuWorksheet");
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "ワークシートにする式が、ありません。");
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir_.File("sheet.pdf"))));

  PressGrid(1, 1);
  dialogs_.choice->title = "第3回 小テスト";
  Trigger("mnuWorksheet");
  // After one formula the first page must carry the chosen title and the second the answers
  // heading. Page 3 must yield no text.
  EXPECT_TRUE(PdfText(dir_.File("sheet.pdf"), 1).contains(QString::fromUtf8("第3回 小テスト")));
  EXPECT_TRUE(PdfText(dir_.File("sheet.pdf"), 2).contains(QString::fromUtf8("解答")));
  EXPECT_TRUE(PdfText(dir_.File("sheet.pdf"), 3).trimmed().isEmpty());
}

TEST_F(PaperCommandsTest, WorksheetIsWrittenOnTheChosenPaper) {
  PressGrid(1, 1);
  dialogs_.choice->paper = PaperSize::B5;
  dialogs_.file = dir_.File("b5.pdf");
  Trigger("mnuWorksheet");
  ASSERT_EQ(dialogs_.offered.size(), 1u);
  // The second offered field is the paper choice, and its default value is 0.
  EXPECT_EQ(dialogs_.offered[0][1], (PaperFieldValue{PaperFieldId::Paper, 0, ""})) << "A4 first";
  // pdfinfo reports the page size in points, and times 25.4/72 turns points into millimetres. B5
  // is 182 by 257 mm.
  const QString info =
      QString::fromUtf8(RunTool("pdfinfo", {QString::fromStdString(dir_.File("b5.pdf"))}));
  const QRegularExpressionMatch size =
      QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
  ASSERT_TRUE(size.hasMatch()) << info.toStdString();
  EXPECT_NEAR(size.captured(1).toDouble() * 25.4 / 72, 182.0, 0.5);
  EXPECT_NEAR(size.captured(2).toDouble() * 25.4 / 72, 257.0, 0.5);
}

}  // namespace
}  // namespace kaznel::testing
