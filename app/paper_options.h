#pragma once

#include <string>
#include <vector>

#include "render/paper_pages.h"

namespace kaznel {

// What the paper commands (画像として保存, 印刷, ワークシート) ask the teacher before they make
// paper, decided here for both faces: which fields each question offers, in which order, with
// which texts, ranges and defaults, and what a choice becomes once checked. PaperFlow
// (app/paper_flow.h) hands a face the fields to build its controls from and reads the values
// back through SetPaperField.

enum class PaperQuestion { Export, Print, Worksheet };

// The type of an exported picture where no save box decides it by the file's name.
enum class ImageType { Png, Svg };

// The answers to the three questions. Each question sets only the fields it offers; the others
// keep what they held.
struct PaperChoice {
  int scale = 1;               // PNG export: 1..8 times the screen size
  double unitMillimetres = 5;  // printing: the length of one grid unit on paper
  bool withList = false;
  bool blackAndWhite = false;
  std::string title;         // worksheets, and the printed page's heading
  bool withWorking = false;  // worksheets: the answer with each formula's working
  // Where no printer and no save box decide them (the page).
  PaperSize paper = PaperSize::A4;
  ImageType imageType = ImageType::Png;
};

// Who asks. The desktop's printer brings its own paper and its save box the file's type, so
// only the page asks for those; both ask for a worksheet's paper.
enum class PaperAsker { Desktop, Page };

enum class PaperFieldId {
  ImageType,
  Paper,
  Scale,
  Unit,
  UnitLimit,
  Title,
  WithList,
  WithWorking,
  Colour,
  Mono
};

enum class PaperFieldKind {
  Integer,  // a spin box of whole numbers
  Decimal,  // a spin box of tenths
  Text,     // a line of text
  Check,    // a check box
  Radio,    // one of a group of radio buttons, the fields of that kind next to it
  List,     // a drop-down list of `items`
  Note      // a line of text to read, with no value
};

// One control of the dialog, in the order the dialog shows them.
struct PaperField {
  PaperFieldId id = PaperFieldId::Title;
  PaperFieldKind kind = PaperFieldKind::Note;
  std::string name;   // the control's objectName on the desktop and element id on the page
  std::string label;  // beside the control; a check box's, radio button's or note's own text
  std::vector<std::string> items;  // a List's items, in the order of its enum
  double minimum = 0.0;
  double maximum = 0.0;
  double step = 1.0;
  int decimals = 0;
  std::string suffix;  // after a spin box's number
  // The value for the choice the fields were made from: a spin box's number, 0 or 1 for a
  // check box or radio button, a List's index; the title's text.
  double number = 0.0;
  std::string text;
};

// The dialog's caption, as the menu item names the command.
std::string PaperCaption(PaperQuestion question);
inline constexpr const char* kPaperOkText = "OK";
inline constexpr const char* kPaperCancelText = "キャンセル";

// The fields `asker` shows for `question`, holding the values of `choice` (whose paper sets the
// largest grid unit offered).
std::vector<PaperField> PaperFields(PaperQuestion question, PaperAsker asker,
                                    const PaperChoice& choice);

// Puts the value of field `id` into `choice`: `number` as PaperField::number describes it,
// `text` for the title. A radio button sets its choice only when it is the one chosen (1).
void SetPaperField(PaperChoice& choice, PaperFieldId id, double number, const std::string& text);

// `choice` brought into the ranges the fields offer: a whole scale of 1..8, a grid unit of 2 mm
// up to what its paper holds, in tenths (anything not a number becomes the default of 5 mm).
PaperChoice CheckedPaperChoice(PaperChoice choice);

// The choices of one session: each question starts from what was last chosen for it. The
// title follows the list's title (a unit's name, say) until the teacher types one of their own.
class PaperChoices {
 public:
  // The choices of the dialogs that `asker` shows.
  explicit PaperChoices(PaperAsker asker);

  // The choice to offer for `question` now that the default title is `defaultTitle`.
  PaperChoice Offer(PaperQuestion question, const std::string& defaultTitle);
  // Keeps the checked `choice` for the next time and returns it.
  PaperChoice Remember(PaperQuestion question, const PaperChoice& choice);
  // The title a printed page is headed with: the worksheet's.
  std::string PrintedTitle(const std::string& defaultTitle);

 private:
  void RefreshTitle(const std::string& defaultTitle);
  PaperChoice& Of(PaperQuestion question);

  PaperChoice export_;
  PaperChoice print_;
  PaperChoice worksheet_;
  PaperAsker asker_;
  // The default title that worksheet_ was last given.
  std::string offeredTitle_;
};

}  // namespace kaznel
