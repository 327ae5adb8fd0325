/*
 * Runs QtPaperDialogs' option dialogs for print, export and worksheet with their real widgets. Ask
 * builds the form the program would, taking the caption from PaperCaption and the desktop fields
 * from PaperFields, and opens it with AskOptions. A zero-delay callback then inspects and edits
 * the controls by object name and presses OK or leaves the dialog open. The returned values are
 * written into a copy of the initial choice with SetPaperField, so the tests see both what changed
 * and what stayed. A last test checks that the print preview comes from a module loaded only at
 * the first print.
 */
#include "dialogs/paper_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "support/loaded_libraries.h"

namespace kaznel {
namespace {

template <typename W>
W* Child(QWidget& dialog, const char* name) {
  W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
  // Records a failure naming the control when no child of that type and name exists; the pointer
  // returned is then null.
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// The dialog's rows from the top: each control's name, with its label's text before it where
// it has one ("1目盛りの長さ: spnUnit").
std::vector<std::string> Rows(QWidget& dialog) {
  std::vector<std::string> rows;
  // Uses the first QFormLayout under the dialog, so the dialog is expected to lay all its rows out
  // in one form.
  auto* form = dialog.findChild<QFormLayout*>();
  for (int row = 0; row < form->rowCount(); ++row) {
    const QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
    // A row with no field item is a spanning row, such as a check box across the whole width,
    // whose widget sits in SpanningRole.
    if (field == nullptr) field = form->itemAt(row, QFormLayout::SpanningRole);
    std::string text = field->widget()->objectName().toStdString();
    if (const QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole)) {
      // Only labelled rows get the "label: " prefix, which matches the expected lists below.
      text = qobject_cast<QLabel*>(label->widget())->text().toStdString() + ": " + text;
    }
    rows.push_back(text);
  }
  return rows;
}

// Asks the desktop's dialog of `question` holding `initial` and lets `answer` look at the open
// dialog and close it; the controls' values at OK are read into `initial`.
std::optional<PaperChoice> Ask(PaperQuestion question, const PaperChoice& initial,
                               const std::function<void(QDialog&)>& answer) {
  QtPaperDialogs dialogs(nullptr);
  // Armed before AskOptions, because that call runs the dialog modally and returns only when it
  // closes.
  QTimer::singleShot(0, [&answer] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
    // An answer that did not press OK leaves the dialog visible; rejecting it then makes
    // AskOptions give nothing, as Cancel would.
    if (dialog->isVisible()) dialog->reject();
  });
  PaperForm form;
  form.question = question;
  form.caption = PaperCaption(question);
  // PaperAsker::Desktop picks the desktop set of fields, each filled from initial.
  form.fields = PaperFields(question, PaperAsker::Desktop, initial);
  const auto values = dialogs.AskOptions(form);
  if (!values) return std::nullopt;
  // Starting from initial keeps every field the dialog did not ask, which the print test checks
  // with the title.
  PaperChoice choice = initial;
  for (const PaperFieldValue& value : *values) {
    // Each value is applied by its id, with both its number and its text handed on.
    SetPaperField(choice, value.id, value.number, value.text);
  }
  return choice;
}

void Accept(QDialog& dialog) {
  // Presses the button box's OK button, the path a user takes, so AskOptions collects the values.
  dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

TEST(PaperDialogsTest, PrintAsksTheUnitTheListAndTheColours) {
  PaperChoice initial;
  initial.withList = true;
  initial.title = "題";
  const auto choice = Ask(PaperQuestion::Print, initial, [](QDialog& dialog) {
    EXPECT_EQ(dialog.objectName(), "frmPaperOptions");
    EXPECT_EQ(dialog.windowTitle(), "印刷");
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"1目盛りの長さ: spnUnit", "lblUnitLimit",
                                                      "chkWithList", "optColour", "optMono"}));
    auto* unit = Child<QDoubleSpinBox>(dialog, "spnUnit");
    // A range of 2.0 to 9.0 mm in steps of 0.5 with one decimal; the initial choice sets no unit,
    // yet the box shows 5.0 mm.
    EXPECT_EQ(unit->minimum(), 2.0);
    EXPECT_EQ(unit->maximum(), 9.0);
    EXPECT_EQ(unit->singleStep(), 0.5);
    EXPECT_EQ(unit->decimals(), 1);
    EXPECT_EQ(unit->text(), "5.0 mm");
    // The limit the label gives, 9.0 mm, is the spin box's maximum.
    EXPECT_EQ(Child<QLabel>(dialog, "lblUnitLimit")->text(),
              "A4 縦の用紙に入るのは 9.0 mm までです。");
    EXPECT_TRUE(Child<QCheckBox>(dialog, "chkWithList")->isChecked());
    EXPECT_EQ(Child<QRadioButton>(dialog, "optColour")->text(), "カラー");
    EXPECT_TRUE(Child<QRadioButton>(dialog, "optColour")->isChecked());
    EXPECT_EQ(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
              "キャンセル");
    // 7.5 lies on the 0.5 steps inside the range, so it comes back unchanged.
    unit->setValue(7.5);
    Child<QCheckBox>(dialog, "chkWithList")->setChecked(false);
    // Clicking optMono clears optColour, and the choice reads this as blackAndWhite.
    Child<QRadioButton>(dialog, "optMono")->click();
    Accept(dialog);
  });
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->unitMillimetres, 7.5);
  EXPECT_FALSE(choice->withList);
  EXPECT_TRUE(choice->blackAndWhite);
  EXPECT_EQ(choice->title, "題") << "what print does not ask stays";
}

