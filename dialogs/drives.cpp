/*
 * Gives the load and save dialogs one DriveSystem backed by Qt. The constructor decides once
 * whether drives go by letter, by checking whether any root from QDir::drives() looks like "C:" or
 * "C:/". Every later call branches on that choice: drive names and the current drive come from
 * those roots as "c:", or else from the mounted file systems' root paths.
 */
#include "dialogs/drives.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>

#include "files/file_errors.h"

namespace kaznel {
namespace {

// A root such as "C:/" names a drive letter.
bool IsLetterRoot(const QString& root) {
  // Matches a letter and a colon with an optional slash or backslash ("C:", "C:/", "C:\");
  // compiled once as a function-local static.
  static const QRegularExpression letter(QStringLiteral("^[A-Za-z]:[/\\\\]?$"));
  return letter.match(root).hasMatch();
}

class QtDrives final : public DriveSystem {
 public:
  QtDrives() {
    const QFileInfoList roots = QDir::drives();
    letters_ = std::any_of(roots.begin(), roots.end(), [](const QFileInfo& root) {
      return IsLetterRoot(root.absoluteFilePath());
    });
  }

  std::vector<std::string> DriveNames() const override {
    std::vector<std::string> names;
    if (letters_) {
      for (const QFileInfo& root : QDir::drives()) {
        // A root such as "C:/" becomes "c:".
        names.push_back(root.absoluteFilePath().left(2).toLower().toStdString());
      }
      return names;
    }
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
      // A file bind-mounted over another (common in containers) is no drive to enter.
      if (volume.isValid() && QFileInfo(volume.rootPath()).isDir()) {
        names.push_back(volume.rootPath().toStdString());
      }
    }
    // Sorting before std::unique makes equal paths adjacent, so a root path reported by two
    // volumes is listed once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
  }

  std::string CurrentDrive() const override {
    if (letters_) return QDir::currentPath().left(2).toLower().toStdString();
    return QStorageInfo(QDir::currentPath()).rootPath().toStdString();
  }

  std::string FallbackDrive() const override { return letters_ ? "a:" : "/"; }

  DriveEntry Enter(const std::string& drive) override {
    QString root = QString::fromStdString(drive);
    // With letters, "c:" becomes "c:/", so the root of that drive is the directory tested and
    // returned.
    if (letters_ && IsLetterRoot(root) && root.size() == 2) root += QLatin1Char('/');
    const QFileInfo info(root);
    // Every failure gives 68 with an empty directory; this class never reports any other error
    // number.
    if (root.isEmpty() || !info.isDir() || !info.isReadable() || !QDir(root).isReadable()) {
      return {file_error::kDeviceUnavailable, {}};
    }
    return {0, QDir::cleanPath(info.absoluteFilePath()).toStdString()};
  }

 private:
  bool letters_ = false;
};

}  // namespace

// Built on the first call; its letter-or-path decision is made then and kept for every later call.
DriveSystem& PlatformDrives() {
  static QtDrives drives;
  return drives;
}

}  // namespace kaznel
