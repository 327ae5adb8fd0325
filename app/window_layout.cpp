/*
 * Serves the layout table to a face by control name: the main window's controls, the input set,
 * the controls hidden during practice and the teaching parts. Each list is a function-local static
 * constexpr array returned as a span, so the views stay valid for the whole run. Only the teaching
 * parts depend on state: TeachingAreaHeight gives how far the window grows, and TeachingPlace
 * moves the derivation panel below the practice bar while the bar shows.
 */
#include "app/window_layout.h"

#include <string_view>

#include <array>

namespace kaznel {

std::span<const NamedPlace> MainWindowPlaces() {
  using namespace layout;
  // Each name must match the face's control name exactly, since faces look places up by it.
  static constexpr std::array kPlaces = {
      NamedPlace{"lstTangen", klstTangen},     NamedPlace{"hsbTangen", khsbTangen},
      NamedPlace{"lblMode", klblMode},         NamedPlace{"imgFish", kimgFish},
      NamedPlace{"optZeniki", koptZeniki},     NamedPlace{"lblZeniki", klblZeniki},
      NamedPlace{"optChuou", koptChuou},       NamedPlace{"lblChuou", klblChuou},
      NamedPlace{"optHanbun", koptHanbun},     NamedPlace{"lblHanbun", klblHanbun},
      NamedPlace{"optChouten", koptChouten},   NamedPlace{"lblChouten", klblChouten},
      NamedPlace{"imgAllClear", kimgAllClear}, NamedPlace{"cmdAllClear", kcmdAllClear},
      NamedPlace{"cmdDelete", kcmdDelete},     NamedPlace{"imgHelp", kimgHelp},
      NamedPlace{"cmdHelp", kcmdHelp},         NamedPlace{"cmdLoad", kcmdLoad},
      NamedPlace{"imgEnd", kimgEnd},           NamedPlace{"cmdEnd", kcmdEnd},
      NamedPlace{"cmdSave", kcmdSave},         NamedPlace{"Label2", kLabel2},
      NamedPlace{"lblZahyoN", klblZahyoN},     NamedPlace{"lblCood", klblCood},
      NamedPlace{"Label3", kLabel3},           NamedPlace{"lblFileName", klblFileName},
      NamedPlace{"lblNline", klblNline},       NamedPlace{"pctColor", kpctColor},
      NamedPlace{"lstShiki", klstShiki},       NamedPlace{"hsbShiki", khsbShiki},
      NamedPlace{"imgDispAll", kimgDispAll},   NamedPlace{"cmdDispAll", kcmdDispAll},
      NamedPlace{"imgSenClear", kimgSenClear}, NamedPlace{"cmdSenClear", kcmdSenClear},
      NamedPlace{"pctShiki", kpctShiki},       NamedPlace{"pctCood", kpctCood},
  };
  return kPlaces;
}

std::span<const char* const> InputSetNames() {
  // Kept in the designed order that the header promises for the input set.
  static constexpr std::array<const char*, 20> kNames = {
      "hsbTangen", "hsbShiki",  "imgDispAll",  "imgEnd",    "imgSenClear", "cmdDispAll", "cmdEnd",
      "cmdLoad",   "cmdSave",   "cmdSenClear", "lblZeniki", "lblHanbun",   "lblChouten", "lblChuou",
      "optZeniki", "optHanbun", "optChouten",  "optChuou",  "lstTangen",   "lstShiki"};
  return kNames;
}

std::span<const char* const> PracticeHiddenNames() {
  static constexpr std::array<const char*, 2> kNames = {"lstShiki", "pctColor"};
  return kNames;
}

std::span<const NamedPlace> TeachingPlaces() {
  using namespace layout;
  static constexpr NamedPlace kPlaces[] = {
      {"fraPractice", kfraPractice},
      {"lblFeedback", klblFeedback},
      {"cmdPracticeAnswer", kcmdPracticeAnswer},
      {"cmdPracticeNext", kcmdPracticeNext},
      {"cmdPracticeEnd", kcmdPracticeEnd},
      {"pctDerivation", kpctDerivation},
  };
  return kPlaces;
}

int TeachingAreaHeight(bool practiceBar, bool derivationPanel) {
  using namespace layout;
  // The panel keeps a margin below it as it has above.
  const int panel = kpctDerivation.height + 2 * (kpctDerivation.top - kForm.height);
  // The margin is kpctDerivation.top minus kForm.height, 6060 - 6000 = 60, so the panel takes 3000
  // + 2 * 60 = 3120; with both parts showing the window grows by 600 + 3120 = 3720 twips.
  return (practiceBar ? kfraPractice.height : 0) + (derivationPanel ? panel : 0);
}

DesignRect TeachingPlace(const NamedPlace& place, bool practiceBar) {
  DesignRect rect = place.rect;
  // The string_view compares characters, not pointers, so any NamedPlace carrying this name
  // matches.
  if (practiceBar && std::string_view(place.name) == "pctDerivation") {
    // For example 6060 becomes 6660: 60 twips below the bar's bottom at 6600, the same margin it
    // keeps below the designed area.
    rect.top += layout::kfraPractice.height;
  }
  return rect;
}

}  // namespace kaznel
