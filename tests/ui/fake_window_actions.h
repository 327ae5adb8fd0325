#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/window_actions.h"

namespace kaznel::testing {

// Records which window the main window opened ("RunLoadDialog", "RunSaveDialog",
// "ShowHelp", "ShowAbout", "EndProgram") and never blocks or ends the application. `onLoad`
// and `onSave` play the part of the load and save dialogs (for example handing a file to the
// logic, or driving a save dialog that is never shown).
class FakeWindowActions final : public WindowActions {
 public:
  void RunLoadDialog(DialogContext& context, QWidget*) override {
    calls.push_back("RunLoadDialog");
    if (onLoad) onLoad(context);
  }
  void RunSaveDialog(DialogContext& context, QWidget*) override {
    calls.push_back("RunSaveDialog");
    if (onSave) onSave(context);
  }
  void ShowHelp(QWidget*, const std::string&) override { calls.push_back("ShowHelp"); }
  void ShowAbout(QWidget*) override { calls.push_back("ShowAbout"); }
  void EndProgram() override { calls.push_back("EndProgram"); }
  std::optional<std::string> AskPupilName(QWidget*) override {
    calls.push_back("AskPupilName");
    return pupilName;
  }
  void SavePracticeResults(QWidget*, const std::string& bytes,
                           const std::string& fileName) override {
    calls.push_back("SavePracticeResults");
    savedResults = bytes;
    savedResultsName = fileName;
  }

  std::vector<std::string> calls;
  std::function<void(DialogContext&)> onLoad;
  std::function<void(DialogContext&)> onSave;
  std::optional<std::string> pupilName;
  std::string savedResults;
  std::string savedResultsName;
};

}  // namespace kaznel::testing
