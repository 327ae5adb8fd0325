// The page's whole contract with the shared C++: one PageSession holds the program's logic
// (ProgramLogic) with the page's surfaces, labels, boxes and view. The page forwards the
// user's events to it and, after each, shows what the session holds; every decision is made
// in the C++.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/box_rules.h"
#include "app/captions.h"
#include "app/control_names.h"
#include "app/derivation_panel.h"
#include "app/fish.h"
#include "app/key_rules.h"
#include "app/program_logic.h"
#include "app/version.h"
#include "app/window_layout.h"
#include "core/memory_list_box.h"
#include "files/help_text.h"
#include "files/unit_catalog.h"
#include "render/plot_geometry.h"
#include "render/plotter.h"
#include "render/raster_surface.h"
#include "render/smooth_style.h"
#include "web/paper_bindings.h"

namespace kaznel {
namespace {

using emscripten::val;

// A colour as the page takes it: 0xRRGGBB.
int PackedColour(Rgb colour) { return (colour.r << 16) | (colour.g << 8) | colour.b; }

// Glyph coverage at or above this much (of 255) counts as painted: the surfaces draw crisp
// glyphs without antialiasing, as the desktop's do.
constexpr std::uint8_t kGlyphCoverage = 128;

// Asks the page's painter object for text: painter.lineSpacing(points, family, bold) gives the
// line height in design pixels; painter.paint(text, pixelSize, family, bold) gives {width,
// height, alpha}, the glyphs' coverage (a Uint8Array of width x height) with the text's
// top-left corner at (0, 0).
class CanvasTextPainter final : public TextPainter {
 public:
  CanvasTextPainter(val painter, const SurfaceSettings& settings)
      : painter_(std::move(painter)), family_(settings.fontFamily), bold_(settings.bold) {}

  float LineSpacing(float points) override {
    return painter_.call<float>("lineSpacing", points, family_, bold_);
  }

  void Paint(const PixelImage& image, long long x, long long y, float points, double scale,
             Argb colour, const std::string& text) override {
    const val glyphs =
        painter_.call<val>("paint", text, DevicePixelSize(points, scale), family_, bold_);
    const int width = glyphs["width"].as<int>();
    const int height = glyphs["height"].as<int>();
    const std::vector<std::uint8_t> alpha =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(glyphs["alpha"]);
    if (alpha.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return;
    for (int gy = 0; gy < height; ++gy) {
      const long long py = y + gy;
      if (py < 0 || py >= image.height) continue;
      for (int gx = 0; gx < width; ++gx) {
        const long long px = x + gx;
        if (px < 0 || px >= image.width) continue;
        if (alpha[static_cast<std::size_t>(gy) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(gx)] >= kGlyphCoverage) {
          image.pixels[py * image.stride + px] = colour;
        }
      }
    }
  }

 private:
  val painter_;
  std::string family_;
  bool bold_;
};

// The page's boxes are modal dialogs that answer later: one is shown at a time (the page's
// showMessage), further boxes wait their turn, and Answer hands the user's button on.
class PageMessages final : public MessageService {
 public:
  using MessageService::ShowMessage;
  explicit PageMessages(val page) : page_(std::move(page)) {}

  void ShowMessage(const std::string& text, int style, const std::string& title,
                   Answered answered) override {
    waiting_.push_back({text, style, title.empty() ? kProgramTitle : title, std::move(answered)});
    if (waiting_.size() == 1) ShowFirst();
  }

  // The user closed the box on show with `answer`.
  void Answer(int answer) {
    if (waiting_.empty()) return;
    Answered answered = std::move(waiting_.front().answered);
    waiting_.pop_front();
    if (answered) answered(answer);
    if (!waiting_.empty()) ShowFirst();
  }

