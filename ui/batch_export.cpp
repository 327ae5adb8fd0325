#include "ui/batch_export.h"

#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstring>
#include <iostream>
#include <optional>

#include "app/messages.h"
#include "files/formula_file.h"
#include "render/fonts.h"
#include "render/paper_export.h"
#include "ui/command_line.h"
#include "ui/paper_output.h"

namespace kaznel {

namespace {

void QuietQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  std::cerr << qPrintable(qFormatLogMessage(type, context, text)) << '\n';
}

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

}  // namespace

int RunBatch(const BatchRequest& request, std::ostream& errors) {
  auto fail = [&errors](const std::string& text) {
    errors << "kaznel: " << OneLine(text) << '\n';
    return 1;
  };
  const std::optional<PaperFormat> format = PaperFormatForPath(request.output);
  if (!format) return fail(request.output + ": unknown output type (use .png, .svg or .pdf)");
  if (request.worksheet && *format != PaperFormat::Pdf) {
    return fail(request.output + ": a worksheet is written as .pdf");
  }
  if (request.scale < kMinExportScale || request.scale > kMaxExportScale) {
    return fail("--scale must be 1 to 8");
  }

  const FileResult<FormulaFileContent> read = ReadFormulaFile(request.input);
  if (!read.Ok()) return fail(messages::ReadFailed(request.input, read.Error()).text);
  const std::vector<PaperFormula> formulas = PaperFormulasOf(read.Value().formulas);

  QByteArray bytes;
  if (request.worksheet) {
    WorksheetOptions options;
    options.title =
        request.title.empty()
            ? QFileInfo(QString::fromStdString(request.input)).completeBaseName().toStdString()
            : request.title;
    options.date = request.date;
    options.blackAndWhite = request.blackAndWhite;
    options.withWorking = request.withWorking;
    bytes = ExportWorksheet(formulas, options);
  } else {
    ExportOptions options;
    options.format = *format;
    options.scale = request.scale;
    options.withList = request.withList;
    options.style.blackAndWhite = request.blackAndWhite;
    bytes = ExportGraph(formulas, options);
  }
  const std::string error = WriteWholeFile(request.output, bytes);
  if (!error.empty()) return fail(request.output + ": " + error);
  return 0;
}

bool WantsBatch(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    for (const char* name : {"--export", "--worksheet"}) {
      const std::size_t n = std::strlen(name);
      if (std::strncmp(argv[i], name, n) == 0 && (argv[i][n] == '\0' || argv[i][n] == '=')) {
        return true;
      }
    }
  }
  return false;
}

int BatchMain(int argc, char** argv) {
  // A batch run draws into memory only: it must work without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Its standard error carries its own one-line errors; Qt's notes about the session it runs
  // in (no XDG_RUNTIME_DIR under cron, say) would only bury them.
  qInstallMessageHandler(QuietQtNotes);
  QGuiApplication app(argc, argv);
  const CommandLine commandLine = InterpretCommandLine(QCoreApplication::arguments());
  if (commandLine.exitNow) {
    std::cout << commandLine.out.toStdString();
    std::cerr << commandLine.err.toStdString();
    return commandLine.exitCode;
  }
  InstallFontSubstitutions();
  BatchRequest request;
  request.input = commandLine.file.toStdString();
  request.worksheet = !commandLine.worksheetTo.isEmpty();
  request.output =
      (request.worksheet ? commandLine.worksheetTo : commandLine.exportTo).toStdString();
  request.scale = commandLine.scale;
  request.blackAndWhite = commandLine.blackAndWhite;
  request.withList = commandLine.withList;
  request.title = commandLine.title.toStdString();
  request.withWorking = commandLine.withWorking;
  request.date = QDate::currentDate().toString(QStringLiteral("yyyy年M月d日")).toStdString();
  return RunBatch(request, std::cerr);
}

}  // namespace kaznel
