#pragma once

#include <optional>
#include <string>

namespace kaznel {

// A help text file (Shift-JIS) as UTF-8. A line is every byte up to the next CR; that CR and
// an LF right after it are consumed, and every line, the last one included, ends with CR LF in
// the result. nullopt when the file is missing or unreadable, holds a NUL byte or bytes that
// are not Shift-JIS, or is larger than 4 MiB (no help text comes near that; the cap keeps a
// stray huge file from being loaded into the help window).
std::optional<std::string> ReadHelpText(const std::string& path);

}  // namespace kaznel