 private:
  struct Box {
    std::string text;
    int style;
    std::string title;
    Answered answered;
  };
  void ShowFirst() {
    const Box& box = waiting_.front();
    page_.call<void>("showMessage", box.text, RuleOf(box.style), box.title);
  }
  // The box table's rule for `style` as the page shows it: the icon's name, the buttons with
  // their captions ("&" taken out), letters and answers, the focused button's answer and the
  // answer of Escape.
  static val RuleOf(int style) {
    const BoxRule rule = BoxRuleFor(style);
    val buttons = val::array();
    for (const BoxButton& button : rule.buttons) {
      val shown = val::object();
      shown.set("caption", PlainCaption(button.caption));
      const char letter = Mnemonic(button.caption);
      shown.set("letter", letter != '\0' ? std::string(1, letter) : std::string());
      shown.set("answer", button.answer);
      buttons.call<void>("push", shown);
    }
    val result = val::object();
    result.set("icon", std::string(IconName(rule.icon)));
    result.set("buttons", buttons);
    result.set("defaultAnswer", rule.defaultAnswer);
    result.set("closeAnswer", rule.closeAnswer);
    return result;
  }
  static const char* IconName(BoxIcon icon) {
    switch (icon) {
      case BoxIcon::Stop:
        return "stop";
      case BoxIcon::Question:
        return "question";
      case BoxIcon::Exclamation:
        return "exclamation";
      case BoxIcon::None:
        return "";
    }
    return "";
  }

  val page_;
  std::deque<Box> waiting_;
};

// The main window's view on the page: each call goes to the page object's method of the same
// name. The dialogs' `closed` continuations wait here until the page reports the close.
class PageView final : public MainView {
 public:
  explicit PageView(val page) : page_(std::move(page)) {}

  void SetInputControlsEnabled(bool enabled) override {
    page_.call<void>("setInputControlsEnabled", enabled);
  }
  void ShowControls(std::span<const char* const> names, bool shown) override {
    val ids = val::array();
    for (const char* name : names) ids.call<void>("push", std::string(name));
    page_.call<void>("showControls", ids, shown);
  }
  void ShowLegend(const std::vector<LegendBar>& bars) override {
    val list = val::array();
    for (const LegendBar& bar : bars) {
      val entry = val::object();
      entry.set("row", bar.row);
      entry.set("colour", PackedColour(bar.colour));
      entry.set("hidden", bar.hidden);
      list.call<void>("push", entry);
    }
    page_.call<void>("showLegend", list);
  }
  void ShowUnits(const std::vector<std::string>& titles) override {
    val list = val::array();
    for (const std::string& title : titles) list.call<void>("push", title);
    page_.call<void>("showUnits", list);
  }
  void ShowUnitSelection(int index) override { page_.call<void>("showUnitSelection", index); }
  void ShowMode(int mode) override { page_.call<void>("showMode", mode); }
  void ShowGridCursor(bool shown, float x, float y) override {
    page_.call<void>("showGridCursor", shown, x, y);
  }
  void ShowStripText(const std::string& text, const std::string& spoken) override {
    page_.call<void>("showStripText", text, spoken);
  }
  void Announce(const std::string& text) override { page_.call<void>("announce", text); }
  void OpenLoadDialog(std::function<void()> closed) override {
    loadClosed_ = std::move(closed);
    page_.call<void>("openLoadDialog");
  }
  void OpenSaveDialog(std::function<void()> closed) override {
    saveClosed_ = std::move(closed);
    page_.call<void>("openSaveDialog");
  }
  void OpenHelp() override { page_.call<void>("openHelp"); }
  void OpenAbout() override { page_.call<void>("openAbout"); }
  void EndProgram() override { page_.call<void>("endProgram"); }
  void ShowDerivationPanel(bool shown) override {
    // A hidden panel's pixels wait until it shows: the logic clears it at every selection.
    if (derivation_ != nullptr) derivation_->SetPixelsPaused(!shown);
    page_.call<void>("showDerivationPanel", shown);
  }
  void ShowDerivationText(const std::string& text) override {
    page_.call<void>("showDerivationText", text);
  }
  void ShowPracticeBar(bool shown) override { page_.call<void>("showPracticeBar", shown); }
  void AskPupilName(std::function<void(std::optional<std::string>)> answered) override {
    pupilNamed_ = std::move(answered);
    page_.call<void>("askPupilName");
  }
  void SavePracticeResults(const std::string& csv, const std::string& fileName) override {
    page_.call<void>("savePracticeResults",
                     val(emscripten::typed_memory_view(
                         csv.size(), reinterpret_cast<const std::uint8_t*>(csv.data()))),
                     fileName);
  }

