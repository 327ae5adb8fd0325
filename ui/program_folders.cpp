#include "ui/program_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/unit_catalog.h"

namespace kaznel {

namespace {

QString Clean(const std::string& path) { return QDir::cleanPath(QString::fromStdString(path)); }

}  // namespace

std::string FindMaterialDirectory(const std::string& executableDirectory) {
  const QDir beside(Clean(executableDirectory));
  if (QFileInfo::exists(beside.filePath(QStringLiteral("index.ind")))) {
    return beside.path().toStdString();
  }
  const QString installed = QDir::cleanPath(beside.filePath(QStringLiteral("../share/kaznel")));
  if (QFileInfo(installed).isDir()) return installed.toStdString();
  return beside.path().toStdString();
}

std::string PupilFilesDirectory(const std::string& executableDirectory,
                                const std::string& materialDirectory) {
  const QString material = Clean(materialDirectory);
  if (material == Clean(executableDirectory) && QFileInfo(material).isWritable()) {
    return material.toStdString();
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString folder = QDir(documents).filePath(QStringLiteral("Kaznel"));
  if (!documents.isEmpty() && QDir().mkpath(folder)) return folder.toStdString();
  return QDir::homePath().toStdString();
}

std::vector<std::string> UnitFoldersOfThisRun(const std::string& materialDirectory) {
  const DataEnvironment environment{QDir::homePath().toStdString(),
                                    qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
                                    qEnvironmentVariable("XDG_DATA_DIRS").toStdString()};
  return UnitFolders(materialDirectory, environment);
}

}  // namespace kaznel
