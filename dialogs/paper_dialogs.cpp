/*
 * Qt versions of the paper commands' questions. AskOptions builds a form dialog from a PaperForm,
 * with one control per field made by ControlOf. After OK it reads each control back into a
 * PaperAnswer through NumberOf, plus the text of line edits. AskSaveFile wraps the standard save
 * dialog and adds the extension of the chosen type to a bare name. PrintWithPreview looks up the
 * separately built print module once per run, and reports false when that module cannot be found.
 */
#include "dialogs/paper_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "dialogs/print_module.h"

namespace kaznel {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The print module's entry point, loaded at the first print: beside the program in the build
// tree, in KAZNEL_MODULE_DIR of the prefix in an installed tree. Null where neither loads.
PrintEntry PrintModuleEntry() {
  // The lambda runs only on the first call. A failed search is remembered as well, so later prints
  // return null at once without searching again.
  static const PrintEntry entry = [] {
    // Kept for the rest of the run, as the module stays loaded.
    static auto* const module = new QLibrary;
    const QString program = QCoreApplication::applicationDirPath();
    const QString file = QLatin1String(kPrintModuleFile);
    // The build-tree path is tried before the installed one. For a program in /opt/k/bin, the
    // second is /opt/k/bin/../KAZNEL_MODULE_DIR/kaznel_print.so.
    for (const QString& path : {program + QStringLiteral("/") + file,
                                program + QStringLiteral("/../" KAZNEL_MODULE_DIR "/") + file}) {
      module->setFileName(path);
      // resolve loads the library named by the current file name and looks up the export. A null
      // result, from either step failing, moves on to the next path.
      if (auto* found = reinterpret_cast<PrintEntry>(module->resolve(kPrintEntryName))) {
        return found;
      }
    }
    return PrintEntry{};
  }();
  return entry;
}

// The control of `field`, holding its value.
QWidget* ControlOf(const PaperField& field) {
  // Note yields a bare label that holds no value. Every other kind starts from the field's number
  // or text.
  switch (field.kind) {
    case PaperFieldKind::Integer: {
      auto* spin = new QSpinBox;
      // Bounds and value are kept as doubles in PaperField and are truncated to int here.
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
      // Any nonzero number means checked, and NumberOf gives back exactly 1 or 0.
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
      // For a list, number is the index of the selected item.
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
  // Check boxes and radio buttons both match QAbstractButton. A QLineEdit or QLabel matches
  // nothing and yields 0, so a text field's value travels in its text instead.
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

std::optional<PaperAnswer> QtPaperDialogs::AskOptions(const PaperForm& form) {
  QDialog dialog(parent_);
  dialog.setObjectName("frmPaperOptions");
  dialog.setWindowTitle(Text(form.caption));
  // Layouts and controls are made without a parent. Installing the outer layout on the stack
  // dialog reparents them all, so they are destroyed along with it.
  auto* layoutOfFields = new QFormLayout;
  std::vector<std::pair<PaperField, QWidget*>> controls;
  for (const PaperField& field : form.fields) {
    QWidget* control = ControlOf(field);
    control->setObjectName(Text(field.name));
    if (Labelled(field.kind)) {
      layoutOfFields->addRow(Text(field.label), control);
    } else {
      layoutOfFields->addRow(control);
    }
    // Each field is copied together with its control, so the answer can be read in form order
    // after exec returns.
    controls.emplace_back(field, control);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Cancel)->setText(Text(form.cancel));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(layoutOfFields);
  layout->addWidget(buttons);
  // Cancel, Esc and the close box all give nullopt without reading any control.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  PaperAnswer answer;
  for (const auto& [field, control] : controls) {
    // Each non-Note field gives one entry: its id, its number and its text. The text is empty
    // except for Text fields, and the number is 0 for them. For example, a checked Check gives
    // {id, 1.0, ""}.
    if (field.kind == PaperFieldKind::Note) continue;
    const auto* line = qobject_cast<const QLineEdit*>(control);
    answer.push_back({field.id, NumberOf(control),
                      line != nullptr ? line->text().toStdString() : std::string()});
  }
  return answer;
}

std::optional<std::string> QtPaperDialogs::AskSaveFile(const std::string& caption,
                                                       const std::string& filter,
                                                       const std::string& folder) {
  QString chosenType;
  QString path = QFileDialog::getSaveFileName(parent_, QString::fromStdString(caption),
                                              QString::fromStdString(folder),
                                              QString::fromStdString(filter), &chosenType);
  // The dialog returns an empty path when the user cancels.
  if (path.isEmpty()) return std::nullopt;
  // A name typed without its type gets the one chosen in the type list, "(*.svg)".
  const QRegularExpressionMatch match = QRegularExpression(R"(\(\*(\.\w+)\))").match(chosenType);
  // With the type "SVG (*.svg)", ".svg" is captured and "page" becomes "page.svg". "page.png"
  // keeps its own suffix. A type such as "(*.*)" does not match the pattern, so nothing is added.
  if (match.hasMatch() && !path.endsWith(match.captured(1), Qt::CaseInsensitive) &&
      QFileInfo(path).suffix().isEmpty()) {
    path += match.captured(1);
  }
  return path.toStdString();
}

bool QtPaperDialogs::PrintWithPreview(const std::function<void(QPagedPaintDevice&)>& paint) {
  const PrintEntry print = PrintModuleEntry();
  // Without the module, paint is never called. Otherwise the call blocks until the preview closes.
  if (print == nullptr) return false;
  print(parent_, paint);
  return true;
}

}  // namespace kaznel
