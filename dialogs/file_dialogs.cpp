/*
 * Builds the load and save dialogs from one base class that places its controls from a per-dialog
 * design table in twips. Three pieces of state are kept in step: the current directory, the file
 * pattern and the drive last entered, which lives in the shared context. Choosing a drive goes
 * through the DriveSystem and, on failure, offers a retry or returns to the last drive that
 * worked; opening a directory refills the directory list, the file list and the path label. OK and
 * Cancel pass the work to the program logic through the context, and the dialog closes only when
 * its callback says so.
 */
#include "dialogs/file_dialogs.h"

#include "app/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <optional>
#include <vector>

#include "dialogs/drives.h"
#include "files/file_details.h"
#include "files/file_errors.h"
#include "files/formula_file.h"
#include "widgets/picture_button.h"
#include "widgets/png_picture.h"
#include "widgets/window_placement.h"

namespace kaznel {

namespace {

// Each directory item stores its full path under this role, because its text is indented and cut
// down to the directory's name.
constexpr int kPathRole = Qt::UserRole;

// Label backgrounds: blue marks the load dialog's labels, pink the save dialog's, green the
// file-name label in both.
const QColor kLightBlue(192, 192, 255);
const QColor kLightGreen(192, 255, 192);
const QColor kLightPink(255, 192, 255);

struct TwipRect {
  int left, top, width, height;
};

struct LabelDesign {
  const char* name;
  const char* text;
  TwipRect rect;
  QColor background;
};

// One dialog's design: caption, outer size, colours and where each control sits.
struct DialogLayout {
  const char* objectName;
  const char* caption;
  int width, height;
  // Only the save design sets it (white); the load dialog keeps the system palette.
  std::optional<QColor> background;
  std::vector<LabelDesign> labels;
  // One rectangle per control; image2 sits beside ok and image1 beside cancel, as pictures that
  // run the same commands.
  TwipRect drive1, dir1, fileSpec, file1, path, pattern, fileName, image2, ok, image1, cancel;
  const char* okCaption;
};

// Both designs are function-local statics built on the first call, so the returned reference stays
// valid for the dialog's whole life.
const DialogLayout& LayoutOf(bool load) {
  static const DialogLayout loadLayout{
      "frmLoad",
      "読み込み",
      7890,
      4680,
      std::nullopt,
      {{"Label1", "ドライブ：", {240, 120, 2295, 255}, kLightBlue},
       {"Label2", "ディレクトリ：", {240, 960, 2295, 255}, kLightBlue},
       {"Label3", "日付：　　時間：　サイズ：", {3000, 120, 4095, 255}, kLightBlue},
       {"Label4", "ファイル：", {3000, 960, 1935, 255}, kLightBlue},
       {"Label5", "パス：", {5160, 960, 2415, 255}, kLightBlue},
       {"Label7", "パターン：", {5160, 1680, 2415, 255}, kLightBlue},
       {"Label6", "読み込みファイル名：", {5160, 2520, 2415, 255}, kLightGreen}},
      {240, 360, 2295, 390},
      {240, 1200, 2295, 3330},
      {3000, 360, 4095, 375},
      {3000, 1200, 1935, 3270},
      {5160, 1200, 2415, 375},
      {5160, 1920, 2415, 570},
      {5160, 2760, 2415, 405},
      {5520, 3240, 480, 480},
      {6000, 3240, 1335, 495},
      {5520, 3960, 480, 480},
      {6000, 3960, 1335, 495},
      "ＯＫ"};
  static const DialogLayout saveLayout{
      "frmSave",
      "保　存",
      8430,
      4650,
      QColor(Qt::white),
      {{"Label2", "ドライブ：", {120, 120, 2535, 255}, kLightPink},
       {"Label3", "ディレクトリ：", {120, 960, 2535, 255}, kLightPink},
       {"Label5", "日付：　　時間：　サイズ：", {2880, 120, 5175, 255}, kLightPink},
       {"lblFile", "ファイル：", {2880, 960, 2415, 255}, kLightPink},
       {"Label4", "パス：", {5640, 960, 2415, 255}, kLightPink},
       {"Label6", "パターン：", {5640, 1680, 2415, 255}, kLightPink},
       {"Label1", "保存ファイル名：", {5640, 2640, 2415, 255}, kLightGreen}},
      {120, 360, 2535, 390},
      {120, 1200, 2535, 3330},
      {2880, 360, 5175, 375},
      {2880, 1200, 2415, 3270},
      {5640, 1200, 2415, 375},
      {5640, 1920, 2415, 570},
      {5640, 2880, 2415, 405},
      {5880, 3360, 480, 480},
      {6360, 3360, 1335, 495},
      {5880, 3960, 480, 480},
      {6360, 3960, 1335, 495},
      "Ｏ　Ｋ"};
  return load ? loadLayout : saveLayout;
}

void Place(QWidget* widget, const TwipRect& r) {
  widget->setGeometry(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
                      TwipsToPixels(r.height));
}

// Without setAutoFillBackground the Window colour in the palette would not be painted behind the
// widget.
void Paint(QWidget* widget, const QColor& background) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const TwipRect& r) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Place(label, r);
  return label;
}

