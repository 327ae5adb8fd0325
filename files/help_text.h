#pragma once

#include <optional>
#include <string>

namespace kaznel {

// A help text file (Shift-JIS) as UTF-8, every line ending with CR LF; nullopt when the file
// is missing or cannot be read or converted.
std::optional<std::string> ReadHelpText(const std::string& path);

}  // namespace kaznel
