// The lesson units in lstTangen, and the fish.
#include <QListWidget>
#include <QTimer>

#include "files/formula_file.h"
#include "files/unit_catalog.h"
#include "render/surface_widget.h"
#include "ui/main_window.h"
#include "ui/program_folders.h"
#include "ui/qt_list_box.h"
#include "widgets/picture_button.h"

namespace kaznel {
namespace {

QString FishPicture(FishTag tag, int kind) {
  const char* side = tag == FishTag::Right ? "right" : "left";
  return QStringLiteral(":/images/fish_%1_%2.png").arg(QLatin1String(side)).arg(kind);
}

}  // namespace

void MainWindow::LoadUnitIndex() {
  // The shipped units, then those a school or the user added in their data folders.
  const UnitCatalog catalog = ReadUnitCatalog(UnitFoldersOfThisRun(programDirectory_));
  for (const CatalogUnit& unit : catalog.units) {
    lstTangenBox_->Append(unit.title);
    unitFiles_.push_back(unit.baseName);
    unitPaths_.push_back(unit.path);
  }
  for (const UnitIndexFault& fault : catalog.faults) {
    if (fault.brokenLine > 0) {
      // Every unit before the broken record is listed; the teacher needs to know where to look.
      messages_.ShowMessage("ファイル" + fault.indexPath + "の" + std::to_string(fault.brokenLine) +
                            "行目が正しくありません");
    } else {
      ShowMissingFile(fault.indexPath, messages_);
    }
  }
}

void MainWindow::LoadUnit() {
  const int i = lstTangenBox_->SelectedIndex();
  if (i < 0 || i >= static_cast<int>(unitFiles_.size())) return;
  const std::string& base = unitFiles_[static_cast<size_t>(i)];
  LoadFormulaFile(unitPaths_[static_cast<size_t>(i)], state_, *lstShikiBox_, messages_);
  // Also after a missing file: the label names the unit that was asked for.
  lblFileNameText_->SetText(base + ".dat");
}

void MainWindow::ListTangenClick() {
  if (redrawRunning_) return;
  LoadUnit();
  DisplayAll();
}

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
  imgFish_->setPixmap(QPixmap(FishPicture(fishTag_, fishKind_)));
}

void MainWindow::MoveFish() {
  // The fish swims in design pixels, so it turns at the same places at every zoom.
  const FishMove move = NextFishMove(static_cast<int>(ToDesign(imgFish_->x())), fishTag_,
                                     static_cast<int>(ToDesign(pctColor_->x())));
  if (move.turnLeft) {
    imgFish_->setPixmap(QPixmap(FishPicture(FishTag::Left, fishKind_)));
    fishTag_ = FishTag::Left;
    PickRandomFish();
  } else if (move.turnRight) {
    imgFish_->setPixmap(QPixmap(FishPicture(FishTag::Right, fishKind_)));
    fishTag_ = FishTag::Right;
  }
  imgFish_->move(ToWindow(move.left), imgFish_->y());
}

}  // namespace kaznel
