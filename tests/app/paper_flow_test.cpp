// The paper commands from the menu item to the paper, as both faces run them: the boxes, the
// dialog offered and what is made of the answer, read back as one line a step.
#include "app/paper_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "render/plotter.h"
#include "support/fake_message_service.h"
#include "support/paper_answers.h"
#include "support/recording_surface.h"

namespace kaznel::testing {
namespace {

// A character the fake face cannot print.
constexpr const char* kUnprintable = "\uF8FF";
// A fixed date passed to every source, so each expected paper line ends with it unchanged.
constexpr const char* kDate = "2026年4月1日";

// Reports what in a title cannot be printed: the character itself if the title holds it, else an
// empty string. The refusal box then shows the returned character after its colon.
std::string FakeUnprintable(const std::string& title) {
  return title.find(kUnprintable) != std::string::npos ? kUnprintable : "";
}

// Empty gives no formulas. TwoFirstHidden adds two and draws only the second, so paper that
// follows the screen shows only y=-1/2x^2, while the worksheet takes both.
enum class List { Empty, TwoFirstHidden };

// One command run through: the face that asks, which paper, the list, the default title, the
// answers changed in the dialog, and every step line expected.
struct FlowRow {
  const char* name;
  PaperAsker asker;
  PaperQuestion question;
  List list;
  std::string defaultTitle;
  // What the teacher changes in the dialog before OK; the rest is answered as offered.
  PaperAnswer changes;
  std::vector<std::string> steps;
};

// "ask 印刷: spnUnit=5 chkWithList=1 ...": the caption and each control's offered value.
std::string Asked(const PaperForm& form) {
  std::string line = "ask " + form.caption + ":";
  for (const PaperField& field : form.fields) {
    // Note fields carry no value and are left out of the line.
    if (field.kind == PaperFieldKind::Note) continue;
    line += " " + field.name + "=";
    if (field.kind == PaperFieldKind::Text) {
      line += field.text;
    } else {
      // Rounded to tenths: 5.0 prints as 5, and 7.5 prints as the first three characters of
      // 7.500000.
      const double tenths = std::round(field.number * 10.0);
      line += std::fmod(tenths, 10.0) == 0.0 ? std::to_string(static_cast<int>(tenths / 10))
                                             : std::to_string(tenths / 10.0).substr(0, 3);
    }
  }
  return line;
}

std::string Texts(const std::vector<PaperFormula>& formulas) {
  std::string texts;
  // Joins the texts with commas in list order; an empty list reads (none).
  for (const PaperFormula& formula : formulas) texts += (texts.empty() ? "" : ",") + formula.text;
  return texts.empty() ? "(none)" : texts;
}

const char* Colours(bool blackAndWhite) { return blackAndWhite ? "mono" : "colour"; }

const char* PaperName(PaperSize size) {
  switch (size) {
    case PaperSize::A4:
      return "A4";
    case PaperSize::B5:
      return "B5";
    case PaperSize::A3:
      return "A3";
    case PaperSize::Letter:
      return "Letter";
  }
  // Reached only by a value outside the four cases of the switch.
  return "?";
}

// The picture line gives the formulas, list or bare, the colours, the scale, and svg or png; any
// type other than Svg prints png.
std::string Made(const PaperPicture& picture) {
  return "picture " + Texts(picture.formulas) + (picture.withList ? " list " : " bare ") +
         Colours(picture.style.blackAndWhite) + " x" + std::to_string(picture.scale) +
         (picture.type == ImageType::Svg ? " svg" : " png");
}
// unit= shows the first three characters of the millimetres, so 5 reads 5.0 and 7.5 reads 7.5.
std::string Made(const PaperPrint& print) {
  const GraphPageOptions& options = print.options;
  return "print " + Texts(print.formulas) + (options.withList ? " list " : " bare ") +
         Colours(options.style.blackAndWhite) +
         " unit=" + std::to_string(options.unitMillimetres).substr(0, 3) + " \"" + options.title +
         "\" " + options.date + " " + PaperName(print.paper);
}
// A worksheet's colours and paper come from its options, whereas a print's paper comes from the
// job itself.
std::string Made(const PaperWorksheet& worksheet) {
  const WorksheetOptions& options = worksheet.options;
  return "worksheet " + Texts(worksheet.formulas) + " " + Colours(options.blackAndWhite) +
         (options.withWorking ? " working" : " plain") + " \"" + options.title + "\" " +
         options.date + " " + PaperName(options.paper);
}

class PaperFlowSteps : public ::testing::TestWithParam<FlowRow> {};

TEST_P(PaperFlowSteps, BoxesDialogAndPaper) {
  const FlowRow& row = GetParam();
  // A fresh list, surface and plotter for each row, so no row sees another row's formulas or drawn
  // curves.
  FormulaList formulas;
  RecordingSurface surface;
  Plotter plotter(surface);
  if (row.list == List::TwoFirstHidden) {
    formulas.Add({"y=x^2", {0, 0, 1, 1, -99, 99}});
    formulas.Add({"y=-1/2x^2", {0, 0, 2, -2, -99, 99}});
    // Only the second formula is drawn on the plotter; the first is in the list but not on the
    // screen.
    FormulaRecord second = formulas.Record(1);
    plotter.DrawParabola(second, 1);
  }
  FakeMessageService messages;
  PaperFlow flow(row.asker, messages);
  // Every dialog gets the row's default title and the fixed date, and FakeUnprintable serves as
  // its printability check.
  const PaperSources sources{formulas, plotter, row.defaultTitle, kDate, FakeUnprintable};

  std::vector<std::string> steps;
  // Moves the shown boxes into the steps and clears them, so the boxes from Start and those from
  // Finish stay in order and apart.
  const auto boxes = [&] {
    for (const ShownMessage& box : messages.shown) steps.push_back("box " + box.text);
    messages.shown.clear();
  };
  // An empty result from Start means the command stopped before its dialog; only its boxes are
  // then recorded.
  const auto form = flow.Start(row.question, sources);
  boxes();
  if (form) {
    steps.push_back(Asked(*form));
    // AnswerOf turns the offered fields into an answer. Each change replaces the value with the
    // same id, and a change whose id was not offered is dropped.
    PaperAnswer answer = AnswerOf(form->fields);
    for (const PaperFieldValue& change : row.changes) {
      for (PaperFieldValue& value : answer) {
        if (value.id == change.id) value = change;
      }
    }
    const auto job = flow.Finish(row.question, sources, answer);
    boxes();
    // Finish may still refuse after its boxes. A job holds one of the three paper kinds, and
    // std::visit picks the matching Made.
    if (job) steps.push_back(std::visit([](const auto& paper) { return Made(paper); }, *job));
  }
  EXPECT_EQ(steps, row.steps);
}

constexpr auto kDesktop = PaperAsker::Desktop;
constexpr auto kPage = PaperAsker::Page;
constexpr auto kExport = PaperQuestion::Export;
constexpr auto kPrint = PaperQuestion::Print;
constexpr auto kWorksheet = PaperQuestion::Worksheet;
// kOddTitle carries the unprintable character, so the worksheet refuses it while the print heading
// passes it through.
const std::string kTitle = "二次関数のグラフ";
const std::string kOddTitle = std::string("単元") + kUnprintable;

// DesktopPrint asks for unit 12 on A4 and gets 9.0, and PagePrint asks for 9 on B5 and gets 7.5,
// so Finish limits the unit to the paper. Only the Page face offers cboImageType on export and
// cboPaper on print, while both faces offer cboPaper for the worksheet. In these rows paper 1
// gives B5, paper 2 gives A3, and image type 1 gives svg.
INSTANTIATE_TEST_SUITE_P(
    EachCommand, PaperFlowSteps,
    ::testing::Values(
        // 画像として保存 and 印刷 of an empty list make the bare grid; a worksheet of nothing
        // would be blank and is refused before it asks, on either face.
        FlowRow{"DesktopExportEmpty",
                kDesktop,
                kExport,
                List::Empty,
                kTitle,
                {},
                {"ask 画像として保存: spnScale=4 chkWithList=1 optColour=1 optMono=0",
                 "picture (none) list colour x4 png"}},
        FlowRow{"DesktopPrintEmpty",
                kDesktop,
                kPrint,
                List::Empty,
                kTitle,
                {},
                {"ask 印刷: spnUnit=5 chkWithList=1 optColour=1 optMono=0",
                 "print (none) list colour unit=5.0 \"二次関数のグラフ\" 2026年4月1日 A4"}},
        FlowRow{"DesktopWorksheetEmpty",
                kDesktop,
                kWorksheet,
                List::Empty,
                kTitle,
                {},
                {"box ワークシートにする式が、ありません。"}},
        FlowRow{
            "PageExportEmpty",
            kPage,
            kExport,
            List::Empty,
            kTitle,
            {},
            {"ask 画像として保存: cboImageType=0 spnScale=4 chkWithList=1 optColour=1 optMono=0",
             "picture (none) list colour x4 png"}},
        FlowRow{"PagePrintEmpty",
                kPage,
                kPrint,
                List::Empty,
                kTitle,
                {},
                {"ask 印刷: cboPaper=0 spnUnit=5 chkWithList=1 optColour=1 optMono=0",
                 "print (none) list colour unit=5.0 \"二次関数のグラフ\" 2026年4月1日 A4"}},
        FlowRow{"PageWorksheetEmpty",
                kPage,
                kWorksheet,
                List::Empty,
                kTitle,
                {},
                {"box ワークシートにする式が、ありません。"}},

        // A title the paper cannot print: a worksheet's is refused after the dialog, which
        // asks it; the printed page's heading is not asked, so printing goes on.
        FlowRow{"DesktopExportOddTitle",
                kDesktop,
                kExport,
                List::TwoFirstHidden,
                kOddTitle,
                {},
                {"ask 画像として保存: spnScale=4 chkWithList=1 optColour=1 optMono=0",
                 "picture y=-1/2x^2 list colour x4 png"}},
        FlowRow{"DesktopPrintOddTitle",
                kDesktop,
                kPrint,
                List::TwoFirstHidden,
                kOddTitle,
                {},
                {"ask 印刷: spnUnit=5 chkWithList=1 optColour=1 optMono=0",
                 "print y=-1/2x^2 list colour unit=5.0 \"単元\uF8FF\" 2026年4月1日 A4"}},
        FlowRow{"DesktopWorksheetOddTitle",
                kDesktop,
                kWorksheet,
                List::TwoFirstHidden,
                kOddTitle,
                {},
                {"ask ワークシート: txtTitle=単元\uF8FF cboPaper=0 chkWithWorking=0 optColour=1 "
                 "optMono=0",
                 "box 題に印刷できない文字があります: \uF8FF"}},
        FlowRow{"PageWorksheetOddTitle",
                kPage,
                kWorksheet,
                List::TwoFirstHidden,
                kOddTitle,
                {},
                {"ask ワークシート: txtTitle=単元\uF8FF cboPaper=0 chkWithWorking=0 optColour=1 "
                 "optMono=0",
                 "box 題に印刷できない文字があります: \uF8FF"}},
        FlowRow{"PageWorksheetOddTitleRetyped",
                kPage,
                kWorksheet,
                List::TwoFirstHidden,
                kOddTitle,
                {{PaperFieldId::Title, 0, "単元1"}},
                {"ask ワークシート: txtTitle=単元\uF8FF cboPaper=0 chkWithWorking=0 optColour=1 "
                 "optMono=0",
                 "worksheet y=x^2,y=-1/2x^2 colour plain \"単元1\" 2026年4月1日 A4"}},

        // The answer becomes the paper: picture and page show the curves the screen shows,
        // the worksheet every formula.
        FlowRow{"DesktopExport",
                kDesktop,
                kExport,
                List::TwoFirstHidden,
                kTitle,
                {{PaperFieldId::Scale, 2, ""}, {PaperFieldId::Mono, 1, ""}},
                {"ask 画像として保存: spnScale=4 chkWithList=1 optColour=1 optMono=0",
                 "picture y=-1/2x^2 list mono x2 png"}},
        FlowRow{"DesktopPrint",
                kDesktop,
                kPrint,
                List::TwoFirstHidden,
                kTitle,
                {{PaperFieldId::Unit, 12, ""}, {PaperFieldId::WithList, 0, ""}},
                {"ask 印刷: spnUnit=5 chkWithList=1 optColour=1 optMono=0",
                 "print y=-1/2x^2 bare colour unit=9.0 \"二次関数のグラフ\" 2026年4月1日 A4"}},
        FlowRow{"DesktopWorksheet",
                kDesktop,
                kWorksheet,
                List::TwoFirstHidden,
                kTitle,
                {{PaperFieldId::Title, 0, "小テスト"},
                 {PaperFieldId::Paper, 1, ""},
                 {PaperFieldId::WithWorking, 1, ""}},
                {"ask ワークシート: txtTitle=二次関数のグラフ cboPaper=0 chkWithWorking=0 "
                 "optColour=1 optMono=0",
                 "worksheet y=x^2,y=-1/2x^2 colour working \"小テスト\" 2026年4月1日 B5"}},
        FlowRow{
            "PageExport",
            kPage,
            kExport,
            List::TwoFirstHidden,
            kTitle,
            {{PaperFieldId::ImageType, 1, ""}, {PaperFieldId::WithList, 0, ""}},
            {"ask 画像として保存: cboImageType=0 spnScale=4 chkWithList=1 optColour=1 optMono=0",
             "picture y=-1/2x^2 bare colour x4 svg"}},
        FlowRow{"PagePrint",
                kPage,
                kPrint,
                List::TwoFirstHidden,
                kTitle,
                {{PaperFieldId::Paper, 1, ""}, {PaperFieldId::Unit, 9, ""}},
                {"ask 印刷: cboPaper=0 spnUnit=5 chkWithList=1 optColour=1 optMono=0",
                 "print y=-1/2x^2 list colour unit=7.5 \"二次関数のグラフ\" 2026年4月1日 B5"}},
        FlowRow{"PageWorksheet",
                kPage,
                kWorksheet,
                List::TwoFirstHidden,
                kTitle,
                {{PaperFieldId::Paper, 2, ""}, {PaperFieldId::Mono, 1, ""}},
                {"ask ワークシート: txtTitle=二次関数のグラフ cboPaper=0 chkWithWorking=0 "
                 "optColour=1 optMono=0",
                 "worksheet y=x^2,y=-1/2x^2 mono plain \"二次関数のグラフ\" 2026年4月1日 A3"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A fixture with one formula, y=x^2, and nothing drawn; Sources builds the sources with a title
// that a test may change.
class PaperFlowTest : public ::testing::Test {
 protected:
  PaperFlowTest() { formulas_.Add({"y=x^2", {0, 0, 1, 1, -99, 99}}); }

  PaperSources Sources(const std::string& title = "二次関数のグラフ") {
    return {formulas_, plotter_, title, kDate, FakeUnprintable};
  }

  FormulaList formulas_;
  RecordingSurface surface_;
  // plotter_ is declared after surface_, so the surface already exists when the plotter is built
  // from it.
  Plotter plotter_{surface_};
  FakeMessageService messages_;
};

// Finds a field by id. When the field is missing, it records a failure and returns the first field
// so that the test can go on, which needs form.fields to be non-empty.
const PaperField& FieldOf(const PaperForm& form, PaperFieldId id) {
  for (const PaperField& field : form.fields) {
    if (field.id == id) return field;
  }
  ADD_FAILURE() << "no field " << static_cast<int>(id);
  return form.fields.front();
}

// The page's dialog asks again when its paper changes: the grid unit offered follows the paper.
TEST_F(PaperFlowTest, RefillFollowsThePaperWithoutRemembering) {
  PaperFlow flow(PaperAsker::Page, messages_);
  const PaperAnswer onB5{{PaperFieldId::Paper, 1, ""}, {PaperFieldId::Unit, 9, ""}};
  // Paper 1 is B5, whose 7.5 limit replaces both the unit offered and its maximum, so the asked 9
  // is brought down.
  const PaperForm form = flow.Refill(PaperQuestion::Print, Sources(), onB5);
  EXPECT_EQ(FieldOf(form, PaperFieldId::Unit).maximum, 7.5);
  EXPECT_EQ(FieldOf(form, PaperFieldId::Unit).number, 7.5);
  EXPECT_EQ(FieldOf(form, PaperFieldId::UnitLimit).label,
            "B5 縦の用紙に入るのは 7.5 mm までです。");
  // Start after Refill offers paper 0 again and shows no box, so Refill does not keep its answer
  // as the last one.
  const auto again = flow.Start(PaperQuestion::Print, Sources());
  ASSERT_TRUE(again);
  EXPECT_EQ(FieldOf(*again, PaperFieldId::Paper).number, 0.0) << "a refill is not a choice";
  EXPECT_TRUE(messages_.shown.empty());
}

// What a command was last answered is offered again; what its dialog does not show is not read,
// whatever a face sends.
TEST_F(PaperFlowTest, OffersTheLastAnswerAndReadsOnlyTheFieldsItAsks) {
  PaperFlow flow(PaperAsker::Desktop, messages_);
  const PaperAnswer answer{
      {PaperFieldId::Unit, 6.5, ""}, {PaperFieldId::Paper, 2, ""}, {PaperFieldId::Scale, 7, ""}};
  // The Desktop print dialog has no paper field, so Paper 2 is not read and the job stays A4;
  // Scale belongs to export and is not read either.
  const auto job = flow.Finish(PaperQuestion::Print, Sources(), answer);
  ASSERT_TRUE(job);
  EXPECT_EQ(std::get<PaperPrint>(*job).paper, PaperSize::A4);
  const auto print = flow.Start(PaperQuestion::Print, Sources());
  ASSERT_TRUE(print);
  EXPECT_EQ(FieldOf(*print, PaperFieldId::Unit).number, 6.5);
  const auto exported = flow.Start(PaperQuestion::Export, Sources());
  ASSERT_TRUE(exported);
  // Export still offers scale 4 though the print answer carried 7, so each command keeps its own
  // last answer.
  EXPECT_EQ(FieldOf(*exported, PaperFieldId::Scale).number, 4.0);
}

// A refused worksheet's typed title is kept, so the teacher corrects it rather than types it
// again; a worksheet title typed once heads the printed page too.
TEST_F(PaperFlowTest, ARefusedTitleIsOfferedAgainAndATypedOneHeadsThePrint) {
  PaperFlow flow(PaperAsker::Page, messages_);
  const std::string odd = std::string("小テスト") + kUnprintable;
  // The refused title is kept as the worksheet's last answer, so the next Start offers it as
  // typed.
  EXPECT_FALSE(flow.Finish(PaperQuestion::Worksheet, Sources(), {{PaperFieldId::Title, 0, odd}}));
  const auto form = flow.Start(PaperQuestion::Worksheet, Sources());
  ASSERT_TRUE(form);
  EXPECT_EQ(FieldOf(*form, PaperFieldId::Title).text, odd);
  ASSERT_TRUE(
      flow.Finish(PaperQuestion::Worksheet, Sources(), {{PaperFieldId::Title, 0, "小テスト"}}));
  // An empty answer to Print with the title 単元2 still heads the page with 小テスト, the title last
  // accepted for the worksheet.
  const auto job = flow.Finish(PaperQuestion::Print, Sources("単元2"), {});
  ASSERT_TRUE(job);
  EXPECT_EQ(std::get<PaperPrint>(*job).options.title, "小テスト");
}

}  // namespace
}  // namespace kaznel::testing
