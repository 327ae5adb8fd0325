#pragma once

#include <optional>
#include <string>

#include "files/save_target.h"

namespace kaznel {

// Makes `bytes` the whole content of the file `path`, creating it when it is missing, so that
// no failure leaves the earlier content damaged. Returns kNone or the program's error number
// (file_errors.h). A symbolic link is followed to the file it names (a dangling link gets its
// target created); the link itself stays. Links are followed by the kernel, and never one
// that MayFollowLink (save_target.h) forbids: such a path is refused (70). Every step works
// on the folder and the file as they were checked, through their descriptors, so that a
// link swapped in meanwhile is not followed, and a path of any length the system accepts is
// saved.
//
// The content reaches the disk (fsync) before the save counts as done. A file the writer may
// not open for writing is refused (70) and stays as it is. Otherwise:
// - A new file, or a plain file with one name that the writer owns and whose group, mode,
//   access list and user extended attributes a new file can carry exactly, is replaced by a
//   complete temporary copy renamed over it (the folder is flushed after the rename):
//   nobody ever sees a half-written file, and access to it is never wider than before.
// - Any other file (more than one name, another owner, a group the writer cannot give a new
//   file, a folder the writer may not add files to) is written in place, so that its other
//   names, owner, group and mode stay. Its old content is first copied to its backup,
//   `<name>~` beside it (else a temporary in the temporary folder), and put back if the write
//   fails; a file that the writer may not read is refused (70), since no copy of it could be
//   kept. Should the program stop half-way, the backup stays: see LeftoverBackup.
// - Devices, pipes and other special files are written directly.
// Temporaries left beside the target by writers that were killed are removed first; a
// successful save removes the file's leftover backup as well. No temporary or backup is left
// behind, unless putting the old content back failed: then the backup is kept.
int ReplaceFileContent(const std::string& path, const std::string& bytes);

// The same for a target found earlier by OpenSaveTarget, for example when the user was asked
// whether to overwrite it: the file written is the one checked then, or none (75) when
// something else has taken its place meanwhile.
int ReplaceFileContent(const SaveTarget& target, const std::string& bytes);

// The path of the backup that an interrupted in-place save of `path` left beside it
// (`lesson.usd~` for `lesson.usd`, after the file that links lead to), when there is one.
// Such a file holds the complete content from before that save, while the file itself may
// be half written. The name is the one editors give their backups, and the "*.usd" pattern
// of the file dialogs does not list it.
std::optional<std::string> LeftoverBackup(const std::string& path);

// Makes the content of the leftover backup of `path` the file's content again and, once
// that is on the disk, removes the backup; a failure keeps the backup. kNone or the
// program's error number (53 when there is no backup).
int RestoreLeftoverBackup(const std::string& path);

}  // namespace kaznel
