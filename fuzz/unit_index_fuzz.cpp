// The lesson-index reader. It keeps its limits, lists no file outside the index's folder, and
// the units it reads read the same again once written back in the index format (Shift-JIS,
// CR LF), counted alike.

#include <cstdint>
#include <string>

#include "files/text_codec.h"
#include "files/unit_index.h"
#include "fuzz_support.h"

namespace {

using namespace kaznel;
using fuzz::Check;

// A field of the index as the index writes it: in quotation marks, unless it holds one (then
// it cannot have come from marks and holds no comma, line end or leading blank).
std::string IndexField(const std::string& bytes) {
  if (bytes.find('"') != std::string::npos) return bytes;
  return '"' + bytes + '"';
}

void CheckUnitIndex(const std::string& path) {
  const UnitIndex index = ReadUnitIndex(path);
  Check(index.titles.size() == index.files.size(), "every title has its file");
  Check(index.titles.size() <= static_cast<std::size_t>(kMaxUnits), "at most 20 units");
  Check(index.brokenLine >= 0 && (index.complete || index.brokenLine > 0),
        "a broken record names its line (the file could be opened)");
  Check(!index.complete || index.brokenLine == 0, "a complete index names no broken line");
  Check(index.leftOut == 0 || index.titles.size() == static_cast<std::size_t>(kMaxUnits),
        "units are left out only past a full list");
  for (const std::string& file : index.files) {
    Check(StaysInFolder(file), "no unit listed lies outside the index's folder");
  }

  std::string written;
  for (std::size_t i = 0; i < index.titles.size(); ++i) {
    const auto title = Utf8ToCp932(index.titles[i]);
    const auto file = Utf8ToCp932(index.files[i]);
    // An index read as UTF-8 may hold characters the code page lacks; it cannot be written
    // back in the index's own form then.
    if ((!title || !file) && index.form.encoding == TextEncoding::Utf8) return;
    Check(title && file, "every field of a Shift-JIS index encodes again");
    written += IndexField(*title) + "," + IndexField(*file) + "\r\n";
  }
  // A few short Shift-JIS texts are also valid UTF-8 Japanese (E6 94 BE is a kanji and a
  // half-width kana, or 放); written, they read as UTF-8. Texts made by clicks never are: their
  // only non-ASCII characters, ≦ and ≧, start with 81, which opens no UTF-8 character.
  if (DetectEncoding(written, false) == TextEncoding::Utf8) return;
  const std::string rewritten = fuzz::ScratchDir::File("rewritten.ind");
  fuzz::WriteFile(rewritten, written);
  const UnitIndex again = ReadUnitIndex(rewritten);
  Check(again.complete, "a written index is complete");
  Check(again.form == TextForm{}, "a written index reads as Shift-JIS with CR LF");
  Check(again.titles == index.titles && again.files == index.files,
        "a written index reads back to the same units");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::ScratchDir::File("input.ind");
  fuzz::WriteFile(path, {reinterpret_cast<const char*>(data), size});
  CheckUnitIndex(path);
  return 0;
}
