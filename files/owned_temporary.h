#pragma once

#include <sys/types.h>

#include <string>

#include "files/unique_fd.h"

namespace kaznel {

// Temporary files that a save or an export writes beside its target before they take the
// target's place. Their names follow one pattern (".kaznel-<pid>-<n>.tmp"), and the writer
// that made one holds an exclusive flock on it for as long as it works with it, so that a
// temporary nobody holds is known to be left over from a writer that was killed.

// True for a name of that pattern.
bool IsTemporaryName(const std::string& name);

struct OwnedTemporary {
  UniqueFd fd;       // open for reading and writing, and flocked
  std::string name;  // relative to the folder it was made in
};

// Makes a new temporary in the folder `folderFd` with the given mode (less the umask), open
// for reading and writing and locked. False with errno set when none can be made there.
bool CreateOwnedTemporary(int folderFd, mode_t mode, OwnedTemporary& made);

// Removes the temporaries in the folder `folderFd` that no writer holds: plain files of the
// pattern whose lock can be taken. Failures (a folder that cannot be listed, a file another
// user owns in a sticky folder) are no error: the leftovers stay.
void RemoveStrayTemporaries(int folderFd);

}  // namespace kaznel
