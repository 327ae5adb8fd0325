#pragma once

#include <cstddef>
#include <string>

namespace kaznel {

// A help text is a few pages; a file over this size is not loaded into the help window.
inline constexpr std::size_t kMaxHelpBytes = 4 * 1024 * 1024;

enum class HelpTextStatus {
  kRead,
  kUnreadable,  // missing, unreadable, a NUL byte or bytes that are not valid text
  kTooLarge,    // over kMaxHelpBytes with its line ends
};

struct HelpText {
  HelpTextStatus status = HelpTextStatus::kUnreadable;
  std::string text;  // empty unless kRead
};

// A help text file (Shift-JIS, or UTF-8 as DetectEncoding finds it; a byte order mark is
// dropped) as UTF-8. A line is every byte up to the next line end (CR, CR LF or LF), and every
// line, the last one included, ends with CR LF in the text. Reading stops at the size cap, so a
// stray huge file is never read whole.
HelpText ReadHelpText(const std::string& path);

}  // namespace kaznel
