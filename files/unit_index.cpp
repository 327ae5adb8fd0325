#include "files/unit_index.h"

#include <string_view>

#include "files/file_errors.h"
#include "files/text_codec.h"

namespace kaznel {
namespace {

// Titles and base names are short; a longer field is not an index.
constexpr std::size_t kMaxFieldBytes = 64 * 1024;

// One field of the index as UTF-8; nullopt when the record is cut short or unreadable.
std::optional<std::string> ReadField(TextReader& reader) {
  std::string bytes;
  if (ReadFieldBytes(reader, bytes, true, kMaxFieldBytes) != ReadStatus::kOk) return std::nullopt;
  return DecodeText(bytes, reader.Form().encoding);
}

// Skips blanks and line ends up to the next record, so that blank lines count for nothing.
void SkipBlankLines(TextReader& reader) {
  for (int c = reader.Peek(); c == ' ' || c == '\t' || c == '\r' || c == '\n'; c = reader.Peek()) {
    reader.Skip();
  }
}

}  // namespace

bool StaysInFolder(const std::string& file) {
  if (file.starts_with('/')) return false;
  std::string_view rest = file;
  while (true) {
    const std::size_t slash = rest.find('/');
    if (rest.substr(0, slash) == "..") return false;
    if (slash == std::string_view::npos) return true;
    rest.remove_prefix(slash + 1);
  }
}

UnitIndex ReadUnitIndex(const std::string& path) {
  UnitIndex index;
  TextReader reader;
  if (reader.Open(path) != file_error::kNone) {
    index.complete = false;
    return index;
  }
  reader.DetectForm();
  // Records past the last listed one are still read, so that the teacher learns how many
  // were left out.
  for (SkipBlankLines(reader); !reader.AtEnd(); SkipBlankLines(reader)) {
    const int line = reader.LineEndsPassed() + 1;
    auto title = ReadField(reader);
    auto file = title ? ReadField(reader) : std::nullopt;
    if (!file) {
      index.complete = false;
      if (reader.error() == file_error::kNone) index.brokenLine = line;
      index.form = reader.Form();
      return index;
    }
    if (!StaysInFolder(*file)) {
      index.outsideLines.push_back(line);
    } else if (static_cast<int>(index.titles.size()) < kMaxUnits) {
      index.titles.push_back(std::move(*title));
      index.files.push_back(std::move(*file));
    } else {
      ++index.leftOut;
    }
  }
  if (reader.error() != file_error::kNone) index.complete = false;
  index.form = reader.Form();
  return index;
}

}  // namespace kaznel
