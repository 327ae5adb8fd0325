// Opening a formula file from the command line or by dropping it on the main window: both go
// the load dialog's way, with the same results and boxes, and the same question first when the
// list holds unsaved formulas.
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "files/formula_file.h"
#include "ui/command_line.h"
#include "ui/file_drop.h"
#include "ui/qt_list_box.h"
#include "ui/window_fixture.h"

namespace kaznel::testing {
namespace {

const FormulaRecord kWide{0, 0, 2, 2, -99, 99};
const FormulaRecord kBounded{1, 1, 3, 3, -2, 4};

class FileOpenTest : public WindowFixture {
 protected:
  void SetUp() override {
    WriteFile("index.ind", "\"Unit\",unit\r\n");
    WriteFormulaFile("pair.usd", {{"y=1/2x^2", kWide}, {"y=1/2(x-1)^2+1 (-2≦x≦4)", kBounded}});
    OpenWindow();
    messages_.shown.clear();
    // One unsaved formula of the pupil's own, which a load replaces once the save question
    // has been answered No.
    PressGrid(3, 1);
    messages_.PlanAnswers({msg::kNo});
  }

  // The list, the label and the graph after pair.usd was loaded.
  void ExpectPairLoaded(const std::string& labelText) {
    ASSERT_EQ(Formulas()->count(), 2);
    EXPECT_EQ(Formulas()->item(0)->text().toStdString(), "y=1/2x^2");
    EXPECT_EQ(LabelText("lblFileName"), labelText);
    EXPECT_EQ(LabelText("lblNline"), " 2") << "DisplayAll ran";
    EXPECT_EQ(window_->State().LoadResult, LoadEnd::Loaded);
    EXPECT_FALSE(window_->State().Modified) << "the list is what the file holds";
    ReferencePictures reference;
    reference.DrawAll({kWide, kBounded});
    EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), reference.grid.Image()));
    EXPECT_EQ(messages_.shown, std::vector<ShownMessage>{Shown(messages::SaveQuestion())});
  }

  void ExpectOwnFormulaKept() {
    ASSERT_EQ(Formulas()->count(), 1);
    EXPECT_EQ(Formulas()->item(0)->text().toStdString(), "y=1/9x^2");
    EXPECT_EQ(LabelText("lblFileName"), "");
  }
};

TEST_F(FileOpenTest, CommandLineFileIsOpenedOnceTheEventLoopRuns) {
  ASSERT_TRUE(QDir(QString::fromStdString(ProgramDirectory())).mkdir("lists"));
  WriteFormulaFile("lists/pair.usd", {{"y=1/2x^2", kWide}, {"y=1/2(x-1)^2+1 (-2≦x≦4)", kBounded}});
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(ProgramDirectory())));
  CommandLine commandLine;
  commandLine.file = QStringLiteral("lists/pair.usd");
  OpenFileAtStart(*window_, commandLine);
  // The relative name is resolved at once, not when the current folder may have changed.
  QDir::setCurrent(before);
  EXPECT_EQ(Formulas()->count(), 1) << "nothing happens before the event loop runs";

  QCoreApplication::processEvents();

  ExpectPairLoaded("pair.usd");
}