  // The derivation panel's surface, drawn on only while the panel shows.
  void SetDerivationSurface(RasterSurface& surface) {
    derivation_ = &surface;
    surface.SetPixelsPaused(true);
  }

  // The page's name box closed: with the name, or cancelled.
  void PupilNamed(std::optional<std::string> name) {
    if (auto named = std::exchange(pupilNamed_, nullptr)) named(std::move(name));
  }

  void LoadDialogClosed() {
    if (auto closed = std::exchange(loadClosed_, nullptr)) closed();
  }
  void SaveDialogClosed() {
    if (auto closed = std::exchange(saveClosed_, nullptr)) closed();
  }

 private:
  val page_;
  RasterSurface* derivation_ = nullptr;
  std::function<void()> loadClosed_;
  std::function<void()> saveClosed_;
  std::function<void(std::optional<std::string>)> pupilNamed_;
};

// The page's copy of unsaved formulas: the browser's storage, through the page's
// keepRecovery, forgetRecovery, takeLeftover and returnLeftover (see main.js).
class PageRecovery final : public RecoveryStore {
 public:
  explicit PageRecovery(val page) : page_(std::move(page)) {}

  void Keep(const std::string& bytes) override {
    page_.call<void>("keepRecovery",
                     val(emscripten::typed_memory_view(
                         bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()))));
  }
  void Forget() override { page_.call<void>("forgetRecovery"); }
  std::optional<std::string> TakeLeftover() override {
    const val leftover = page_.call<val>("takeLeftover");
    if (leftover.isNull() || leftover.isUndefined()) return std::nullopt;
    const std::vector<std::uint8_t> bytes =
        emscripten::convertJSArrayToNumberVector<std::uint8_t>(leftover);
    return std::string(bytes.begin(), bytes.end());
  }
  void ReturnLeftover() override { page_.call<void>("returnLeftover"); }

 private:
  val page_;
};

// A surface's pixels, laid out as the canvas's ImageData wants them (PixelOrder::RgbaBytes),
// as a view into the module's memory: valid until the next drawing.
val PixelsOf(const RasterSurface& surface) {
  const std::size_t bytes = static_cast<std::size_t>(surface.DeviceWidth()) *
                            static_cast<std::size_t>(surface.DeviceHeight()) * 4;
  return val(emscripten::typed_memory_view(
      bytes, reinterpret_cast<const std::uint8_t*>(surface.Pixels())));
}

// The surface settings of the page: the desktop's, with the canvas's byte order.
SurfaceSettings ForCanvas(SurfaceSettings settings) {
  settings.order = PixelOrder::RgbaBytes;
  return settings;
}

// The folders of the site's own file system: the lesson material and a school's own units.
constexpr const char* kMaterialFolder = "/data";
constexpr const char* kSchoolFolder = "/units";
// Where a save writes the file that the browser then downloads.
constexpr const char* kSaveFolder = "/tmp";

class PageSession final {
 public:
  // `page`: the page object (the view's and the boxes' methods, and `painter`, the text
  // painter of CanvasTextPainter).
  explicit PageSession(val page)
      : view_(page),
        messages_(page),
        recovery_(page),
        grid_(ForCanvas(GridSurfaceSettings()),
              std::make_unique<CanvasTextPainter>(page["painter"], GridSurfaceSettings())),
        strip_(ForCanvas(StripSurfaceSettings()),
               std::make_unique<CanvasTextPainter>(page["painter"], StripSurfaceSettings())),
        derivation_(
            ForCanvas(DerivationSurfaceSettings()),
            std::make_unique<CanvasTextPainter>(page["painter"], DerivationSurfaceSettings())),
        logic_(FaceParts{grid_, strip_, lblNline_, lblCood_, lblFileName_, view_, messages_,
                         &recovery_, &derivation_, &lblFeedback_},
               {kMaterialFolder, kSchoolFolder}),
        gridLines_(ForCanvas(GridSurfaceSettings()),
                   std::make_unique<CanvasTextPainter>(page["painter"], GridSurfaceSettings())) {
    view_.SetDerivationSurface(derivation_);
    // The lines are drawn on pixels only once a scale shows the grid smooth.
    gridLines_.SetPixelsPaused(true);
    Plotter(gridLines_).DrawGrid();
  }

