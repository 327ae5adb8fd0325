#pragma once

#include <string>
#include <vector>

namespace kaznel {

inline constexpr int kMaxUnits = 20;

// The lesson-unit index: titles and file base names in file order, at most kMaxUnits.
// `complete` is false when the file was missing or unreadable or a record was cut short;
// the records read before the fault are kept.
struct UnitIndex {
  std::vector<std::string> titles;
  std::vector<std::string> files;
  bool complete = true;
};

UnitIndex ReadUnitIndex(const std::string& path);

}  // namespace kaznel
