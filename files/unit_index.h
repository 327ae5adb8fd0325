#pragma once

#include <string>
#include <vector>

#include "files/text_reader.h"

namespace kaznel {

inline constexpr int kMaxUnits = 20;

// The lesson-unit index: titles and file base names in file order, at most kMaxUnits.
// Fields are separated by commas or line ends, blanks before a field are skipped, and a field
// in double quotation marks may hold commas. Blank lines between records are skipped (teachers
// edit the file by hand). `complete` is false when the file was missing or unreadable or a
// record was cut short, held a NUL byte, bytes that are not valid text, an unclosed quotation
// mark or a field over 64 KiB; the records read before the fault are kept. An index in UTF-8
// or with LF line ends is read as well and says so in `form`.
struct UnitIndex {
  std::vector<std::string> titles;
  std::vector<std::string> files;
  bool complete = true;
  // The line (from 1) on which the broken record starts; 0 when no record was broken (the
  // index is complete, or the file could not be opened or read).
  int brokenLine = 0;
  // The lines (from 1, ascending) of records whose file lies outside the index's folder (an
  // absolute path, or a ".." step): they are not listed, the records after them are.
  std::vector<int> outsideLines;
  // Good records after the first kMaxUnits: counted, not listed.
  int leftOut = 0;
  TextForm form;
};

// True when the base name `file` of an index record names a file inside the index's folder
// or below it: not absolute and without a ".." step.
bool StaysInFolder(const std::string& file);

UnitIndex ReadUnitIndex(const std::string& path);

}  // namespace kaznel
