/*
 * Runs an export without a window. BatchMain switches Qt to the offscreen platform, mutes Qt's
 * minor notes and builds the application. It then turns the parsed command line into a
 * BatchRequest, which RunBatch checks, loads, renders and writes. RunBatch refuses a bad output
 * type, a worksheet that is not a PDF or an out-of-range scale before it reads anything. It
 * reports the file's warnings (too many formulas, corrected lines, foreign text form) without
 * stopping. Its own errors take one line each, after "kaznel: ", and return 1. WantsBatch lets
 * main pick this path from the raw arguments.
 */
#include "ui/batch_export.h"

#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstring>
#include <iostream>
#include <optional>

#include "app/messages.h"
#include "files/file_errors.h"
#include "files/formula_file.h"
#include "render_qt/fonts.h"
#include "render_qt/paper_export.h"
#include "ui/command_line.h"
#include "ui/paper_output.h"
#include "ui/program_folders.h"

namespace kaznel {

namespace {

// Only message types other than debug, info and warning (critical and fatal) reach standard error,
// in Qt's own log format.
void QuietQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  std::cerr << qPrintable(qFormatLogMessage(type, context, text)) << '\n';
}

// Each CR and LF becomes a space, so a message or a path holding line breaks still takes one line;
// "a\r\nb" gives "a  b", with two spaces.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// A unit's Japanese title where the file is one of the units, else the file's base name.
std::string DefaultTitle(const BatchRequest& request) {
  const QFileInfo input(QString::fromStdString(request.input));
  // Paths are compared through QFileInfo rather than as plain strings, and the first unit that
  // matches gives the title.
  for (const CatalogUnit& unit : request.units.units) {
    if (QFileInfo(QString::fromStdString(unit.path)) == input) return unit.title;
  }
  // completeBaseName drops only the last suffix: "unit3.sample.usd" gives "unit3.sample".
  return input.completeBaseName().toStdString();
}

}  // namespace

int RunBatch(const BatchRequest& request, std::ostream& errors) {
  // Writes the reason as one line and yields the exit code 1, so each check below can return it
  // directly.
  auto fail = [&errors](const std::string& text) {
    errors << "kaznel: " << OneLine(text) << '\n';
    return 1;
  };
  // The output type comes from the extension and is checked before the input is read, so a wrong
  // name fails without touching any file.
  const std::optional<PaperFormat> format = PaperFormatForPath(request.output);
  if (!format)
    return fail(request.output +
                ": 出力の種類がわかりません（.png、.svg、.pdf のどれかにしてください）");
  if (request.worksheet && *format != PaperFormat::Pdf) {
    return fail(request.output + ": ワークシートは .pdf に書き出します");
  }
  // The range check is repeated here, so a request not built by InterpretCommandLine is held to it
  // as well.
  if (request.scale < kMinExportScale || request.scale > kMaxExportScale) {
    return fail("--scale は 1 から 8 までの整数で指定してください");
  }

  // A read failure is reported through CommandLineError, which names the path and that it was
  // being read; that line gets no "kaznel: " prefix here.
  const FileResult<FormulaFileContent> read = ReadFormulaFile(request.input);
  if (!read.Ok()) {
    errors << messages::CommandLineError(request.input, read.Error(), messages::FileUse::Reading)
           << '\n';
    return 1;
  }
  const std::vector<PaperFormula> formulas = PaperFormulasOf(read.Value().formulas);
  // As in the window: a worksheet needs formulas, and a file holding more than the list does
  // gives its first ones, with the same warning.
  if (request.worksheet && formulas.empty()) {
    return fail(request.input + ": " + messages::NothingForWorksheet().text);
  }
  // Only a warning: the export goes on with the formulas that were read.
  if (read.Value().formulasInFile > kFormulaCapacity) {
    errors << "kaznel: "
           << OneLine(messages::TooManyFormulasLine(request.input, read.Value().formulasInFile))
           << '\n';
  }

  // Corrected lines and an unusual text form are warnings too, and neither stops the export.
  if (const std::vector<int>& corrected = read.Value().correctedLines; !corrected.empty()) {
    errors << "kaznel: " << OneLine(messages::CorrectedFormulaTextsLine(request.input, corrected))
           << '\n';
  }
  if (const TextForm& form = read.Value().form; !form.Usual()) {
    errors << "kaznel: " << OneLine(messages::ForeignTextFormLine(request.input, form)) << '\n';
  }

  QByteArray bytes;
  if (request.worksheet) {
    WorksheetOptions options;
    // An explicit --title wins; when it is empty, the unit's title or the file's base name is
    // used.
    options.title = request.title.empty() ? DefaultTitle(request) : request.title;
    // A title with characters the worksheet cannot print is refused before anything is drawn, and
    // those characters are named in the error.
    if (const std::string unprintable = UnprintableCharacters(options.title);
        !unprintable.empty()) {
      return fail(request.output + ": " + messages::UnprintableTitle(unprintable).text);
    }
    options.date = request.date;
    options.blackAndWhite = request.blackAndWhite;
    options.paper = request.paper;
    options.withWorking = request.withWorking;
    // The worksheet takes neither scale nor withList; those go only to the graph below.
    bytes = ExportWorksheet(formulas, options);
  } else {
    ExportOptions options;
    options.format = *format;
    options.scale = request.scale;
    options.withList = request.withList;
    options.style.blackAndWhite = request.blackAndWhite;
    options.paper = request.paper;
    bytes = ExportGraph(formulas, options);
  }
  // The whole rendered buffer goes to WriteWholeFile in one call, and a nonzero result is reported
  // as a write error carrying that number.
  if (const int error = WriteWholeFile(request.output, bytes); error != file_error::kNone) {
    errors << messages::CommandLineError(request.output, {FileError::Kind::Write, error, 0},
                                         messages::FileUse::Writing)
           << '\n';
    return 1;
  }
  return 0;
}

