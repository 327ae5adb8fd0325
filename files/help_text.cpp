#include "files/help_text.h"

#include <optional>

#include "files/file_errors.h"
#include "files/text_codec.h"
#include "files/text_reader.h"

namespace kaznel {

HelpText ReadHelpText(const std::string& path) {
  TextReader reader;
  if (reader.Open(path) != file_error::kNone) return {};
  reader.DetectForm();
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
  // Splitting at line ends is safe on the raw bytes (in neither encoding is a byte below 0x40
  // part of a longer character), so the whole text is converted at once.
  std::optional<std::string> text = DecodeText(bytes, reader.Form().encoding);
  if (!text) return {};
  return {HelpTextStatus::kRead, std::move(*text)};
}

}  // namespace kaznel
