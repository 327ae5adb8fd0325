#pragma once

#include <optional>
#include <utility>

#include "files/file_errors.h"

namespace kaznel {

// What went wrong with a file, as a value: the one error type of the files layer. The words
// the user reads are chosen from it in one place (the program's message texts).
struct FileError {
  enum class Kind {
    None,
    Open,         // the file could not be opened or probed; `number` says why
    Broken,       // the content is not a formula file; `line` is where reading stopped (1-based)
    Empty,        // the file holds nothing
    Write,        // writing failed; `number` says why
    Unencodable,  // a formula's text has characters Shift-JIS cannot hold; `line` is its
                  // 1-based place in the list, `number` is 75
    // A number line of a formula file that reads, but holds a number the program cannot use
    // (formula_file.h, kLargestFileNumber); `line` is that line.
    NotFinite,      // NaN or infinite
    OutOfRange,     // beyond -kLargestFileNumber..kLargestFileNumber
    PointTooClose,  // vertex and point so close that the coefficient is beyond any number
  };
  Kind kind = Kind::None;
  int number = file_error::kNone;
  int line = 0;

  bool Failed() const { return kind != Kind::None; }
  friend bool operator==(const FileError&, const FileError&) = default;
};

// A value or the error that kept it from being made. (C++20 and emscripten's libc++ have no
// std::expected.)
template <typename T>
class FileResult {
 public:
  FileResult(T value) : value_(std::move(value)) {}  // NOLINT: a value is a success
  FileResult(FileError error) : error_(error) {}     // NOLINT: an error is a failure

  bool Ok() const { return value_.has_value(); }
  const FileError& Error() const { return error_; }
  const T& Value() const { return *value_; }
  T& Value() { return *value_; }

 private:
  std::optional<T> value_;
  FileError error_;
};

}  // namespace kaznel
