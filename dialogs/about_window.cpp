/*
 * Builds the version window: a fixed-size group box holding the bold title, the version line and
 * the maker line, and a close button that only hides the window. Every rectangle is given in twips
 * and turned into pixels by TwipsToPixels; the labels' rectangles are measured from the group box,
 * not from the window.
 */
#include "dialogs/about_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/version.h"
#include "widgets/window_placement.h"

namespace kaznel {

namespace {

// Creates a label owned by `parent`, so it is freed with the window, and places it from twips in
// the parent's coordinates.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                     TwipsToPixels(height));
  return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : KeptWindow(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("バージョン情報"));
  setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
  // The designed outer size becomes the client area (see the load dialog).
  setFixedSize(TwipsToPixels(7965), TwipsToPixels(4335));

  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1"));
  frame->setGeometry(TwipsToPixels(600), TwipsToPixels(480), TwipsToPixels(6495),
                     TwipsToPixels(3135));
  QLabel* title = MakeLabel(frame, "Label1", QStringLiteral("Kaznel"), 960, 480, 5175, 255);
  // Starts from the label's inherited font, so the title keeps the window's face and size and only
  // turns bold.
  QFont titleFont = title->font();
  titleFont.setBold(true);
  title->setFont(titleFont);
  QLabel* lblVersion = MakeLabel(frame, "lblVersion", {}, 960, 1080, 5055, 375);
  MakeLabel(frame, "Label4", QStringLiteral("Morivale"), 960, 2400, 4095, 375);

  auto* command1 = new QPushButton(QStringLiteral("閉じる(&C)"), this);
  command1->setObjectName(QStringLiteral("Command1"));
  command1->setGeometry(TwipsToPixels(3240), TwipsToPixels(3720), TwipsToPixels(1575),
                        TwipsToPixels(495));
  // Hidden, not closed: only the close box destroys the window.
  connect(command1, &QPushButton::clicked, this, [this] { hide(); });
  command1->setFocus();

  // Start-up.
  CenterOnScreen(this);
  // The version line is filled last, after centring; until then the label is empty.
  lblVersion->setText(QString::fromUtf8(kVersionLine));
}

}  // namespace kaznel
