#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/window_actions.h"

namespace kaznel::testing {

// Records which window the main window opened ("RunLoadDialog", "RunSaveCommand",
// "ShowHelp", "ShowAbout", "EndProgram") and never blocks or ends the application. `onLoad`
// and `onSave` play the part of the load dialog and the save command (for example writing
// LoadResult, or driving a save dialog that is never shown).
class FakeWindowActions final : public WindowActions {
 public:
  void RunLoadDialog(DialogContext& context, QWidget*) override {
    calls.push_back("RunLoadDialog");
    if (onLoad) onLoad(context);
  }
  void RunSaveCommand(DialogContext& context, QWidget*) override {
    calls.push_back("RunSaveCommand");
    if (onSave) onSave(context);
  }
  void ShowHelp(QWidget*, const std::string&) override { calls.push_back("ShowHelp"); }
  void ShowAbout(QWidget*) override { calls.push_back("ShowAbout"); }
  void EndProgram() override { calls.push_back("EndProgram"); }

  std::vector<std::string> calls;
  std::function<void(DialogContext&)> onLoad;
  std::function<void(DialogContext&)> onSave;
};

}  // namespace kaznel::testing
