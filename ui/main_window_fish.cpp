// The fish.
#include <QTimer>

#include "render_qt/surface_widget.h"
#include "ui/main_window.h"
#include "widgets/picture_button.h"
#include "widgets/png_picture.h"

namespace kaznel {
namespace {

// Builds the resource path of a fish picture from the side it faces and its kind number; for
// example, Right with kind 2 gives ":/images/fish_right_2.png".
QString FishPicture(FishTag tag, int kind) {
  const char* side = tag == FishTag::Right ? "right" : "left";
  return QStringLiteral(":/images/fish_%1_%2.png").arg(QLatin1String(side)).arg(kind);
}

}  // namespace

// A double-click puts the fish to sleep, and after that clicks do nothing; otherwise each click
// shows a new random kind and starts the swimming timer or stops it.
void MainWindow::FishClick() {
  if (fishAsleep_) return;
  PickRandomFish();
  if (timFish_->isActive()) {
    timFish_->stop();
  } else {
    timFish_->start();
  }
}

void MainWindow::PickRandomFish() {
  fishKind_ = FishKindFor(fishRandom_.Next());
  imgFish_->setPixmap(PngPicture(FishPicture(fishTag_, fishKind_)));
}

void MainWindow::MoveFish() {
  // The fish swims in design pixels, so it turns at the same places at every zoom.
  const FishMove move = NextFishMove(static_cast<int>(ToDesign(imgFish_->x())), fishTag_,
                                     static_cast<int>(ToDesign(pctColor_->x())));
  // On a left turn the picture first shows the current kind facing left, and PickRandomFish then
  // replaces it with a new kind; a right turn keeps the kind.
  if (move.turnLeft) {
    imgFish_->setPixmap(PngPicture(FishPicture(FishTag::Left, fishKind_)));
    fishTag_ = FishTag::Left;
    PickRandomFish();
  } else if (move.turnRight) {
    imgFish_->setPixmap(PngPicture(FishPicture(FishTag::Right, fishKind_)));
    fishTag_ = FishTag::Right;
  }
  // The new left edge comes back in design pixels and is scaled to window pixels at the current
  // zoom; the height never changes.
  imgFish_->move(ToWindow(move.left), imgFish_->y());
}

}  // namespace kaznel
