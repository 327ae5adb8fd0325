#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kaznel {
namespace {

struct Row {
  const char* name;
  std::vector<const char*> arguments;  // after the program name
  bool exitNow;
  int exitCode;
  const char* file;
  const char* outStart;  // the first characters of standard output
  const char* errStart;  // the first characters of standard error
};

QStringList Arguments(const Row& row) {
  QStringList arguments{QStringLiteral("kaznel")};
  for (const char* a : row.arguments) arguments << QString::fromUtf8(a);
  return arguments;
}

class CommandLineTest : public ::testing::TestWithParam<Row> {};

TEST_P(CommandLineTest, Interprets) {
  const Row& row = GetParam();
  const CommandLine commandLine = InterpretCommandLine(Arguments(row));
  EXPECT_EQ(commandLine.exitNow, row.exitNow);
  EXPECT_EQ(commandLine.exitCode, row.exitCode);
  EXPECT_EQ(commandLine.file.toStdString(), row.file);
  const std::string out = commandLine.out.toStdString();
  const std::string err = commandLine.err.toStdString();
  EXPECT_TRUE(out.starts_with(row.outStart)) << out;
  EXPECT_TRUE(err.starts_with(row.errStart)) << err;
  // Nothing but the usage goes to standard error, and only on a mistake.
  EXPECT_EQ(err.empty(), row.exitCode == 0) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineTest,
    ::testing::Values(
        Row{"Nothing", {}, false, 0, "", "", ""},
        Row{"File", {"lists/a.usd"}, false, 0, "lists/a.usd", "", ""},
        // A file whose name starts with a dash can still be named after "--".
        Row{"DashedFileAfterDoubleDash", {"--", "-a.usd"}, false, 0, "-a.usd", "", ""},
        Row{"JapaneseFileName", {"二次関数.usd"}, false, 0, "二次関数.usd", "", ""},
        Row{"Version", {"--version"}, true, 0, "", "Kaznel 1.50\n", ""},
        Row{"ShortVersion", {"-v"}, true, 0, "", "Kaznel 1.50\n", ""},
        Row{"VersionWinsOverFile", {"a.usd", "--version"}, true, 0, "", "Kaznel 1.50\n", ""},
        Row{"Help", {"--help"}, true, 0, "", "使い方: ", ""},
        Row{"ShortHelp", {"-h"}, true, 0, "", "使い方: ", ""},
        Row{"UnknownOption", {"--bogus"}, true, 2, "", "", "Unknown option 'bogus'.\n\n使い方: "},
        // An unknown option is an error even beside --version: nothing is half-understood.
        Row{"UnknownBesideVersion", {"--version", "--bogus"}, true, 2, "", "", "Unknown option"},
        Row{"TwoFiles",
            {"a.usd", "b.usd"},
            true,
            2,
            "",
            "",
            "開けるファイル（FILE）は1つだけです。"},
        // Qt's own options are Qt's business, also before Qt has taken them away.
        Row{"QtOptions",
            {"-platform", "offscreen", "-reverse", "a.usd"},
            false,
            0,
            "a.usd",
            "",
            ""},
        Row{"QtOptionBesideVersion",
            {"-style", "fusion", "--version"},
            true,
            0,
            "",
            "Kaznel 1.50\n",
            ""},
        Row{"SingleDashWord", {"-bogus"}, true, 2, "", "", "Unknown option 'bogus'."},
        Row{"ExportWithFile", {"--export", "a.png", "--bw", "a.usd"}, false, 0, "a.usd", "", ""},
        Row{"BatchOptionWithoutBatch",
            {"--bw", "a.usd"},
            true,
            2,
            "a.usd",
            "",
            "--bw、--with-list"},
        Row{"ExportWithoutFile",
            {"--export", "a.png"},
            true,
            2,
            "",
            "",
            "--export と --worksheet には"},
        Row{"Paper",
            {"--export", "a.pdf", "--paper", "letter", "a.usd"},
            false,
            0,
            "a.usd",
            "",
            ""},
        Row{"UnknownPaper",
            {"--export", "a.pdf", "--paper", "B4", "a.usd"},
            true,
            2,
            "a.usd",
            "",
            "--paper は A4、B5、A3、Letter"},
        Row{"ExportTwice",
            {"--export", "a.png", "--export", "b.png", "a.usd"},
            true,
            2,
            "a.usd",
            "",
            "--export は1回"},
        Row{"PaperWithoutBatch", {"--paper", "A3", "a.usd"}, true, 2, "a.usd", "", "--bw、"},
        Row{"ScaleOutOfRange",
            {"--worksheet", "a.pdf", "--scale", "0", "a.usd"},
            true,
            2,
            "a.usd",
            "",
            "--scale は 1 から 8 までの整数"}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// Options the chosen output does not use are named in a warning; the run goes on.
TEST(CommandLineWarnings, NameIgnoredOptions) {
  const struct {
    std::vector<const char*> arguments;
    const char* warning;  // part of the one warning; empty for none
  } rows[] = {
      {{"--export", "a.png", "--title", "題", "a.usd"}, "--title"},
      {{"--export", "a.svg", "--scale", "4", "a.usd"}, "--scale"},
      {{"--export", "a.pdf", "--scale", "4", "a.usd"}, "--scale"},
      {{"--export", "a.png", "--paper", "A3", "a.usd"}, "--paper"},
      {{"--export", "a.png", "--scale", "4", "a.usd"}, ""},
      {{"--export", "a.pdf", "--paper", "A3", "a.usd"}, ""},
      {{"--worksheet", "a.pdf", "--title", "題", "a.usd"}, ""},
  };
  for (const auto& row : rows) {
    QStringList arguments{QStringLiteral("kaznel")};
    for (const char* a : row.arguments) arguments << QString::fromUtf8(a);
    const CommandLine commandLine = InterpretCommandLine(arguments);
    const std::string shown = arguments.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(commandLine.exitNow) << shown;
    if (*row.warning == '\0') {
      EXPECT_TRUE(commandLine.warnings.isEmpty()) << shown;
    } else {
      ASSERT_EQ(commandLine.warnings.size(), 1) << shown;
      EXPECT_TRUE(commandLine.warnings[0].startsWith(QString::fromUtf8(row.warning))) << shown;
    }
  }
}

TEST(CommandLineHelp, NamesTheFileArgumentAndTheOptions) {
  const QString help =
      InterpretCommandLine({QStringLiteral("kaznel"), QStringLiteral("--help")}).out;
  EXPECT_TRUE(help.contains(QStringLiteral("[FILE]"))) << help.toStdString();
  EXPECT_TRUE(help.contains(QStringLiteral("*.usd"))) << help.toStdString();
  EXPECT_FALSE(help.contains(QStringLiteral("platform"))) << help.toStdString();
  // Every option the program reads is explained, in Japanese like the window.
  for (const char* option :
       {"--export OUT", "--worksheet OUT", "--scale N", "--paper SIZE", "--bw", "--with-list",
        "--title TEXT", "--list-units", "--help", "--version"}) {
    EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
  }
  EXPECT_TRUE(help.contains(QStringLiteral("書き出して終わります"))) << help.toStdString();
  EXPECT_FALSE(help.contains(QStringLiteral("Usage"))) << help.toStdString();
  EXPECT_FALSE(help.contains(QStringLiteral("Displays"))) << help.toStdString();
}

// --scale N without --export or --worksheet zooms the windows for one run: a level in percent
// or as a factor; anything else is a usage error, and without the option the kept zoom holds.
TEST(CommandLineZoom, ScaleGivesTheZoomOfOneRun) {
  struct Case {
    std::vector<const char*> arguments;
    double zoom;
    int exitCode;
  };
  const Case cases[] = {
      {{}, 0.0, 0},
      {{"--scale", "200"}, 2.0, 0},
      {{"--scale=150", "a.usd"}, 1.5, 0},
      {{"--scale", "3"}, 3.0, 0},
      // With a batch run it is the picture's size, and the windows keep their zoom.
      {{"--export", "a.png", "--scale", "3", "a.usd"}, 0.0, 0},
      {{"--scale", "125"}, 0.0, 2},
      {{"--scale", "big"}, 0.0, 2},
      {{"--scale"}, 0.0, 2},
  };
  for (const Case& c : cases) {
    QStringList arguments{QStringLiteral("kaznel")};
    for (const char* a : c.arguments) arguments << QString::fromUtf8(a);
    const CommandLine commandLine = InterpretCommandLine(arguments);
    const std::string shown = arguments.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(commandLine.zoom, c.zoom) << shown;
    EXPECT_EQ(commandLine.exitCode, c.exitCode) << shown;
  }
}

}  // namespace
}  // namespace kaznel
