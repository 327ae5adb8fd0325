#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/formula_list.h"
#include "files/file_result.h"
#include "files/text_reader.h"

namespace kaznel {

// The largest magnitude of a number in a formula file: the missing-bound marks -99 and 99
// are the widest numbers the format uses, and the grid spans -10..10. A number beyond them is
// no point or bound of a lesson; it would saturate the formula text (y=32767x^2) and draw the
// curve as an almost vertical line. Every number must also be finite, and a formula's vertex
// and point must give a finite coefficient dy / dx^2.
inline constexpr float kLargestFileNumber = 99.0f;

// Opens `path` for reading and closes it again: kNone, or the program's error number of the
// failure (file_errors.h). A directory is not a readable file (75).
int OpenAndCloseForReading(const std::string& path);

// A directory path with the platform's separator at its end (added unless already there).
std::string AddBackslash(const std::string& path);

// What a formula file holds.
struct FormulaFileContent {
  std::vector<Formula> formulas;  // at most kFormulaCapacity
  int formulasInFile = 0;         // all complete formulas, also those past the capacity
  // The file's line numbers (1-based, ascending) of the kept formulas whose text line states
  // another formula than their numbers (FormulaTextContradicts): their texts are replaced by
  // the text built from the numbers, so that the list and the paper never disagree with the
  // curve.
  std::vector<int> correctedLines;
  // How the file was written: anything but Shift-JIS with CR LF is read as well and is worth
  // a word to the user, since a save writes the program's own form.
  TextForm form;
};

// Reads a whole formula file (Shift-JIS, CR LF, four lines a formula): all or nothing. The
// result is an error where the file cannot be opened (Open, with its number), where it holds
// nothing (Empty), where it breaks off (Broken, with the line): it ends inside a formula, a
// number field is not a number, a text is not valid in the file's encoding or holds a NUL
// byte, a line is over 64 KiB (read no further); and where a number cannot be used
// (NotFinite, OutOfRange, PointTooClose, with the line; see kLargestFileNumber). A file in
// UTF-8 (found as DetectEncoding says, or by its byte order mark) and LF or CR line ends are
// read as well and reported in `form`. Formulas past kFormulaCapacity are counted, not kept. A text
// line that is no formula (any words) is kept as it is; one that states another formula than its
// numbers is replaced and its line listed in correctedLines.
FileResult<FormulaFileContent> ReadFormulaFile(const std::string& path);
// The same for the bytes of a formula file kept elsewhere (never an Open error).
FileResult<FormulaFileContent> ReadFormulaBytes(std::string bytes);

// The bytes of a formula file holding `formulas` (at most kFormulaCapacity are written). An
// error (Write, 75) where a text does not survive Shift-JIS unchanged.
FileResult<std::string> FormulaFileBytes(const std::vector<Formula>& formulas);

// Writes `formulas` to `path` as ReplaceFileContent (file_replace.h) does: a failure never
// damages the earlier content, and a file the user may not write is refused (70). A text that
// does not survive Shift-JIS unchanged is refused (75) and nothing is written.
FileError WriteFormulaFile(const std::string& path, const std::vector<Formula>& formulas);

}  // namespace kaznel
