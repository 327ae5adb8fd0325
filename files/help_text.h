#pragma once

#include <cstddef>
#include <string>

namespace kaznel {

// A help text is a few pages; a file over this size is not loaded into the help window.
inline constexpr std::size_t kMaxHelpBytes = 4 * 1024 * 1024;

enum class HelpTextStatus {
  kRead,
  kUnreadable,  // missing, unreadable, a NUL byte or bytes that are not Shift-JIS
  kTooLarge,    // over kMaxHelpBytes with its line ends
};

struct HelpText {
  HelpTextStatus status = HelpTextStatus::kUnreadable;
  std::string text;  // empty unless kRead
};

// A help text file (Shift-JIS) as UTF-8. A line is every byte up to the next CR; that CR and
// an LF right after it are consumed, and every line, the last one included, ends with CR LF in
// the text. Reading stops at the size cap, so a stray huge file is never read whole.
HelpText ReadHelpText(const std::string& path);

}  // namespace kaznel