// A label with a single-line border on the system's window background (not the dialog's own
// background, which is white in the save dialog): the details and path lines.
QLabel* MakeBoxLabel(QWidget* parent, const char* name, const TwipRect& r) {
  QLabel* label = MakeLabel(parent, name, {}, r);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Paint(label, QApplication::palette().color(QPalette::Window));
  return label;
}

// A picture that acts as a button: a click (a double-click counts once) runs its command.
ClickableLabel* MakePicture(QWidget* parent, const char* name, const char* resource,
                            const TwipRect& r) {
  // setScaledContents stretches the picture to the design rectangle, whatever size the PNG has.
  auto* picture = new ClickableLabel(parent);
  picture->setObjectName(QString::fromLatin1(name));
  picture->setPixmap(PngPicture(QString::fromLatin1(resource)));
  picture->setScaledContents(true);
  Place(picture, r);
  return picture;
}

// The file list: a keyboard move to another entry is a click on it, as with the mouse.
class FileList final : public QListWidget {
 public:
  explicit FileList(QWidget* parent) : QListWidget(parent) {}
  // Set by the dialog; while empty, keyboard moves call nothing.
  std::function<void(const QString&)> onKeyboardMove;

 protected:
  // The row is compared before and after the base handling, so only keys that actually move the
  // current row report a move, and only when a current item exists.
  void keyPressEvent(QKeyEvent* event) override {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentItem() != nullptr && onKeyboardMove) {
      onKeyboardMove(currentItem()->text());
    }
  }
};

// Accepts both the main Return key and the keypad Enter key.
bool IsEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

