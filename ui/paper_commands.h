#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/paper_flow.h"
#include "app/paper_requests.h"
#include "core/formula_list.h"
#include "core/list_box.h"
#include "core/message_service.h"
#include "dialogs/paper_dialogs.h"
#include "render/paper_renderer.h"

class QMainWindow;

namespace kaznel {

class Plotter;

// The commands that take the graph out of the window: copy to the clipboard, export as an
// image, print with a preview, and the question/answer worksheet. They read the formula list
// and which curves the screen shows, and ask through the real dialogs (or those a test puts
// in); failures go to `messages`.
class PaperCommands final : public QObject {
  Q_OBJECT

 public:
  PaperCommands(const FormulaList& formulas, const Plotter& plotter, MessageService& messages,
                QWidget* dialogParent);
  ~PaperCommands() override;

  // Puts the commands on `window` as its child; the window's menu items run them.
  static PaperCommands& Attach(QMainWindow& window, const FormulaList& formulas,
                               const Plotter& plotter, MessageService& messages);

  // Where the commands ask from now on; it must outlive them or the next call.
  void UseDialogs(PaperDialogs& dialogs) { dialogs_ = &dialogs; }

  // The graph at 4 times the screen size as an image, and the formula texts one a line.
  void CopyGraph();
  void ExportImage();
  void PrintGraph();
  void MakeWorksheet();

  // Today's date as the worksheet prints it; tests set a fixed one.
  std::string worksheetDate;
  // The title paper carries until the teacher types another (the list's unit's title, say);
  // read each time paper is made.
  std::function<std::string()> defaultTitle = [] { return std::string(kDefaultPaperTitle); };
  // Where the next export or worksheet dialog opens: the folder of the last file chosen in
  // either; at first (empty) the Kaznel folder of the user's documents.
  std::string saveFolder;

 private:
  // Runs paper command `question` through its dialog and hands what it makes to the device.
  void Run(PaperQuestion question);
  void Make(const PaperPicture& picture);
  void Make(const PaperPrint& print);
  void Make(const PaperWorksheet& worksheet);
  // Asks for a file to write in saveFolder, and remembers the chosen file's folder.
  std::optional<std::string> AskSaveFile(const std::string& caption, const std::string& filter);
  std::vector<PaperFormula> Formulas(bool onlyShown) const;
  void Write(const std::string& path, const QByteArray& bytes);
  void Show(const Message& box);

  const FormulaList& formulas_;
  const Plotter& plotter_;
  MessageService& messages_;
  std::unique_ptr<PaperDialogs> ownDialogs_;
  PaperDialogs* dialogs_;
  PaperFlow flow_;
};

}  // namespace kaznel
