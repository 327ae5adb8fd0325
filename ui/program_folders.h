#pragma once

#include <string>
#include <vector>

namespace kaznel {

// Where the lesson material (index.ind, the units' .dat files) and the help texts are: beside
// the executable when index.ind is there (a build tree, or a copy kept in one folder), else
// ../share/kaznel relative to it (an installed copy, whatever its prefix). When neither
// holds the material, the executable's folder, so that the missing-index box names it.
std::string FindMaterialDirectory(const std::string& executableDirectory);

// Where the load and save dialogs start. The material folder while it is the executable's own
// folder and writable (a build tree); otherwise (an installed copy, a read-only folder) the
// folder "Kaznel" in the user's documents folder, created here if missing. When that cannot
// be created either, the user's home folder. Paths have no trailing slash.
std::string PupilFilesDirectory(const std::string& executableDirectory,
                                const std::string& materialDirectory);

// The folder "Kaznel" in the user's documents folder, created here if missing; the home folder
// when it cannot be created. No trailing slash.
std::string KaznelDocumentsFolder();

// The folders whose index.ind lists lesson units: the material folder, then the kaznel
// folders of this process's XDG_DATA_DIRS and XDG_DATA_HOME (see UnitFolders).
std::vector<std::string> UnitFoldersOfThisRun(const std::string& materialDirectory);

// Where unsaved formulas are kept while the program runs: "kaznel" in XDG_STATE_HOME when
// that is an absolute path, else in ~/.local/state.
std::string RecoveryFolder();

}  // namespace kaznel
