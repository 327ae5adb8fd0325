#include "ui/command_line.h"

#include <QCommandLineParser>

#include "ui/zoom_setting.h"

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
  parser.addOption({QStringLiteral("scale"),
                    QStringLiteral("Zoom of the windows for this run: 100, 150, 200 or 300 (%)."),
                    QStringLiteral("N")});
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
  if (parser.isSet(QStringLiteral("scale"))) {
    const std::optional<double> zoom = ParseZoom(parser.value(QStringLiteral("scale")));
    if (!zoom) return usageError(QStringLiteral("--scale must be 100, 150, 200 or 300."));
    result.zoom = *zoom;
  }
  return result;
}

bool AsksOnlyForText(const QStringList& arguments) {
  const CommandLine commandLine = InterpretCommandLine(arguments);
  return commandLine.exitNow && commandLine.exitCode == 0;
}

}  // namespace kaznel
