#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace kaznel::testing {

// Whether a file whose path holds `part` is mapped into this process now (/proc/self/maps):
// a library or plugin that the program has loaded.
inline bool LibraryLoaded(std::string_view part) {
  std::ostringstream maps;
  maps << std::ifstream("/proc/self/maps").rdbuf();
  return maps.str().find(part) != std::string::npos;
}

}  // namespace kaznel::testing
