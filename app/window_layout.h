#pragma once

#include <span>

namespace kaznel {

// A control's place on the main window as designed, in twips (15 a pixel).
struct DesignRect {
  int left;
  int top;
  int width;
  int height;
};

// The main window's layout table, shared by both faces: the window's client area and every
// control by its name.
namespace layout {
inline constexpr DesignRect kForm{1275, 3345, 9480, 6000};
inline constexpr DesignRect klstTangen{120, 360, 2055, 2190};
inline constexpr DesignRect khsbTangen{120, 2520, 2055, 270};
inline constexpr DesignRect klblMode{240, 2880, 615, 255};
inline constexpr DesignRect kimgFish{1080, 2805, 525, 495};
inline constexpr DesignRect koptZeniki{120, 3120, 255, 270};
inline constexpr DesignRect klblZeniki{360, 3120, 495, 255};
inline constexpr DesignRect koptChuou{120, 3360, 255, 270};
inline constexpr DesignRect klblChuou{360, 3360, 1695, 255};
inline constexpr DesignRect koptHanbun{120, 3600, 255, 270};
inline constexpr DesignRect klblHanbun{360, 3600, 1815, 255};
inline constexpr DesignRect koptChouten{120, 3840, 255, 270};
inline constexpr DesignRect klblChouten{360, 3840, 1695, 255};
inline constexpr DesignRect kimgAllClear{120, 4200, 495, 375};
inline constexpr DesignRect kcmdAllClear{600, 4200, 855, 375};
inline constexpr DesignRect kcmdDelete{1560, 4200, 615, 375};
inline constexpr DesignRect kimgHelp{120, 4800, 495, 375};
inline constexpr DesignRect kcmdHelp{600, 4800, 855, 375};
inline constexpr DesignRect kcmdLoad{1560, 4800, 615, 375};
inline constexpr DesignRect kimgEnd{120, 5400, 495, 375};
inline constexpr DesignRect kcmdEnd{600, 5400, 855, 375};
inline constexpr DesignRect kcmdSave{1560, 5400, 615, 375};
inline constexpr DesignRect kLabel2{360, 120, 1335, 255};
inline constexpr DesignRect klblZahyoN{2280, 240, 615, 255};
inline constexpr DesignRect klblCood{2880, 240, 1335, 255};
inline constexpr DesignRect kLabel3{2280, 600, 375, 255};
inline constexpr DesignRect klblFileName{2640, 600, 1575, 285};
// Ends where the strip pctShiki begins (designed one pixel into it): at a zoom the count's box
// would cover the strip's frame.
inline constexpr DesignRect klblNline{4200, 600, 360, 255};
inline constexpr DesignRect kpctColor{2280, 960, 375, 4335};
inline constexpr DesignRect klstShiki{2640, 960, 1935, 3990};
inline constexpr DesignRect khsbShiki{2640, 5040, 1935, 270};
inline constexpr DesignRect kimgDispAll{2280, 5400, 480, 375};
inline constexpr DesignRect kcmdDispAll{2760, 5400, 615, 375};
inline constexpr DesignRect kimgSenClear{3480, 5400, 480, 375};
inline constexpr DesignRect kcmdSenClear{3960, 5400, 615, 375};
inline constexpr DesignRect kpctShiki{4560, 240, 4860, 735};
inline constexpr DesignRect kpctCood{4560, 960, 4845, 4845};

// The teaching parts below the designed window, which grows by their height while they show:
// the practice bar (lblFeedback and the practice buttons), then the derivation panel.
inline constexpr DesignRect kfraPractice{0, 6000, 9480, 600};
inline constexpr DesignRect klblFeedback{120, 6060, 5640, 480};
inline constexpr DesignRect kcmdPracticeAnswer{5880, 6090, 1095, 375};
inline constexpr DesignRect kcmdPracticeNext{7050, 6090, 1095, 375};
inline constexpr DesignRect kcmdPracticeEnd{8220, 6090, 1140, 375};
// Where the practice bar is hidden; 3000 twips are the panel's 200 pixels.
inline constexpr DesignRect kpctDerivation{120, 6060, 9240, 3000};
}  // namespace layout

// One control of the table by its name, for a face that places its controls by name.
struct NamedPlace {
  const char* name;
  DesignRect rect;
};

// Every control of the table, in the table's order.
std::span<const NamedPlace> MainWindowPlaces();

// The teaching parts by name, where none of them is moved: the practice bar's parts first.
std::span<const NamedPlace> TeachingPlaces();

// The height in twips that the window grows by below the designed area.
int TeachingAreaHeight(bool practiceBar, bool derivationPanel);

// The place of a teaching part: pctDerivation moves below the practice bar while it shows.
DesignRect TeachingPlace(const NamedPlace& place, bool practiceBar);

// The input set: the controls that an input of several presses disables and its end enables
// again, by name, in their designed order. The delete commands, help (a pupil stuck halfway
// through an input most needs it), the menus, the fish and the grid stay usable.
std::span<const char* const> InputSetNames();

// The controls hidden while a pupil practises: the formula list and its legend would show the
// answers.
std::span<const char* const> PracticeHiddenNames();

}  // namespace kaznel
