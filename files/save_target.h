#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "files/unique_fd.h"

namespace kaznel {

// The rule by which the kernel (fs.protected_symlinks) refuses to follow a symbolic link:
// never one in a sticky folder that everyone may write to (such as /tmp) when the link
// belongs neither to `user` nor to the folder's owner, since anyone could have planted it
// there. The program keeps the rule itself as well, so that it holds where the kernel's is
// switched off. True when the link `link` in the folder `folder` may be followed.
bool MayFollowLink(const struct stat& link, const struct stat& folder, uid_t user);

// The file a save or an export writes to, found once, so that every later step works on
// what was checked rather than on a path that may have changed meanwhile.
struct SaveTarget {
  std::string given;       // the path asked for
  UniqueFd folder;         // the folder holding the file (an O_PATH one when it is unreadable)
  std::string folderPath;  // that folder's path, for messages and for the backup's path
  std::string name;        // the file's name in it
  bool exists = false;
  bool special = false;    // a device, pipe or socket, reached through `given` (no folder)
  struct stat checked {};  // the file as it was checked, when it exists
  std::string Path() const { return folderPath + "/" + name; }
};

// Finds the file that `path` names. Symbolic links are followed by the kernel; every link on
// the way to the file's name is checked against MayFollowLink as well. A missing file (also
// at the end of a dangling link) is a target to create. Fills `target` and returns kNone, or
// the program's error number: 70 for a link that may not be followed, 75 when the path
// changed while it was being checked.
int OpenSaveTarget(const std::string& path, SaveTarget& target);

// Opens the checked file once more with `flags` (O_NOFOLLOW is added), and only if it is
// still the file that was checked; -1 with errno set otherwise (ESTALE when something else
// has taken its name).
int ReopenTarget(const SaveTarget& target, int flags);

}  // namespace kaznel
