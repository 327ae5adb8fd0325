// The teaching parts of the window: the derivation panel (表示 → 導出), the 練習 menu and the
// practice bar with lblFeedback. Both lie below the designed area, which grows by their height
// while they show; what they show is the logic's.
#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>

#include "app/control_table.h"
#include "app/derivation_panel.h"
#include "app/lazy_text_canvas.h"
#include "app/window_layout.h"
#include "render_qt/image_surface.h"
#include "render_qt/surface_widget.h"
#include "ui/main_window.h"
#include "ui/qt_list_box.h"
#include "ui/window_actions.h"
#include "widgets/window_placement.h"
#include "widgets/window_zoom.h"

namespace kaznel {

namespace {

// QSettings keys that keep the derivation panel's menu check and the practice shuffle's check
// between runs.
constexpr const char* kDerivationKey = "view/derivation";
constexpr const char* kShuffleKey = "practice/shuffled";

QSettings Settings() { return QSettings(QStringLiteral("Kaznel"), QStringLiteral("Kaznel")); }

// Converts a design rectangle from twips to pixels at 100 %; PlaceTeachingArea applies the zoom on
// top with ZoomRect.
QRect ToPixels(const DesignRect& r) {
  return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
               TwipsToPixels(r.height));
}

}  // namespace

