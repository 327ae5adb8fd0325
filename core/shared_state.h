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
  std::string LoadResult;
  std::string NewLine = "\r\n";
  std::int16_t LastTopIndex = 0;
};

}  // namespace kaznel
