#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/messages.h"
#include "app/paper_options.h"
#include "core/formula_list.h"
#include "core/message_service.h"
#include "render/paper_pages.h"
#include "render/paper_renderer.h"

namespace kaznel {

class Plotter;

// The paper commands (画像として保存, 印刷, ワークシート) from the menu item to the paper, for both
// faces. A command runs in two steps around the one dialog it asks:
//   Start  checks what must hold before asking (a worksheet needs formulas), showing a refusal
//          in a box, and gives the dialog to show;
//   Finish takes what the dialog's controls held, remembers it for the next time, checks it (a
//          title the paper cannot print), and gives the paper to make.
// The face shows the dialog and hands the made paper to its device (a printer, a file, the
// page's print view or a download); it decides nothing of its own.

// The dialog to show: its caption, its controls in order holding the offered choice, its
// buttons' texts.
struct PaperForm {
  PaperQuestion question = PaperQuestion::Export;
  std::string caption;
  std::vector<PaperField> fields;
  std::string ok = kPaperOkText;
  std::string cancel = kPaperCancelText;
};

// What one control of the dialog held at OK: `number` as PaperField::number states it, `text`
// for the title.
struct PaperFieldValue {
  PaperFieldId id = PaperFieldId::Title;
  double number = 0.0;
  std::string text;

  friend bool operator==(const PaperFieldValue&, const PaperFieldValue&) = default;
};
// The controls' values; a field it lacks keeps the choice last made.
using PaperAnswer = std::vector<PaperFieldValue>;

// 画像として保存: the graph of the curves the screen shows, as a picture. `type` is the page's
// choice; the desktop's save box decides it by the file's name.
struct PaperPicture {
  std::vector<PaperFormula> formulas;
  bool withList = false;
  PaperStyle style;
  int scale = 1;
  ImageType type = ImageType::Png;
};
// 印刷: one page of the curves the screen shows. `paper` is the page's choice; the desktop's
// printer brings its own.
struct PaperPrint {
  std::vector<PaperFormula> formulas;
  GraphPageOptions options;
  PaperSize paper = PaperSize::A4;
};
// ワークシート: 問題 and 解答 for every formula of the list, shown or not.
struct PaperWorksheet {
  std::vector<PaperFormula> formulas;
  WorksheetOptions options;
};
using PaperJob = std::variant<PaperPicture, PaperPrint, PaperWorksheet>;

// The characters of `title` (each once, in order) that the face's paper cannot print; empty
// when all print.
using UnprintableCheck = std::function<std::string(const std::string& title)>;

// What a command reads of the program and of its face as it runs.
struct PaperSources {
  const FormulaList& formulas;
  const Plotter& plotter;        // which curves the screen shows
  std::string defaultTitle;      // the title paper carries until the teacher types another
  std::string date;              // as paper prints it
  UnprintableCheck unprintable;  // empty where every character prints
};

// One session's paper commands, for one face. Each command offers the choice last made for it.
class PaperFlow {
 public:
  PaperFlow(PaperAsker asker, MessageService& messages);

  // The dialog of `question`, or nullopt when the command is refused before it asks (its box is
  // shown).
  std::optional<PaperForm> Start(PaperQuestion question, const PaperSources& sources);
  // The dialog again with `answer` put in, checked, with no check of its own: a field that
  // follows another (the largest grid unit follows the paper) is shown anew.
  PaperForm Refill(PaperQuestion question, const PaperSources& sources, const PaperAnswer& answer);
  // The paper of `question` made from `answer`, which is remembered, checked, for the next
  // time; nullopt when the answer is refused (its box is shown).
  std::optional<PaperJob> Finish(PaperQuestion question, const PaperSources& sources,
                                 const PaperAnswer& answer);

 private:
  PaperChoice Answered(PaperQuestion question, const PaperSources& sources,
                       const PaperAnswer& answer);
  PaperForm FormOf(PaperQuestion question, const PaperChoice& choice) const;
  void Show(const Message& box);

  PaperAsker asker_;
  MessageService& messages_;
  PaperChoices choices_;
};

}  // namespace kaznel
