#pragma once

#include <string>
#include <string_view>

namespace kaznel {

// The name a save writes for what the user typed in the save dialog: one rule for both faces.
// - Blanks around the name (spaces, tabs, ideographic spaces) are dropped.
// - Characters that a file name cannot hold on every system a pupil's file travels to, or
//   that a browser changes in a download's name, become "_": \ / : * ? " < > | ~, control
//   and invisible format characters, and bytes that are not UTF-8. A name is a file in the
//   dialog's folder, never a path.
// - Dots at its start are dropped (such a file is hidden from the folder's listing).
// - A name that does not end in ".usd" or ".dat" (in any case) gets ".usd".
// Only the last is silent besides the blanks: `changed` says whether the other rules changed
// the name, and the user is then asked before the save. An empty `name` means there is
// nothing to save under: the typed name was blank (`changed` false), or held dots alone.
struct SaveName {
  std::string name;
  bool changed = false;

  friend bool operator==(const SaveName&, const SaveName&) = default;
};
SaveName SaveNameFor(std::string_view typed);

}  // namespace kaznel
