#pragma once

#include <string>

namespace kaznel {

// Makes `bytes` the whole content of the file `path`, creating it when it is missing, so that
// no failure leaves the earlier content damaged. Returns kNone or the program's error number
// (file_errors.h). A symbolic link is followed to the file it names (a dangling link gets its
// target created); the link itself stays.
//
// The content reaches the disk (fsync) before the save counts as done. A file the writer may
// not open for writing is refused (70) and stays as it is. Otherwise:
// - A new file, or a plain file with one name that the writer owns and whose group, mode and
//   access list a new file can carry, is replaced by a complete temporary copy renamed over it
//   (the folder is flushed after the rename): nobody ever sees a half-written file.
// - Any other file (more than one name, another owner, a group or access list the writer
//   cannot give a new file, a folder the writer may not add files to) is written in place, so
//   that its other names, owner, group and mode stay. Its old content is first copied aside
//   (beside it, else in the temporary folder) and put back if the write fails; a file that
//   the writer may not read is refused (70), since no copy of it could be kept.
// - Devices, pipes and other special files are written directly.
// No temporary or backup file is left behind, unless putting the old content back failed as
// well: then its copy is kept.
int ReplaceFileContent(const std::string& path, const std::string& bytes);

}  // namespace kaznel
