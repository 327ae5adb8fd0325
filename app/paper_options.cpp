#include "app/paper_options.h"

#include <algorithm>
#include <cmath>

#include "app/paper_requests.h"

namespace kaznel {

namespace {

constexpr int kLargestScale = 8;
constexpr double kSmallestUnit = 2.0;
constexpr double kDefaultUnit = 5.0;

// The sizes in the order of PaperSize: the short name the note uses, and the list's item.
struct PaperName {
  const char* shortName;
  const char* item;
};
PaperName NameOf(PaperSize size) {
  switch (size) {
    case PaperSize::A4:
      return {"A4", "A4（210×297 mm）"};
    case PaperSize::B5:
      return {"B5", "B5（182×257 mm）"};
    case PaperSize::A3:
      return {"A3", "A3（297×420 mm）"};
    case PaperSize::Letter:
      return {"レター", "レター（216×279 mm）"};
  }
  return {"", ""};
}
constexpr PaperSize kPaperSizes[] = {PaperSize::A4, PaperSize::B5, PaperSize::A3,
                                     PaperSize::Letter};

// `value` with one decimal, as "9.0": the same in every locale.
std::string OneDecimal(double value) {
  const long tenths = std::lround(value * 10.0);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

PaperField Field(PaperFieldId id, PaperFieldKind kind, const char* name, std::string label,
                 double number) {
  PaperField field;
  field.id = id;
  field.kind = kind;
  field.name = name;
  field.label = std::move(label);
  field.number = number;
  return field;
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
  const bool page = asker == PaperAsker::Page;
  std::vector<PaperField> fields;
  auto paper = [&] {
    PaperField field = Field(PaperFieldId::Paper, PaperFieldKind::List, "cboPaper", "用紙",
                             static_cast<double>(choice.paper));
    for (const PaperSize size : kPaperSizes) field.items.emplace_back(NameOf(size).item);
    fields.push_back(std::move(field));
  };
  switch (question) {
    case PaperQuestion::Export: {
      if (page) {
        PaperField type = Field(PaperFieldId::ImageType, PaperFieldKind::List, "cboImageType",
                                "形式", static_cast<double>(choice.imageType));
        type.items = {"PNG 画像 (*.png)", "SVG 図形 (*.svg)"};
        fields.push_back(std::move(type));
      }
      PaperField scale = Field(PaperFieldId::Scale, PaperFieldKind::Integer, "spnScale",
                               "大きさ（PNG）", choice.scale);
      scale.minimum = 1;
      scale.maximum = kLargestScale;
      scale.suffix = " 倍";
      fields.push_back(std::move(scale));
      break;
    }
    case PaperQuestion::Print: {
      if (page) paper();
      const double largest = LargestPageUnit(choice.paper);
      PaperField unit = Field(PaperFieldId::Unit, PaperFieldKind::Decimal, "spnUnit",
                              "1目盛りの長さ", choice.unitMillimetres);
      unit.minimum = kSmallestUnit;
      unit.maximum = largest;
      unit.step = 0.5;
      unit.decimals = 1;
      unit.suffix = " mm";
      fields.push_back(std::move(unit));
      fields.push_back(Field(PaperFieldId::UnitLimit, PaperFieldKind::Note, "lblUnitLimit",
                             std::string(NameOf(choice.paper).shortName) + " 縦の用紙に入るのは " +
                                 OneDecimal(largest) + " mm までです。",
                             0));
      break;
    }
    case PaperQuestion::Worksheet: {
      PaperField title = Field(PaperFieldId::Title, PaperFieldKind::Text, "txtTitle", "題名", 0);
      title.text = choice.title;
      fields.push_back(std::move(title));
      if (page) paper();
      break;
    }
  }
  if (question == PaperQuestion::Worksheet) {
    fields.push_back(Field(PaperFieldId::WithWorking, PaperFieldKind::Check, "chkWithWorking",
                           "導出を付ける", choice.withWorking));
  } else {
    fields.push_back(Field(PaperFieldId::WithList, PaperFieldKind::Check, "chkWithList",
                           "式の一覧を付ける", choice.withList));
  }
  fields.push_back(Field(PaperFieldId::Colour, PaperFieldKind::Radio, "optColour", "カラー",
                         !choice.blackAndWhite));
  fields.push_back(Field(PaperFieldId::Mono, PaperFieldKind::Radio, "optMono",
                         "白黒（線の種類と番号で区別）", choice.blackAndWhite));
  return fields;
}

void SetPaperField(PaperChoice& choice, PaperFieldId id, double number, const std::string& text) {
  const bool on = number != 0.0;
  switch (id) {
    case PaperFieldId::ImageType:
      choice.imageType =
          number == static_cast<double>(ImageType::Svg) ? ImageType::Svg : ImageType::Png;
      break;
    case PaperFieldId::Paper: {
      const auto found =
          std::find_if(std::begin(kPaperSizes), std::end(kPaperSizes),
                       [number](PaperSize size) { return static_cast<double>(size) == number; });
      if (found != std::end(kPaperSizes)) choice.paper = *found;
      break;
    }
    case PaperFieldId::Scale:
      choice.scale =
          std::isfinite(number)
              ? static_cast<int>(std::lround(std::clamp(number, 1.0, double{kLargestScale})))
              : 1;
      break;
    case PaperFieldId::Unit:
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
      if (on) choice.blackAndWhite = false;
      break;
    case PaperFieldId::Mono:
      if (on) choice.blackAndWhite = true;
      break;
  }
}

PaperChoice CheckedPaperChoice(PaperChoice choice) {
  choice.scale = std::clamp(choice.scale, 1, kLargestScale);
  const double unit = std::isfinite(choice.unitMillimetres) ? choice.unitMillimetres : kDefaultUnit;
  choice.unitMillimetres =
      std::round(std::clamp(unit, kSmallestUnit, LargestPageUnit(choice.paper)) * 10.0) / 10.0;
  return choice;
}

PaperChoices::PaperChoices() {
  // A printed graph comes with its formulas unless the teacher leaves them off; an exported
  // picture too, large enough for a projector or a printed handout.
  print_.withList = true;
  export_.withList = true;
  export_.scale = kDefaultExportScale;
}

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

void PaperChoices::RefreshTitle(const std::string& defaultTitle) {
  if (worksheet_.title != offeredTitle_) return;
  offeredTitle_ = defaultTitle;
  worksheet_.title = offeredTitle_;
}

PaperChoice PaperChoices::Offer(PaperQuestion question, const std::string& defaultTitle) {
  if (question == PaperQuestion::Worksheet) RefreshTitle(defaultTitle);
  return Of(question);
}

PaperChoice PaperChoices::Remember(PaperQuestion question, const PaperChoice& choice) {
  const PaperChoice checked = CheckedPaperChoice(choice);
  Of(question) = checked;
  // One printer's paper serves the printed page and the worksheet alike.
  if (question != PaperQuestion::Export) {
    print_.paper = checked.paper;
    worksheet_.paper = checked.paper;
  }
  return checked;
}

std::string PaperChoices::PrintedTitle(const std::string& defaultTitle) {
  RefreshTitle(defaultTitle);
  return worksheet_.title;
}

}  // namespace kaznel
