#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include "app/version.h"
#include "files/unit_catalog.h"
#include "ui/main_window.h"
#include "ui/program_folders.h"
#include "ui/zoom_setting.h"

namespace kaznel {

namespace {

constexpr int kUsageError = 2;
constexpr int kMaxScale = 8;

QString VersionText() { return QStringLiteral("Kaznel %1\n").arg(QLatin1String(kVersion)); }

// --list-units: the unit list as the window will show it, for an administrator to check what
// a pupil gets: its position (from 1), title and file, separated by tabs. An index that could
// not be read whole is named on standard error and makes the exit code 1. The material
// folder is found from the executable, so the list is only made once the application object
// exists; before that the answer only says that the program is to end.
void ListUnits(CommandLine& result) {
  result.exitNow = true;
  if (QCoreApplication::instance() == nullptr) return;
  const std::string material =
      FindMaterialDirectory(QCoreApplication::applicationDirPath().toStdString());
  const UnitCatalog catalog = ReadUnitCatalog(UnitFoldersOfThisRun(material));
  int position = 0;
  for (const CatalogUnit& unit : catalog.units) {
    result.out += QStringLiteral("%1\t%2\t%3\n")
                      .arg(++position)
                      .arg(QString::fromStdString(unit.title), QString::fromStdString(unit.path));
  }
  for (const UnitIndexFault& fault : catalog.faults) {
    const QString path = QString::fromStdString(fault.indexPath);
    result.err += fault.brokenLine > 0
                      ? QStringLiteral(
                            "kaznel: %1: line %2 is broken; the units before it are "
                            "listed\n")
                            .arg(path)
                            .arg(fault.brokenLine)
                      : QStringLiteral("kaznel: %1: missing or unreadable\n").arg(path);
    result.exitCode = 1;
  }
}

}  // namespace

void BuildCommandLineParser(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Kaznel: the graphs of quadratic functions, drawn from points on a grid."));
  // Qt's own options are single-dash words (-platform, -style); -h and -v still work.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  // Qt's application object takes these options away before the program reads the rest. They
  // are known here too, so that the command line can be judged before a window system is
  // opened; they never show in the usage.
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
                           "geometry", "style", "stylesheet", "qmljsdebugger"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A formula file (*.usd, *.dat) to open at start."),
                               QStringLiteral("[FILE]"));
  parser.addOptions({
      {QStringLiteral("export"),
       QStringLiteral("Write the graph of FILE to OUT (.png, .svg or .pdf) and end."),
       QStringLiteral("OUT")},
      {QStringLiteral("worksheet"),
       QStringLiteral("Write the question and answer worksheet of FILE to OUT.pdf and end."),
       QStringLiteral("OUT")},
      {QStringLiteral("scale"),
       QStringLiteral("With --export: PNG size, N times the screen's (1 to 8). Otherwise: zoom "
                      "of the windows for this run, 100, 150, 200 or 300 (%)."),
       QStringLiteral("N"), QStringLiteral("1")},
      {QStringLiteral("bw"),
       QStringLiteral("Black and white: dash patterns and numbers in place of colours.")},
      {QStringLiteral("with-list"), QStringLiteral("Put the formula list beside the graph.")},
      {QStringLiteral("title"), QStringLiteral("Title of the worksheet."), QStringLiteral("TEXT")},
      {QStringLiteral("steps"),
       QStringLiteral("With --worksheet: each answer with its working and the range of y.")},
      {QStringLiteral("list-units"),
       QStringLiteral("Print the lesson units, one a line: position, title and file; then end.")},
  });
}

CommandLine InterpretCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  BuildCommandLineParser(parser);
  CommandLine result;
  const auto usageError = [&](const QString& why) {
    result.exitNow = true;
    result.exitCode = kUsageError;
    result.err = why + QStringLiteral("\n\n") + parser.helpText();
    return result;
  };
  if (!parser.parse(arguments)) return usageError(parser.errorText());
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
    result.exitNow = true;
    result.out = parser.helpText();
    return result;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    result.exitNow = true;
    result.out = VersionText();
    return result;
  }
  if (parser.isSet(QStringLiteral("list-units"))) {
    ListUnits(result);
    return result;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return usageError(QStringLiteral("Only one FILE can be opened."));
  if (!files.isEmpty()) result.file = files.front();

  result.exportTo = parser.value(QStringLiteral("export"));
  result.worksheetTo = parser.value(QStringLiteral("worksheet"));
  const bool batch =
      parser.isSet(QStringLiteral("export")) || parser.isSet(QStringLiteral("worksheet"));
  if (parser.isSet(QStringLiteral("export")) && parser.isSet(QStringLiteral("worksheet"))) {
    return usageError(QStringLiteral("Give either --export or --worksheet."));
  }
  // --scale sizes the PNG of a batch run; without one it zooms the windows.
  if (batch) {
    bool number = false;
    result.scale = parser.value(QStringLiteral("scale")).toInt(&number);
    if (!number || result.scale < 1 || result.scale > kMaxScale) {
      return usageError(QStringLiteral("--scale must be a whole number from 1 to 8."));
    }
  } else if (parser.isSet(QStringLiteral("scale"))) {
    const std::optional<double> zoom = ParseZoom(parser.value(QStringLiteral("scale")));
    if (!zoom) return usageError(QStringLiteral("--scale must be 100, 150, 200 or 300."));
    result.zoom = *zoom;
  }
  result.blackAndWhite = parser.isSet(QStringLiteral("bw"));
  result.withList = parser.isSet(QStringLiteral("with-list"));
  result.title = parser.value(QStringLiteral("title"));
  const bool batchOption =
      result.blackAndWhite || result.withList || parser.isSet(QStringLiteral("title"));
  if (batchOption && !batch) {
    return usageError(
        QStringLiteral("--bw, --with-list and --title go with --export or --worksheet."));
  }
  result.withWorking = parser.isSet(QStringLiteral("steps"));
  if (result.withWorking && !parser.isSet(QStringLiteral("worksheet"))) {
    return usageError(QStringLiteral("--steps goes with --worksheet."));
  }
  if (batch && files.isEmpty()) {
    return usageError(QStringLiteral("--export and --worksheet need a FILE."));
  }
  return result;
}

void OpenFileAtStart(MainWindow& window, const CommandLine& commandLine) {
  if (commandLine.file.isEmpty()) return;
  const std::string path = QFileInfo(commandLine.file).absoluteFilePath().toStdString();
  QTimer::singleShot(0, &window, [&window, path] { window.OpenFile(path); });
}

}  // namespace kaznel
