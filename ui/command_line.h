#pragma once

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace kaznel {

class MainWindow;

// What the command line asks of the program. `exitNow` means: print `out` to standard output
// and `err` to standard error, then end with `exitCode`, without opening a window.
struct CommandLine {
  bool exitNow = false;
  int exitCode = 0;
  QString out;
  QString err;
  // A formula file to open at start, as given (possibly relative); empty for none.
  QString file;
  // A batch run: write the graph (--export) or the worksheet (--worksheet) of `file` to this
  // path and end, without a window. Empty for none.
  QString exportTo;
  QString worksheetTo;
  int scale = 1;  // --scale N, 1..8, with --export or --worksheet
  // --scale N without a batch run: the zoom of the windows for this run (1 = 100 %); 0 when
  // not given, so the zoom kept from the last run holds.
  double zoom = 0.0;
  bool blackAndWhite = false;  // --bw
  bool withList = false;       // --with-list
  bool withWorking = false;    // --steps, with --worksheet
  QString title;               // --title TEXT
  QString paper;               // --paper SIZE: A4, B5, A3 or Letter; empty for A4
  // Options given that this run does not use, one line each for standard error.
  QStringList warnings;
};

// The usage in Japanese, as --help prints it and a usage error follows its reason with.
QString UsageText();

// Adds every option and argument the program knows to `parser`. New options go here, and
// their meaning into InterpretCommandLine.
void BuildCommandLineParser(QCommandLineParser& parser);

// Parses `arguments` (the program name first) with a parser from BuildCommandLineParser.
// --help and --version end the program with 0; an unknown option or a second file ends it
// with 2 and the usage on standard error. Qt's own options (-platform, -style, ...) are
// accepted and left to Qt, so that the arguments can be judged before any window system is
// opened: what ends the program needs no display.
CommandLine InterpretCommandLine(const QStringList& arguments);

// Opens the command line's file, if any, in `window` as soon as the event loop runs, so that
// its boxes sit over the shown window. A relative path is taken from the current folder.
void OpenFileAtStart(MainWindow& window, const CommandLine& commandLine);

}  // namespace kaznel
