#include "files/help_text.h"

#include "files/file_errors.h"
#include "files/text_codec.h"
#include "files/text_reader.h"

namespace kaznel {
namespace {

// A help text is a few pages; a file over this size is taken as unreadable rather than read
// whole into the text box.
constexpr std::size_t kMaxHelpBytes = 4 * 1024 * 1024;

}  // namespace

std::optional<std::string> ReadHelpText(const std::string& path) {
  TextReader reader;
  if (reader.Open(path) != file_error::kNone) return std::nullopt;
  std::string bytes;
  std::string line;
  while (!reader.AtEnd()) {
    if (ReadLineBytes(reader, line, kMaxHelpBytes - bytes.size()) != ReadStatus::kOk) {
      return std::nullopt;
    }
    bytes += line;
    bytes += "\r\n";
    if (bytes.size() > kMaxHelpBytes) return std::nullopt;
  }
  if (reader.error() != file_error::kNone) return std::nullopt;
  // Splitting at CR is safe on the raw bytes (no second byte of a character is below 0x40),
  // so the whole text is converted at once.
  return Cp932ToUtf8(bytes);
}

}  // namespace kaznel
