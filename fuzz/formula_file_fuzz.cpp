// The formula-file reader. Whatever reads must also write, and the written bytes must read
// again to the same formulas: the same texts and the same numbers as the file format writes
// them (seven significant digits, so a number read with more precision is compared as it is
// written). Writing what was read back once more must give the same bytes. A read is all or
// nothing: it keeps at most 45 formulas and counts every one.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "files/formula_file.h"
#include "fuzz_support.h"

namespace {

using namespace kaznel;
using fuzz::Check;

FileResult<FormulaFileContent> ReadBytes(const std::string& name, const std::string& bytes) {
  const std::string path = fuzz::ScratchDir::File(name);
  fuzz::WriteFile(path, bytes);
  return ReadFormulaFile(path);
}

// A formula as the file holds it: its text and its six numbers as they are written. (NaN is
// then equal to itself.)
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
  if (!first.Ok()) {
    const FileError& error = first.Error();
    Check((error.kind == FileError::Kind::Empty) == (size == 0), "exactly no bytes read as empty");
    Check(error.kind == FileError::Kind::Empty ||
              (error.kind == FileError::Kind::Broken && error.line >= 1),
          "bytes that do not read are broken at a line");
    return 0;
  }
  const FormulaFileContent& content = first.Value();
  Check(!content.formulas.empty(), "a file that reads holds a formula");
  Check(static_cast<int>(content.formulas.size()) ==
            std::min(content.formulasInFile, kFormulaCapacity),
        "45 formulas are kept and all are counted");

  const FileResult<std::string> written = FormulaFileBytes(content.formulas);
  Check(written.Ok(), "what was read can be written");
  const FileResult<FormulaFileContent> second = ReadBytes("written.usd", written.Value());
  Check(second.Ok(), "what was written reads");
  Check(second.Value().formulasInFile == static_cast<int>(content.formulas.size()),
        "every written formula is read");
  Check(AsWritten(second.Value().formulas) == AsWritten(content.formulas),
        "the formulas survive writing and reading");

  const FileResult<std::string> again = FormulaFileBytes(second.Value().formulas);
  Check(again.Ok() && again.Value() == written.Value(), "writing is stable after one round");
  return 0;
}
