#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <iterator>

#include "app/messages.h"
#include "app/version.h"
#include "files/unit_catalog.h"
#include "render/paper_pages.h"
#include "render_qt/paper_export.h"
#include "ui/main_window.h"
#include "ui/program_folders.h"
#include "ui/zoom_setting.h"

namespace kaznel {

namespace {

constexpr int kUsageError = 2;

// The program's own options as the usage lists them; Qt's stay out of it.
struct ProgramOption {
  const char* name;
  const char* value;  // the value's name; nullptr for a switch
  const char* meaning;
};
constexpr ProgramOption kProgramOptions[] = {
    {"export", "OUT", "FILE のグラフを OUT (.png, .svg, .pdf) に書き出して終わります。"},
    {"worksheet", "OUT", "FILE の問題と解答のワークシートを OUT (.pdf) に書き出して終わります。"},
    {"scale", "N",
     "--export では PNG の大きさで、画面の N 倍 (1 から 8)。それ以外では、この回の"
     "ウィンドウの倍率 100, 150, 200, 300 (%)。"},
    {"paper", "SIZE", "PDF の用紙: A4 (はじめから), B5, A3, Letter。"},
    {"bw", nullptr, "白黒: 色のかわりに線の模様と番号で曲線を見分けます。"},
    {"with-list", nullptr, "グラフの横に式の一覧を付けます。"},
    {"title", "TEXT", "ワークシートの題。"},
    {"steps", nullptr, "--worksheet で、解答に式の導き方と y の変域を付けます。"},
    {"list-units", nullptr, "学習の単元を、1行に1つ (番号、題、ファイル) 書いて終わります。"},
    {"help", nullptr, "この使い方を書いて終わります。"},
    {"version", nullptr, "版を書いて終わります。"},
};
constexpr int kMaxScale = 8;

QString VersionText() { return QStringLiteral("Kaznel %1\n").arg(QLatin1String(kVersion)); }

// --list-units: the unit list as the window will show it, for an administrator to check what
// a pupil gets: its position (from 1), title and file, separated by tabs. What the window says
// about an index goes to standard error, a line each; an index that hides units makes the
// exit code 1 (a word about its form alone does not). The material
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
    for (const std::string& line : messages::CommandLineUnitIndexLines(fault)) {
      result.err += QString::fromStdString(line) + QLatin1Char('\n');
    }
    // A word about the index's form alone is no failure.
    if (fault.HidesUnits()) result.exitCode = 1;
  }
}

}  // namespace

QString UsageText() {
  QString text = QStringLiteral(
      "使い方: kaznel [オプション] [FILE]\n"
      "Kaznel: 格子の上の点から、二次関数のグラフをかきます。\n"
      "FILE は、はじめに開く式のファイル (*.usd, *.dat) です。\n\n"
      "オプション:\n");
  QStringList lines;
  qsizetype width = 0;
  for (const ProgramOption& option : kProgramOptions) {
    QString left = QStringLiteral("  --") + QString::fromLatin1(option.name);
    if (option.value != nullptr) left += QLatin1Char(' ') + QString::fromLatin1(option.value);
    width = std::max(width, left.size());
    lines << left;
  }
  for (std::size_t i = 0; i < std::size(kProgramOptions); ++i) {
    text += lines[static_cast<qsizetype>(i)].leftJustified(width + 2) +
            QString::fromUtf8(kProgramOptions[i].meaning) + QLatin1Char('\n');
  }
  return text;
}

