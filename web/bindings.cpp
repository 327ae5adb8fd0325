// The page's view of the shared C++: one session of the graph surface pctCood with the click
// input of the four modes and the formula list lstShiki. The page shows the session's pixels
// on its canvas and paints the grid labels' glyphs for it (CanvasTextPainter).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/click_sequencer.h"
#include "core/formula_record.h"
#include "core/memory_list_box.h"
#include "core/message_service.h"
#include "core/shared_state.h"
#include "render/plotter.h"
#include "render/raster_surface.h"

namespace kaznel {
namespace {

using emscripten::val;

// Glyph coverage at or above this much (of 255) counts as painted: the old surfaces drew
// crisp glyphs without antialiasing.
constexpr std::uint8_t kGlyphCoverage = 128;

// Asks the page's painter object for text: painter.lineSpacing(points) gives the line height
// in design pixels; painter.paint(text, pixelSize, bold) gives {width, height, alpha}, the
// glyphs' coverage (a Uint8Array of width x height) with the text's top-left corner at (0, 0).
class CanvasTextPainter final : public TextPainter {
 public:
  CanvasTextPainter(val painter, bool bold) : painter_(std::move(painter)), bold_(bold) {}

  float LineSpacing(float points) override { return painter_.call<float>("lineSpacing", points); }

  void Paint(const PixelImage& image, long long x, long long y, float points, double scale,
             Argb colour, const std::string& text) override {
    const val glyphs = painter_.call<val>("paint", text, DevicePixelSize(points, scale), bold_);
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
  bool bold_;
};

// Boxes are not shown yet: the session keeps the last text for the page and answers OK.
class KeptMessages final : public MessageService {
 public:
  using MessageService::ShowMessage;
  int ShowMessage(const std::string& text, int, const std::string&) override {
    last_ = text;
    return msg::kOk;
  }
  std::string Take() { return std::exchange(last_, {}); }

 private:
  std::string last_;
};

class PageSession final : private InputHost {
 public:
  // `painter`: the page's text painter (see CanvasTextPainter); `scale`: device pixels per
  // design pixel of the canvas.
  PageSession(val painter, double scale)
      : grid_(GridSurfaceSettings(),
              std::make_unique<CanvasTextPainter>(std::move(painter), GridSurfaceSettings().bold)),
        plotter_(grid_, messages_),
        sequencer_(state_, lstShiki_, lblNline_, lblCood_, *this, messages_) {
    grid_.SetScale(scale);
    plotter_.DrawGrid();
    prompt_ = PromptWordFor(state_.InputMode);
  }

  void SetScale(double scale) { grid_.SetScale(scale); }
  void TrackCursor(float x, float y) { sequencer_.TrackCursor(x, y); }
  void Click() { sequencer_.HandleGridClick(); }
  void SelectMode(int mode) { sequencer_.SelectMode(static_cast<Mode>(std::clamp(mode, 0, 3))); }

  int InputMode() const { return static_cast<int>(state_.InputMode); }
  int InputStep() const { return state_.InputStep; }
  int FormulaCount() const { return lstShiki_.Count(); }
  std::string FormulaText(int index) const {
    return index >= 0 && index < lstShiki_.Count() ? lstShiki_.Text(index) : std::string();
  }
  std::string CursorLabel() const { return lblCood_.Text(); }
  std::string CountLabel() const { return lblNline_.Text(); }
  std::string StripText() const { return strip_; }
  std::string Prompt() const { return prompt_; }
  bool ControlsEnabled() const { return controlsEnabled_; }
  std::string TakeMessage() { return messages_.Take(); }

  int PixelWidth() const { return grid_.DeviceWidth(); }
  int PixelHeight() const { return grid_.DeviceHeight(); }
  // The picture as RGBA bytes for the canvas's ImageData; valid until the next call.
  val Pixels() {
    const int count = grid_.DeviceWidth() * grid_.DeviceHeight();
    rgba_.resize(static_cast<std::size_t>(count) * 4);
    const Argb* source = grid_.Pixels();
    for (int i = 0; i < count; ++i) {
      const Argb p = source[i];
      std::uint8_t* out = rgba_.data() + static_cast<std::size_t>(i) * 4;
      out[0] = static_cast<std::uint8_t>(p >> 16);
      out[1] = static_cast<std::uint8_t>(p >> 8);
      out[2] = static_cast<std::uint8_t>(p);
      out[3] = 0xFF;
    }
    return val(emscripten::typed_memory_view(rgba_.size(), rgba_.data()));
  }

 private:
  float DrawParabola(FormulaRecord& record, int index) override {
    return plotter_.DrawParabola(record, index);
  }
  float DrawDottedParabola(const FormulaRecord& record, int index) override {
    return plotter_.DrawDottedParabola(record, index);
  }
  void DrawEndMarker(float a, float x, const FormulaRecord& record, int index) override {
    plotter_.DrawEndMarker(a, x, record, index);
  }
  void ToggleVertexMarker(float x, float y) override { plotter_.ToggleVertexMarker(x, y); }
  void TypesetFormula(const std::string& text) override { strip_ = text; }
  void ShowPrompt(const std::string& word) override {
    prompt_ = word;
    strip_.clear();
  }
  void ScrollListToEnd() override {}
  // The grid with every formula of the list, bounded ones with their dotted parabola.
  void DisplayAll() override {
    plotter_.DrawGrid();
    const int count = std::min(lstShiki_.Count(), kFormulaCapacity);
    for (int i = 0; i < count; ++i) {
      FormulaRecord& record = state_.FormulaStore[static_cast<std::size_t>(i)];
      plotter_.DrawParabola(record, i);
      if (HasLowerBound(record) || HasUpperBound(record)) plotter_.DrawDottedParabola(record, i);
    }
  }
  void DisableControls() override { controlsEnabled_ = false; }
  void EnableControls() override { controlsEnabled_ = true; }

  SharedState state_;
  MemoryListBox lstShiki_;
  MemoryLabel lblNline_{"0"};
  MemoryLabel lblCood_{"(0,0)"};
  KeptMessages messages_;
  RasterSurface grid_;
  Plotter plotter_;
  ClickSequencer sequencer_;
  std::string strip_;
  std::string prompt_;
  bool controlsEnabled_ = true;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace
}  // namespace kaznel

EMSCRIPTEN_BINDINGS(kaznel) {
  using kaznel::PageSession;
  emscripten::class_<PageSession>("PageSession")
      .constructor<emscripten::val, double>()
      .function("setScale", &PageSession::SetScale)
      .function("trackCursor", &PageSession::TrackCursor)
      .function("click", &PageSession::Click)
      .function("selectMode", &PageSession::SelectMode)
      .function("mode", &PageSession::InputMode)
      .function("inputStep", &PageSession::InputStep)
      .function("formulaCount", &PageSession::FormulaCount)
      .function("formulaText", &PageSession::FormulaText)
      .function("cursorLabel", &PageSession::CursorLabel)
      .function("countLabel", &PageSession::CountLabel)
      .function("stripText", &PageSession::StripText)
      .function("prompt", &PageSession::Prompt)
      .function("controlsEnabled", &PageSession::ControlsEnabled)
      .function("takeMessage", &PageSession::TakeMessage)
      .function("pixelWidth", &PageSession::PixelWidth)
      .function("pixelHeight", &PageSession::PixelHeight)
      .function("pixels", &PageSession::Pixels);
}
