#include "files/formula_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/formula_text.h"
#include "core/number_format.h"
#include "core/number_parse.h"
#include "files/file_errors.h"
#include "files/file_replace.h"
#include "files/formula_text_check.h"
#include "files/text_codec.h"
#include "files/text_reader.h"

namespace kaznel {
namespace {

// No line that the program writes comes near this; a longer one is not a formula file, and
// the cap keeps a huge file without line breaks from being read whole.
constexpr std::size_t kMaxLineBytes = 64 * 1024;

constexpr char kPathSeparator = '/';
// A number field as FormatNumber writes it (" 3", "-.25", " 1.234568E+07", " NaN", "-Inf"),
// read in the "C" conventions whatever the locale. Blanks after the number and one "+" before
// it are accepted as well; anything else that is not wholly a number gives nullopt.
std::optional<float> ParseNumber(std::string_view field) {
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
  if (field.size() >= 2 && field.front() == '+' && field[1] != '-') field.remove_prefix(1);
  if (field.empty()) return std::nullopt;
  return ParseFloat(field);
}

// Where a formula could not be read: the kind of fault and the formula's line (1 to 4).
struct FormulaFault {
  FileError::Kind kind = FileError::Kind::None;
  int line = 0;
};

// The fault of a number that reads but cannot be used, if any.
FileError::Kind NumberFault(float value) {
  if (!std::isfinite(value)) return FileError::Kind::NotFinite;
  if (std::fabs(value) > kLargestFileNumber) return FileError::Kind::OutOfRange;
  return FileError::Kind::None;
}

// Reads one formula (text line and six numbers) of a text in `encoding`.
FormulaFault ReadFormula(TextReader& reader, TextEncoding encoding, Formula& formula) {
  constexpr FileError::Kind kBroken = FileError::Kind::Broken;
  std::string bytes;
  if (ReadLineBytes(reader, bytes, kMaxLineBytes) != ReadStatus::kOk) return {kBroken, 1};
  auto converted = DecodeText(bytes, encoding);
  if (!converted) return {kBroken, 1};
  formula.text = std::move(*converted);
  FormulaRecord& record = formula.record;
  std::array<float*, 6> fields = {&record.VertexX, &record.VertexY,   &record.PointX,
                                  &record.PointY,  &record.DomainLow, &record.DomainHigh};
  for (int i = 0; i < 6; ++i) {
    const int line = 2 + i / 2;
    if (ReadFieldBytes(reader, bytes, false, kMaxLineBytes) != ReadStatus::kOk) {
      return {kBroken, line};
    }
    const auto value = ParseNumber(bytes);
    if (!value) return {kBroken, line};
    if (const FileError::Kind fault = NumberFault(*value); fault != FileError::Kind::None) {
      return {fault, line};
    }
    *fields[static_cast<size_t>(i)] = *value;
  }
  // Within the limits only a difference below about 1e-19 makes dx * dx vanish.
  if (IsValid(record) && !std::isfinite(Coefficient(record))) {
    return {FileError::Kind::PointTooClose, 3};
  }
  return {};
}

std::string NumberLine(float a, float b) {
  return FormatNumber(a) + "," + FormatNumber(b) + "\r\n";
}

}  // namespace

int OpenAndCloseForReading(const std::string& path) {
  TextReader reader;
  if (const int error = reader.Open(path); error != file_error::kNone) return error;
  return reader.Close();
}

std::string AddBackslash(const std::string& path) {
  if (!path.empty() && path.back() == kPathSeparator) return path;
  return path + kPathSeparator;
}

namespace {

// The formulas of an opened reader, whole or not at all.
FileResult<FormulaFileContent> ReadFormulas(TextReader& reader) {
  // A file that holds a byte order mark alone is empty too.
  reader.DetectForm();
  if (reader.AtEnd()) {
    if (reader.error() != file_error::kNone) return FileError{FileError::Kind::Broken, 0, 1};
    return FileError{FileError::Kind::Empty, 0, 0};
  }
  FormulaFileContent content;
  // The end-of-file test comes before each formula: a file that ends with the line end of a
  // formula's last number line is complete, anything after it starts a further formula.
  while (!reader.AtEnd()) {
    Formula formula;
    if (const FormulaFault fault = ReadFormula(reader, reader.Form().encoding, formula);
        fault.kind != FileError::Kind::None) {
      return FileError{fault.kind, 0, 4 * content.formulasInFile + fault.line};
    }
    const int textLine = 4 * content.formulasInFile + 1;
    ++content.formulasInFile;
    if (content.formulas.size() < static_cast<size_t>(kFormulaCapacity)) {
      if (FormulaTextContradicts(formula.text, formula.record)) {
        formula.text = BuildFormulaText(formula.record);
        content.correctedLines.push_back(textLine);
      }
      content.formulas.push_back(std::move(formula));
    }
  }
  if (reader.error() != file_error::kNone) {
    return FileError{FileError::Kind::Broken, 0, 4 * content.formulasInFile + 1};
  }
  content.form = reader.Form();
  return content;
}

}  // namespace

FileResult<FormulaFileContent> ReadFormulaFile(const std::string& path) {
  TextReader reader;
  if (const int error = reader.Open(path); error != file_error::kNone) {
    return FileError{FileError::Kind::Open, error, 0};
  }
  return ReadFormulas(reader);
}

FileResult<FormulaFileContent> ReadFormulaBytes(std::string bytes) {
  TextReader reader;
  reader.OpenBytes(std::move(bytes));
  return ReadFormulas(reader);
}

FileResult<std::string> FormulaFileBytes(const std::vector<Formula>& formulas) {
  std::string content;
  const size_t count = std::min(formulas.size(), static_cast<size_t>(kFormulaCapacity));
  for (size_t i = 0; i < count; ++i) {
    const auto text = Utf8ToCp932(formulas[i].text);
    // A text that Shift-JIS cannot hold as it is is not written at all rather than written
    // altered.
    if (!text) {
      return FileError{FileError::Kind::Unencodable, file_error::kPathFileAccess,
                       static_cast<int>(i) + 1};
    }
    const FormulaRecord& r = formulas[i].record;
    content += *text + "\r\n";
    content += NumberLine(r.VertexX, r.VertexY);
    content += NumberLine(r.PointX, r.PointY);
    content += NumberLine(r.DomainLow, r.DomainHigh);
  }
  return content;
}

FileError WriteFormulaFile(const std::string& path, const std::vector<Formula>& formulas) {
  int error = CheckFileName(path);
  if (error == file_error::kNone) {
    const FileResult<std::string> bytes = FormulaFileBytes(formulas);
    if (!bytes.Ok()) return bytes.Error();
    error = ReplaceFileContent(path, bytes.Value());
  }
  if (error != file_error::kNone) return FileError{FileError::Kind::Write, error, 0};
  return {};
}

}  // namespace kaznel