void BuildCommandLineParser(QCommandLineParser& parser) {
  // Qt's own options are single-dash words (-platform, -style); -h and -v still work.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // -h and -v as short forms; the long ones come from the option table.
  for (const char* name : {"h", "v", "help-all"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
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
  parser.addPositionalArgument(QStringLiteral("FILE"), QString(), QStringLiteral("[FILE]"));
  for (const ProgramOption& option : kProgramOptions) {
    if (option.value == nullptr) {
      parser.addOption({QString::fromLatin1(option.name), QString()});
    } else {
      parser.addOption(
          {QString::fromLatin1(option.name), QString(), QString::fromLatin1(option.value)});
    }
  }
}

CommandLine InterpretCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  BuildCommandLineParser(parser);
  CommandLine result;
  const auto usageError = [&](const QString& why) {
    result.exitNow = true;
    result.exitCode = kUsageError;
    result.err = why + QStringLiteral("\n\n") + UsageText();
    return result;
  };
  if (!parser.parse(arguments)) return usageError(parser.errorText());
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("h")) ||
      parser.isSet(QStringLiteral("help-all"))) {
    result.exitNow = true;
    result.out = UsageText();
    return result;
  }
  if (parser.isSet(QStringLiteral("version")) || parser.isSet(QStringLiteral("v"))) {
    result.exitNow = true;
    result.out = VersionText();
    return result;
  }
  if (parser.isSet(QStringLiteral("list-units"))) {
    ListUnits(result);
    return result;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return usageError(QStringLiteral("開けるファイル（FILE）は1つだけです。"));
  if (!files.isEmpty()) result.file = files.front();

  // An option given twice leaves it unclear which is meant: refused, not guessed.
  for (const ProgramOption& option : kProgramOptions) {
    if (option.value != nullptr && parser.values(QString::fromLatin1(option.name)).size() > 1) {
      return usageError(QStringLiteral("--%1 は1回だけ指定できます。").arg(option.name));
    }
  }
  result.exportTo = parser.value(QStringLiteral("export"));
  result.worksheetTo = parser.value(QStringLiteral("worksheet"));
  const bool batch =
      parser.isSet(QStringLiteral("export")) || parser.isSet(QStringLiteral("worksheet"));
  if (parser.isSet(QStringLiteral("export")) && parser.isSet(QStringLiteral("worksheet"))) {
    return usageError(
        QStringLiteral("--export と --worksheet は、どちらか一方だけを指定してください。"));
  }
  // --scale sizes the PNG of a batch run; without one it zooms the windows.
  if (batch) {
    bool number = true;
    if (parser.isSet(QStringLiteral("scale"))) {
      result.scale = parser.value(QStringLiteral("scale")).toInt(&number);
    }
    if (!number || result.scale < 1 || result.scale > kMaxScale) {
      return usageError(QStringLiteral("--scale は 1 から 8 までの整数で指定してください。"));
    }
  } else if (parser.isSet(QStringLiteral("scale"))) {
    const std::optional<double> zoom = ParseZoom(parser.value(QStringLiteral("scale")));
    if (!zoom)
      return usageError(
          QStringLiteral("--scale は 100、150、200、300 のどれかで指定してください。"));
    result.zoom = *zoom;
  }
  result.blackAndWhite = parser.isSet(QStringLiteral("bw"));
  result.withList = parser.isSet(QStringLiteral("with-list"));
  result.title = parser.value(QStringLiteral("title"));
  result.paper = parser.value(QStringLiteral("paper"));
  if (parser.isSet(QStringLiteral("paper")) && !PaperSizeNamed(result.paper.toStdString())) {
    return usageError(QStringLiteral("--paper は A4、B5、A3、Letter のどれかで指定してください。"));
  }
  const bool batchOption = result.blackAndWhite || result.withList ||
                           parser.isSet(QStringLiteral("title")) ||
                           parser.isSet(QStringLiteral("paper"));
  if (batchOption && !batch) {
    return usageError(
        QStringLiteral("--bw、--with-list、--title、--paper は --export か --worksheet "
                       "と一緒に指定してください。"));
  }
  result.withWorking = parser.isSet(QStringLiteral("steps"));
  if (result.withWorking && !parser.isSet(QStringLiteral("worksheet"))) {
    return usageError(QStringLiteral("--steps は --worksheet と一緒に指定してください。"));
  }
  if (batch && files.isEmpty()) {
    return usageError(
        QStringLiteral("--export と --worksheet には式のファイル（FILE）が必要です。"));
  }
  // Options that the chosen output does not use are named, so that nobody waits for them.
  const bool exporting = parser.isSet(QStringLiteral("export"));
  const std::optional<PaperFormat> format = PaperFormatForPath(result.exportTo.toStdString());
  if (exporting && parser.isSet(QStringLiteral("title"))) {
    result.warnings << QStringLiteral("--title はワークシートだけに使います。無視します。");
  }
  if (parser.isSet(QStringLiteral("scale")) &&
      (!exporting || (format && *format != PaperFormat::Png)) && batch) {
    result.warnings << QStringLiteral("--scale は PNG だけに使います。無視します。");
  }
  if (parser.isSet(QStringLiteral("paper")) && exporting && format != PaperFormat::Pdf) {
    result.warnings << QStringLiteral("--paper は PDF だけに使います。無視します。");
  }
  return result;
}

void OpenFileAtStart(MainWindow& window, const CommandLine& commandLine) {
  if (commandLine.file.isEmpty()) return;
  const std::string path = QFileInfo(commandLine.file).absoluteFilePath().toStdString();
  QTimer::singleShot(0, &window, [&window, path] { window.OpenFile(path); });
}

}  // namespace kaznel
