#include "ui/batch_export.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstring>
#include <iostream>
#include <optional>

#include "core/memory_list_box.h"
#include "core/message_service.h"
#include "core/shared_state.h"
#include "files/formula_file.h"
#include "render/fonts.h"
#include "render/paper_export.h"
#include "ui/paper_output.h"

namespace kaznel {

namespace {

constexpr const char* kExportOption = "export";
constexpr const char* kWorksheetOption = "worksheet";

// Keeps the first box that the reader shows: in a batch run it becomes the error line.
class FirstMessage final : public MessageService {
 public:
  using MessageService::ShowMessage;
  int ShowMessage(const std::string& text, int, const std::string&) override {
    if (first.empty()) first = text;
    return msg::kOk;
  }
  std::string first;
};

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

  SharedState state;
  MemoryListBox lstShiki;
  FirstMessage messages;
  if (LoadFormulaFile(request.input, state, lstShiki, messages) != 1) {
    return fail(messages.first.empty() ? request.input + ": cannot be read" : messages.first);
  }
  const std::vector<PaperFormula> formulas = PaperFormulasOf(state, lstShiki);

  QByteArray bytes;
  if (request.worksheet) {
    WorksheetOptions options;
    options.title =
        request.title.empty()
            ? QFileInfo(QString::fromStdString(request.input)).completeBaseName().toStdString()
            : request.title;
    options.date = request.date;
    options.blackAndWhite = request.blackAndWhite;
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
  QGuiApplication app(argc, argv);
  InstallFontSubstitutions();

  QCommandLineParser parser;
  parser.addOptions({
      {kExportOption, "Write the graph of FILE to OUT (.png, .svg or .pdf).", "OUT"},
      {kWorksheetOption, "Write the question and answer worksheet of FILE to OUT.pdf.", "OUT"},
      {"scale", "PNG size: N times the screen's (1 to 8).", "N", "1"},
      {"bw", "Black and white: dash patterns and numbers in place of colours."},
      {"with-list", "Put the formula list beside the graph."},
      {"title", "Title of the worksheet.", "TEXT"},
  });
  parser.addPositionalArgument("FILE", "Formula file (.usd or .dat).");
  std::ostream& errors = std::cerr;
  if (!parser.parse(QCoreApplication::arguments())) {
    errors << "kaznel: " << parser.errorText().toStdString() << '\n';
    return 1;
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() != 1) {
    errors << "kaznel: give exactly one formula FILE to export\n";
    return 1;
  }
  if (parser.isSet(kExportOption) == parser.isSet(kWorksheetOption)) {
    errors << "kaznel: give either --export OUT or --worksheet OUT.pdf\n";
    return 1;
  }
  BatchRequest request;
  request.input = files.front().toStdString();
  request.worksheet = parser.isSet(kWorksheetOption);
  request.output = parser.value(request.worksheet ? kWorksheetOption : kExportOption).toStdString();
  bool number = false;
  request.scale = parser.value("scale").toInt(&number);
  if (!number) request.scale = 0;
  request.blackAndWhite = parser.isSet("bw");
  request.withList = parser.isSet("with-list");
  request.title = parser.value("title").toStdString();
  request.date = QDate::currentDate().toString(QStringLiteral("yyyy年M月d日")).toStdString();
  return RunBatch(request, errors);
}

}  // namespace kaznel
