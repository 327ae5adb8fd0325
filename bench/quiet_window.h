#pragma once

// A main window's surroundings for benchmarks: boxes answer OK at once and no other window
// opens, so that only the window's own work is measured.
#include "core/message_service.h"
#include "ui/window_actions.h"

namespace kaznel::bench {

class NoBoxes final : public MessageService {
 public:
  using MessageService::ShowMessage;
  void ShowMessage(const std::string&, int, const std::string&, Answered answered) override {
    if (answered) answered(msg::kOk);
  }
};

class NoWindows final : public WindowActions {
 public:
  void RunLoadDialog(DialogContext&, QWidget*) override {}
  void RunSaveDialog(DialogContext&, QWidget*) override {}
  void ShowHelp(QWidget*, const std::string&) override {}
  void ShowAbout(QWidget*) override {}
  void EndProgram() override {}
};

}  // namespace kaznel::bench
