#pragma once

#include <string>
#include <vector>

namespace kaznel {

// The outcome of entering a drive: the directory the directory list then shows, or the
// error number of the failure (68 device unavailable, 71 disk not ready, others).
struct DriveEntry {
  int error = 0;
  std::string directory;
};

// What the drive lists of the load and save dialogs offer, and the test whether a drive can
// be entered. Where the platform has drive letters (QDir::drives() gives more than one
// root, or a root such as "C:/") the drives are named "c:" and so on; elsewhere they are the
// root paths of the mounted file systems ("/", "/home", ...).
class DriveSystem {
 public:
  virtual ~DriveSystem() = default;

  // The drive names, in list order.
  virtual std::vector<std::string> DriveNames() const = 0;
  // The drive the platform regards as current (the one that holds the working directory).
  virtual std::string CurrentDrive() const = 0;
  // The drive a failed change falls back to when none has been entered yet: "a:" with
  // drive letters, the root "/" of the file system otherwise.
  virtual std::string FallbackDrive() const = 0;
  // Enters `drive`; a drive that does not exist or whose root cannot be read gives 68.
  virtual DriveEntry Enter(const std::string& drive) = 0;
};

// The machine's drives as Qt sees them.
DriveSystem& PlatformDrives();

}  // namespace kaznel
