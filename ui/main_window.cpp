#include "ui/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/formula_strip.h"
#include "core/number_format.h"
#include "core/palette.h"
#include "dialogs/file_dialogs.h"
#include "dialogs/window_placement.h"
#include "files/formula_file.h"
#include "files/unit_index.h"
#include "render/image_surface.h"
#include "render/plotter.h"
#include "render/surface_widget.h"
#include "dialogs/picture_button.h"
#include "ui/file_drop.h"
#include "ui/qt_list_box.h"
#include "ui/window_actions.h"

namespace kaznel {
namespace {

// The window as designed, in twips (left, top, width, height).
struct DesignRect {
  int left;
  int top;
  int width;
  int height;
};

QRect ToPixels(const DesignRect& r) {
  return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), TwipsToPixels(r.width),
               TwipsToPixels(r.height));
}

constexpr DesignRect kForm{1275, 3345, 9480, 6000};
constexpr DesignRect klstTangen{120, 360, 2055, 2190};
constexpr DesignRect khsbTangen{120, 2520, 2055, 270};
constexpr DesignRect klblMode{240, 2880, 615, 255};
constexpr DesignRect kimgFish{1080, 2805, 525, 495};
constexpr DesignRect koptZeniki{120, 3120, 255, 270};
constexpr DesignRect klblZeniki{360, 3120, 495, 255};
constexpr DesignRect koptChuou{120, 3360, 255, 270};
constexpr DesignRect klblChuou{360, 3360, 1695, 255};
constexpr DesignRect koptHanbun{120, 3600, 255, 270};
constexpr DesignRect klblHanbun{360, 3600, 1815, 255};
constexpr DesignRect koptChouten{120, 3840, 255, 270};
constexpr DesignRect klblChouten{360, 3840, 1695, 255};
constexpr DesignRect kimgAllClear{120, 4200, 495, 375};
constexpr DesignRect kcmdAllClear{600, 4200, 855, 375};
constexpr DesignRect kcmdDelete{1560, 4200, 615, 375};
constexpr DesignRect kimgHelp{120, 4800, 495, 375};
constexpr DesignRect kcmdHelp{600, 4800, 855, 375};
constexpr DesignRect kcmdLoad{1560, 4800, 615, 375};
constexpr DesignRect kimgEnd{120, 5400, 495, 375};
constexpr DesignRect kcmdEnd{600, 5400, 855, 375};
constexpr DesignRect kcmdSave{1560, 5400, 615, 375};
constexpr DesignRect kLabel2{360, 120, 1335, 255};
constexpr DesignRect klblZahyoN{2280, 240, 615, 255};
constexpr DesignRect klblCood{2880, 240, 1335, 255};
constexpr DesignRect kLabel3{2280, 600, 375, 255};
constexpr DesignRect klblFileName{2640, 600, 1575, 285};
constexpr DesignRect klblNline{4200, 600, 375, 255};
constexpr DesignRect kpctColor{2280, 960, 375, 4335};
constexpr DesignRect klstShiki{2640, 960, 1935, 3990};
constexpr DesignRect khsbShiki{2640, 5040, 1935, 270};
constexpr DesignRect kimgDispAll{2280, 5400, 480, 375};
constexpr DesignRect kcmdDispAll{2760, 5400, 615, 375};
constexpr DesignRect kimgSenClear{3480, 5400, 480, 375};
constexpr DesignRect kcmdSenClear{3960, 5400, 615, 375};
constexpr DesignRect kpctShiki{4560, 240, 4860, 735};
constexpr DesignRect kpctCood{4560, 960, 4845, 4845};

constexpr int kFishIntervalMs = 1000;
// The legend and the scrolling of lstShiki work with pages of this many rows.
constexpr int kLegendRows = 15;
constexpr const char* kControlFont = "ＭＳ Ｐゴシック";
constexpr int kControlFontPoints = 9;
constexpr const char* kCaption = "Kaznel　Version 1.50 04/03/01Morivale";

