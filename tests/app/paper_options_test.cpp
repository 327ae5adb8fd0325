/*
 * These tests cover the paper dialogs. They check which fields PaperFields offers for each
 * question and asker, and in what order. They check that SetPaperField reads each offered field
 * back into a PaperChoice, and that CheckedPaperChoice and SetPaperField keep numbers inside the
 * offered ranges. They check that PaperChoices starts from fixed defaults and remembers each
 * question's last checked choice. On the page, that memory shares one paper between printing and
 * worksheets.
 */
#include "app/paper_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kaznel {
namespace {

// Keeps the fields' order, so comparing the result with a row's list checks the dialog order as
// well as the set of names.
std::vector<std::string> NamesOf(const std::vector<PaperField>& fields) {
  std::vector<std::string> names;
  for (const PaperField& field : fields) names.push_back(field.name);
  return names;
}

// Returns the first field with that name. On a miss it records a non-fatal failure and returns the
// first field, so the test goes on and reports every other mismatch.
const PaperField& Named(const std::vector<PaperField>& fields, const std::string& name) {
  for (const PaperField& field : fields) {
    if (field.name == name) return field;
  }
  ADD_FAILURE() << "no field " << name;
  return fields.front();
}

// One question-and-asker pair: `name` becomes the test's name, and `fields` lists the expected
// field names in dialog order.
struct FieldsRow {
  const char* name;
  PaperQuestion question;
  PaperAsker asker;
  std::vector<std::string> fields;
};

class PaperFieldsOffered : public ::testing::TestWithParam<FieldsRow> {};

TEST_P(PaperFieldsOffered, InTheDialogsOrder) {
  const FieldsRow& row = GetParam();
  // A default choice is enough here, because only the names and their order are compared.
  EXPECT_EQ(NamesOf(PaperFields(row.question, row.asker, PaperChoice{})), row.fields);
}

// The values a choice puts into the fields, read into a choice that differs in everything,
// make it show the same values: every field reads the member it shows.
TEST_P(PaperFieldsOffered, GiveBackTheChoiceTheyShow) {
  const FieldsRow& row = GetParam();
  // Two passes, so that each flag and each enum is shown once with each of its values.
  for (const bool flip : {false, true}) {
    PaperChoice shown;
    shown.scale = flip ? 7 : 2;
    shown.unitMillimetres = flip ? 6.5 : 3.0;
    shown.withList = flip;
    shown.blackAndWhite = !flip;
    shown.title = flip ? "二次関数" : "";
    shown.withWorking = !flip;
    shown.paper = flip ? PaperSize::B5 : PaperSize::Letter;
    shown.imageType = flip ? ImageType::Svg : ImageType::Png;
    // `read` starts unlike `shown` in every member, so a field that fails to set its member leaves
    // a value that the comparison below catches.
    PaperChoice read;
    read.scale = 5;
    read.unitMillimetres = 4.0;
    read.withList = !flip;
    read.blackAndWhite = flip;
    read.title = "別";
    read.withWorking = flip;
    read.paper = PaperSize::A3;
    read.imageType = flip ? ImageType::Png : ImageType::Svg;
    const std::vector<PaperField> fields = PaperFields(row.question, row.asker, shown);
    // Only the fields offered for this question are read in. Members that are not offered keep
    // `read`'s values, and the check below never looks at them.
    for (const PaperField& field : fields) SetPaperField(read, field.id, field.number, field.text);
    // The fields are rebuilt from `read` and matched to the originals by name, comparing both the
    // number and the text each field carries.
    for (const PaperField& field : PaperFields(row.question, row.asker, read)) {
      EXPECT_EQ(field.number, Named(fields, field.name).number) << field.name << " " << flip;
      EXPECT_EQ(field.text, Named(fields, field.name).text) << field.name << " " << flip;
    }
  }
}

// Each instance is named after its row's `name`, for example
// PaperFieldsOffered/InTheDialogsOrder/PagePrint.
INSTANTIATE_TEST_SUITE_P(
    EachQuestion, PaperFieldsOffered,
    ::testing::Values(
        FieldsRow{"DesktopExport",
                  PaperQuestion::Export,
                  PaperAsker::Desktop,
                  {"spnScale", "chkWithList", "optColour", "optMono"}},
        FieldsRow{"DesktopPrint",
                  PaperQuestion::Print,
                  PaperAsker::Desktop,
                  {"spnUnit", "lblUnitLimit", "chkWithList", "optColour", "optMono"}},
        FieldsRow{"DesktopWorksheet",
                  PaperQuestion::Worksheet,
                  PaperAsker::Desktop,
                  {"txtTitle", "cboPaper", "chkWithWorking", "optColour", "optMono"}},
        // The page has no save box to choose the type by the file's name, nor a printer that
        // brings its paper: it asks for them. A worksheet's paper is asked on both.
        FieldsRow{"PageExport",
                  PaperQuestion::Export,
                  PaperAsker::Page,
                  {"cboImageType", "spnScale", "chkWithList", "optColour", "optMono"}},
        FieldsRow{"PagePrint",
                  PaperQuestion::Print,
                  PaperAsker::Page,
                  {"cboPaper", "spnUnit", "lblUnitLimit", "chkWithList", "optColour", "optMono"}},
        FieldsRow{"PageWorksheet",
                  PaperQuestion::Worksheet,
                  PaperAsker::Page,
                  {"txtTitle", "cboPaper", "chkWithWorking", "optColour", "optMono"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The default choice supplies the shown values: a 5.0 mm unit and colour rather than black and
// white.
TEST(PaperFieldsTest, CarryTheDesktopsTextsAndRanges) {
  const PaperChoice choice;
  const auto print = PaperFields(PaperQuestion::Print, PaperAsker::Desktop, choice);
  const PaperField& unit = Named(print, "spnUnit");
  EXPECT_EQ(unit.kind, PaperFieldKind::Decimal);
  EXPECT_EQ(unit.label, "1目盛りの長さ");
  EXPECT_EQ(unit.minimum, 2.0);
  EXPECT_EQ(unit.maximum, 9.0);
  EXPECT_EQ(unit.step, 0.5);
  EXPECT_EQ(unit.decimals, 1);
  EXPECT_EQ(unit.suffix, " mm");
  EXPECT_EQ(unit.number, 5.0);
  EXPECT_EQ(Named(print, "lblUnitLimit").label, "A4 縦の用紙に入るのは 9.0 mm までです。");
  EXPECT_EQ(Named(print, "chkWithList").label, "式の一覧を付ける");
  EXPECT_EQ(Named(print, "optColour").label, "カラー");
  // The two options share one member: with the default choice, colour reads 1 and mono reads 0.
  EXPECT_EQ(Named(print, "optColour").number, 1.0);
  EXPECT_EQ(Named(print, "optMono").label, "白黒（線の種類と番号で区別）");
  EXPECT_EQ(Named(print, "optMono").number, 0.0);

  // Only the page's export offers the image type, because the desktop takes it from the save box's
  // file name.
  const auto exported = PaperFields(PaperQuestion::Export, PaperAsker::Page, choice);
  const PaperField& scale = Named(exported, "spnScale");
  EXPECT_EQ(scale.kind, PaperFieldKind::Integer);
  EXPECT_EQ(scale.label, "大きさ（PNG）");
  EXPECT_EQ(scale.minimum, 1.0);
  EXPECT_EQ(scale.maximum, 8.0);
  EXPECT_EQ(scale.suffix, " 倍");
  EXPECT_EQ(Named(exported, "cboImageType").items,
            (std::vector<std::string>{"PNG 画像 (*.png)", "SVG 図形 (*.svg)"}));

  const auto worksheet = PaperFields(PaperQuestion::Worksheet, PaperAsker::Page, choice);
  EXPECT_EQ(Named(worksheet, "txtTitle").label, "題名");
  EXPECT_EQ(Named(worksheet, "chkWithWorking").label, "導出を付ける");
  // The paper list has four entries, and B5 sits at index 1.
  EXPECT_EQ(Named(worksheet, "cboPaper").items.size(), 4u);
  EXPECT_EQ(Named(worksheet, "cboPaper").items[1], "B5（182×257 mm）");
  EXPECT_EQ(PaperCaption(PaperQuestion::Worksheet), "ワークシート");
}

// The largest unit follows the paper: what its printable area holds under the header.
TEST(PaperFieldsTest, LargestUnitFollowsThePaper) {
  // Each paper size is paired with its largest grid unit and the note the label shows for it.
  const struct {
    PaperSize paper;
    double largest;
    const char* note;
  } rows[] = {
      {PaperSize::A4, 9.0, "A4 縦の用紙に入るのは 9.0 mm までです。"},
      {PaperSize::B5, 7.5, "B5 縦の用紙に入るのは 7.5 mm までです。"},
      {PaperSize::A3, 13.0, "A3 縦の用紙に入るのは 13.0 mm までです。"},
      {PaperSize::Letter, 9.0, "レター 縦の用紙に入るのは 9.0 mm までです。"},
  };
  for (const auto& row : rows) {
    PaperChoice choice;
    choice.paper = row.paper;
    const auto fields = PaperFields(PaperQuestion::Print, PaperAsker::Page, choice);
    // The note is streamed into the failure message, so a failing row names its paper.
    EXPECT_EQ(Named(fields, "spnUnit").maximum, row.largest) << row.note;
    EXPECT_EQ(Named(fields, "lblUnitLimit").label, row.note);
    // The paper list's number is the enum's value, so the selected entry follows the choice.
    EXPECT_EQ(Named(fields, "cboPaper").number, static_cast<double>(row.paper));
  }
}

// A choice's scale, unit and paper, and the scale and unit that CheckedPaperChoice should return
// for them.
struct CheckRow {
  const char* name;
  int scale;
  double unit;
  PaperSize paper;
  int expectedScale;
  double expectedUnit;
};

class CheckedChoice : public ::testing::TestWithParam<CheckRow> {};

TEST_P(CheckedChoice, StaysInTheOfferedRanges) {
  PaperChoice choice;
  choice.scale = GetParam().scale;
  choice.unitMillimetres = GetParam().unit;
  choice.paper = GetParam().paper;
  const PaperChoice checked = CheckedPaperChoice(choice);
  EXPECT_EQ(checked.scale, GetParam().expectedScale);
  // EXPECT_DOUBLE_EQ is used because a value rounded to tenths, such as 5.34 becoming 5.3, need
  // not be exactly the literal.
  EXPECT_DOUBLE_EQ(checked.unitMillimetres, GetParam().expectedUnit);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CheckedChoice,
    ::testing::Values(CheckRow{"InRange", 3, 6.5, PaperSize::A4, 3, 6.5},
                      CheckRow{"TenthsKept", 1, 5.3, PaperSize::A4, 1, 5.3},
                      CheckRow{"RoundedToTenths", 1, 5.34, PaperSize::A4, 1, 5.3},
                      CheckRow{"TooSmall", 0, 1.0, PaperSize::A4, 1, 2.0},
                      CheckRow{"TooLargeForA4", 9, 12.0, PaperSize::A4, 8, 9.0},
                      // A unit chosen on A4 does not fit B5.
                      CheckRow{"TooLargeForB5", 4, 9.0, PaperSize::B5, 4, 7.5},
                      CheckRow{"LargeOnA3", 4, 12.0, PaperSize::A3, 4, 12.0},
                      CheckRow{"NotANumber", 4, std::numeric_limits<double>::quiet_NaN(),
                               PaperSize::A4, 4, 5.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetPaperFieldTest, KeepsWholeScalesInRangeWhateverThePageSends) {
  PaperChoice choice;
  // The page sends any double. 3.4 gives 3, zero and very negative values give 1, very large
  // values give 8, and NaN gives 1.
  for (const auto& [sent, scale] : std::vector<std::pair<double, int>>{
           {3.4, 3}, {0.0, 1}, {1e12, 8}, {-1e12, 1}, {std::nan(""), 1}}) {
    SetPaperField(choice, PaperFieldId::Scale, sent, {});
    EXPECT_EQ(choice.scale, scale) << sent;
  }
  choice.paper = PaperSize::B5;
  // 17 is not a PaperSize value, so the choice keeps B5 from the line before.
  SetPaperField(choice, PaperFieldId::Paper, 17.0, {});
  EXPECT_EQ(choice.paper, PaperSize::B5) << "an unknown paper keeps the last";
}

// Each question starts from its own defaults, for example scale 4 for export, a 5.0 mm unit on A4
// for printing, and no list or working for a worksheet.
TEST(PaperChoicesTest, StartWithTheDesktopsDefaults) {
  PaperChoices choices(PaperAsker::Page);
  const PaperChoice exported = choices.Offer(PaperQuestion::Export, "t");
  EXPECT_EQ(exported.scale, 4);
  EXPECT_TRUE(exported.withList);
  EXPECT_FALSE(exported.blackAndWhite);
  const PaperChoice printed = choices.Offer(PaperQuestion::Print, "t");
  EXPECT_EQ(printed.unitMillimetres, 5.0);
  EXPECT_TRUE(printed.withList);
  EXPECT_EQ(printed.paper, PaperSize::A4);
  // A worksheet's title starts as the title passed to Offer.
  const PaperChoice worksheet = choices.Offer(PaperQuestion::Worksheet, "二次関数のグラフ");
  EXPECT_EQ(worksheet.title, "二次関数のグラフ");
  EXPECT_FALSE(worksheet.withWorking);
  EXPECT_FALSE(worksheet.withList);
}

TEST(PaperChoicesTest, RememberEachQuestionsLastChoiceChecked) {
  PaperChoices choices(PaperAsker::Page);
  PaperChoice print = choices.Offer(PaperQuestion::Print, "t");
  print.unitMillimetres = 12.0;
  print.blackAndWhite = true;
  print.paper = PaperSize::B5;
  // Remember stores the checked choice and returns it: 12.0 mm on B5 becomes 7.5.
  EXPECT_EQ(choices.Remember(PaperQuestion::Print, print).unitMillimetres, 7.5);
  const PaperChoice again = choices.Offer(PaperQuestion::Print, "t");
  EXPECT_EQ(again.unitMillimetres, 7.5);
  EXPECT_TRUE(again.blackAndWhite);
  // One printer's paper for both; the colours and the export are each their own.
  EXPECT_EQ(choices.Offer(PaperQuestion::Worksheet, "t").paper, PaperSize::B5);
  EXPECT_FALSE(choices.Offer(PaperQuestion::Worksheet, "t").blackAndWhite);
  EXPECT_FALSE(choices.Offer(PaperQuestion::Export, "t").blackAndWhite);
}

// On the desktop the printer brings its paper: a worksheet on A3 leaves the largest grid unit
// that printing offers at A4's.
TEST(PaperChoicesTest, DesktopWorksheetPaperLeavesPrintingAlone) {
  // The desktop asker keeps the worksheet's paper apart, so A3 there leaves printing on A4.
  PaperChoices choices(PaperAsker::Desktop);
  PaperChoice worksheet = choices.Offer(PaperQuestion::Worksheet, "t");
  worksheet.paper = PaperSize::A3;
  choices.Remember(PaperQuestion::Worksheet, worksheet);
  EXPECT_EQ(choices.Offer(PaperQuestion::Worksheet, "t").paper, PaperSize::A3);
  EXPECT_EQ(choices.Offer(PaperQuestion::Print, "t").paper, PaperSize::A4);
}

// Until a worksheet choice with a typed title is remembered, Offer and PrintedTitle return the
// title they are given. Afterwards they both return the typed title.
TEST(PaperChoicesTest, TitleFollowsTheListUntilTheTeacherTypesOne) {
  PaperChoices choices(PaperAsker::Page);
  EXPECT_EQ(choices.Offer(PaperQuestion::Worksheet, "単元1").title, "単元1");
  EXPECT_EQ(choices.PrintedTitle("単元2"), "単元2");
  EXPECT_EQ(choices.Offer(PaperQuestion::Worksheet, "単元2").title, "単元2");
  PaperChoice typed = choices.Offer(PaperQuestion::Worksheet, "単元2");
  typed.title = "小テスト";
  choices.Remember(PaperQuestion::Worksheet, typed);
  EXPECT_EQ(choices.Offer(PaperQuestion::Worksheet, "単元3").title, "小テスト");
  EXPECT_EQ(choices.PrintedTitle("単元3"), "小テスト");
}

}  // namespace
}  // namespace kaznel
