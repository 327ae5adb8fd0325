// Paper on the page: the desktop's paper layout written as SVG, with text measured by the
// browser that is to show it.
#include "web/paper_bindings.h"

#include <emscripten/bind.h>

#include <cstdint>
#include <map>
#include <utility>
#include <variant>
#include <vector>

#include "app/paper_requests.h"
#include "render/paper_canvas.h"
#include "render/paper_pages.h"
#include "render/png_resolution.h"
#include "render/svg_canvas.h"

namespace kaznel {

namespace {

using emscripten::val;

// An exported picture's file name, before its type.
constexpr const char* kExportName = "グラフ";

// Bold 16-pixel text gives "bold 16px " followed by the face's families. The same string is the
// measurer's cache key and the font passed to the unprintable check.
std::string CssFont(const PaperFont& font) {
  return std::string(font.bold ? "bold " : "") + std::to_string(font.pixels) + "px " +
         CssFontFamilies(font.face);
}

// Measures with the page's measure(text, cssFont), each text and font once.
class PageTextMeasurer final : public TextMeasurer {
 public:
  explicit PageTextMeasurer(val measure) : measure_(std::move(measure)) {}

  // Results are cached per text and CSS font pair, so the same text in two fonts is measured
  // twice, but a repeat of one pair never calls the page again. Line spacing is taken as ascent
  // plus descent, with no extra leading.
  TextExtent Measure(const std::string& text, const PaperFont& font) const override {
    const std::string css = CssFont(font);
    auto key = std::make_pair(text, css);
    if (const auto known = known_.find(key); known != known_.end()) return known->second;
    const val extent = measure_(text, css);
    TextExtent result;
    result.width = extent["width"].as<double>();
    result.ascent = extent["ascent"].as<double>();
    result.descent = extent["descent"].as<double>();
    result.lineSpacing = result.ascent + result.descent;
    // known_ is mutable so the const Measure can still fill the cache.
    known_.emplace(std::move(key), result);
    return result;
  }

