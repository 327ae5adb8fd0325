/*
 * Writes export bytes through the shared file replacement, refusing empty output as a file-access
 * error.
 */
#include "ui/paper_output.h"

#include "files/file_errors.h"
#include "files/file_replace.h"

namespace kaznel {

int WriteWholeFile(const std::string& path, const QByteArray& bytes) {
  if (bytes.isEmpty()) return file_error::kPathFileAccess;
  return ReplaceFileContent(path, bytes.toStdString());
}

}  // namespace kaznel