const QColor kWhite(255, 255, 255);
const QColor kLightGreen(192, 255, 192);
const QColor kLightCyan(192, 255, 255);
const QColor kGreen(0, 128, 0);

void Colour(QWidget* widget, const QColor& background, const QColor& text = Qt::black) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  palette.setColor(QPalette::WindowText, text);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QScrollBar* MakeScrollBar(QWidget* parent, const char* name, const DesignRect& rect, int min,
                          int max, int small, int large, int value) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setGeometry(ToPixels(rect));
  bar->setRange(min, max);
  bar->setSingleStep(small);
  bar->setPageStep(large);
  bar->setValue(value);
  bar->setFocusPolicy(Qt::StrongFocus);
  return bar;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, const DesignRect& rect,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(name);
  label->setGeometry(ToPixels(rect));
  label->setAlignment(alignment);
  return label;
}

ClickableLabel* MakeClickLabel(QWidget* parent, const char* name, const char* caption,
                               const DesignRect& rect) {
  auto* label = new ClickableLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(name);
  label->setGeometry(ToPixels(rect));
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

ClickableLabel* MakePicture(QWidget* parent, const char* name, const char* resource,
                            const DesignRect& rect) {
  auto* picture = new ClickableLabel(parent);
  picture->setObjectName(name);
  picture->setGeometry(ToPixels(rect));
  picture->setPixmap(QPixmap(QString::fromUtf8(resource)));
  picture->setScaledContents(true);
  return picture;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption,
                        const DesignRect& rect) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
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

// Rows of lstShiki share the list's height evenly among kLegendRows rows, so that exactly
// that many are visible and the top index pages like the legend.
class FixedRowDelegate final : public QStyledItemDelegate {
 public:
  FixedRowDelegate(int rowHeight, QObject* parent)
      : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_);
  }

 private:
  int rowHeight_;
};

QString FishPicture(FishTag tag, int kind) {
  const char* side = tag == FishTag::Right ? "right" : "left";
  return QStringLiteral(":/images/fish_%1_%2.png").arg(QLatin1String(side)).arg(kind);
}

}  // namespace

MainWindow::MainWindow(MessageService& messages, WindowActions& actions,
                       std::string programDirectory, QWidget* parent)
    : QMainWindow(parent),
      messages_(messages),
      actions_(actions),
      programDirectory_(std::move(programDirectory)),
      dialogMemory_(std::make_unique<DialogMemory>()) {
  setObjectName("frmKaku");
  CreateControls();
  CreateMenus();
  SetTabOrder();
  ConnectEvents();
  FormLoad();
  setAcceptDrops(true);
  installEventFilter(new FileDropFilter(this, [this](const std::string& path) { OpenFile(path); }));
}

MainWindow::~MainWindow() {
  // The picture boxes show surfaces that this window owns, so the controls go first.
  delete form_;
}

