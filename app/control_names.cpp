/*
 * Holds two fixed lists that both faces read: the Tab order as 19 control names, and the
 * screen-reader names of 17 controls. Both are function-local static constexpr arrays, so the
 * spans returned stay valid for the whole run.
 */
#include "app/control_names.h"

#include <array>

namespace kaznel {

std::span<const char* const> TabOrderNames() {
  // The size is written out, so a list shorter than 19 names would end in null entries. No label
  // or picture button is a stop; each picture button's command has its cmd button here.
  static constexpr std::array<const char*, 19> kOrder = {
      "pctCood",  "optZeniki", "optChuou",   "optHanbun",   "optChouten", "pctShiki",    "lstShiki",
      "pctColor", "hsbShiki",  "cmdDispAll", "cmdSenClear", "cmdDelete",  "cmdAllClear", "cmdLoad",
      "cmdSave",  "cmdHelp",   "cmdEnd",     "lstTangen",   "hsbTangen"};
  return kOrder;
}

std::span<const ControlName> ControlNames() {
  // cmdEnd is named 終了 here, though its caption in the control table reads 終 了.
  static constexpr std::array kNames = {
      ControlName{"pctCood", "グラフ"},
      ControlName{"pctColor", "色の凡例"},
      ControlName{"lstShiki", "式"},
      ControlName{"lstTangen", "単元"},
      ControlName{"hsbShiki", "式の幅"},
      ControlName{"hsbTangen", "単元の幅"},
      ControlName{"optZeniki", "全域"},
      ControlName{"optChuou", "変域(a≦x≦b)"},
      ControlName{"optHanbun", "変域(x≧a  x≦a)"},
      ControlName{"optChouten", "頂点が原点以外"},
      ControlName{"imgAllClear", "全削除"},
      ControlName{"imgHelp", "使い方"},
      ControlName{"imgEnd", "終了"},
      ControlName{"cmdEnd", "終了"},
      ControlName{"imgDispAll", "表示"},
      ControlName{"imgSenClear", "消去"},
      ControlName{"imgFish", "魚"},
  };
  return kNames;
}

}  // namespace kaznel
