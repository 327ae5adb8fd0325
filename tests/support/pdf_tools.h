#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

namespace kaznel::testing {

// Runs a poppler tool and returns its standard output; empty when it failed to run.
inline QByteArray RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return {};
  }
  return process.readAllStandardOutput();
}

// Page `page` (from 1) of a PDF as an RGB image at `dpi`, read back through pdftoppm.
inline QImage PdfPage(const std::string& pdf, int page, int dpi) {
  const QByteArray ppm =
      RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                           QString::number(page), QString::fromStdString(pdf)});
  return QImage::fromData(ppm, "PPM").convertToFormat(QImage::Format_RGB32);
}

// The text that pdftotext finds on page `page`.
inline QString PdfText(const std::string& pdf, int page) {
  return QString::fromUtf8(
      RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page),
                            QString::fromStdString(pdf), "-"}));
}

}  // namespace kaznel::testing
