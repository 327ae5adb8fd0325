/*
 * Lists the main window's controls as constant data, finds one by name, and maps each label look
 * to its ground and text colours. Entries fill the Control fields in order and leave the rest at
 * their defaults. So a bare {name, kind} is a plain, uncentred control with no caption, no option
 * to click and an all-zero range.
 */
#include "app/control_table.h"

#include <array>
#include <string_view>

namespace kaznel {
namespace {

using enum ControlKind;
using L = ControlLook;

// The names are all distinct, so FindControl's first match is the only one. Both scroll bars start
// with their value at their minimum.
constexpr std::array kControls = {
    Control{"lstTangen", List},
    Control{"hsbTangen", ScrollBar, "", L::Plain, false, nullptr, {2055, 2815, 200, 500, 2055}},
    Control{"lblMode", Label, "ﾓｰﾄﾞ", L::LightGreen, true},
    Control{"imgFish", Picture, "fish_left_0.png"},
    Control{"optZeniki", Option},
    Control{"lblZeniki", Label, "全域", L::Plain, false, "optZeniki"},
    Control{"optChuou", Option},
    Control{"lblChuou", Label, "変域(a≦x≦b)", L::Plain, false, "optChuou"},
    Control{"optHanbun", Option},
    Control{"lblHanbun", Label, "変域(x≧a  x≦a)", L::Plain, false, "optHanbun"},
    Control{"optChouten", Option},
    Control{"lblChouten", Label, "頂点が原点以外", L::Plain, false, "optChouten"},
    Control{"imgAllClear", PictureButton, "allclear.png"},
    Control{"cmdAllClear", Button, "全削除"},
    Control{"cmdDelete", Button, "削除"},
    Control{"imgHelp", PictureButton, "help.png"},
    Control{"cmdHelp", Button, "使い方"},
    Control{"cmdLoad", Button, "読込"},
    Control{"imgEnd", PictureButton, "end.png"},
    Control{"cmdEnd", Button, "終 了"},
    Control{"cmdSave", Button, "保存"},
    Control{"Label2", Label, "単元", L::LightGreen, true},
    Control{"lblZahyoN", Label, "座標", L::LightCyan, true},
    Control{"lblCood", Readout, "(0,0)", L::Dark, true},
    Control{"Label3", Label, "式", L::LightGreen, true},
    Control{"lblFileName", Label, "", L::LightCyan, true},
    Control{"lblNline", Readout, "", L::Dark, true},
    Control{"lstShiki", List},
    Control{"hsbShiki", ScrollBar, "", L::Plain, false, nullptr, {0, 129, 10, 20, 0}},
    Control{"imgDispAll", PictureButton, "dispall.png"},
    Control{"cmdDispAll", Button, "表示"},
    Control{"imgSenClear", PictureButton, "senclear.png"},
    Control{"cmdSenClear", Button, "消去"},
    Control{"cmdPracticeAnswer", Button, "答えを見る"},
    Control{"cmdPracticeNext", Button, "次の問題"},
    Control{"cmdPracticeEnd", Button, "練習をやめる"},
};

}  // namespace

std::span<const Control> MainControls() { return kControls; }

// `name` must not be null, since it is compared through std::string_view. A name absent from the
// table, such as pctCood, gives nullptr.
const Control* FindControl(const char* name) {
  for (const Control& control : kControls) {
    if (std::string_view(control.name) == name) return &control;
  }
  return nullptr;
}

Rgb LookGround(ControlLook look) {
  switch (look) {
    case ControlLook::Plain:
      return {255, 255, 255};
    case ControlLook::LightGreen:
      return {192, 255, 192};
    case ControlLook::LightCyan:
      return {192, 255, 255};
    case ControlLook::Dark:
      return {0, 128, 0};
  }
  // Reached only for a value outside the four looks, which then reads as Plain.
  return {255, 255, 255};
}

Rgb LookText(ControlLook look) {
  // Only Dark takes white text; every other ground is pale and takes black.
  return look == ControlLook::Dark ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
}

}  // namespace kaznel
