/*
 * Turns the formula list into clipboard data, image files, printed pages and worksheet PDFs.
 * Copying goes straight to the clipboard. Export, print and worksheet go through Run: the flow
 * builds a form from the current sources, the dialogs ask for the options, and the flow's finished
 * job is one of three paper kinds that std::visit hands to the matching Make overload. The
 * file-writing Make overloads ask for a path through AskSaveFile, which remembers the folder, and
 * write through Write, which shows a box on failure.
 */
#include "ui/paper_commands.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMimeData>
#include <variant>

#include "app/messages.h"
#include "files/file_errors.h"
#include "render/paper_pages.h"
#include "render/plotter.h"
#include "render_qt/paper_export.h"
#include "ui/paper_output.h"
#include "ui/program_folders.h"

namespace kaznel {

namespace {

// Passed as the render scale of the clipboard image in CopyGraph.
constexpr int kCopyScale = 4;
// Offered by the image export dialog; a typed name of no known type gets .png added in Make.
constexpr const char* kExportFilter = "PNG 画像 (*.png);;SVG 図形 (*.svg);;PDF 文書 (*.pdf)";
// Only filter of the worksheet dialog; Make adds .pdf to any other name.
constexpr const char* kPdfFilter = "PDF 文書 (*.pdf)";

}  // namespace

// The real dialogs are owned through ownDialogs_ but reached through dialogs_, so UseDialogs can
// point elsewhere while the owned ones stay alive; the QObject parent is the dialog parent, which
// deletes this object with it.
PaperCommands::PaperCommands(const FormulaList& formulas, const Plotter& plotter,
                             MessageService& messages, QWidget* dialogParent)
    : QObject(dialogParent),
      formulas_(formulas),
      plotter_(plotter),
      messages_(messages),
      ownDialogs_(std::make_unique<QtPaperDialogs>(dialogParent)),
      dialogs_(ownDialogs_.get()),
      flow_(PaperAsker::Desktop, messages) {
  // The date is taken once, here, so every worksheet of the run carries the start day unless the
  // field is set again.
  worksheetDate = TodayOnPaper();
}

PaperCommands::~PaperCommands() = default;

PaperCommands& PaperCommands::Attach(QMainWindow& window, const FormulaList& formulas,
                                     const Plotter& plotter, MessageService& messages) {
  // Made with new and parented to the window, which deletes it; the returned reference lives as
  // long as the window.
  auto* commands = new PaperCommands(formulas, plotter, messages, &window);
  commands->setObjectName("paperCommands");
  return *commands;
}

std::vector<PaperFormula> PaperCommands::Formulas(bool onlyShown) const {
  return PaperFormulasOf(formulas_.Entries(), onlyShown ? &plotter_ : nullptr);
}

void PaperCommands::Write(const std::string& path, const QByteArray& bytes) {
  // Any result other than kNone, including the one for empty output, becomes a write-failed box
  // naming the path and the error; the caller learns nothing.
  if (const int error = WriteWholeFile(path, bytes); error != file_error::kNone) {
    Show(messages::WriteFailed(path, error));
  }
}

void PaperCommands::Show(const Message& box) {
  messages_.ShowMessage(box.text, box.style, box.title);
}

std::optional<std::string> PaperCommands::AskSaveFile(const std::string& caption,
                                                      const std::string& filter) {
  // Empty means no file chosen yet, so the first dialog opens in the Kaznel documents folder.
  if (saveFolder.empty()) saveFolder = KaznelDocumentsFolder();
  auto path = dialogs_->AskSaveFile(caption, filter, saveFolder);
  // A cancelled dialog leaves the folder unchanged; choosing /tmp/out/a.png makes /tmp/out the
  // next starting folder.
  if (path) saveFolder = QFileInfo(QString::fromStdString(*path)).absolutePath().toStdString();
  return path;
}

void PaperCommands::CopyGraph() {
  // Only the curves on screen go to the clipboard, both as picture and as text.
  const std::vector<PaperFormula> formulas = Formulas(true);
  QString text;
  for (const PaperFormula& formula : formulas) {
    // Each formula text ends with a newline, the last one too.
    text += QString::fromStdString(formula.text) + QLatin1Char('\n');
  }
  // QClipboard::setMimeData takes ownership of this object, so it is not deleted here.
  auto* data = new QMimeData;
  data->setImageData(RenderGraphImage(formulas, kCopyScale, false, PaperStyle{}));
  data->setText(text);
  QGuiApplication::clipboard()->setMimeData(data);
}

void PaperCommands::ExportImage() { Run(PaperQuestion::Export); }
void PaperCommands::PrintGraph() { Run(PaperQuestion::Print); }
void PaperCommands::MakeWorksheet() { Run(PaperQuestion::Worksheet); }

void PaperCommands::Run(PaperQuestion question) {
  // Gathered anew on each command, so a new title function, date or formula list is seen by the
  // next dialog.
  const PaperSources sources{formulas_, plotter_, defaultTitle(), worksheetDate,
                             UnprintableCharacters};
  const auto form = flow_.Start(question, sources);
  if (!form) return;
  // Cancelling the options dialog ends the command with nothing made.
  const auto answer = dialogs_->AskOptions(*form);
  if (!answer) return;
  if (const auto job = flow_.Finish(question, sources, *answer)) {
    // The generic lambda calls whichever Make overload fits the job's current type.
    std::visit([this](const auto& paper) { Make(paper); }, *job);
  }
}

void PaperCommands::Make(const PaperPicture& picture) {
  auto path = AskSaveFile("画像として保存", kExportFilter);
  if (!path) return;
  // A name typed without a known type is saved as PNG.
  if (!PaperFormatForPath(*path)) *path += ".png";
  ExportOptions options;
  // The format follows the path's type, which the line above made known; a typed "graph" is saved
  // as graph.png.
  options.format = *PaperFormatForPath(*path);
  options.scale = picture.scale;
  options.withList = picture.withList;
  options.style = picture.style;
  Write(*path, ExportGraph(picture.formulas, options));
}

void PaperCommands::Make(const PaperPrint& print) {
  const bool printed = dialogs_->PrintWithPreview([&print](QPagedPaintDevice& printer) {
    PaintGraphPage(printer, print.formulas, print.options);
  });
  // A false result, whatever its cause in the dialogs, is reported as printing being unavailable.
  if (!printed) Show(messages::PrintUnavailable());
}

void PaperCommands::Make(const PaperWorksheet& worksheet) {
  auto path = AskSaveFile("ワークシート", kPdfFilter);
  if (!path) return;
  // Any name that is not already a PDF gets .pdf appended, so sheet.png becomes sheet.png.pdf.
  if (PaperFormatForPath(*path) != PaperFormat::Pdf) *path += ".pdf";
  Write(*path, ExportWorksheet(worksheet.formulas, worksheet.options));
}

}  // namespace kaznel