TEST(PaperDialogsTest, ExportAsksTheScale) {
  PaperChoice initial;
  // A scale of 4 shows as "4 倍", and blackAndWhite checks optMono rather than optColour.
  initial.scale = 4;
  initial.blackAndWhite = true;
  const auto choice = Ask(PaperQuestion::Export, initial, [](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "画像として保存");
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"大きさ（PNG）: spnScale", "chkWithList",
                                                      "optColour", "optMono"}));
    auto* scale = Child<QSpinBox>(dialog, "spnScale");
    EXPECT_EQ(scale->minimum(), 1);
    EXPECT_EQ(scale->maximum(), 8);
    EXPECT_EQ(scale->text(), "4 倍");
    EXPECT_TRUE(Child<QRadioButton>(dialog, "optMono")->isChecked());
    // 8 is the top of the range, so it is kept as set.
    scale->setValue(8);
    Child<QRadioButton>(dialog, "optColour")->click();
    Accept(dialog);
  });
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->scale, 8);
  EXPECT_FALSE(choice->blackAndWhite);
}

// The worksheet is a file: its paper is asked as on the page, with the same choices, A4 first.
TEST(PaperDialogsTest, WorksheetAsksTheTitleThePaperAndTheWorkingAndCancelGivesNothing) {
  PaperChoice initial;
  initial.title = "二次関数のグラフ";
  // Run twice with the same edits, once pressing OK and once leaving the dialog open; only the
  // accepted run brings the edits back.
  const auto asked = [&](bool accept) {
    return Ask(PaperQuestion::Worksheet, initial, [accept](QDialog& dialog) {
      EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"題名: txtTitle", "用紙: cboPaper",
                                                        "chkWithWorking", "optColour", "optMono"}));
      EXPECT_EQ(Child<QLineEdit>(dialog, "txtTitle")->text(), "二次関数のグラフ");
      auto* paper = Child<QComboBox>(dialog, "cboPaper");
      QStringList papers;
      for (int i = 0; i < paper->count(); ++i) papers << paper->itemText(i);
      EXPECT_EQ(papers, QStringList({"A4（210×297 mm）", "B5（182×257 mm）", "A3（297×420 mm）",
                                     "レター（216×279 mm）"}));
      EXPECT_EQ(paper->currentText(), "A4（210×297 mm）");
      EXPECT_EQ(Child<QCheckBox>(dialog, "chkWithWorking")->text(), "導出を付ける");
      Child<QLineEdit>(dialog, "txtTitle")->setText("小テスト");
      // Index 2 in the list above is the A3 entry, which comes back as PaperSize::A3.
      paper->setCurrentIndex(2);
      Child<QCheckBox>(dialog, "chkWithWorking")->setChecked(true);
      // Without OK, Ask's callback rejects the dialog that is still open.
      if (accept) Accept(dialog);
    });
  };
  const auto choice = asked(true);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->title, "小テスト");
  EXPECT_EQ(choice->paper, PaperSize::A3);
  EXPECT_TRUE(choice->withWorking);
  // A rejected dialog gives no choice at all, not the initial one.
  EXPECT_EQ(asked(false), std::nullopt);
}

// Looks the printing library up by name among the libraries loaded into this process.
bool PrintingLibraryLoaded() { return testing::LibraryLoaded("libQt6PrintSupport"); }

// Printing lives in a module that the program loads at its first print, so that a run that
// never prints never loads Qt's printing library. Like the program, this test finds the module
// beside itself, and links no printing of its own.
TEST(PaperDialogsTest, ThePreviewComesFromThePrintModuleLoadedAtTheFirstPrint) {
  // Must hold before this process has printed at all, so any earlier print in the same run would
  // make it fail.
  EXPECT_FALSE(PrintingLibraryLoaded());
  QtPaperDialogs dialogs(nullptr);
  QString shown;
  // The preview is modal; the callback records its class name and closes it, which lets
  // PrintWithPreview return.
  QTimer::singleShot(0, [&shown] {
    QWidget* preview = QApplication::activeModalWidget();
    ASSERT_NE(preview, nullptr);
    shown = QString::fromLatin1(preview->metaObject()->className());
    preview->close();
  });
  int painted = 0;
  // The paint callback counts its calls; the preview has to ask for pages at least once before it
  // closes.
  EXPECT_TRUE(dialogs.PrintWithPreview([&painted](QPagedPaintDevice&) { ++painted; }));
  EXPECT_EQ(shown, "QPrintPreviewDialog");
  EXPECT_GT(painted, 0);
  EXPECT_TRUE(PrintingLibraryLoaded());
}

}  // namespace
}  // namespace kaznel