  void Start() { logic_.Start(); }
  void OfferLeftover() { logic_.OfferLeftover(); }
  // Above a scale of 1 the page strokes the grid's picture itself (GridSmooth, GridPicture)
  // over the grid's lines (GridLinePixels), and the grid's raster draws no pixels.
  void SetScale(double scale) {
    const bool smooth = DrawsSmooth(scale);
    grid_.SetScaleShown(scale, !smooth);
    if (smooth && gridLines_.Scale() != scale) {
      gridLines_.SetScale(scale);
      gridLines_.SetPixelsPaused(false);
      ++gridLinesVersion_;
    }
    strip_.SetScale(scale);
    derivation_.SetScale(scale);
  }

  // Events.
  void TrackCursor(float x, float y) { logic_.TrackCursor(x, y); }
  void GridPress() { logic_.GridPress(); }
  // Keys on the grid and the lists, as the key table reads them; true where they mean
  // something there.
  bool GridKeyInput(Key key, bool shift, bool repeated) {
    return logic_.GridKeyInput(key, shift, repeated);
  }
  bool FormulaListKey(Key key) { return logic_.FormulaListKey(key); }
  bool UnitListKey(Key key) { return logic_.UnitListKey(key); }
  void SelectMode(int mode) {
    if (mode >= 0 && mode <= 3) logic_.SelectMode(static_cast<Mode>(mode));
  }
  void ClickFormula(int index) { logic_.ClickFormula(index); }
  void ListScrolled(int top) { logic_.ListScrolled(top); }
  void ClickUnit(int index) { logic_.ClickUnit(index); }
  void DisplayAll() { logic_.DisplayAll(); }
  void EraseGraph() { logic_.EraseGraph(); }
  void DeleteFormula() { logic_.DeleteFormula(); }
  void DeleteAllFormulas() { logic_.DeleteAllFormulas(); }
  void LoadCommand() { logic_.LoadCommand(); }
  void OpenFile(const std::string& path) { logic_.OpenFile(path); }
  void SaveCommand() { logic_.SaveCommand(); }
  void QuitProgram() { logic_.QuitProgram(); }
  void Help() { view_.OpenHelp(); }
  void About() { view_.OpenAbout(); }
  void Answer(int answer) { messages_.Answer(answer); }
  // Paper (web/paper_bindings.cpp).
  val StartPaper(PaperQuestion question) { return kaznel::StartPaper(PaperNow(), question); }
  val RefillPaper(PaperQuestion question, val answer) {
    return kaznel::RefillPaper(PaperNow(), question, std::move(answer));
  }
  val FinishPaper(PaperQuestion question, val answer, val measure, val unprintable) {
    return kaznel::FinishPaper(PaperNow(), question, std::move(answer), std::move(measure),
                               std::move(unprintable));
  }
  PaperSession PaperNow() {
    return {logic_.Formulas(), logic_.GridPlotter(), paperFlow_, logic_.PaperTitle()};
  }

