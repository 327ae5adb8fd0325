#include "files/help_text.h"

#include <optional>

#include "files/file_errors.h"
#include "files/text_codec.h"
#include "files/text_reader.h"

namespace kaznel {

HelpText ReadHelpText(const std::string& path) {
  TextReader reader;
  if (reader.Open(path) != file_error::kNone) return {};
  std::string bytes;
  std::string line;
  while (!reader.AtEnd()) {
    const std::size_t room = kMaxHelpBytes - bytes.size();
    if (ReadLineBytes(reader, line, room) != ReadStatus::kOk) {
      // A line cut at the cap is a file too large; anything else is not a readable text.
      return {line.size() >= room ? HelpTextStatus::kTooLarge : HelpTextStatus::kUnreadable, {}};
    }
    bytes += line;
    bytes += "\r\n";
    if (bytes.size() > kMaxHelpBytes) return {HelpTextStatus::kTooLarge, {}};
  }
  if (reader.error() != file_error::kNone) return {};
  // Splitting at CR is safe on the raw bytes (no second byte of a character is below 0x40),
  // so the whole text is converted at once.
  std::optional<std::string> text = Cp932ToUtf8(bytes);
  if (!text) return {};
  return {HelpTextStatus::kRead, std::move(*text)};
}

}  // namespace kaznel
