#pragma once

#include <string>
#include <vector>

#include "files/text_reader.h"

namespace kaznel {

// The environment values that say where data folders are, as the XDG base directory rules
// name them. Empty means unset.
struct DataEnvironment {
  std::string home;      // HOME
  std::string dataHome;  // XDG_DATA_HOME
  std::string dataDirs;  // XDG_DATA_DIRS, folders separated by ':'
};

// The folders whose index.ind lists lesson units, in the order their units are listed: the
// shipped folder first, then "kaznel" in every folder of XDG_DATA_DIRS in its order (when
// unset or empty, /usr/local/share and /usr/share), then "kaznel" in XDG_DATA_HOME (when unset,
// empty or relative, HOME/.local/share). Relative entries of XDG_DATA_DIRS are ignored, as the
// XDG rules ask. A folder
// met again (by another spelling, a trailing slash or a symbolic link) keeps its first place
// only, so the shipped folder is read once even when XDG_DATA_DIRS names it too.
std::vector<std::string> UnitFolders(const std::string& shippedFolder,
                                     const DataEnvironment& environment);

// One lesson unit: its title, its file's base name (without ".dat") and its file's full path.
struct CatalogUnit {
  std::string title;
  std::string baseName;
  std::string path;
};

// What the user should hear about one index: a fault that hid some of its units (it was
// missing or unreadable, a record was broken, a record pointed outside its folder, records
// past kMaxUnits were left out) or a form other than the program's own (UTF-8, LF line ends).
struct UnitIndexFault {
  std::string indexPath;
  bool complete = true;  // false: missing or unreadable (brokenLine 0), or broken at brokenLine
  int brokenLine = 0;
  std::vector<int> outsideLines;  // UnitIndex::outsideLines
  int leftOut = 0;                // UnitIndex::leftOut
  TextForm form;

  // True when some unit of the index is not listed.
  bool HidesUnits() const { return !complete || !outsideLines.empty() || leftOut > 0; }
};

struct UnitCatalog {
  std::vector<CatalogUnit> units;
  std::vector<UnitIndexFault> faults;
};

// Reads index.ind of every folder in turn into one list, at most kMaxUnits units from each
// index. The first folder (the shipped material) must hold an index: a missing one is a
// fault. A later folder without index.ind holds no units and is passed over in silence. A
// broken index keeps the units before its fault and the folders after it are still read. An
// index that hides units or is not in the program's own form is listed in `faults`.
UnitCatalog ReadUnitCatalog(const std::vector<std::string>& folders);

}  // namespace kaznel