void MainWindow::CreateControls() {
  form_ = new QWidget(this);
  form_->setObjectName("frmKakuClient");
  form_->setFixedSize(TwipsToPixels(kForm.width), TwipsToPixels(kForm.height));
  Colour(form_, kWhite);
  // The menu bar shares the controls' font, as the Japanese system's menus did; the program
  // then needs no Latin-only font at all.
  setFont(QFont(kControlFont, kControlFontPoints));
  form_->setMouseTracking(true);
  form_->installEventFilter(this);
  setCentralWidget(form_);
  setWindowIcon(QIcon(":/images/app.png"));

  lstTangen_ = new QListWidget(form_);
  lstTangen_->setObjectName("lstTangen");
  lstTangen_->setGeometry(ToPixels(klstTangen));
  // The scroll bar below the list widens it; the list itself scrolls only vertically.
  lstTangen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  hsbTangen_ = MakeScrollBar(form_, "hsbTangen", khsbTangen, 2055, 2815, 200, 500, 2055);
  lblMode_ = MakeLabel(form_, "lblMode", "ﾓｰﾄﾞ", klblMode, Qt::AlignCenter);
  Colour(lblMode_, kLightGreen);
  imgFish_ = MakePicture(form_, "imgFish", ":/images/fish_left_0.png", kimgFish);

  optZeniki_ = MakeOption(form_, "optZeniki", koptZeniki);
  lblZeniki_ = MakeClickLabel(form_, "lblZeniki", "全域", klblZeniki);
  optChuou_ = MakeOption(form_, "optChuou", koptChuou);
  lblChuou_ = MakeClickLabel(form_, "lblChuou", "変域(a≦x≦b)", klblChuou);
  optHanbun_ = MakeOption(form_, "optHanbun", koptHanbun);
  lblHanbun_ = MakeClickLabel(form_, "lblHanbun", "変域(x≧a  x≦a)", klblHanbun);
  optChouten_ = MakeOption(form_, "optChouten", koptChouten);
  lblChouten_ = MakeClickLabel(form_, "lblChouten", "頂点が原点以外", klblChouten);
  optZeniki_->setChecked(true);
  markedOption_ = optZeniki_;
  modeOptions_ = new QButtonGroup(this);
  modeOptions_->addButton(optZeniki_, static_cast<int>(Mode::ModeZeniki));
  modeOptions_->addButton(optChuou_, static_cast<int>(Mode::ModeChuou));
  modeOptions_->addButton(optHanbun_, static_cast<int>(Mode::ModeHanbun));
  modeOptions_->addButton(optChouten_, static_cast<int>(Mode::ModeChouten));

  imgAllClear_ = MakePicture(form_, "imgAllClear", ":/images/allclear.png", kimgAllClear);
  cmdAllClear_ = MakeButton(form_, "cmdAllClear", "全削除", kcmdAllClear);
  cmdDelete_ = MakeButton(form_, "cmdDelete", "削除", kcmdDelete);
  imgHelp_ = MakePicture(form_, "imgHelp", ":/images/help.png", kimgHelp);
  cmdHelp_ = MakeButton(form_, "cmdHelp", "使い方", kcmdHelp);
  cmdLoad_ = MakeButton(form_, "cmdLoad", "読込", kcmdLoad);
  imgEnd_ = MakePicture(form_, "imgEnd", ":/images/end.png", kimgEnd);
  cmdEnd_ = MakeButton(form_, "cmdEnd", "終 了", kcmdEnd);
  cmdSave_ = MakeButton(form_, "cmdSave", "保存", kcmdSave);

  Label2_ = MakeLabel(form_, "Label2", "単元", kLabel2, Qt::AlignCenter);
  Colour(Label2_, kLightGreen);
  lblZahyoN_ = MakeLabel(form_, "lblZahyoN", "座標", klblZahyoN, Qt::AlignCenter);
  Colour(lblZahyoN_, kLightCyan);
  lblCood_ = MakeLabel(form_, "lblCood", "(0,0)", klblCood, Qt::AlignCenter);
  Colour(lblCood_, kGreen, kWhite);
  Label3_ = MakeLabel(form_, "Label3", "式", kLabel3, Qt::AlignCenter);
  Colour(Label3_, kLightGreen);
  lblFileName_ = MakeLabel(form_, "lblFileName", "", klblFileName, Qt::AlignCenter);
  Colour(lblFileName_, kLightCyan);
  lblNline_ = MakeLabel(form_, "lblNline", "", klblNline, Qt::AlignCenter);
  Colour(lblNline_, kGreen, kWhite);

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
  listRowHeight_ = (lstShiki_->height() - 2 * lstShiki_->frameWidth()) / kLegendRows;
  lstShiki_->setItemDelegate(new FixedRowDelegate(listRowHeight_, lstShiki_));
  lstShiki_->setUniformItemSizes(true);
  lstShiki_->viewport()->setMouseTracking(true);
  lstShiki_->viewport()->installEventFilter(this);
  hsbShiki_ = MakeScrollBar(form_, "hsbShiki", khsbShiki, 0, 129, 10, 20, 0);

  imgDispAll_ = MakePicture(form_, "imgDispAll", ":/images/dispall.png", kimgDispAll);
  cmdDispAll_ = MakeButton(form_, "cmdDispAll", "表示", kcmdDispAll);
  imgSenClear_ = MakePicture(form_, "imgSenClear", ":/images/senclear.png", kimgSenClear);
  cmdSenClear_ = MakeButton(form_, "cmdSenClear", "消去", kcmdSenClear);

  stripSurface_ = std::make_unique<ImageSurface>(StripSurfaceSettings());
  pctShiki_ = new SurfaceWidget(*stripSurface_, form_);
  pctShiki_->setObjectName("pctShiki");
  pctShiki_->setGeometry(ToPixels(kpctShiki));

  gridSurface_ = std::make_unique<ImageSurface>(GridSurfaceSettings());
  pctCood_ = new SurfaceWidget(*gridSurface_, form_);
  pctCood_->setObjectName("pctCood");
  pctCood_->setGeometry(ToPixels(kpctCood));
  pctCood_->setMouseTracking(true);

  for (SurfaceWidget* surface : {pctColor_, pctShiki_, pctCood_}) {
    surface->setFocusPolicy(Qt::StrongFocus);
  }

  timFish_ = new QTimer(this);
  timFish_->setObjectName("timFish");
  timFish_->setInterval(kFishIntervalMs);

  plotter_ = std::make_unique<Plotter>(*gridSurface_, messages_);
  strip_ = std::make_unique<FormulaStrip>(*stripSurface_, *this);
  lstShikiBox_ = std::make_unique<QtListBox>(*lstShiki_);
  lstTangenBox_ = std::make_unique<QtListBox>(*lstTangen_);
  lblNlineText_ = std::make_unique<QtLabel>(*lblNline_);
  lblCoodText_ = std::make_unique<QtLabel>(*lblCood_);
  lblFileNameText_ = std::make_unique<QtLabel>(*lblFileName_);
  sequencer_ = std::make_unique<ClickSequencer>(state_, *lstShikiBox_, *lblNlineText_,
                                                *lblCoodText_, *this, messages_);
}

