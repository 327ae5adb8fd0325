#include "dialogs/help_window.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "files/formula_file.h"
#include "files/help_text.h"
#include "widgets/png_picture.h"
#include "widgets/window_placement.h"
#include "widgets/window_zoom.h"

namespace kaznel {

namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                        int width, int height) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                      TwipsToPixels(height));
  return button;
}

// A key that would type into the text: printable characters, Enter and Backspace. Keys that
// only move (arrows, Page Up/Down) and Ctrl shortcuts such as copy pass.
bool TypesCharacter(const QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      return true;
    default:
      break;
  }
  if (key->modifiers() & Qt::ControlModifier) return false;
  const QString text = key->text();
  return !text.isEmpty() && text.front().isPrint();
}

}  // namespace

HelpWindow::HelpWindow(QWidget* mainWindow, std::string programDirectory)
    : KeptWindow(mainWindow), programDirectory_(std::move(programDirectory)) {
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(QStringLiteral("使　い　方"));
  setWindowIcon(QIcon(PngPicture(QStringLiteral(":/images/help_window.png"))));
  setModal(false);
  // ShowBeside places it: over the main window's centre it would hide the grid.
  setProperty(kPlacesItself, true);
  setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
  // The designed outer size becomes the client area (see the load dialog).
  setFixedSize(TwipsToPixels(9480), TwipsToPixels(6285));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(192, 255, 192));
  setPalette(palette);
  setAutoFillBackground(true);

  txtHelp_ = new QPlainTextEdit(this);
  txtHelp_->setObjectName(QStringLiteral("txtHelp"));
  txtHelp_->setGeometry(0, 0, TwipsToPixels(9495), TwipsToPixels(5655));
  // Read-only with keyboard selection: the cursor moves through the text, nothing is typed.
  txtHelp_->setReadOnly(true);
  txtHelp_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  txtHelp_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtHelp_->setTabChangesFocus(true);
  QPalette textPalette = txtHelp_->palette();
  textPalette.setColor(QPalette::Base, Qt::white);
  txtHelp_->setPalette(textPalette);
  txtHelp_->installEventFilter(this);

  cmdReturn_ = MakeButton(this, "cmdReturn", "戻る", 480, 5760, 1215, 375);
  QPushButton* cmdUsage = MakeButton(this, "cmdUsage", "はじめに", 2520, 5760, 1215, 390);
  QPushButton* cmdLearn = MakeButton(this, "cmdLearn", "学習の仕方", 3960, 5760, 1335, 390);
  QPushButton* cmdEditCW = MakeButton(this, "cmdEditCW", "教材の変更", 5400, 5760, 1455, 375);
  for (QPushButton* button : {cmdReturn_, cmdUsage, cmdLearn, cmdEditCW}) {
    button->setPalette(QWidget::palette());
  }
  // Hidden, not closed: only the close box destroys the window.
  connect(cmdReturn_, &QPushButton::clicked, this, [this] { hide(); });
  connect(cmdUsage, &QPushButton::clicked, this, [this] { ShowHelpText("usage.txt"); });
  connect(cmdLearn, &QPushButton::clicked, this, [this] { ShowHelpText("learn.txt"); });
  connect(cmdEditCW, &QPushButton::clicked, this, [this] { ShowHelpText("edit.txt"); });

  setTabOrder(cmdReturn_, txtHelp_);
  setTabOrder(txtHelp_, cmdUsage);
  setTabOrder(cmdUsage, cmdLearn);
  setTabOrder(cmdLearn, cmdEditCW);

  // Start-up.
  ShowHelpText("usage.txt");
  cmdReturn_->setFocus();
}

void HelpWindow::ShowHelpText(const std::string& file) {
  const std::string path = AddBackslash(programDirectory_) + file;
  const HelpText help = ReadHelpText(path);
  std::string text;
  switch (help.status) {
    case HelpTextStatus::kRead:
      text = help.text;
      break;
    case HelpTextStatus::kUnreadable:
      text = path + "がありません。";
      break;
    case HelpTextStatus::kTooLarge:
      // The file is there: saying it is missing would send the teacher looking for it.
      text = path + "は大きすぎて表示できません。";
      break;
  }
  QString shown = QString::fromStdString(text);
  // The text box breaks lines at LF alone.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  txtHelp_->setPlainText(shown);
}

void HelpWindow::ShowBeside(QWidget* mainWindow, QWidget* grid) {
  // Once shown, the window stays where the user left it.
  if (!isVisible() && mainWindow != nullptr) {
    owner_ = mainWindow->window();
    grid_ = grid;
    // Before the window manager has framed the window, its frame is not known: the main
    // window's is assumed, and the window placed again once its own is known (moveEvent). A
    // maximised main window has no side borders, where this one will.
    framePending_ = frameGeometry().size() == size();
    Place(framePending_ ? owner_->frameGeometry().size() - owner_->size()
                        : frameGeometry().size() - size());
  }
  show();
  raise();
  activateWindow();
}

void HelpWindow::Place(const QSize& frame) {
  if (owner_ == nullptr) return;
  const QRect owner = owner_->frameGeometry();
  const QRect keepClear =
      grid_ != nullptr ? QRect(grid_->mapToGlobal(QPoint(0, 0)), grid_->size()) : owner;
  const QScreen* screen = owner_->screen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : owner;
  // The window zooms with the main window, but no larger than the widest room off the grid
  // and the screen's height allow.
  const double zoom = ZoomOf(this);
  const QSizeF design = QSizeF(size()) / zoom;
  const int room = std::max({owner.left() - area.left(), area.right() - owner.right(),
                             keepClear.left() - area.left(), area.right() - keepClear.right()});
  const double fits = std::min((room - frame.width()) / design.width(),
                               (area.height() - frame.height()) / design.height());
  if (fits < zoom) ZoomWindow(this, std::max(1.0, fits));
  move(PlaceBeside(owner, keepClear, size() + frame, area));
}

void HelpWindow::moveEvent(QMoveEvent* event) {
  KeptWindow::moveEvent(event);
  // The window manager's frame has come: the window is placed again for it, once.
  if (framePending_ && isVisible() && frameGeometry().size() != size()) {
    framePending_ = false;
    Place(frameGeometry().size() - size());
  }
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // Esc puts the help away, as 戻る does; the main window has the focus again.
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  KeptWindow::keyPressEvent(event);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtHelp_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      hide();
      return true;
    }
    if (TypesCharacter(key)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kaznel