// A match is the exact word or the word followed by "=": "--export=a.png" counts, "--exports" does
// not. Arguments after the first match are not looked at.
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
  // The application must exist before QCoreApplication::arguments is read, because Qt takes its
  // own options out of that list.
  QGuiApplication app(argc, argv);
  const CommandLine commandLine = InterpretCommandLine(QCoreApplication::arguments());
  // --help, --version, --list-units and usage errors end here with the parser's code, before fonts
  // or units are set up.
  if (commandLine.exitNow) {
    std::cout << commandLine.out.toStdString();
    std::cerr << commandLine.err.toStdString();
    return commandLine.exitCode;
  }
  for (const QString& warning : commandLine.warnings) {
    std::cerr << "kaznel: " << warning.toStdString() << '\n';
  }
  InstallFontSubstitutions();
  BatchRequest request;
  request.input = commandLine.file.toStdString();
  // A non-empty worksheet path picks the worksheet; otherwise the output is the export path.
  request.worksheet = !commandLine.worksheetTo.isEmpty();
  request.output =
      (request.worksheet ? commandLine.worksheetTo : commandLine.exportTo).toStdString();
  request.scale = commandLine.scale;
  request.blackAndWhite = commandLine.blackAndWhite;
  request.withList = commandLine.withList;
  request.title = commandLine.title.toStdString();
  // An absent paper name falls back to A4; the parser has already refused unknown names.
  request.paper = PaperSizeNamed(commandLine.paper.toStdString()).value_or(PaperSize::A4);
  // The unit catalog is used here only by DefaultTitle. It is read from the material folder found
  // from the executable's directory.
  request.units = ReadUnitCatalog(UnitFoldersOfThisRun(
      FindMaterialDirectory(QCoreApplication::applicationDirPath().toStdString())));
  request.withWorking = commandLine.withWorking;
  // Year, month and day without leading zeros, each followed by its Japanese mark, as the
  // worksheet prints it.
  request.date = QDate::currentDate().toString(QStringLiteral("yyyy年M月d日")).toStdString();
  return RunBatch(request, std::cerr);
}

}  // namespace kaznel