// CustomizeWindowHint with WindowTitleHint and no close-button hint gives a title bar without a
// close box; the context's drives are used when given, otherwise the platform's.
FileDialogBase::FileDialogBase(Kind kind, DialogContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      kind_(kind),
      ctx_(ctx),
      drives_(ctx.drives != nullptr ? *ctx.drives : PlatformDrives()) {
  const DialogLayout& layout = LayoutOf(kind == Kind::Load);
  setObjectName(QString::fromLatin1(layout.objectName));
  setWindowTitle(QString::fromUtf8(layout.caption));
  setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
  setModal(true);
  // The designed outer size becomes the client area: the design places its lowest controls
  // closer to the bottom edge than any title bar leaves room for.
  setFixedSize(TwipsToPixels(layout.width), TwipsToPixels(layout.height));
  if (layout.background) Paint(this, *layout.background);

  // Each label is painted with its own design colour, which can differ from the dialog's
  // background.
  for (const LabelDesign& label : layout.labels) {
    Paint(MakeLabel(this, label.name, QString::fromUtf8(label.text), label.rect), label.background);
  }

  Drive1_ = new QComboBox(this);
  Drive1_->setObjectName(QStringLiteral("Drive1"));
  Place(Drive1_, layout.drive1);
  for (const std::string& drive : drives_.DriveNames()) {
    Drive1_->addItem(QString::fromStdString(drive));
  }
  const QString current = QString::fromStdString(drives_.CurrentDrive());
  // The current drive is added when the drive system does not list it, so findText below always
  // finds an index.
  if (Drive1_->findText(current) < 0) Drive1_->addItem(current);
  Drive1_->setCurrentIndex(Drive1_->findText(current));
  // Connected only after the first index is set, so start-up does not enter a drive; later, both
  // the user's choice and SelectDrive's index change run Drive1Change.
  connect(Drive1_, &QComboBox::currentIndexChanged, this, [this] { Drive1Change(); });

  Dir1_ = new QListWidget(this);
  Dir1_->setObjectName(QStringLiteral("Dir1"));
  Place(Dir1_, layout.dir1);
  Dir1_->setIconSize(QSize(16, 16));
  // Opens the path stored under kPathRole, not the item's indented text.
  connect(Dir1_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    OpenDirectory(item->data(kPathRole).toString().toStdString());
  });

  lblFileSpec_ = MakeBoxLabel(this, "lblFileSpec", layout.fileSpec);

  auto* file1 = new FileList(this);
  File1_ = file1;
  File1_->setObjectName(QStringLiteral("File1"));
  Place(File1_, layout.file1);
  // Kept through the FileList pointer because File1_ is typed as a plain QListWidget.
  file1->onKeyboardMove = [this](const QString& name) { ClickFile(name.toStdString()); };
  connect(File1_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ClickFile(item->text().toStdString()); });
  connect(File1_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { DoubleClickFile(item->text().toStdString()); });

  lblPath_ = MakeBoxLabel(this, "lblPath", layout.path);

  lstPattern_ = new QListWidget(this);
  lstPattern_->setObjectName(QStringLiteral("lstPattern"));
  Place(lstPattern_, layout.pattern);
  lstPattern_->addItem(QStringLiteral("*.usd"));
  lstPattern_->addItem(QStringLiteral("*.dat"));
  // A click reruns the pattern even on the already-selected row, which a selection change alone
  // would not report.
  connect(lstPattern_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ClickPattern(lstPattern_->row(item)); });
  // Also catches keyboard moves; ClickPattern selects with signals blocked, so this never calls
  // back into itself.
  connect(lstPattern_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> selected = lstPattern_->selectedItems();
    if (!selected.isEmpty()) ClickPattern(lstPattern_->row(selected.front()));
  });

  txtFileName_ = new QLineEdit(this);
  txtFileName_->setObjectName(QStringLiteral("txtFileName"));
  Place(txtFileName_, layout.fileName);

  auto* image2 = MakePicture(this, "Image2", ":/images/rocket.png", layout.image2);
  connect(image2, &ClickableLabel::clicked, this, [this] { ClickOK(); });
  cmdOK_ = new QPushButton(QString::fromUtf8(layout.okCaption), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  Place(cmdOK_, layout.ok);
  connect(cmdOK_, &QPushButton::clicked, this, [this] { ClickOK(); });

  auto* image1 = MakePicture(this, "Image1", ":/images/cross.png", layout.image1);
  connect(image1, &ClickableLabel::clicked, this, [this] { ClickCancel(); });
  cmdCancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  Place(cmdCancel_, layout.cancel);
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { ClickCancel(); });

  // Enter and Esc in the name box and the file list are handled by eventFilter before these
  // widgets see them.
  txtFileName_->installEventFilter(this);
  File1_->installEventFilter(this);

  // The two dialogs differ in tab order: load puts the file list second, save puts its OK button
  // second.
  const std::vector<QWidget*> tabOrder =
      kind == Kind::Load ? std::vector<QWidget*>{txtFileName_, File1_, cmdCancel_, Drive1_,
                                                 Dir1_,        cmdOK_, lstPattern_}
                         : std::vector<QWidget*>{txtFileName_, cmdOK_, cmdCancel_, Drive1_,
                                                 Dir1_,        File1_, lstPattern_};
  for (size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // Start-up.
  CenterForm(this);
  // The dialog starts in the program's directory, not in the current drive's working directory.
  OpenDirectory(ctx.programDirectory);
  txtFileName_->setFocus();
}

