/*
 * Finds the program's folders from the executable's location, the user's documents and XDG
 * variables; paths built with QDir are cleaned, so they have no trailing slash or ".." parts.
 */
#include "ui/program_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>

#include "files/unit_catalog.h"

namespace kaznel {

namespace {

// Cleaning before comparing lets /opt/k/ and /opt/k/bin/.. count as one folder.
QString Clean(const std::string& path) { return QDir::cleanPath(QString::fromStdString(path)); }

}  // namespace

std::string FindMaterialDirectory(const std::string& executableDirectory) {
  const QDir beside(Clean(executableDirectory));
  if (QFileInfo::exists(beside.filePath(QStringLiteral("index.ind")))) {
    return beside.path().toStdString();
  }
  // The share folder is only checked to exist; whether it holds index.ind is not checked.
  const QString installed = QDir::cleanPath(beside.filePath(QStringLiteral("../share/kaznel")));
  if (QFileInfo(installed).isDir()) return installed.toStdString();
  // Reached when index.ind is not beside the executable and no share folder exists.
  return beside.path().toStdString();
}

std::string PupilFilesDirectory(const std::string& executableDirectory,
                                const std::string& materialDirectory) {
  const QString material = Clean(materialDirectory);
  // Both tests matter: a material folder elsewhere or a read-only one sends the dialogs to the
  // documents folder.
  if (material == Clean(executableDirectory) && QFileInfo(material).isWritable()) {
    return material.toStdString();
  }
  return KaznelDocumentsFolder();
}

std::string KaznelDocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString folder = QDir(documents).filePath(QStringLiteral("Kaznel"));
  // An empty documents location would make "Kaznel" a relative path, so it is tested first; mkpath
  // also succeeds when the folder exists already.
  if (!documents.isEmpty() && QDir().mkpath(folder)) return folder.toStdString();
  return QDir::homePath().toStdString();
}

std::vector<std::string> UnitFoldersOfThisRun(const std::string& materialDirectory) {
  const DataEnvironment environment{QDir::homePath().toStdString(),
                                    qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
                                    qEnvironmentVariable("XDG_DATA_DIRS").toStdString()};
  return UnitFolders(materialDirectory, environment);
}

std::string RecoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // A relative or unset XDG_STATE_HOME falls through to the home-based path.
  if (state != nullptr && state[0] == '/') return std::string(state) + "/kaznel";
  const char* home = std::getenv("HOME");
  // With HOME unset the result is /.local/state/kaznel.
  return std::string(home != nullptr ? home : "") + "/.local/state/kaznel";
}

}  // namespace kaznel