  // The teaching parts: the derivation panel's choice (the page keeps it), and practice.
  void SetDerivationShown(bool shown) { logic_.SetDerivationShown(shown); }
  bool DerivationShown() const { return logic_.DerivationShown(); }
  std::string DerivationText() const { return logic_.DerivationText(); }
  // 0 graph tasks, 1 reading tasks.
  void StartPractice(int kind) {
    logic_.StartPractice(kind == 1 ? TaskKind::Reading : TaskKind::Graph);
  }
  void PupilNamed(const std::string& name) { view_.PupilNamed(name); }
  void PupilNameCancelled() { view_.PupilNamed(std::nullopt); }
  void PracticeAnswer() { logic_.PracticeRevealAnswer(); }
  void PracticeNext() { logic_.PracticeNext(); }
  void EndPractice() { logic_.EndPractice(); }
  void SetPracticeShuffled(bool shuffled) { logic_.SetPracticeShuffled(shuffled); }
  bool Practising() const { return logic_.Practising(); }
  std::string FeedbackLabel() const { return lblFeedback_.Text(); }

  // The load dialog's OK with a file the page has put at `path`; `done(outcome)` with 0
  // loaded, 1 not opened, 2 refused.
  void LoadFromDialog(const std::string& path, const std::string& name, val done) {
    logic_.LoadFromDialog(path, name,
                          [done](LoadOutcome outcome) { done(static_cast<int>(outcome)); });
  }
  void LoadDialogClosed() { view_.LoadDialogClosed(); }
  // The save dialog's OK for `path` in the page's own file system; `done(outcome)` with 0
  // written, 1 not written, 2 stay.
  void SaveAs(const std::string& path, const std::string& name, val done) {
    logic_.SaveAs(path, name, [done](SaveOutcome outcome) { done(static_cast<int>(outcome)); });
  }
  // The save dialog's OK with the name as typed: the shared save-name rule, then the save in
  // the page's folder for downloads; `done(outcome, name)` with the outcome as for SaveAs and
  // the name saved under (the file is then at kSaveFolder/name).
  void SaveTyped(const std::string& typed, val done) {
    logic_.SaveTyped(kSaveFolder, typed, [done](SaveOutcome outcome, const std::string& name) {
      done(static_cast<int>(outcome), name);
    });
  }
  void SaveDialogClosed() { view_.SaveDialogClosed(); }

  // What the page shows.
  int FormulaCount() const { return logic_.Formulas().Count(); }
  std::string FormulaText(int index) const {
    return index >= 0 && index < FormulaCount() ? logic_.Formulas().Text(index) : std::string();
  }
  int SelectedFormula() const { return logic_.Formulas().Selected(); }
  int TopFormula() const { return logic_.Formulas().TopIndex(); }
  bool CurveShown(int index) { return logic_.GridPlotter().CurveShown(index); }
  std::string SpeakListEntry(int index) const { return logic_.SpeakListEntry(index); }
  int InputMode() { return static_cast<int>(logic_.State().InputMode); }
  int InputStep() { return logic_.State().InputStep; }
  bool Modified() { return logic_.State().Modified; }
  std::string CursorLabel() const { return lblCood_.Text(); }
  std::string CountLabel() const { return lblNline_.Text(); }
  std::string FileNameLabel() const { return lblFileName_.Text(); }
  int GridDesignWidth() const { return grid_.Width(); }
  int GridWidth() const { return grid_.DeviceWidth(); }
  int GridHeight() const { return grid_.DeviceHeight(); }
  val GridPixels() { return PixelsOf(grid_); }
  bool GridSmooth() const { return grid_.PixelsPaused(); }
  double GridScale() const { return grid_.Scale(); }
  // The grid's lines and labels at the grid's scale, what a smooth picture is drawn over, and
  // a number that changes whenever they are drawn anew.
  val GridLinePixels() { return PixelsOf(gridLines_); }
  int GridLinesVersion() const { return gridLinesVersion_; }
  // What the grid shows over its lines (ProgramLogic::Picture), as one Float64Array in the
  // module's memory, valid until the next call: the number of curves; for each curve its
  // colour 0xRRGGBB, 1 when dotted, its number of pieces and of markers, then each piece as
  // its number of segments, its start x, y and each segment's control x, y and end x, y, then
  // each marker's x, y; last the number of vertex markers and each one's x, y. Positions are
  // the grid surface's design pixels (PlotPoint).
  val GridPicture() {
    const kaznel::GridPicture& picture = logic_.Picture();
    std::vector<double>& data = pictureData_;
    data.clear();
    data.push_back(static_cast<double>(picture.curves.size()));
    for (const PictureCurve& curve : picture.curves) {
      data.push_back(PackedColour(curve.colour));
      data.push_back(curve.dotted ? 1.0 : 0.0);
      data.push_back(static_cast<double>(curve.shape.pieces.size()));
      data.push_back(static_cast<double>(curve.shape.markers.size()));
      for (const CurvePiece& piece : curve.shape.pieces) {
        data.insert(data.end(),
                    {static_cast<double>(piece.segments.size()), piece.start.x, piece.start.y});
        for (const QuadSegment& segment : piece.segments) {
          data.insert(data.end(),
                      {segment.control.x, segment.control.y, segment.end.x, segment.end.y});
        }
      }
      for (const PlotPoint& marker : curve.shape.markers) {
        data.insert(data.end(), {marker.x, marker.y});
      }
    }
    data.push_back(static_cast<double>(picture.vertexMarkers.size()));
    for (const PlotPoint& marker : picture.vertexMarkers)
      data.insert(data.end(), {marker.x, marker.y});
    return val(emscripten::typed_memory_view(data.size(), data.data()));
  }
  // Whether a surface's pixels changed since the page last took them, which the page then
  // shows: most commands leave the strip and the panel as they were.
  bool TakeGridChange() { return TakeChange(grid_); }
  bool TakeStripChange() { return TakeChange(strip_); }
  bool TakeDerivationChange() { return TakeChange(derivation_); }
  int StripWidth() const { return strip_.DeviceWidth(); }
  int StripHeight() const { return strip_.DeviceHeight(); }
  val StripPixels() { return PixelsOf(strip_); }
  int DerivationWidth() const { return derivation_.DeviceWidth(); }
  int DerivationHeight() const { return derivation_.DeviceHeight(); }
  val DerivationPixels() { return PixelsOf(derivation_); }

