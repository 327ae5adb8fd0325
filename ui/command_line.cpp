#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include "ui/main_window.h"

namespace kaznel {

namespace {

constexpr int kUsageError = 2;

QString VersionText() { return QStringLiteral("Kaznel " KAZNEL_VERSION "\n"); }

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
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return usageError(QStringLiteral("Only one FILE can be opened."));
  if (!files.isEmpty()) result.file = files.front();
  return result;
}

void OpenFileAtStart(MainWindow& window, const CommandLine& commandLine) {
  if (commandLine.file.isEmpty()) return;
  const std::string path = QFileInfo(commandLine.file).absoluteFilePath().toStdString();
  QTimer::singleShot(0, &window, [&window, path] { window.OpenFile(path); });
}

}  // namespace kaznel
