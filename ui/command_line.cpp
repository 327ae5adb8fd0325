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
  parser.addHelpOption();
  parser.addVersionOption();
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

bool AsksOnlyForText(const QStringList& arguments) {
  const CommandLine commandLine = InterpretCommandLine(arguments);
  return commandLine.exitNow && commandLine.exitCode == 0;
}

void OpenFileAtStart(MainWindow& window, const CommandLine& commandLine) {
  if (commandLine.file.isEmpty()) return;
  const std::string path = QFileInfo(commandLine.file).absoluteFilePath().toStdString();
  QTimer::singleShot(0, &window, [&window, path] { window.OpenFile(path); });
}

}  // namespace kaznel