 private:
  static bool TakeChange(RasterSurface& surface) {
    const bool changed = surface.ChangesPending();
    surface.AcknowledgeChanges();
    return changed;
  }

  PageView view_;
  PageMessages messages_;
  PageRecovery recovery_;
  RasterSurface grid_;
  RasterSurface strip_;
  MemoryLabel lblNline_;
  MemoryLabel lblCood_{"(0,0)"};
  MemoryLabel lblFileName_;
  MemoryLabel lblFeedback_;
  RasterSurface derivation_;
  ProgramLogic logic_;
  RasterSurface gridLines_;
  int gridLinesVersion_ = 0;
  std::vector<double> pictureData_;
  PaperFlow paperFlow_{PaperAsker::Page, messages_};
};

// The page's file system (emscripten's, in memory): the page puts fetched and chosen files
// there and takes written ones back.
void PutFile(const std::string& path, val bytes) {
  const std::vector<std::uint8_t> data =
      emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
  const std::size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    std::error_code ignored;
    std::filesystem::create_directories(path.substr(0, slash), ignored);
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

val TakeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  val array = val::global("Uint8Array").new_(bytes.size());
  array.call<void>("set", val(emscripten::typed_memory_view(
                              bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()))));
  std::remove(path.c_str());
  return array;
}

// The unit files that the indexes of `folder` name, as paths, so that the page can fetch them
// before the program starts.
val UnitFilesOf(const std::string& folder) {
  val list = val::array();
  for (const CatalogUnit& unit : ReadUnitCatalog({folder}).units)
    list.call<void>("push", unit.path);
  return list;
}

// A help text of the material folder as UTF-8; empty when it cannot be read.
std::string HelpTextOf(const std::string& name) {
  const HelpText help = ReadHelpText(std::string(kMaterialFolder) + "/" + name);
  return help.status == HelpTextStatus::kRead ? help.text : std::string();
}

// The controls that an input of several presses disables, by name.
GridKeyRule::Action GridKeyActionOf(Key key) { return GridKeyRuleFor(key).action; }

val InputSet() {
  val names = val::array();
  for (const char* name : InputSetNames()) names.call<void>("push", std::string(name));
  return names;
}

// The Tab order, by control name.
val TabOrder() {
  val names = val::array();
  for (const char* name : TabOrderNames()) names.call<void>("push", std::string(name));
  return names;
}

// The names for screen readers: {control: name}.
val ControlNamesOf() {
  val names = val::object();
  for (const ControlName& control : ControlNames()) {
    names.set(control.control, std::string(control.name));
  }
  return names;
}

// The fish: one tick gives {turnLeft, turnRight, tag, left}; a new kind from the sequence.
class PageFish {
 public:
  val Move(int left, int legendLeft) {
    const FishMove move = NextFishMove(left, tag_, legendLeft);
    if (move.turnLeft) tag_ = FishTag::Left;
    if (move.turnRight) tag_ = FishTag::Right;
    val result = val::object();
    result.set("turnLeft", move.turnLeft);
    result.set("turnRight", move.turnRight);
    result.set("left", move.left);
    result.set("right", tag_ == FishTag::Right);
    return result;
  }
  int NextKind() { return FishKindFor(random_.Next()); }