TEST_F(FileOpenTest, NoCommandLineFileOpensNothing) {
  OpenFileAtStart(*window_, CommandLine{});
  QCoreApplication::processEvents();
  ExpectOwnFormulaKept();
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(FileOpenTest, MissingFileShowsTheMissingFileBoxAndChangesNothing) {
  const std::string path = dir_.File("nothing.usd");
  window_->State().LoadResult = LoadEnd::Cancelled;
  window_->OpenFile(path);
  EXPECT_EQ(messages_.shown,
            (std::vector<ShownMessage>{Shown(messages::SaveQuestion()),
                                       {"ファイル" + path + "がありません", 0, ""}}));
  ExpectOwnFormulaKept();
  EXPECT_EQ(window_->State().LoadResult, LoadEnd::Cancelled);
}

// A load is all or nothing: the formulas before the break are not taken either.
TEST_F(FileOpenTest, BrokenFileChangesNothing) {
  WriteFile("broken.usd", "y=x^2\r\n 0, 0\r\n 1, 1\r\n-99, 99\r\nsecond\r\n 1, 2\r\n");
  const QImage graphBefore = window_->GridSurface().Image();
  window_->OpenFile(dir_.File("broken.usd"));
  EXPECT_EQ(messages_.shown,
            (std::vector<ShownMessage>{
                Shown(messages::SaveQuestion()),
                {dir_.File("broken.usd") + "のデータ構造が異常です。\r\n7行目を読めません。", 16,
                 "確認"}}));
  ExpectOwnFormulaKept();
  EXPECT_EQ(window_->State().LoadResult, LoadEnd::Refused);
  EXPECT_TRUE(window_->State().Modified);
  EXPECT_TRUE(SamePicture(window_->GridSurface().Image(), graphBefore));
}

TEST_F(FileOpenTest, CancelOnTheSaveQuestionOpensNothing) {
  messages_ = FakeMessageService();  // in place of the planned No
  messages_.PlanAnswers({msg::kCancel});
  window_->OpenFile(dir_.File("pair.usd"));
  EXPECT_EQ(messages_.shown, std::vector<ShownMessage>{Shown(messages::SaveQuestion())});
  ExpectOwnFormulaKept();
  EXPECT_EQ(window_->State().LoadResult, LoadEnd::None);
}

struct DropRow {
  const char* name;
  // Names in the program directory, or full addresses of other places; none: plain text.
  std::vector<std::string> files;
  bool accepted;
};

class FileDropTest : public FileOpenTest, public ::testing::WithParamInterface<DropRow> {
 protected:
  std::unique_ptr<QMimeData> Payload(const std::vector<std::string>& files) {
    auto data = std::make_unique<QMimeData>();
    if (files.empty()) data->setText(QString::fromStdString(dir_.File("pair.usd")));
    QList<QUrl> urls;
    for (const std::string& file : files) {
      urls << (file.starts_with("https:")
                   ? QUrl(QString::fromStdString(file))
                   : QUrl::fromLocalFile(QString::fromStdString(dir_.File(file))));
    }
    if (!urls.isEmpty()) data->setUrls(urls);
    return data;
  }
  // Drags `data` over the window; true when the window would take it.
  bool DragEnter(const QMimeData& data) {
    QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window_.get(), &enter);
    return enter.isAccepted();
  }
  // Drops `data` on the window and lets the queued load run; true when the drop was taken.
  // Qt hands a drop only to the widget that took the drag's entry.
  bool Drop(const QMimeData& data) {
    QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window_.get(), &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
  }
};

TEST_P(FileDropTest, TakesOneFormulaFileOnly) {
  const DropRow& row = GetParam();
  // Files of every name hold the same formulas, so that only the name decides.
  for (const char* name : {"pair.dat", "PAIR.USD", "pair.txt", "pair"}) {
    WriteFormulaFile(name, {{"y=1/2x^2", kWide}, {"y=1/2(x-1)^2+1 (-2≦x≦4)", kBounded}});
  }
  const std::unique_ptr<QMimeData> data = Payload(row.files);

  EXPECT_EQ(DragEnter(*data), row.accepted);
  EXPECT_EQ(Drop(*data), row.accepted);

  if (row.accepted) {
    ExpectPairLoaded(row.files.front());
  } else {
    ExpectOwnFormulaKept();
    EXPECT_TRUE(messages_.shown.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FileDropTest,
    ::testing::Values(DropRow{"Usd", {"pair.usd"}, true}, DropRow{"Dat", {"pair.dat"}, true},
                      DropRow{"UpperCaseSuffix", {"PAIR.USD"}, true},
                      DropRow{"OtherSuffix", {"pair.txt"}, false},
                      DropRow{"NoSuffix", {"pair"}, false},
                      DropRow{"TwoFiles", {"pair.usd", "pair.dat"}, false},
                      DropRow{"RemoteFile", {"https://example.org/pair.usd"}, false},
                      DropRow{"TextOnly", {}, false}),
    [](const ::testing::TestParamInfo<DropRow>& info) { return std::string(info.param.name); });

TEST_F(FileDropTest, RefusedWhileADialogIsOpen) {
  const std::unique_ptr<QMimeData> data = Payload({"pair.usd"});
  {
    QDialog dialog(window_.get());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    EXPECT_FALSE(DragEnter(*data));
    EXPECT_FALSE(Drop(*data));
  }
  ExpectOwnFormulaKept();
  EXPECT_TRUE(DragEnter(*data)) << "taken again once the dialog has gone";
  EXPECT_TRUE(Drop(*data));
  ExpectPairLoaded("pair.usd");
}

TEST_F(FileDropTest, AFileDroppedDuringARedrawIsIgnored) {
  const std::unique_ptr<QMimeData> data = Payload({"pair.usd"});
  bool fired = false;
  window_->CountLabel().onSetText = [&](const std::string& text) {
    if (text != "0%" || fired) return;
    fired = true;
    EXPECT_TRUE(DragEnter(*data));
    EXPECT_TRUE(Drop(*data));
  };
  Click("cmdDispAll");
  EXPECT_TRUE(fired);
  ExpectOwnFormulaKept();
}

}  // namespace
}  // namespace kaznel::testing