// A reference into the shared memory, so the drive written here outlasts the dialog; load and save
// remember theirs apart.
std::string& FileDialogBase::LastDrive() {
  return kind_ == Kind::Load ? ctx_.memory.lastDriveLoad : ctx_.memory.lastDriveSave;
}

// Lists only files matching pattern_ (for example "*.dat"), sorted by name without regard to case.
void FileDialogBase::RefreshFileList() {
  File1_->clear();
  const QDir dir(QString::fromStdString(fileDirectory_));
  File1_->addItems(dir.entryList({QString::fromStdString(pattern_)}, QDir::Files,
                                 QDir::Name | QDir::IgnoreCase));
}

// For "/home/u/docs" the list shows "/", then "home", "u" and "docs" indented by 2, 4 and 6
// spaces, then each subdirectory of docs indented by 8.
void FileDialogBase::FillDirList() {
  Dir1_->clear();
  const QString current = QString::fromStdString(fileDirectory_);
  // The open path from the root down to the current directory, then its subdirectories one
  // level deeper, as a directory list shows them.
  std::vector<QString> chain;
  for (QDir up(current);;) {
    chain.insert(chain.begin(), up.absolutePath());
    // Stops at the root or when cdUp fails, so the walk always ends.
    if (up.isRoot() || !up.cdUp()) break;
  }
  const QFileIconProvider icons;
  int depth = 0;
  for (const QString& path : chain) {
    const QString name = depth == 0 ? QDir::toNativeSeparators(path) : QDir(path).dirName();
    auto* item = new QListWidgetItem(icons.icon(QFileIconProvider::Folder),
                                     QString(depth * 2, QLatin1Char(' ')) + name, Dir1_);
    item->setData(kPathRole, path);
    ++depth;
  }
  // The current directory, the last entry of the chain, becomes the current row.
  Dir1_->setCurrentRow(Dir1_->count() - 1);
  const QDir dir(current);
  for (const QFileInfo& sub :
       dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(icons.icon(QFileIconProvider::Folder),
                                     QString(depth * 2, QLatin1Char(' ')) + sub.fileName(), Dir1_);
    item->setData(kPathRole, sub.absoluteFilePath());
  }
}

void FileDialogBase::OpenDirectory(const std::string& path) {
  // A relative path is made absolute and cleaned first, because the directory list, the file list
  // and the path label all read fileDirectory_.
  fileDirectory_ = QDir::cleanPath(QDir(QString::fromStdString(path)).absolutePath()).toStdString();
  FillDirList();
  RefreshFileList();
  lblPath_->setText(QString::fromStdString(fileDirectory_));
  lblPath_->setToolTip(lblPath_->text());
  // Only the save dialog clears the details line; the load dialog keeps showing the last file's
  // details.
  if (kind_ == Kind::Save) lblFileSpec_->clear();
}

void FileDialogBase::SelectDrive(const std::string& drive) {
  const QString name = QString::fromStdString(drive);
  int index = Drive1_->findText(name);
  // The new drive is added with signals blocked, so adding it to an empty list cannot enter it by
  // itself; the setCurrentIndex below does that when the index changes.
  if (index < 0) {
    Drive1_->blockSignals(true);
    Drive1_->addItem(name);
    Drive1_->blockSignals(false);
    index = Drive1_->count() - 1;
  }
  Drive1_->setCurrentIndex(index);
}