void MainWindow::CreateMenus() {
  struct Item {
    const char* name;
    const char* caption;
    void (MainWindow::*command)();
  };
  auto addMenu = [this](const char* name, const char* caption, std::initializer_list<Item> items) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(name);
    for (const Item& item : items) {
      if (item.command == nullptr) {
        QAction* separator = menu->addSeparator();
        separator->setObjectName(item.name);
        continue;
      }
      QAction* action = menu->addAction(QString::fromUtf8(item.caption));
      action->setObjectName(item.name);
      // A menu item runs its command directly, whether or not the button is enabled.
      connect(action, &QAction::triggered, this,
              [this, command = item.command] { (this->*command)(); });
    }
  };
  addMenu("mnuFile", "ﾌｧｲﾙ(&F)",
          {{"mnuRead", "読み込み(&R)", &MainWindow::LoadCommand},
           {"mnuSave", "保存(&S)", &MainWindow::SaveCommand},
           {"mnuSpace", "-", nullptr},
           {"mnuEnd", "終了(&X)", &MainWindow::QuitProgram}});
  addMenu("mnuEdit", "編集(&E)",
          {{"mnuDelete", "削除(&D)", &MainWindow::DeleteFormula},
           {"mnuAllDelete", "全削除(&A)", &MainWindow::DeleteAllFormulas}});
  addMenu("mnuDisplay", "表示(&V)",
          {{"mnuGraphDisplay", "グラフ表示(&D)", &MainWindow::DisplayAll},
           {"mnuErace", "消去(&E)", &MainWindow::EraseGraph}});
  addMenu("mnuHelp", "ヘルプ(&H)",
          {{"mnuUsage", "使い方(&U)", &MainWindow::HelpCommand},
           {"mnuAbout", "バージョン情報(&A)", &MainWindow::AboutCommand}});

  // The outer size follows the client area and the menu bar; the controls are placed by
  // design, so the window is not resizable.
  adjustSize();
  setFixedSize(size());
}

