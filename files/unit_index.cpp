#include "files/unit_index.h"

#include "files/file_errors.h"
#include "files/text_codec.h"
#include "files/text_reader.h"

namespace kaznel {
namespace {

// Titles and base names are short; a longer field is not an index.
constexpr std::size_t kMaxFieldBytes = 64 * 1024;

// One field of the index as UTF-8; nullopt when the record is cut short or unreadable.
std::optional<std::string> ReadField(TextReader& reader) {
  std::string bytes;
  if (ReadFieldBytes(reader, bytes, true, kMaxFieldBytes) != ReadStatus::kOk) return std::nullopt;
  return Cp932ToUtf8(bytes);
}

// Skips blanks and line ends up to the next record, so that blank lines count for nothing.
void SkipBlankLines(TextReader& reader) {
  for (int c = reader.Peek(); c == ' ' || c == '\t' || c == '\r' || c == '\n'; c = reader.Peek()) {
    reader.Skip();
  }
}

}  // namespace

UnitIndex ReadUnitIndex(const std::string& path) {
  UnitIndex index;
  TextReader reader;
  if (reader.Open(path) != file_error::kNone) {
    index.complete = false;
    return index;
  }
  for (SkipBlankLines(reader); !reader.AtEnd() && static_cast<int>(index.titles.size()) < kMaxUnits;
       SkipBlankLines(reader)) {
    const int line = reader.LineEndsPassed() + 1;
    auto title = ReadField(reader);
    auto file = title ? ReadField(reader) : std::nullopt;
    if (!file) {
      index.complete = false;
      if (reader.error() == file_error::kNone) index.brokenLine = line;
      return index;
    }
    index.titles.push_back(std::move(*title));
    index.files.push_back(std::move(*file));
  }
  if (reader.error() != file_error::kNone) index.complete = false;
  return index;
}

}  // namespace kaznel
