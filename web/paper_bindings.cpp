// Paper on the page: the desktop's paper layout written as SVG, with text measured by the
// browser that is to show it.
#include "web/paper_bindings.h"

#include <emscripten/bind.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "app/paper_requests.h"
#include "render/paper_pages.h"
#include "render/png_resolution.h"
#include "render/svg_canvas.h"

namespace kaznel {

namespace {

using emscripten::val;

// The export's scale as the desktop's: four screen pixels a pixel, with the list.
constexpr const char* kExportName = "グラフ";

// Measures with the page's measure(text, cssFont), each text and font once.
class PageTextMeasurer final : public TextMeasurer {
 public:
  explicit PageTextMeasurer(val measure) : measure_(std::move(measure)) {}

  TextExtent Measure(const std::string& text, const PaperFont& font) const override {
    const std::string css = std::string(font.bold ? "bold " : "") + std::to_string(font.pixels) +
                            "px " + CssFontFamilies(font.face);
    auto key = std::make_pair(text, css);
    if (const auto known = known_.find(key); known != known_.end()) return known->second;
    const val extent = measure_(text, css);
    TextExtent result;
    result.width = extent["width"].as<double>();
    result.ascent = extent["ascent"].as<double>();
    result.descent = extent["descent"].as<double>();
    result.lineSpacing = result.ascent + result.descent;
    known_.emplace(std::move(key), result);
    return result;
  }

 private:
  val measure_;
  mutable std::map<std::pair<std::string, std::string>, TextExtent> known_;
};

val PagesOf(SvgPages& pages, const PaperSheet& sheet) {
  val list = val::array();
  for (const std::string& page : pages.TakePages()) list.call<void>("push", page);
  val result = val::object();
  result.set("pages", list);
  result.set("widthMm", sheet.widthMm);
  result.set("heightMm", sheet.heightMm);
  return result;
}

// The PNG `bytes` the page drew at `scale` pixels a design pixel, stating the resolution at which
// a grid unit prints 5 mm, as the desktop's PNG does.
val PngAtScale(val bytes, int scale) {
  const std::vector<std::uint8_t> drawn =
      emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
  const std::string png = WithPngResolution(std::string(drawn.begin(), drawn.end()),
                                            kPaperDotsPerMetrePerScale * scale);
  return val::global("Uint8Array")
      .new_(val(emscripten::typed_memory_view(png.size(),
                                              reinterpret_cast<const std::uint8_t*>(png.data()))));
}

}  // namespace

EMSCRIPTEN_BINDINGS(kaznel_paper) { emscripten::function("pngAtScale", &PngAtScale); }

val RunPaperCommand(const PaperSession& session, const std::string& command, val measure) {
  const PageTextMeasurer measurer(std::move(measure));
  const PaperSheet sheet = SheetOf(PaperSize::A4);
  if (command == "print") {
    GraphPageOptions options;
    options.title = session.title;
    options.date = TodayOnPaper();
    SvgPages pages(measurer, sheet);
    PaintGraphPage(pages, PaperFormulasOf(session.formulas.Entries(), &session.plotter), options);
    return PagesOf(pages, sheet);
  }
  if (command == "worksheet") {
    if (const auto refusal = WorksheetRefusal(session.formulas)) {
      session.messages.ShowMessage(refusal->text, refusal->style, refusal->title);
      return val::null();
    }
    WorksheetOptions options;
    options.title = session.title;
    options.date = TodayOnPaper();
    SvgPages pages(measurer, sheet);
    PaintWorksheet(pages, PaperFormulasOf(session.formulas.Entries()), options);
    return PagesOf(pages, sheet);
  }
  if (command == "svg") {
    val result = val::object();
    result.set("svg", GraphPictureSvg(measurer,
                                      PaperFormulasOf(session.formulas.Entries(), &session.plotter),
                                      true, PaperStyle{}));
    result.set("name", std::string(kExportName));
    result.set("scale", kDefaultExportScale);
    return result;
  }
  return val::null();
}

}  // namespace kaznel
