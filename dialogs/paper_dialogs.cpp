#include "dialogs/paper_dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "render/paper_layout.h"

namespace kaznel {

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

const char* Caption(PaperQuestion question) {
  switch (question) {
    case PaperQuestion::Export:
      return "画像として保存";
    case PaperQuestion::Print:
      return "印刷";
    case PaperQuestion::Worksheet:
      return "ワークシート";
  }
  return "";
}

// A4 inside 15 mm margins, and what a printed page puts above its graph.
constexpr double kA4PrintableWidthMm = 180.0;
constexpr double kA4PrintableHeightMm = 267.0;
constexpr double kPrintedHeaderMm = 32.0;

}  // namespace

std::optional<PaperChoice> QtPaperDialogs::AskOptions(PaperQuestion question,
                                                      const PaperChoice& initial) {
  QDialog dialog(parent_);
  dialog.setObjectName("frmPaperOptions");
  dialog.setWindowTitle(Text(Caption(question)));
  auto* form = new QFormLayout;
  auto* scale = new QSpinBox;
  scale->setObjectName("spnScale");
  scale->setRange(1, 8);
  scale->setSuffix(Text(" 倍"));
  scale->setValue(initial.scale);
  auto* unit = new QDoubleSpinBox;
  unit->setObjectName("spnUnit");
  // The graph has to fit A4 portrait inside its margins, with the header above it.
  const double largest =
      LargestGraphUnit(kA4PrintableWidthMm, kA4PrintableHeightMm, kPrintedHeaderMm);
  unit->setRange(2.0, largest);
  unit->setSingleStep(0.5);
  unit->setDecimals(1);
  unit->setSuffix(Text(" mm"));
  unit->setValue(initial.unitMillimetres);
  auto* title = new QLineEdit(QString::fromStdString(initial.title));
  title->setObjectName("txtTitle");
  auto* withList = new QCheckBox(Text("式の一覧を付ける"));
  withList->setObjectName("chkWithList");
  withList->setChecked(initial.withList);
  auto* colour = new QRadioButton(Text("カラー"));
  colour->setObjectName("optColour");
  auto* mono = new QRadioButton(Text("白黒（線の種類と番号で区別）"));
  mono->setObjectName("optMono");
  (initial.blackAndWhite ? mono : colour)->setChecked(true);
  auto* withWorking = new QCheckBox(Text("導出を付ける"));
  withWorking->setObjectName("chkWithWorking");
  withWorking->setChecked(initial.withWorking);

  if (question == PaperQuestion::Export) form->addRow(Text("大きさ（PNG）"), scale);
  if (question == PaperQuestion::Print) {
    form->addRow(Text("1目盛りの長さ"), unit);
    auto* note = new QLabel(
        QString::fromUtf8("A4 縦の用紙に入るのは %1 mm までです。").arg(largest, 0, 'f', 1));
    note->setObjectName("lblUnitLimit");
    form->addRow(note);
  }
  if (question == PaperQuestion::Worksheet) form->addRow(Text("題名"), title);
  if (question != PaperQuestion::Worksheet) form->addRow(withList);
  if (question == PaperQuestion::Worksheet) form->addRow(withWorking);
  form->addRow(colour);
  form->addRow(mono);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Cancel)->setText(Text("キャンセル"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  PaperChoice choice = initial;
  choice.scale = scale->value();
  choice.unitMillimetres = unit->value();
  choice.title = title->text().toStdString();
  choice.withList = withList->isChecked();
  choice.blackAndWhite = mono->isChecked();
  choice.withWorking = withWorking->isChecked();
  return choice;
}

std::optional<std::string> QtPaperDialogs::AskSaveFile(const std::string& caption,
                                                       const std::string& filter,
                                                       const std::string& folder) {
  QString chosenType;
  QString path = QFileDialog::getSaveFileName(parent_, QString::fromStdString(caption),
                                              QString::fromStdString(folder),
                                              QString::fromStdString(filter), &chosenType);
  if (path.isEmpty()) return std::nullopt;
  // A name typed without its type gets the one chosen in the type list, "(*.svg)".
  const QRegularExpressionMatch match = QRegularExpression(R"(\(\*(\.\w+)\))").match(chosenType);
  if (match.hasMatch() && !path.endsWith(match.captured(1), Qt::CaseInsensitive) &&
      QFileInfo(path).suffix().isEmpty()) {
    path += match.captured(1);
  }
  return path.toStdString();
}

void FitPrintPreview(QDialog& preview) {
  preview.ensurePolished();
  const QScreen* screen =
      preview.parentWidget() != nullptr ? preview.parentWidget()->screen() : preview.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  int width = area.width() * 2 / 3;
  if (const auto* bar = preview.findChild<QToolBar*>()) {
    const QMargins margins =
        preview.layout() != nullptr ? preview.layout()->contentsMargins() : QMargins();
    width = std::max(width, bar->sizeHint().width() + margins.left() + margins.right());
  }
  // The client area: the window manager's frame comes around it, and must fit too.
  preview.resize(std::min(width, area.width() - 16), area.height() * 4 / 5);
}

void QtPaperDialogs::PrintWithPreview(const std::function<void(QPrinter&)>& paint) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, parent_);
  FitPrintPreview(preview);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&paint](QPrinter* target) { paint(*target); });
  preview.exec();
}

}  // namespace kaznel
