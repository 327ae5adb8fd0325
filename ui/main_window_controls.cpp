// The window's controls as designed: their places, colours and captions.
#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "app/control_table.h"
#include "app/window_layout.h"
#include "core/formula_strip.h"
#include "render_qt/fonts.h"
#include "render_qt/image_surface.h"
#include "render_qt/surface_widget.h"
#include "ui/fixed_row_delegate.h"
#include "ui/main_window.h"
#include "ui/qt_list_box.h"
#include "widgets/picture_button.h"
#include "widgets/png_picture.h"
#include "widgets/window_placement.h"

namespace kaznel {
namespace {

using namespace layout;

// Each of the four values is converted from twips on its own, so the width and height are not
// taken from the converted edges. For example, the form's 9480 x 6000 twips become the 632 x 400
// pixel designed area.
QRect ToPixels(const DesignRect& r) {
  return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
               TwipsToPixels(r.height));
}

// The controls' font and point size from the control table; CreateControls also gives them to the
// menu bar and to the legend's surface.
constexpr const char* kControlFont = controls::kFont;
constexpr int kControlFontPoints = controls::kFontPoints;
// The ground of every push button that MakeButton makes.
const QColor kWhite(255, 255, 255);

QColor ToColour(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// A label's look: its ground and its text. The disabled text keeps the system's colour, so
// that a disabled label looks disabled (the colours pass on to every control on the window).
void Colour(QWidget* widget, ControlLook look) {
  // Starts from the widget's own palette, so the roles not set here keep their values. These
  // include the disabled text colour.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToColour(LookGround(look)));
  palette.setColor(QPalette::Active, QPalette::WindowText, ToColour(LookText(look)));
  palette.setColor(QPalette::Inactive, QPalette::WindowText, ToColour(LookText(look)));
  widget->setPalette(palette);
  // Without this the Window colour is never painted, and the parent's ground shows through the
  // label.
  widget->setAutoFillBackground(true);
}

// The control table supplies the range and steps by the control's name. The name must be in the
// table, since FindControl's result is dereferenced unchecked.
QScrollBar* MakeScrollBar(QWidget* parent, const char* name, const DesignRect& rect) {
  const ScrollRange& range = FindControl(name)->range;
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setGeometry(ToPixels(rect));
  bar->setRange(range.minimum, range.maximum);
  bar->setSingleStep(range.smallStep);
  bar->setPageStep(range.largeStep);
  // The value is set after the range because Qt clamps a value into the range in force at the
  // time. Set first, it would be clamped into the default 0 to 99.
  bar->setValue(range.value);
  // Takes the focus by Tab and by click, so the arrow keys can move the bar.
  bar->setFocusPolicy(Qt::StrongFocus);
  return bar;
}

// A label of the layout table; the mode labels are ClickableLabels, which report clicks.
template <typename Label = QLabel>
Label* MakeLabel(QWidget* parent, const char* name, const DesignRect& rect) {
  // The table entry gives the caption, whether it is centred, and the look. A Plain look leaves
  // the palette inherited from the parent.
  const Control& control = *FindControl(name);
  auto* label = new Label(QString::fromUtf8(control.caption), parent);
  label->setObjectName(name);
  label->setGeometry(ToPixels(rect));
  label->setAlignment(control.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
  if (control.look != ControlLook::Plain) Colour(label, control.look);
  return label;
}

// The table's caption for a picture names its PNG under the :/images/ resources. Scaled contents
// stretch the image to the control's rectangle.
ClickableLabel* MakePicture(QWidget* parent, const char* name, const DesignRect& rect) {
  auto* picture = new ClickableLabel(parent);
  picture->setObjectName(name);
  picture->setGeometry(ToPixels(rect));
  picture->setPixmap(
      PngPicture(QStringLiteral(":/images/") + QString::fromUtf8(FindControl(name)->caption)));
  picture->setScaledContents(true);
  return picture;
}

// The caption comes from the table; the white Button colour below replaces the style's ground.
QPushButton* MakeButton(QWidget* parent, const char* name, const DesignRect& rect) {
  auto* button = new QPushButton(QString::fromUtf8(FindControl(name)->caption), parent);
  button->setObjectName(name);
  // Outside a dialog Qt presses a focused button by the space bar only; Enter must press it too.
  button->setAutoDefault(true);
  button->setGeometry(ToPixels(rect));
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, kWhite);
  button->setPalette(palette);
  return button;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const DesignRect& rect) {
  // Only the mark shows; the label beside it names the mode.
  auto* option = new QRadioButton(parent);
  option->setObjectName(name);
  option->setGeometry(ToPixels(rect));
  return option;
}

}  // namespace

// The stage and the form are made first, then each control in the designed order. Qt stacks a
// later sibling above an earlier one. Each ImageSurface is made before the SurfaceWidget that is
// given it, and the list and label wrappers come last, after their widgets.
void MainWindow::CreateControls() {
  stage_ = new QWidget(this);
  stage_->setObjectName("stage");
  Colour(stage_, ControlLook::Plain);
  stage_->installEventFilter(this);
  form_ = new QWidget(stage_);
  form_->setObjectName("frmKakuClient");
  // A fixed size keeps the stage from stretching the designed area with the window. Zoom and
  // centring are handled separately.
  form_->setFixedSize(TwipsToPixels(kForm.width), TwipsToPixels(kForm.height));
  Colour(form_, ControlLook::Plain);
  // The menu bar shares the controls' font, as the Japanese system's menus did; the program
  // then needs no Latin-only font at all.
  setFont(QFont(InstalledFamily(QString::fromUtf8(kControlFont)), kControlFontPoints));
  form_->setMouseTracking(true);
  form_->installEventFilter(this);
  setCentralWidget(stage_);
  setWindowIcon(QIcon(PngPicture(QStringLiteral(":/images/app.png"))));

  lstTangen_ = new QListWidget(form_);
  lstTangen_->setObjectName("lstTangen");
  lstTangen_->setGeometry(ToPixels(klstTangen));
  // The scroll bar below the list widens it; the list itself scrolls only vertically.
  lstTangen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  hsbTangen_ = MakeScrollBar(form_, "hsbTangen", khsbTangen);
  lblMode_ = MakeLabel(form_, "lblMode", klblMode);
  imgFish_ = MakePicture(form_, "imgFish", kimgFish);

  optZeniki_ = MakeOption(form_, "optZeniki", koptZeniki);
  lblZeniki_ = MakeLabel<ClickableLabel>(form_, "lblZeniki", klblZeniki);
  optChuou_ = MakeOption(form_, "optChuou", koptChuou);
  lblChuou_ = MakeLabel<ClickableLabel>(form_, "lblChuou", klblChuou);
  optHanbun_ = MakeOption(form_, "optHanbun", koptHanbun);
  lblHanbun_ = MakeLabel<ClickableLabel>(form_, "lblHanbun", klblHanbun);
  optChouten_ = MakeOption(form_, "optChouten", koptChouten);
  lblChouten_ = MakeLabel<ClickableLabel>(form_, "lblChouten", klblChouten);
  // The button ids are the Mode values, so the group reports the chosen mode directly. Checking
  // one option first means one mode is always selected once the group makes them exclusive.
  optZeniki_->setChecked(true);
  modeOptions_ = new QButtonGroup(this);
  modeOptions_->addButton(optZeniki_, static_cast<int>(Mode::ModeZeniki));
  modeOptions_->addButton(optChuou_, static_cast<int>(Mode::ModeChuou));
  modeOptions_->addButton(optHanbun_, static_cast<int>(Mode::ModeHanbun));
  modeOptions_->addButton(optChouten_, static_cast<int>(Mode::ModeChouten));

  imgAllClear_ = MakePicture(form_, "imgAllClear", kimgAllClear);
  cmdAllClear_ = MakeButton(form_, "cmdAllClear", kcmdAllClear);
  cmdDelete_ = MakeButton(form_, "cmdDelete", kcmdDelete);
  imgHelp_ = MakePicture(form_, "imgHelp", kimgHelp);
  cmdHelp_ = MakeButton(form_, "cmdHelp", kcmdHelp);
  cmdLoad_ = MakeButton(form_, "cmdLoad", kcmdLoad);
  imgEnd_ = MakePicture(form_, "imgEnd", kimgEnd);
  cmdEnd_ = MakeButton(form_, "cmdEnd", kcmdEnd);
  cmdSave_ = MakeButton(form_, "cmdSave", kcmdSave);

  Label2_ = MakeLabel(form_, "Label2", kLabel2);
  lblZahyoN_ = MakeLabel(form_, "lblZahyoN", klblZahyoN);
  lblCood_ = MakeLabel(form_, "lblCood", klblCood);
  Label3_ = MakeLabel(form_, "Label3", kLabel3);
  lblFileName_ = MakeLabel(form_, "lblFileName", klblFileName);
  lblNline_ = MakeLabel(form_, "lblNline", klblNline);

  // The surface holds only the inside of the picture box: one frame width comes off each side,
  // twice in each direction. It draws in black on white in the control font.
  const QRect legendRect = ToPixels(kpctColor);
  legendSurface_ = std::make_unique<ImageSurface>(
      SurfaceSettings{legendRect.width() - 2 * kSurfaceFrameWidth,
                      legendRect.height() - 2 * kSurfaceFrameWidth, Rgb{255, 255, 255},
                      Rgb{0, 0, 0}, kControlFont, static_cast<float>(kControlFontPoints), false});
  pctColor_ = new SurfaceWidget(*legendSurface_, form_);
  pctColor_->setObjectName("pctColor");
  pctColor_->setGeometry(legendRect);

  lstShiki_ = new QListWidget(form_);
  lstShiki_->setObjectName("lstShiki");
  lstShiki_->setGeometry(ToPixels(klstShiki));
  lstShiki_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The inner height, without the top and bottom frame, is shared among kLegendRows rows, and
  // integer division drops the rest. For example, an inner height of 227 gives 15 pixels per row.
  listRowHeight_ = (lstShiki_->height() - 2 * lstShiki_->frameWidth()) / kLegendRows;
  // Every row gets exactly that height, so a page of the list lines up with the legend's bars.
  // Uniform sizes let the view skip measuring each item.
  lstShiki_->setItemDelegate(new FixedRowDelegate(listRowHeight_, lstShiki_));
  lstShiki_->setUniformItemSizes(true);
  // With tracking on, the viewport reports mouse moves without a pressed button, and the window's
  // filter receives them.
  lstShiki_->viewport()->setMouseTracking(true);
  lstShiki_->viewport()->installEventFilter(this);
  hsbShiki_ = MakeScrollBar(form_, "hsbShiki", khsbShiki);

  imgDispAll_ = MakePicture(form_, "imgDispAll", kimgDispAll);
  cmdDispAll_ = MakeButton(form_, "cmdDispAll", kcmdDispAll);
  imgSenClear_ = MakePicture(form_, "imgSenClear", kimgSenClear);
  cmdSenClear_ = MakeButton(form_, "cmdSenClear", kcmdSenClear);

  // The strip and grid surfaces take their settings from the formula-strip code and the layout.
  stripSurface_ = std::make_unique<ImageSurface>(StripSurfaceSettings());
  pctShiki_ = new SurfaceWidget(*stripSurface_, form_);
  pctShiki_->setObjectName("pctShiki");
  pctShiki_->setGeometry(ToPixels(kpctShiki));

  gridSurface_ = std::make_unique<ImageSurface>(GridSurfaceSettings());
  pctCood_ = new SurfaceWidget(*gridSurface_, form_);
  pctCood_->setObjectName("pctCood");
  pctCood_->setGeometry(ToPixels(kpctCood));
  pctCood_->setMouseTracking(true);
  // Used when pctCood is drawn above a scale of 1, in place of the plain pixels.
  pctCood_->SetSmoothPainter(
      [this](QPainter& painter, double scale) { PaintSmoothGrid(painter, scale); });

  // The three picture boxes take the focus by Tab and by click. The grid must have the focus to
  // receive its keys.
  for (SurfaceWidget* surface : {pctColor_, pctShiki_, pctCood_}) {
    surface->setFocusPolicy(Qt::StrongFocus);
  }

  // Only the interval is set here; nothing in this function starts the timer.
  timFish_ = new QTimer(this);
  timFish_->setObjectName("timFish");
  timFish_->setInterval(controls::kFishIntervalMs);

  // The wrappers hold references to the list and label widgets made above, so they come after
  // them.
  lstShikiBox_ = std::make_unique<QtListBox>(*lstShiki_);
  lstTangenBox_ = std::make_unique<QtListBox>(*lstTangen_);
  lblNlineText_ = std::make_unique<QtLabel>(*lblNline_);
  lblCoodText_ = std::make_unique<QtLabel>(*lblCood_);
  lblFileNameText_ = std::make_unique<QtLabel>(*lblFileName_);
}

}  // namespace kaznel
