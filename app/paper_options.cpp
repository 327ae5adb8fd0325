/*
 * Describes the paper dialogs as data: one table of field rows in display order, filtered per
 * question and face by Offers, filled from a PaperChoice by PaperFields and read back by
 * SetPaperField. CheckedPaperChoice brings a choice into range, with the grid unit's upper bound
 * taken from the paper through LargestPageUnit. PaperChoices keeps one choice per command and lets
 * the worksheet title follow the default until another is typed. Where the face offers paper for
 * both printing and worksheets, PaperChoices also makes them share one paper.
 */
#include "app/paper_options.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "app/paper_requests.h"

namespace kaznel {

namespace {

// The export scale runs from 1 to this value.
constexpr int kLargestScale = 8;
// The grid unit's lower bound in millimetres. The default is used when the stored unit is not
// finite.
constexpr double kSmallestUnit = 2.0;
constexpr double kDefaultUnit = 5.0;

// The sizes in the order of PaperSize: the short name the note uses, and the list's item.
struct PaperName {
  const char* shortName;
  const char* item;
};
// Indexed by static_cast<int>(PaperSize) in PaperFields' note, so the rows must stay in the enum's
// order.
constexpr PaperName kPaperNames[] = {{"A4", "A4（210×297 mm）"},
                                     {"B5", "B5（182×257 mm）"},
                                     {"A3", "A3（297×420 mm）"},
                                     {"レター", "レター（216×279 mm）"}};
// SetPaperField accepts a Paper number only when it equals one of these sizes' values.
constexpr PaperSize kPaperSizes[] = {PaperSize::A4, PaperSize::B5, PaperSize::A3,
                                     PaperSize::Letter};
// The list items are taken from kPaperNames, so the list and the note cannot name the sizes
// differently.
constexpr const char* kPaperItems[] = {kPaperNames[0].item, kPaperNames[1].item,
                                       kPaperNames[2].item, kPaperNames[3].item};
// In the order of ImageType; the desktop's save box names the types so.
constexpr const char* kImageTypeItems[] = {"PNG 画像 (*.png)", "SVG 図形 (*.svg)"};

// Every field any dialog shows, in the order the dialogs show those they offer.
struct FieldSpec {
  PaperFieldId id;
  PaperFieldKind kind;
  const char* name;
  const char* label;
  std::span<const char* const> items;
  double minimum;
  double maximum;  // for the grid unit, what the paper holds
  double step;
  int decimals;
  const char* suffix;
};
// Rows that have no range: lists, texts, check boxes, radio buttons and notes.
constexpr FieldSpec Plain(PaperFieldId id, PaperFieldKind kind, const char* name, const char* label,
                          std::span<const char* const> items = {}) {
  // Rows without a range get a zero range, a step of 1, no decimals and no suffix.
  return {id, kind, name, label, items, 0.0, 0.0, 1.0, 0, ""};
}
// Spin boxes.
constexpr FieldSpec Ranged(PaperFieldId id, PaperFieldKind kind, const char* name,
                           const char* label, double minimum, double maximum, double step,
                           int decimals, const char* suffix) {
  return {id, kind, name, label, {}, minimum, maximum, step, decimals, suffix};
}
// PaperFields replaces the Unit row's maximum with the paper's largest unit, so 0.0 here is never
// shown.
const FieldSpec kFieldSpecs[] = {
    Plain(PaperFieldId::ImageType, PaperFieldKind::List, "cboImageType", "形式", kImageTypeItems),
    Plain(PaperFieldId::Title, PaperFieldKind::Text, "txtTitle", "題名"),
    Plain(PaperFieldId::Paper, PaperFieldKind::List, "cboPaper", "用紙", kPaperItems),
    Ranged(PaperFieldId::Scale, PaperFieldKind::Integer, "spnScale", "大きさ（PNG）", 1.0,
           kLargestScale, 1.0, 0, " 倍"),
    Ranged(PaperFieldId::Unit, PaperFieldKind::Decimal, "spnUnit", "1目盛りの長さ", kSmallestUnit,
           0.0, 0.5, 1, " mm"),
    Plain(PaperFieldId::UnitLimit, PaperFieldKind::Note, "lblUnitLimit", ""),
    Plain(PaperFieldId::WithList, PaperFieldKind::Check, "chkWithList", "式の一覧を付ける"),
    Plain(PaperFieldId::WithWorking, PaperFieldKind::Check, "chkWithWorking", "導出を付ける"),
    Plain(PaperFieldId::Colour, PaperFieldKind::Radio, "optColour", "カラー"),
    Plain(PaperFieldId::Mono, PaperFieldKind::Radio, "optMono", "白黒（線の種類と番号で区別）"),
};

// On the desktop, Print offers Unit, UnitLimit, WithList, Colour and Mono, while the page adds
// Paper in front of them. Export adds ImageType only on the page. Colour and Mono appear in every
// dialog.
bool Offers(PaperQuestion question, PaperAsker asker, PaperFieldId id) {
  const bool page = asker == PaperAsker::Page;
  switch (id) {
    case PaperFieldId::ImageType:
      return page && question == PaperQuestion::Export;
    // A worksheet is a file on either face; the desktop's printer brings its own paper.
    case PaperFieldId::Paper:
      return question == PaperQuestion::Worksheet || (page && question == PaperQuestion::Print);
    case PaperFieldId::Scale:
      return question == PaperQuestion::Export;
    case PaperFieldId::Unit:
    case PaperFieldId::UnitLimit:
      return question == PaperQuestion::Print;
    case PaperFieldId::Title:
    case PaperFieldId::WithWorking:
      return question == PaperQuestion::Worksheet;
    case PaperFieldId::WithList:
      return question != PaperQuestion::Worksheet;
    case PaperFieldId::Colour:
    case PaperFieldId::Mono:
      return true;
  }
  // This is reached only for an id outside the enumerators.
  return false;
}

// The value field `id` shows for `choice`, as PaperField::number states it.
double NumberOf(const PaperChoice& choice, PaperFieldId id) {
  // Flags become 1.0 or 0.0. Colour is the inverse of blackAndWhite, so exactly one radio button
  // shows as on. ImageType and Paper give the enum's underlying value.
  switch (id) {
    case PaperFieldId::ImageType:
      return static_cast<double>(choice.imageType);
    case PaperFieldId::Paper:
      return static_cast<double>(choice.paper);
    case PaperFieldId::Scale:
      return choice.scale;
    case PaperFieldId::Unit:
      return choice.unitMillimetres;
    case PaperFieldId::UnitLimit:
    case PaperFieldId::Title:
      return 0.0;
    case PaperFieldId::WithList:
      return choice.withList;
    case PaperFieldId::WithWorking:
      return choice.withWorking;
    case PaperFieldId::Colour:
      return !choice.blackAndWhite;
    case PaperFieldId::Mono:
      return choice.blackAndWhite;
  }
  return 0.0;
}

// `value` with one decimal, as "9.0": the same in every locale.
std::string OneDecimal(double value) {
  // The value is rounded to tenths and then split by integer division: 9.04 gives 90 tenths and
  // "9.0", and 12.46 gives 125 and "12.5".
  const long tenths = std::lround(value * 10.0);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::string PaperCaption(PaperQuestion question) {
  switch (question) {
    case PaperQuestion::Export:
      return "画像として保存";
    case PaperQuestion::Print:
      return "印刷";
    case PaperQuestion::Worksheet:
      return "ワークシート";
  }
  return "";
}

std::vector<PaperField> PaperFields(PaperQuestion question, PaperAsker asker,
                                    const PaperChoice& choice) {
  // The largest unit is computed once from the choice's paper and serves both as the Unit field's
  // maximum and in the note's text.
  const double largestUnit = LargestPageUnit(choice.paper);
  std::vector<PaperField> fields;
  for (const FieldSpec& row : kFieldSpecs) {
    if (!Offers(question, asker, row.id)) continue;
    PaperField field;
    field.id = row.id;
    field.kind = row.kind;
    field.name = row.name;
    field.label = row.label;
    // The list items are copied into the field, so the field does not point into the table.
    field.items.assign(row.items.begin(), row.items.end());
    field.minimum = row.minimum;
    field.maximum = row.id == PaperFieldId::Unit ? largestUnit : row.maximum;
    field.step = row.step;
    field.decimals = row.decimals;
    field.suffix = row.suffix;
    field.number = NumberOf(choice, row.id);
    if (row.id == PaperFieldId::Title) field.text = choice.title;
    // Only the note changes with the paper: its short name from kPaperNames and the largest unit
    // with one decimal.
    if (row.id == PaperFieldId::UnitLimit) {
      field.label = std::string(kPaperNames[static_cast<int>(choice.paper)].shortName) +
                    " 縦の用紙に入るのは " + OneDecimal(largestUnit) + " mm までです。";
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

void SetPaperField(PaperChoice& choice, PaperFieldId id, double number, const std::string& text) {
  // Any nonzero number counts as on for check boxes and radio buttons.
  const bool on = number != 0.0;
  switch (id) {
    case PaperFieldId::ImageType:
      // Any number other than SVG's value selects PNG.
      choice.imageType =
          number == static_cast<double>(ImageType::Svg) ? ImageType::Svg : ImageType::Png;
      break;
    case PaperFieldId::Paper: {
      // A number matching no size leaves the previous paper in place.
      const auto found =
          std::find_if(std::begin(kPaperSizes), std::end(kPaperSizes),
                       [number](PaperSize size) { return static_cast<double>(size) == number; });
      if (found != std::end(kPaperSizes)) choice.paper = *found;
      break;
    }
    case PaperFieldId::Scale:
      // A non-finite number gives 1. Otherwise the number is clamped to 1 through kLargestScale
      // and rounded, so 3.6 gives 4.
      choice.scale =
          std::isfinite(number)
              ? static_cast<int>(std::lround(std::clamp(number, 1.0, double{kLargestScale})))
              : 1;
      break;
    case PaperFieldId::Unit:
      // The unit is stored as given, even when it is non-finite or out of range;
      // CheckedPaperChoice brings it into range later.
      choice.unitMillimetres = number;
      break;
    case PaperFieldId::UnitLimit:
      break;
    case PaperFieldId::Title:
      choice.title = text;
      break;
    case PaperFieldId::WithList:
      choice.withList = on;
      break;
    case PaperFieldId::WithWorking:
      choice.withWorking = on;
      break;
    case PaperFieldId::Colour:
      // A radio button that is off changes nothing. If both come in on, the one applied later
      // wins, which is Mono in Answered's field order.
      if (on) choice.blackAndWhite = false;
      break;
    case PaperFieldId::Mono:
      if (on) choice.blackAndWhite = true;
      break;
  }
}

PaperChoice CheckedPaperChoice(PaperChoice choice) {
  // A non-finite unit falls back to the default. The unit is then clamped between the smallest
  // unit and the paper's largest, and rounded to one decimal, so 3.26 becomes 3.3 when the paper
  // holds it.
  choice.scale = std::clamp(choice.scale, 1, kLargestScale);
  const double unit = std::isfinite(choice.unitMillimetres) ? choice.unitMillimetres : kDefaultUnit;
  choice.unitMillimetres =
      std::round(std::clamp(unit, kSmallestUnit, LargestPageUnit(choice.paper)) * 10.0) / 10.0;
  return choice;
}

// The worksheet choice keeps its member defaults; printing and exporting start with the formula
// list included.
PaperChoices::PaperChoices(PaperAsker asker) : asker_(asker) {
  // A printed graph comes with its formulas unless the teacher leaves them off; an exported
  // picture too, large enough for a projector or a printed handout.
  print_.withList = true;
  export_.withList = true;
  export_.scale = kDefaultExportScale;
}

// Returns a reference into the stored choices, which Remember assigns through; a question outside
// the enumerators falls back to export_.
PaperChoice& PaperChoices::Of(PaperQuestion question) {
  switch (question) {
    case PaperQuestion::Export:
      return export_;
    case PaperQuestion::Print:
      return print_;
    case PaperQuestion::Worksheet:
      return worksheet_;
  }
  return export_;
}

// The title follows the default only while it still equals the title last offered. A typed title
// stays, and when the title still matches, both it and offeredTitle_ move to the new default.
void PaperChoices::RefreshTitle(const std::string& defaultTitle) {
  if (worksheet_.title != offeredTitle_) return;
  offeredTitle_ = defaultTitle;
  worksheet_.title = offeredTitle_;
}

// A copy is returned, so edits made by the caller reach the store only through Remember.
PaperChoice PaperChoices::Offer(PaperQuestion question, const std::string& defaultTitle) {
  if (question == PaperQuestion::Worksheet) RefreshTitle(defaultTitle);
  return Of(question);
}

// On the page, finishing Print with B5 also gives the worksheet B5, and finishing a worksheet does
// the same for Print. On the desktop, Print offers no paper, so the two stay apart. Export never
// touches either paper.
PaperChoice PaperChoices::Remember(PaperQuestion question, const PaperChoice& choice) {
  const PaperChoice checked = CheckedPaperChoice(choice);
  Of(question) = checked;
  // One paper serves the printed page and the worksheet alike where both ask for it; where the
  // printer brings its own, the worksheet's file does not change what printing offers.
  if (question != PaperQuestion::Export &&
      Offers(PaperQuestion::Print, asker_, PaperFieldId::Paper) &&
      Offers(PaperQuestion::Worksheet, asker_, PaperFieldId::Paper)) {
    print_.paper = checked.paper;
    worksheet_.paper = checked.paper;
  }
  return checked;
}

// The printed page uses the worksheet's title, refreshed first so an untouched title follows the
// current default.
std::string PaperChoices::PrintedTitle(const std::string& defaultTitle) {
  RefreshTitle(defaultTitle);
  return worksheet_.title;
}

}  // namespace kaznel
