// The formula-file reader. Whatever reads must also write, and the written bytes must read
// again to the same formulas: the same texts and the same numbers as the file format writes
// them (seven significant digits, so a number read with more precision is compared as it is
// written). Writing what was read back once more must give the same bytes. A read is all or
// nothing: it keeps at most 45 formulas and counts every one.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_format.h"
#include "files/formula_file.h"
#include "files/text_codec.h"
#include "fuzz_support.h"

namespace {

using namespace kaznel;
using fuzz::Check;

FileResult<FormulaFileContent> ReadBytes(const std::string& name, const std::string& bytes) {
  const std::string path = fuzz::ScratchDir::File(name);
  fuzz::WriteFile(path, bytes);
  return ReadFormulaFile(path);
}

// A formula as the file holds it: its text and its six numbers as they are written.
std::vector<std::string> AsWritten(const std::vector<Formula>& formulas) {
  std::vector<std::string> fields;
  for (const Formula& f : formulas) {
    const FormulaRecord& r = f.record;
    fields.push_back(f.text);
    for (float v : {r.VertexX, r.VertexY, r.PointX, r.PointY, r.DomainLow, r.DomainHigh}) {
      fields.push_back(FormatNumber(v));
    }
  }
  return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FileResult<FormulaFileContent> first =
      ReadBytes("input.usd", {reinterpret_cast<const char*>(data), size});
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!first.Ok()) {
    const FileError& error = first.Error();
    Check((error.kind == FileError::Kind::Empty) == (bytes.empty() || bytes == kUtf8ByteOrderMark),
          "exactly no bytes (or a byte order mark alone) read as empty");
    Check(error.kind == FileError::Kind::Empty ||
              ((error.kind == FileError::Kind::Broken || error.kind == FileError::Kind::NotFinite ||
                error.kind == FileError::Kind::OutOfRange ||
                error.kind == FileError::Kind::PointTooClose) &&
               error.line >= 1),
          "bytes that do not read are refused at a line");
    return 0;
  }
  const FormulaFileContent& content = first.Value();
  for (const Formula& f : content.formulas) {
    const FormulaRecord& r = f.record;
    for (float v : {r.VertexX, r.VertexY, r.PointX, r.PointY, r.DomainLow, r.DomainHigh}) {
      Check(std::isfinite(v) && std::fabs(v) <= kLargestFileNumber,
            "every number kept is finite and within the limits");
    }
    Check(!IsValid(r) || std::isfinite(Coefficient(r)),
          "every curve kept has a finite coefficient");
    Check(f.text.find_first_of("\r\n") == std::string::npos, "no text holds a line end");
  }
  Check(!content.formulas.empty(), "a file that reads holds a formula");
  Check(static_cast<int>(content.formulas.size()) ==
            std::min(content.formulasInFile, kFormulaCapacity),
        "45 formulas are kept and all are counted");

  const FileResult<std::string> written = FormulaFileBytes(content.formulas);
  // Only a text read as UTF-8 can hold a character that Shift-JIS has not.
  if (!written.Ok() && content.form.encoding == TextEncoding::Utf8 &&
      written.Error().kind == FileError::Kind::Unencodable) {
    return 0;
  }
  Check(written.Ok(), "what was read can be written");
  // A few short Shift-JIS texts are also valid UTF-8 Japanese and read back as such (see the
  // lesson-index target); texts made by clicks never are.
  if (DetectEncoding(written.Value(), false) == TextEncoding::Utf8) return 0;
  const FileResult<FormulaFileContent> second = ReadBytes("written.usd", written.Value());
  Check(second.Ok(), "what was written reads");
  Check(second.Value().form == TextForm{}, "what was written reads as Shift-JIS with CR LF");
  Check(second.Value().formulasInFile == static_cast<int>(content.formulas.size()),
        "every written formula is read");
  Check(AsWritten(second.Value().formulas) == AsWritten(content.formulas),
        "the formulas survive writing and reading");

  const FileResult<std::string> again = FormulaFileBytes(second.Value().formulas);
  Check(again.Ok() && again.Value() == written.Value(), "writing is stable after one round");
  return 0;
}
