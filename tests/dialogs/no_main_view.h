#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/main_view.h"

namespace kaznel::testing {

// The main window as the logic behind dialogs opened on their own sees it: it shows nothing
// and opens nothing.
class NoMainView final : public MainView {
 public:
  void SetInputControlsEnabled(bool) override {}
  void ShowControls(std::span<const char* const>, bool) override {}
  void ShowLegend(const std::vector<LegendBar>&) override {}
  void ShowUnits(const std::vector<std::string>&) override {}
  void ShowUnitSelection(int) override {}
  void ShowMode(int) override {}
  void ShowGridCursor(bool, float, float) override {}
  void ShowStripText(const std::string&, const std::string&) override {}
  void Announce(const std::string&) override {}
  void OpenLoadDialog(std::function<void()> closed) override { closed(); }
  void OpenSaveDialog(std::function<void()> closed) override { closed(); }
  void OpenHelp() override {}
  void OpenAbout() override {}
  void EndProgram() override {}
};

}  // namespace kaznel::testing