 private:
  val measure_;
  mutable std::map<std::pair<std::string, std::string>, TextExtent> known_;
};

// Returns { pages, widthMm, heightMm }: the SVG of each page from pages.TakePages() together with
// the sheet's size in millimetres.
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
  // The resolution is the per-scale dots per metre times scale. At scale 2 it doubles, so a grid
  // unit drawn twice as large still prints 5 mm.
  const std::string png = WithPngResolution(std::string(drawn.begin(), drawn.end()),
                                            kPaperDotsPerMetrePerScale * scale);
  // typed_memory_view only points into png's memory. Constructing a Uint8Array from it copies the
  // bytes into JavaScript before png is destroyed on return.
  return val::global("Uint8Array")
      .new_(val(emscripten::typed_memory_view(png.size(),
                                              reinterpret_cast<const std::uint8_t*>(png.data()))));
}

// The unprintable check is empty unless the caller gives one, and only FinishPaper does.
PaperSources SourcesOf(const PaperSession& session, UnprintableCheck unprintable = {}) {
  return {session.formulas, session.plotter, session.defaultTitle, TodayOnPaper(),
          std::move(unprintable)};
}

PaperAnswer AnswerOf(const val& answer) {
  // A null or undefined answer becomes an empty answer rather than a conversion error.
  if (answer.isNull() || answer.isUndefined()) return {};
  // Each element converts through the PaperFieldValue value_object registered below, so the page
  // passes plain { id, number, text } objects.
  return emscripten::vecFromJSArray<PaperFieldValue>(answer);
}

// Every field object carries all text, number and item keys whatever its kind, so the page's
// script can read any of them without checking.
val FieldObject(const PaperField& field) {
  val object = val::object();
  const std::pair<const char*, const std::string*> texts[] = {{"name", &field.name},
                                                              {"label", &field.label},
                                                              {"suffix", &field.suffix},
                                                              {"text", &field.text}};
  for (const auto& [key, text] : texts) object.set(key, *text);
  object.set("id", field.id);
  object.set("kind", field.kind);
  const std::pair<const char*, double> numbers[] = {{"minimum", field.minimum},
                                                    {"maximum", field.maximum},
                                                    {"step", field.step},
                                                    {"decimals", field.decimals},
                                                    {"number", field.number}};
  for (const auto& [key, number] : numbers) object.set(key, number);
  val items = val::array();
  for (const std::string& item : field.items) items.call<void>("push", item);
  object.set("items", items);
  return object;
}

val FormObject(const PaperForm& form) {
  val fields = val::array();
  for (const PaperField& field : form.fields) fields.call<void>("push", FieldObject(field));
  val object = val::object();
  object.set("question", form.question);
  object.set("caption", form.caption);
  object.set("ok", form.ok);
  object.set("cancel", form.cancel);
  object.set("fields", fields);
  return object;
}

// The three ForThePage overloads are chosen by std::visit in FinishPaper according to the job's
// type. Prints and worksheets paint SvgPages sized to the chosen sheet.
val ForThePage(const PaperPrint& print, const TextMeasurer& measurer) {
  const PaperSheet sheet = SheetOf(print.paper);
  SvgPages pages(measurer, sheet);
  PaintGraphPage(pages, print.formulas, print.options);
  return PagesOf(pages, sheet);
}

val ForThePage(const PaperWorksheet& worksheet, const TextMeasurer& measurer) {
  const PaperSheet sheet = SheetOf(worksheet.options.paper);
  SvgPages pages(measurer, sheet);
  PaintWorksheet(pages, worksheet.formulas, worksheet.options);
  return PagesOf(pages, sheet);
}

val ForThePage(const PaperPicture& picture, const TextMeasurer& measurer) {
  val result = val::object();
  // A picture is one SVG, not pages. It comes with the file name, its type and its scale, which
  // the page can use for pngAtScale.
  result.set("svg", GraphPictureSvg(measurer, picture.formulas, picture.withList, picture.style));
  result.set("name", std::string(kExportName));
  result.set("type", picture.type);
  result.set("scale", picture.scale);
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(kaznel_paper) {
  emscripten::function("pngAtScale", &PngAtScale);
  emscripten::enum_<PaperQuestion>("PaperQuestion")
      .value("Export", PaperQuestion::Export)
      .value("Print", PaperQuestion::Print)
      .value("Worksheet", PaperQuestion::Worksheet);
  emscripten::enum_<PaperFieldId>("PaperFieldId")
      .value("ImageType", PaperFieldId::ImageType)
      .value("Paper", PaperFieldId::Paper)
      .value("Scale", PaperFieldId::Scale)
      .value("Unit", PaperFieldId::Unit)
      .value("UnitLimit", PaperFieldId::UnitLimit)
      .value("Title", PaperFieldId::Title)
      .value("WithList", PaperFieldId::WithList)
      .value("WithWorking", PaperFieldId::WithWorking)
      .value("Colour", PaperFieldId::Colour)
      .value("Mono", PaperFieldId::Mono);
  emscripten::enum_<PaperFieldKind>("PaperFieldKind")
      .value("Integer", PaperFieldKind::Integer)
      .value("Decimal", PaperFieldKind::Decimal)
      .value("Text", PaperFieldKind::Text)
      .value("Check", PaperFieldKind::Check)
      .value("Radio", PaperFieldKind::Radio)
      .value("List", PaperFieldKind::List)
      .value("Note", PaperFieldKind::Note);
  emscripten::enum_<ImageType>("ImageType")
      .value("Png", ImageType::Png)
      .value("Svg", ImageType::Svg);
  // This registration is what lets AnswerOf turn the page's answer array into PaperFieldValue
  // items.
  emscripten::value_object<PaperFieldValue>("PaperFieldValue")
      .field("id", &PaperFieldValue::id)
      .field("number", &PaperFieldValue::number)
      .field("text", &PaperFieldValue::text);
}

val StartPaper(const PaperSession& session, PaperQuestion question) {
  const auto form = session.flow.Start(question, SourcesOf(session));
  // Gives null when the flow returns no form for this question.
  return form ? FormObject(*form) : val::null();
}

val RefillPaper(const PaperSession& session, PaperQuestion question, val answer) {
  return FormObject(session.flow.Refill(question, SourcesOf(session), AnswerOf(answer)));
}

val FinishPaper(const PaperSession& session, PaperQuestion question, val answer, val measure,
                val unprintable) {
  // The check captures unprintable by reference, so it is valid only while FinishPaper runs. It
  // asks the page about the title in the largest title font and returns the page's string.
  const UnprintableCheck check = [&unprintable](const std::string& title) {
    return unprintable(title, CssFont(kLargestTitleFont)).as<std::string>();
  };
  const auto job = session.flow.Finish(question, SourcesOf(session, check), AnswerOf(answer));
  // No job means nothing is drawn and the page receives null.
  if (!job) return val::null();
  // The measurer and its cache live for this one call only, so each text and font pair is measured
  // at most once per finished job.
  const PageTextMeasurer measurer(std::move(measure));
  return std::visit([&measurer](const auto& paper) { return ForThePage(paper, measurer); }, *job);
}

}  // namespace kaznel
