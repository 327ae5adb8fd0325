#pragma once

#include <cstdint>
#include <string>

#include "core/formula_record.h"

namespace kaznel {

enum class Mode : std::int16_t {
  ModeZeniki = 0,   // vertex at the origin, whole domain
  ModeChuou = 1,    // vertex at the origin, domain a <= x <= b
  ModeHanbun = 2,   // vertex at the origin, domain x >= a or x <= a
  ModeChouten = 3,  // vertex anywhere, whole domain
};

// How the load dialog ended last: nothing yet (or a new load command began), the file loaded,
// the file was refused (not a formula file), or the dialog was cancelled.
enum class LoadEnd : std::int8_t { None, Loaded, Refused, Cancelled };

// The state that the whole program shares, in one place; the formulas themselves are in the
// FormulaList.
struct SharedState {
  Mode InputMode = Mode::ModeZeniki;
  std::int16_t InputStep = 0;
  FormulaRecord Pending{};
  float PendingCoefficient = 0.0f;
  float CursorX = 0.0f;
  float CursorY = 0.0f;
  bool Modified = false;
  bool ListClickEnabled = false;
  LoadEnd LoadResult = LoadEnd::None;
  std::string NewLine = "\r\n";
  std::int16_t LastTopIndex = 0;
};

}  // namespace kaznel
