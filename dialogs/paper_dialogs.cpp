#include "dialogs/paper_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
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
#include <utility>
#include <vector>

namespace kaznel {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The control of `field`, holding its value.
QWidget* ControlOf(const PaperField& field) {
  switch (field.kind) {
    case PaperFieldKind::Integer: {
      auto* spin = new QSpinBox;
      spin->setRange(static_cast<int>(field.minimum), static_cast<int>(field.maximum));
      spin->setSuffix(Text(field.suffix));
      spin->setValue(static_cast<int>(field.number));
      return spin;
    }
    case PaperFieldKind::Decimal: {
      auto* spin = new QDoubleSpinBox;
      spin->setRange(field.minimum, field.maximum);
      spin->setSingleStep(field.step);
      spin->setDecimals(field.decimals);
      spin->setSuffix(Text(field.suffix));
      spin->setValue(field.number);
      return spin;
    }
    case PaperFieldKind::Text:
      return new QLineEdit(Text(field.text));
    case PaperFieldKind::Check: {
      auto* check = new QCheckBox(Text(field.label));
      check->setChecked(field.number != 0.0);
      return check;
    }
    case PaperFieldKind::Radio: {
      auto* radio = new QRadioButton(Text(field.label));
      radio->setChecked(field.number != 0.0);
      return radio;
    }
    case PaperFieldKind::List: {
      auto* list = new QComboBox;
      for (const std::string& item : field.items) list->addItem(Text(item));
      list->setCurrentIndex(static_cast<int>(field.number));
      return list;
    }
    case PaperFieldKind::Note:
      return new QLabel(Text(field.label));
  }
  return nullptr;
}

// The value `control` holds, as PaperField::number states it.
double NumberOf(const QWidget* control) {
  if (const auto* spin = qobject_cast<const QSpinBox*>(control)) return spin->value();
  if (const auto* spin = qobject_cast<const QDoubleSpinBox*>(control)) return spin->value();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    return button->isChecked() ? 1.0 : 0.0;
  }
  if (const auto* list = qobject_cast<const QComboBox*>(control)) return list->currentIndex();
  return 0.0;
}

// Spin boxes, texts and lists sit beside their labels; the others carry their own text.
bool Labelled(PaperFieldKind kind) {
  return kind == PaperFieldKind::Integer || kind == PaperFieldKind::Decimal ||
         kind == PaperFieldKind::Text || kind == PaperFieldKind::List;
}

}  // namespace

std::optional<PaperChoice> QtPaperDialogs::AskOptions(PaperQuestion question,
                                                      const PaperChoice& initial) {
  QDialog dialog(parent_);
  dialog.setObjectName("frmPaperOptions");
  dialog.setWindowTitle(Text(PaperCaption(question)));
  auto* form = new QFormLayout;
  std::vector<std::pair<PaperField, QWidget*>> controls;
  for (const PaperField& field : PaperFields(question, PaperAsker::Desktop, initial)) {
    QWidget* control = ControlOf(field);
    control->setObjectName(Text(field.name));
    if (Labelled(field.kind)) {
      form->addRow(Text(field.label), control);
    } else {
      form->addRow(control);
    }
    controls.emplace_back(field, control);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Cancel)->setText(Text(kPaperCancelText));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  PaperChoice choice = initial;
  for (const auto& [field, control] : controls) {
    const auto* line = qobject_cast<const QLineEdit*>(control);
    SetPaperField(choice, field.id, NumberOf(control),
                  line != nullptr ? line->text().toStdString() : std::string());
  }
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