// Makes the practice frame, the feedback label and the three practice buttons as children of
// form_, then gives every teaching part that already exists its 100 % rectangle and hides it; a
// place whose widget does not exist yet is skipped.
void MainWindow::CreateTeachingParts() {
  fraPractice_ = new QWidget(form_);
  fraPractice_->setObjectName("fraPractice");
  QPalette palette = fraPractice_->palette();
  // setAutoFillBackground is what makes the frame actually paint this Window colour behind its
  // children.
  palette.setColor(QPalette::Window, QColor(255, 255, 224));
  fraPractice_->setPalette(palette);
  fraPractice_->setAutoFillBackground(true);

  lblFeedback_ = new QLabel(form_);
  lblFeedback_->setObjectName("lblFeedback");
  lblFeedback_->setWordWrap(true);
  lblFeedback_->setAccessibleName(QString::fromUtf8("練習の判定"));
  // The logic sets texts through this QtLabel wrapper, and its onSetText hook runs after each new
  // text.
  lblFeedbackText_ = std::make_unique<QtLabel>(*lblFeedback_);
  // Screen readers hear each judgement as it comes.
  lblFeedbackText_->onSetText = [this](const std::string& text) {
    lblFeedback_->setAccessibleDescription(QString::fromStdString(text));
    QAccessibleEvent event(lblFeedback_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  };

  // Each button takes its caption from the control-table entry with the same name; autoDefault
  // lets Enter press the button while it has the focus.
  const auto button = [this](const char* name, void (MainWindow::*command)()) {
    auto* made = new QPushButton(QString::fromUtf8(FindControl(name)->caption), form_);
    made->setObjectName(name);
    made->setAutoDefault(true);
    connect(made, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
    return made;
  };
  cmdPracticeAnswer_ = button("cmdPracticeAnswer", &MainWindow::PracticeAnswer);
  cmdPracticeNext_ = button("cmdPracticeNext", &MainWindow::PracticeNext);
  cmdPracticeEnd_ = button("cmdPracticeEnd", &MainWindow::EndPractice);

  // Most runs never show the panel: its pixels (half a megabyte at 100 %) are made when it is.
  derivationCanvas_ =
      std::make_unique<LazyTextCanvas>([this]() -> TextCanvas& { return MakeDerivationPanel(); });

  for (const NamedPlace& place : TeachingPlaces()) {
    auto* part = form_->findChild<QWidget*>(QString::fromLatin1(place.name));
    if (part == nullptr) continue;
    part->setGeometry(ToPixels(place.rect));
    part->hide();
  }
}

// Only the first call makes the surface and its widget; every later call returns the same surface.
// PlaceTeachingArea then gives the new widget its zoomed place, its visibility and its zoom.
ImageSurface& MainWindow::MakeDerivationPanel() {
  if (derivationSurface_ != nullptr) return *derivationSurface_;
  derivationSurface_ = std::make_unique<ImageSurface>(DerivationSurfaceSettings());
  pctDerivation_ = new SurfaceWidget(*derivationSurface_, form_);
  pctDerivation_->setObjectName("pctDerivation");
  pctDerivation_->setFocusPolicy(Qt::StrongFocus);
  pctDerivation_->setAccessibleName(QString::fromUtf8("導出"));
  PlaceTeachingArea();
  return *derivationSurface_;
}

ImageSurface& MainWindow::DerivationSurface() { return MakeDerivationPanel(); }

// Needs the menu items that CreateMenus made. It stores mnuDerivation_ for ChooseDerivation, and a
// key that was never stored reads as false.
void MainWindow::RestoreTeachingChoices() {
  mnuDerivation_ = menuBar()->findChild<QAction*>(QStringLiteral("mnuDerivation"));
  const bool shuffled = Settings().value(QString::fromLatin1(kShuffleKey), false).toBool();
  menuBar()->findChild<QAction*>(QStringLiteral("mnuPracticeShuffle"))->setChecked(shuffled);
  logic_->SetPracticeShuffled(shuffled);

  const bool derivation = Settings().value(QString::fromLatin1(kDerivationKey), false).toBool();
  mnuDerivation_->setChecked(derivation);
  logic_->SetDerivationShown(derivation);
}

void MainWindow::ChooseShuffle(bool shuffled) {
  logic_->SetPracticeShuffled(shuffled);
  Settings().setValue(QString::fromLatin1(kShuffleKey), shuffled);
}

void MainWindow::StartPractice() { logic_->StartPractice(TaskKind::Graph); }

void MainWindow::StartReadingPractice() { logic_->StartPractice(TaskKind::Reading); }

// Keeps the menu check, the logic and the stored setting in step, whatever called this.
void MainWindow::ChooseDerivation(bool shown) {
  mnuDerivation_->setChecked(shown);
  logic_->SetDerivationShown(shown);
  Settings().setValue(QString::fromLatin1(kDerivationKey), shown);
}

// The panel is made before the layout, so that PlaceTeachingArea finds pctDerivation_ and can show
// it.
void MainWindow::ShowDerivationPanel(bool shown) {
  derivationPanelShown_ = shown;
  if (shown) MakeDerivationPanel();
  LayOutTeachingArea();
}

void MainWindow::ShowDerivationText(const std::string& text) {
  // Only a panel that was drawn on can have a text to tell.
  if (pctDerivation_ == nullptr) return;
  pctDerivation_->setAccessibleDescription(QString::fromStdString(text));
  QAccessibleEvent event(pctDerivation_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

// The flag is set before the layout, because PlaceTeachingArea reads it for both the height and
// the visibility.
void MainWindow::ShowPracticeBar(bool shown) {
  practiceBarShown_ = shown;
  LayOutTeachingArea();
  if (shown) pctCood_->setFocus();
}

// The answer comes before this returns: the callback runs at once with the result of the dialog.
void MainWindow::AskPupilName(std::function<void(std::optional<std::string>)> answered) {
  answered(actions_.AskPupilName(this));
}

void MainWindow::SavePracticeResults(const std::string& csv, const std::string& fileName) {
  actions_.SavePracticeResults(this, csv, fileName);
}

// Sets form_'s fixed size to the design plus the shown teaching parts' height at the current zoom.
// It then places each part, showing pctDerivation_ by derivationPanelShown_ and every other part
// by practiceBarShown_.
void MainWindow::PlaceTeachingArea() {
  using namespace layout;
  const int extra = TeachingAreaHeight(practiceBarShown_, derivationPanelShown_);
  form_->setFixedSize(
      ZoomRect(ToPixels(DesignRect{0, 0, kForm.width, kForm.height + extra}), zoom_).size());
  for (const NamedPlace& place : TeachingPlaces()) {
    auto* part = form_->findChild<QWidget*>(QString::fromLatin1(place.name));
    if (part == nullptr) continue;
    part->setGeometry(ZoomRect(ToPixels(TeachingPlace(place, practiceBarShown_)), zoom_));
    const bool derivation = part == pctDerivation_;
    part->setVisible(derivation ? derivationPanelShown_ : practiceBarShown_);
  }
  // The frame is only a background, so it goes below the label and buttons that lie over it.
  fraPractice_->lower();
  if (pctDerivation_ != nullptr) pctDerivation_->SetZoom(zoom_);
}

void MainWindow::LayOutTeachingArea() {
  // form_ gets its new size first, because FitToWindow and ResizeToZoom both work from it.
  PlaceTeachingArea();
  // A window that fills the screen keeps its size and fits the taller design into it; any
  // other grows or shrinks by the parts' height, moved up where it would leave the screen.
  if (isMaximized() || isFullScreen()) {
    FitToWindow();
  } else {
    ResizeToZoom();
  }
}

}  // namespace kaznel