void FileDialogBase::Drive1Change() { EnterDrive(Drive1_->currentText().toStdString()); }

// Error 68 asks whether to retry: Retry enters the same drive again through the callback, Cancel
// restores the drive. Any other error shows its message and restores at once.
void FileDialogBase::EnterDrive(const std::string& drive) {
  const DriveEntry entry = drives_.Enter(drive);
  if (entry.error == file_error::kDeviceUnavailable) {
    const std::string text =
        "ドライブにディスクが入っていないか\r\nまたはディスクのフォーマットが異常です。";
    ctx_.messages.ShowMessage(text, msg::kRetryCancel + msg::kIconExclamation, "確認",
                              [this, drive](int answer) {
                                if (answer == msg::kRetry) {
                                  EnterDrive(drive);
                                } else {
                                  RestoreDrive();
                                }
                              });
    return;
  }
  if (entry.error != 0) {
    const Message box = messages::DriveReadFailed(drive, entry.error);
    ctx_.messages.ShowMessage(box.text, box.style, box.title);
    RestoreDrive();
    return;
  }
  OpenDirectory(entry.directory);
  // Recorded only after success, so RestoreDrive always returns to a drive that could be entered.
  LastDrive() = drive;
  if (kind_ == Kind::Save) {
    txtFileName_->clear();
    txtFileName_->setFocus();
  }
}

// Example: no drive entered yet and the fallback "a:" fails too; RestoreDrive selects "a:" again,
// finds the box already showing it and stops, so failures do not loop.
void FileDialogBase::RestoreDrive() {
  const std::string target = LastDrive().empty() ? drives_.FallbackDrive() : LastDrive();
  // Setting a different drive is itself a change and runs its steps for that drive.
  if (Drive1_->currentText().toStdString() != target) SelectDrive(target);
}

void FileDialogBase::ClickFile(const std::string& name) {
  // The full path is built from the current directory, whichever way the name arrived.
  const std::string path = AddBackslash(fileDirectory_) + name;
  const QList<QListWidgetItem*> found =
      File1_->findItems(QString::fromStdString(name), Qt::MatchExactly);
  // Brings the list's selection in line when the name came from a keyboard move or a double-click;
  // signals are blocked so no second click runs.
  if (!found.isEmpty() && File1_->currentItem() != found.front()) {
    File1_->blockSignals(true);
    File1_->setCurrentItem(found.front());
    File1_->blockSignals(false);
  }
  txtFileName_->setText(QString::fromStdString(name));
  txtFileName_->selectAll();
  const std::optional<std::string> details = FileDetailsLine(path);
  // When the file cannot be read for details, the missing-file message is shown and the name stays
  // in the box.
  if (!details) {
    const Message box = messages::MissingFile(path);
    ctx_.messages.ShowMessage(box.text, box.style, box.title);
    txtFileName_->setFocus();
    return;
  }
  lblFileSpec_->setText(QString::fromStdString(*details));
  txtFileName_->setFocus();
}

// The click runs first, so OK reads the file's name from the name box.
void FileDialogBase::DoubleClickFile(const std::string& name) {
  ClickFile(name);
  ClickOK();
}

void FileDialogBase::ClickPattern(int index) {
  QListWidgetItem* item = lstPattern_->item(index);
  // A row outside the list gives no item and changes nothing.
  if (item == nullptr) return;
  if (!item->isSelected()) {
    lstPattern_->blockSignals(true);
    lstPattern_->setCurrentItem(item);
    item->setSelected(true);
    lstPattern_->blockSignals(false);
  }
  // The item's text, such as "*.usd", becomes the file filter.
  pattern_ = item->text().toStdString();
  RefreshFileList();
  txtFileName_->clear();
  txtFileName_->setFocus();
}