void MainWindow::SetTabOrder() {
  const std::vector<QWidget*> order = {pctCood_,  lstShiki_,  cmdSenClear_, cmdDispAll_, cmdEnd_,
                                       pctColor_, cmdHelp_,   cmdAllClear_, optZeniki_,  optChuou_,
                                       pctShiki_, optHanbun_, hsbTangen_,   lstTangen_,  cmdSave_,
                                       cmdLoad_,  cmdDelete_, optChouten_,  hsbShiki_};
  for (size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

void MainWindow::ConnectEvents() {
  auto onClick = [this](QObject* sender, void (MainWindow::*command)()) {
    if (auto* button = qobject_cast<QPushButton*>(sender)) {
      connect(button, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
    } else if (auto* picture = qobject_cast<ClickableLabel*>(sender)) {
      connect(picture, &ClickableLabel::clicked, this, [this, command] { (this->*command)(); });
    }
  };
  onClick(cmdAllClear_, &MainWindow::DeleteAllFormulas);
  onClick(imgAllClear_, &MainWindow::DeleteAllFormulas);
  onClick(cmdDelete_, &MainWindow::DeleteFormula);
  onClick(cmdHelp_, &MainWindow::HelpCommand);
  onClick(imgHelp_, &MainWindow::HelpCommand);
  onClick(cmdLoad_, &MainWindow::LoadCommand);
  onClick(cmdEnd_, &MainWindow::QuitProgram);
  onClick(imgEnd_, &MainWindow::QuitProgram);
  onClick(cmdSave_, &MainWindow::SaveCommand);
  onClick(cmdDispAll_, &MainWindow::DisplayAll);
  onClick(imgDispAll_, &MainWindow::DisplayAll);
  onClick(cmdSenClear_, &MainWindow::EraseGraph);
  onClick(imgSenClear_, &MainWindow::EraseGraph);
  onClick(imgFish_, &MainWindow::FishClick);
  connect(imgFish_, &ClickableLabel::doubleClicked, this, [this] { imgFish_->setEnabled(false); });

  connect(modeOptions_, &QButtonGroup::idClicked, this,
          [this](int id) { ClickOption(static_cast<Mode>(id)); });
  const std::pair<ClickableLabel*, Mode> modeLabels[] = {{lblZeniki_, Mode::ModeZeniki},
                                                         {lblChuou_, Mode::ModeChuou},
                                                         {lblHanbun_, Mode::ModeHanbun},
                                                         {lblChouten_, Mode::ModeChouten}};
  for (const auto& [label, mode] : modeLabels) {
    connect(label, &ClickableLabel::clicked, this, [this, mode = mode] {
      // A label click selects the mode but leaves the options' mark where it is.
      if (!redrawRunning_) sequencer_->SelectMode(mode);
    });
  }

  connect(pctCood_, &SurfaceWidget::mouseMoved, this, [this](QPointF position) {
    sequencer_->TrackCursor(static_cast<float>(position.x()), static_cast<float>(position.y()));
  });
  connect(pctCood_, &SurfaceWidget::mousePressed, this, [this] {
    // A press completes formulas and appends them, so it waits for a running redraw.
    if (!redrawRunning_) sequencer_->HandleGridClick();
  });

  lstShikiBox_->onClick = [this] { ListShikiClick(); };
  lstTangenBox_->onClick = [this] { ListTangenClick(); };

  connect(hsbShiki_, &QScrollBar::valueChanged, this, [this](int value) {
    lstShiki_->resize(hsbShiki_->width() + value, lstShiki_->height());
    // The wider list lies over the grid and must stay readable.
    lstShiki_->raise();
  });
  connect(hsbTangen_, &QScrollBar::valueChanged, this, [this](int value) {
    // The value is the designed width of lstTangen in twips: the list widens from 2055 to
    // 2815 twips to the right, over the formula list, so that long unit titles can be read.
    lstTangen_->resize(static_cast<int>(std::lround(value / static_cast<double>(kTwipsPerPixel))),
                       lstTangen_->height());
    lstTangen_->raise();
  });
  connect(timFish_, &QTimer::timeout, this, &MainWindow::MoveFish);
}

void MainWindow::FormLoad() {
  state_.NewLine = "\r\n";
  CenterForm(this);
  setWindowTitle(QString::fromUtf8(kCaption));
  LoadUnitIndex();
  plotter_->DrawGrid();
  state_.InputMode = Mode::ModeZeniki;
  timFish_->stop();
  state_.ListClickEnabled = false;
  ShowPrompt("通過点");
  state_.Modified = false;
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    pctCood_->setFocus();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Every way of closing the window ends the program, and none can be cancelled.
  if (!ending_) QuitProgram();
  event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (watched == lstShiki_->viewport()) {
      SyncLegendWithList();
    } else if (watched == form_) {
      // Only the window's own background counts, not the controls on it.
      const auto* move = static_cast<QMouseEvent*>(event);
      if (form_->childAt(move->position().toPoint()) == nullptr) SyncLegendWithList();
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

float MainWindow::DrawParabola(FormulaRecord& record, int index) {
  return plotter_->DrawParabola(record, index);
}

float MainWindow::DrawDottedParabola(const FormulaRecord& record, int index) {
  return plotter_->DrawDottedParabola(record, index);
}

void MainWindow::DrawEndMarker(float a, float x, const FormulaRecord& record, int index) {
  plotter_->DrawEndMarker(a, x, record, index);
}

void MainWindow::ToggleVertexMarker(float x, float y) { plotter_->ToggleVertexMarker(x, y); }

void MainWindow::TypesetFormula(const std::string& text) { strip_->TypesetFormula(text); }

void MainWindow::ShowPrompt(const std::string& word) { strip_->ShowPrompt(word); }

void MainWindow::ProcessPendingEvents() { QCoreApplication::processEvents(); }

std::vector<QWidget*> MainWindow::InputSet() const {
  return {hsbTangen_,  hsbShiki_,  imgDispAll_, imgHelp_,  imgEnd_,    imgSenClear_,
          cmdDispAll_, cmdHelp_,   cmdEnd_,     cmdLoad_,  cmdSave_,   cmdSenClear_,
          lblZeniki_,  lblHanbun_, lblChouten_, lblChuou_, optZeniki_, optHanbun_,
          optChouten_, optChuou_,  lstTangen_,  lstShiki_};
}

void MainWindow::DisableControls() {
  for (QWidget* control : InputSet()) control->setEnabled(false);
}

void MainWindow::EnableControls() {
  for (QWidget* control : InputSet()) control->setEnabled(true);
}

// While DisplayAll lets events through, the commands that change the formula list or redraw
// it (delete, delete all, load, a lesson unit, a mode change, another redraw, a press on the
// grid) are ignored: the running redraw reads the list and the store by index and must not
// see entries change or vanish under it. Commands that only read them (save, help, erase)
// still run.
void MainWindow::DisplayAll() {
  if (redrawRunning_) return;
  if (lstShikiBox_->Count() == 0) {
    plotter_->DrawGrid();
    return;
  }
  redrawRunning_ = true;
  strip_->ShowPleaseWait();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  plotter_->DrawGrid();
  const int count = std::min(lstShikiBox_->Count(), kFormulaCapacity);
  for (int i = 0; i < count; ++i) {
    lblNlineText_->SetText(FormatTrimmed(static_cast<float>(i * 100 / count)) + "%");
    ProcessPendingEvents();
    FormulaRecord& record = state_.FormulaStore[static_cast<size_t>(i)];
    plotter_->DrawParabola(record, i);
    if (HasLowerBound(record) || HasUpperBound(record)) plotter_->DrawDottedParabola(record, i);
  }
  lblNlineText_->SetText(FormatNumber(static_cast<std::int16_t>(count - 1)));
  DrawColorLegend();
  strip_->TypesetFormula(lstShikiBox_->Text(count - 1));
  state_.ListClickEnabled = false;
  lstShikiBox_->Select(count - 1);
  state_.ListClickEnabled = true;
  QApplication::restoreOverrideCursor();
  redrawRunning_ = false;
}

void MainWindow::EraseGraph() { plotter_->DrawGrid(); }

void MainWindow::DeleteFormula() {
  if (redrawRunning_) return;
  // A disabled cmdDispAll means that a multi-click input is under way: abandon it.
  if (!cmdDispAll_->isEnabled()) {
    DisplayAll();
    state_.InputStep = 0;
    EnableControls();
    return;
  }
  const int i = lstShikiBox_->SelectedIndex();
  const int n = lstShikiBox_->Count();
  if (n == 0) return;
  if (i < 0) {
    messages_.ShowMessage(
        "削除する式を指定してください。" + state_.NewLine + "（例リストボックスをクリックする）",
        msg::kOkOnly + msg::kIconStop, "中止");
    return;
  }
  lstShikiBox_->Remove(i);
  for (int j = i; j <= n - 2; ++j) {
    state_.FormulaStore[static_cast<size_t>(j)] = state_.FormulaStore[static_cast<size_t>(j + 1)];
  }
  DrawColorLegend();
  DisplayAll();
}

void MainWindow::DeleteAllFormulas() {
  if (redrawRunning_) return;
  if (lstShikiBox_->Count() == 0) return;
  if (messages_.ShowMessage("式とグラフをすべて消してもいいですか",
                            msg::kYesNo + msg::kIconQuestion, "確認") != msg::kYes) {
    return;
  }
  plotter_->DrawGrid();
  lstShikiBox_->Clear();
  stripSurface_->Clear();
  legendSurface_->Clear();
  lblNlineText_->SetText("0");
  lblFileNameText_->SetText("");
}

void MainWindow::ListShikiClick() {
  if (!state_.ListClickEnabled) return;
  const int i = lstShikiBox_->SelectedIndex();
  if (i < 0) return;
  strip_->TypesetFormula(lstShikiBox_->Text(i));
  plotter_->DrawParabola(state_.FormulaStore[static_cast<size_t>(i)], i);
}

void MainWindow::ScrollListToEnd() {
  const int count = lstShikiBox_->Count();
  if (count > kLegendRows) lstShikiBox_->SetTopIndex(count - kLegendRows);
  DrawColorLegend();
}

void MainWindow::SyncLegendWithList() {
  const int top = lstShikiBox_->TopIndex();
  if (top == state_.LastTopIndex) return;
  DrawColorLegend();
  state_.LastTopIndex = static_cast<std::int16_t>(top);
}

void MainWindow::DrawColorLegend() {
  const int top = lstShikiBox_->TopIndex();
  const int n = lstShikiBox_->Count();
  const auto width = static_cast<float>(pctColor_->width());
  ImageSurface& legend = *legendSurface_;
  legend.Clear();
  legend.SetRasterMode(RasterMode::CopyPen);
  legend.SetLineStyle(LineStyle::Solid);
  legend.SetPenWidth(3);
  const int last = n - top <= kLegendRows ? n - 1 : top + kLegendRows - 1;
  // Each bar stands level with the middle of its row of lstShiki, whose rows are taller than
  // the 12 pixels the bars were once spaced by; both boxes share their top edge.
  const int firstRowTop =
      lstShiki_->viewport()->mapTo(form_, QPoint(0, 0)).y() - pctColor_->y() - kSurfaceFrameWidth;
  float y = static_cast<float>(firstRowTop + listRowHeight_ / 2);
  for (int i = top; i <= last; ++i) {
    legend.DrawLine(0.0f, y, width, y, ColorForIndex(i));
    y += static_cast<float>(listRowHeight_);
  }
}

void MainWindow::QuitProgram() {
  if (ending_) return;
  if (state_.Modified &&
      messages_.ShowMessage("ファイルに保存しますか", msg::kYesNo, "確認") == msg::kYes) {
    SaveCommand();
  }
  ending_ = true;
  actions_.EndProgram();
}

DialogContext MainWindow::MakeDialogContext() {
  return DialogContext{state_,    *lstShikiBox_,     *lblFileNameText_,
                       messages_, programDirectory_, *dialogMemory_};
}

void MainWindow::LoadCommand() {
  if (redrawRunning_) return;
  DialogContext context = MakeDialogContext();
  actions_.RunLoadDialog(context, this);
  if (state_.LoadResult == "OK") DisplayAll();
}

void MainWindow::OpenFile(const std::string& path) {
  if (redrawRunning_) return;
  DialogContext context = MakeDialogContext();
  const std::string name = std::filesystem::path(path).filename().string();
  if (LoadNamedFile(context, path, name) == 1) DisplayAll();
}

void MainWindow::SaveCommand() {
  DialogContext context = MakeDialogContext();
  actions_.RunSaveCommand(context, this);
}

void MainWindow::HelpCommand() { actions_.ShowHelp(this, programDirectory_); }

void MainWindow::AboutCommand() { actions_.ShowAbout(this); }

void MainWindow::ClickOption(Mode mode) {
  if (redrawRunning_) {
    // The mode stays as it is; put the mark back where the current selection had it.
    markedOption_->setChecked(true);
    return;
  }
  markedOption_ = qobject_cast<QRadioButton*>(modeOptions_->button(static_cast<int>(mode)));
  sequencer_->SelectMode(mode);
}

void MainWindow::LoadUnitIndex() {
  const std::string path = AddBackslash(programDirectory_) + "index.ind";
  const UnitIndex index = ReadUnitIndex(path);
  for (const std::string& title : index.titles) lstTangenBox_->Append(title);
  unitFiles_ = index.files;
  if (!index.complete) ShowMissingFile(path, messages_);
}

void MainWindow::LoadUnit() {
  const int i = lstTangenBox_->SelectedIndex();
  if (i < 0 || i >= static_cast<int>(unitFiles_.size())) return;
  const std::string& base = unitFiles_[static_cast<size_t>(i)];
  LoadFormulaFile(AddBackslash(programDirectory_) + base + ".dat", state_, *lstShikiBox_,
                  messages_);
  // Also after a missing file: the label names the unit that was asked for.
  lblFileNameText_->SetText(base + ".dat");
}

void MainWindow::ListTangenClick() {
  if (redrawRunning_) return;
  LoadUnit();
  DisplayAll();
}

void MainWindow::FishClick() {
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
  const FishMove move = NextFishMove(imgFish_->x(), fishTag_, pctColor_->x());
  if (move.turnLeft) {
    imgFish_->setPixmap(QPixmap(FishPicture(FishTag::Left, fishKind_)));
    fishTag_ = FishTag::Left;
    PickRandomFish();
  } else if (move.turnRight) {
    imgFish_->setPixmap(QPixmap(FishPicture(FishTag::Right, fishKind_)));
    fishTag_ = FishTag::Right;
  }
  imgFish_->move(move.left, imgFish_->y());
}

}  // namespace kaznel