 private:
  FishRandom random_;
  FishTag tag_ = FishTag::None;
};

}  // namespace
}  // namespace kaznel

EMSCRIPTEN_BINDINGS(kaznel) {
  using namespace kaznel;
  emscripten::function("putFile", &PutFile);
  emscripten::function("takeFile", &TakeFile);
  emscripten::function("unitFilesOf", &UnitFilesOf);
  emscripten::function("helpText", &HelpTextOf);
  emscripten::function("inputSet", &InputSet);
  emscripten::function("tabOrder", &TabOrder);
  emscripten::function("controlNames", &ControlNamesOf);
  // The key table (app/key_rules.h): the keys' names, and what a key does on the grid, for the
  // page to know before it forwards a key whether to take it from the browser.
  emscripten::enum_<Key>("Key")
      .value("Left", Key::Left)
      .value("Right", Key::Right)
      .value("Up", Key::Up)
      .value("Down", Key::Down)
      .value("Home", Key::Home)
      .value("End", Key::End)
      .value("Enter", Key::Enter)
      .value("Space", Key::Space)
      .value("Delete", Key::Delete)
      .value("Escape", Key::Escape)
      .value("Other", Key::Other);
  emscripten::enum_<GridKeyRule::Action>("GridKeyAction")
      .value("None", GridKeyRule::Action::None)
      .value("Move", GridKeyRule::Action::Move)
      .value("Press", GridKeyRule::Action::Press);
  emscripten::function("gridKeyAction", &GridKeyActionOf);
  emscripten::constant("caption", std::string(kCaption));
  emscripten::constant("versionLine", std::string(kVersionLine));
  // How the page strokes the grid's picture: the desktop's values (render/smooth_style.h).
  emscripten::constant("smoothCurveWidth", kSmoothCurveWidth);
  emscripten::constant("smoothMarkerRadius", kSmoothMarkerRadius);
  emscripten::constant("smoothVertexRadius", kSmoothVertexRadius);
  emscripten::constant("smoothDotDash", kSmoothDotDash);
  emscripten::constant("smoothDotGap", kSmoothDotGap);
  emscripten::constant("smoothPixelCentre", kSmoothPixelCentre);
  emscripten::constant("vertexMarkerColour", PackedColour(PaletteColor(kVertexMarkerColour)));
  emscripten::class_<PageFish>("PageFish")
      .constructor<>()
      .function("move", &PageFish::Move)
      .function("nextKind", &PageFish::NextKind);
  emscripten::class_<PageSession>("PageSession")
      .constructor<emscripten::val>()
      .function("start", &PageSession::Start)
      .function("startPaper", &PageSession::StartPaper)
      .function("refillPaper", &PageSession::RefillPaper)
      .function("finishPaper", &PageSession::FinishPaper)
      .function("offerLeftover", &PageSession::OfferLeftover)
      .function("setScale", &PageSession::SetScale)
      .function("trackCursor", &PageSession::TrackCursor)
      .function("gridPress", &PageSession::GridPress)
      .function("gridKeyInput", &PageSession::GridKeyInput)
      .function("formulaListKey", &PageSession::FormulaListKey)
      .function("unitListKey", &PageSession::UnitListKey)
      .function("speakListEntry", &PageSession::SpeakListEntry)
      .function("gridDesignWidth", &PageSession::GridDesignWidth)
      .function("selectMode", &PageSession::SelectMode)
      .function("clickFormula", &PageSession::ClickFormula)
      .function("listScrolled", &PageSession::ListScrolled)
      .function("clickUnit", &PageSession::ClickUnit)
      .function("displayAll", &PageSession::DisplayAll)
      .function("eraseGraph", &PageSession::EraseGraph)
      .function("deleteFormula", &PageSession::DeleteFormula)
      .function("deleteAllFormulas", &PageSession::DeleteAllFormulas)
      .function("loadCommand", &PageSession::LoadCommand)
      .function("openFile", &PageSession::OpenFile)
      .function("saveCommand", &PageSession::SaveCommand)
      .function("quitProgram", &PageSession::QuitProgram)
      .function("help", &PageSession::Help)
      .function("about", &PageSession::About)
      .function("answer", &PageSession::Answer)
      .function("setDerivationShown", &PageSession::SetDerivationShown)
      .function("derivationShown", &PageSession::DerivationShown)
      .function("derivationText", &PageSession::DerivationText)
      .function("startPractice", &PageSession::StartPractice)
      .function("pupilNamed", &PageSession::PupilNamed)
      .function("pupilNameCancelled", &PageSession::PupilNameCancelled)
      .function("practiceAnswer", &PageSession::PracticeAnswer)
      .function("practiceNext", &PageSession::PracticeNext)
      .function("endPractice", &PageSession::EndPractice)
      .function("setPracticeShuffled", &PageSession::SetPracticeShuffled)
      .function("practising", &PageSession::Practising)
      .function("feedbackLabel", &PageSession::FeedbackLabel)
      .function("derivationWidth", &PageSession::DerivationWidth)
      .function("derivationHeight", &PageSession::DerivationHeight)
      .function("derivationPixels", &PageSession::DerivationPixels)
      .function("loadFromDialog", &PageSession::LoadFromDialog)
      .function("loadDialogClosed", &PageSession::LoadDialogClosed)
      .function("saveAs", &PageSession::SaveAs)
      .function("saveTyped", &PageSession::SaveTyped)
      .function("saveDialogClosed", &PageSession::SaveDialogClosed)
      .function("formulaCount", &PageSession::FormulaCount)
      .function("formulaText", &PageSession::FormulaText)
      .function("selectedFormula", &PageSession::SelectedFormula)
      .function("topFormula", &PageSession::TopFormula)
      .function("curveShown", &PageSession::CurveShown)
      .function("mode", &PageSession::InputMode)
      .function("inputStep", &PageSession::InputStep)
      .function("modified", &PageSession::Modified)
      .function("cursorLabel", &PageSession::CursorLabel)
      .function("countLabel", &PageSession::CountLabel)
      .function("fileNameLabel", &PageSession::FileNameLabel)
      .function("gridWidth", &PageSession::GridWidth)
      .function("gridHeight", &PageSession::GridHeight)
      .function("gridPixels", &PageSession::GridPixels)
      .function("gridSmooth", &PageSession::GridSmooth)
      .function("gridScale", &PageSession::GridScale)
      .function("gridLinePixels", &PageSession::GridLinePixels)
      .function("gridLinesVersion", &PageSession::GridLinesVersion)
      .function("gridPicture", &PageSession::GridPicture)
      .function("takeGridChange", &PageSession::TakeGridChange)
      .function("takeStripChange", &PageSession::TakeStripChange)
      .function("takeDerivationChange", &PageSession::TakeDerivationChange)
      .function("stripWidth", &PageSession::StripWidth)
      .function("stripHeight", &PageSession::StripHeight)
      .function("stripPixels", &PageSession::StripPixels);
}
