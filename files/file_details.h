#pragma once

#include <optional>
#include <string>

namespace kaznel {

// "yy/mm/dd hh:mm:ss" + " " + FormatNumber(size) + "ﾊﾞｲﾄ" for a file, from its time of last
// change (local time) and its length; nullopt when the file cannot be examined.
std::optional<std::string> FileDetailsLine(const std::string& path);

}  // namespace kaznel
