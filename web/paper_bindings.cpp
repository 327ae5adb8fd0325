// Paper on the page: the desktop's paper layout written as SVG, with text measured by the
// browser that is to show it.
#include "web/paper_bindings.h"

#include <emscripten/bind.h>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/paper_requests.h"
#include "render/paper_pages.h"
#include "render/png_resolution.h"
#include "render/svg_canvas.h"

namespace kaznel {

namespace {

using emscripten::val;

// An exported picture's file name, before its type.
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

std::optional<PaperQuestion> QuestionOf(const std::string& command) {
  if (command == "svg") return PaperQuestion::Export;
  if (command == "print") return PaperQuestion::Print;
  if (command == "worksheet") return PaperQuestion::Worksheet;
  return std::nullopt;
}

// True when the command may go on; a worksheet of nothing shows its box.
bool Allowed(const PaperSession& session, PaperQuestion question) {
  if (question != PaperQuestion::Worksheet) return true;
  const auto refusal = WorksheetRefusal(session.formulas);
  if (refusal) session.messages.ShowMessage(refusal->text, refusal->style, refusal->title);
  return !refusal;
}

// The last choice for `question` with the dialog's `values` put in, checked.
PaperChoice ChoiceOf(const PaperSession& session, PaperQuestion question, const val& values) {
  PaperChoice choice = session.choices.Offer(question, session.defaultTitle);
  if (values.isNull() || values.isUndefined()) return choice;
  for (const PaperField& field : PaperFields(question, PaperAsker::Page, choice)) {
    if (!values.hasOwnProperty(field.name.c_str())) continue;
    const val value = values[field.name];
    if (field.kind == PaperFieldKind::Text) {
      SetPaperField(choice, field.id, 0.0, value.as<std::string>());
    } else {
      SetPaperField(choice, field.id, val::global("Number")(value).as<double>(), {});
    }
  }
  return CheckedPaperChoice(choice);
}

const char* KindName(PaperFieldKind kind) {
  switch (kind) {
    case PaperFieldKind::Integer:
      return "integer";
    case PaperFieldKind::Decimal:
      return "decimal";
    case PaperFieldKind::Text:
      return "text";
    case PaperFieldKind::Check:
      return "check";
    case PaperFieldKind::Radio:
      return "radio";
    case PaperFieldKind::List:
      return "list";
    case PaperFieldKind::Note:
      return "note";
  }
  return "";
}

val FieldObject(const PaperField& field) {
  val object = val::object();
  const std::pair<const char*, const std::string*> texts[] = {{"name", &field.name},
                                                              {"label", &field.label},
                                                              {"suffix", &field.suffix},
                                                              {"text", &field.text}};
  for (const auto& [key, text] : texts) object.set(key, *text);
  object.set("kind", std::string(KindName(field.kind)));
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

}  // namespace

EMSCRIPTEN_BINDINGS(kaznel_paper) { emscripten::function("pngAtScale", &PngAtScale); }

val PaperForm(const PaperSession& session, const std::string& command, val values) {
  const auto question = QuestionOf(command);
  if (!question || !Allowed(session, *question)) return val::null();
  const PaperChoice choice = ChoiceOf(session, *question, values);
  val fields = val::array();
  for (const PaperField& field : PaperFields(*question, PaperAsker::Page, choice)) {
    fields.call<void>("push", FieldObject(field));
  }
  val form = val::object();
  form.set("caption", PaperCaption(*question));
  form.set("ok", std::string(kPaperOkText));
  form.set("cancel", std::string(kPaperCancelText));
  form.set("fields", fields);
  return form;
}

val RunPaperCommand(const PaperSession& session, const std::string& command, val values,
                    val measure) {
  const auto question = QuestionOf(command);
  if (!question || !Allowed(session, *question)) return val::null();
  const PaperChoice choice =
      session.choices.Remember(*question, ChoiceOf(session, *question, values));
  const PageTextMeasurer measurer(std::move(measure));
  const PaperSheet sheet = SheetOf(choice.paper);
  switch (*question) {
    case PaperQuestion::Print: {
      GraphPageOptions options;
      options.unitMillimetres = choice.unitMillimetres;
      options.withList = choice.withList;
      options.style.blackAndWhite = choice.blackAndWhite;
      options.title = session.choices.PrintedTitle(session.defaultTitle);
      options.date = TodayOnPaper();
      SvgPages pages(measurer, sheet);
      PaintGraphPage(pages, PaperFormulasOf(session.formulas.Entries(), &session.plotter), options);
      return PagesOf(pages, sheet);
    }
    case PaperQuestion::Worksheet: {
      WorksheetOptions options;
      options.title = choice.title;
      options.date = TodayOnPaper();
      options.blackAndWhite = choice.blackAndWhite;
      options.withWorking = choice.withWorking;
      options.paper = choice.paper;
      SvgPages pages(measurer, sheet);
      PaintWorksheet(pages, PaperFormulasOf(session.formulas.Entries()), options);
      return PagesOf(pages, sheet);
    }
    case PaperQuestion::Export: {
      PaperStyle style;
      style.blackAndWhite = choice.blackAndWhite;
      val result = val::object();
      result.set("svg", GraphPictureSvg(
                            measurer, PaperFormulasOf(session.formulas.Entries(), &session.plotter),
                            choice.withList, style));
      result.set("name", std::string(kExportName));
      result.set("type", std::string(choice.imageType == ImageType::Svg ? "svg" : "png"));
      result.set("scale", choice.scale);
      return result;
    }
  }
  return val::null();
}

}  // namespace kaznel