// Enter in the name box moves focus to OK when a name is typed, otherwise to Cancel, as Esc does;
// in the load dialog's file list, Enter moves to OK and Esc to Cancel. The key is consumed, so
// only focus moves and no button is pressed.
bool FileDialogBase::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = IsEnter(key);
  const bool escape = key->key() == Qt::Key_Escape;
  if (watched == txtFileName_ && (enter || escape)) {
    (enter && !txtFileName_->text().isEmpty() ? cmdOK_ : cmdCancel_)->setFocus();
    return true;
  }
  if (watched == File1_ && kind_ == Kind::Load && (enter || escape)) {
    (enter ? cmdOK_ : cmdCancel_)->setFocus();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FileDialogBase::keyPressEvent(QKeyEvent* event) {
  // No button is pressed by Enter or Esc from elsewhere in the dialog, and Esc does not
  // close it; a focused button handles Enter itself.
  if (IsEnter(event) || event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FileDialogBase::closeEvent(QCloseEvent* event) {
  // There is no close box: the dialog ends only through OK or Cancel.
  event->ignore();
}

void FileDialogBase::CloseDialog() {
  closed_ = true;
  // Both OK and Cancel end with Accepted; what happened is carried in the shared context, not in
  // the dialog's result.
  done(QDialog::Accepted);
}

LoadDialog::LoadDialog(DialogContext& ctx, QWidget* parent)
    : FileDialogBase(Kind::Load, ctx, parent) {}

void LoadDialog::ClickOK() {
  std::string name = txtFileName_->text().toStdString();
  if (name.empty()) {
    const Message box = messages::NameTheFile();
    ctx_.messages.ShowMessage(box.text, box.style, box.title);
    txtFileName_->setFocus();
    return;
  }
  const QList<QListWidgetItem*> selected = lstPattern_->selectedItems();
  // "*.dat".mid(2) gives "dat"; with no pattern selected, the type is "usd".
  const std::string ext =
      selected.isEmpty() ? std::string("usd") : selected.front()->text().mid(2).toStdString();
  name = WithFileType(name, ext);
  // Not opened: the missing-file box has been shown; another name can be tried.
  ctx_.logic.LoadFromDialog(AddBackslash(fileDirectory_) + name, name, [this](LoadOutcome outcome) {
    // Any outcome other than NotOpened closes the dialog.
    if (outcome != LoadOutcome::NotOpened) CloseDialog();
  });
}

void LoadDialog::ClickCancel() {
  // The cancel is recorded in the shared state before the dialog closes.
  ctx_.logic.State().LoadResult = LoadEnd::Cancelled;
  CloseDialog();
}

SaveDialog::SaveDialog(DialogContext& ctx, QWidget* parent)
    : FileDialogBase(Kind::Save, ctx, parent) {}

void SaveDialog::ClickOK() {
  // The program logic checks and writes the typed name; Written and NotWritten close the dialog,
  // while Stay keeps it open with focus back in the name box.
  ctx_.logic.SaveTyped(fileDirectory_, txtFileName_->text().toStdString(),
                       [this](SaveOutcome outcome, const std::string&) {
                         switch (outcome) {
                           case SaveOutcome::Written:
                           case SaveOutcome::NotWritten:
                             CloseDialog();
                             return;
                           case SaveOutcome::Stay:
                             txtFileName_->setFocus();
                             return;
                         }
                       });
}

void SaveDialog::ClickCancel() {
  txtFileName_->clear();
  CloseDialog();
}

// The dialog lives on the stack and is destroyed when the modal exec() returns; the file list is
// read again just before it is shown.
void RunLoadDialog(DialogContext& ctx, QWidget* parent) {
  LoadDialog dialog(ctx, parent);
  dialog.RefreshFileList();
  dialog.exec();
}

void RunSaveDialog(DialogContext& ctx, QWidget* parent) {
  SaveDialog dialog(ctx, parent);
  dialog.RefreshFileList();
  dialog.exec();
}

}  // namespace kaznel
