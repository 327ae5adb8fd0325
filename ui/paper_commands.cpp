#include "ui/paper_commands.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>

#include "app/messages.h"
#include "files/file_errors.h"
#include "render/paper_pages.h"
#include "render/plotter.h"
#include "render_qt/paper_export.h"
#include "ui/paper_output.h"
#include "ui/program_folders.h"

namespace kaznel {

namespace {

constexpr int kCopyScale = 4;
constexpr const char* kExportFilter = "PNG 画像 (*.png);;SVG 図形 (*.svg);;PDF 文書 (*.pdf)";
constexpr const char* kPdfFilter = "PDF 文書 (*.pdf)";

}  // namespace

PaperCommands::PaperCommands(const FormulaList& formulas, const Plotter& plotter,
                             MessageService& messages, QWidget* dialogParent)
    : QObject(dialogParent),
      formulas_(formulas),
      plotter_(plotter),
      messages_(messages),
      ownDialogs_(std::make_unique<QtPaperDialogs>(dialogParent)),
      dialogs_(ownDialogs_.get()) {
  worksheetDate = TodayOnPaper();
}

PaperCommands::~PaperCommands() = default;

PaperCommands& PaperCommands::Attach(QMainWindow& window, const FormulaList& formulas,
                                     const Plotter& plotter, MessageService& messages) {
  auto* commands = new PaperCommands(formulas, plotter, messages, &window);
  commands->setObjectName("paperCommands");
  QMenu* fileMenu = window.findChild<QMenu*>(QStringLiteral("mnuFile"));
  QMenu* editMenu = window.findChild<QMenu*>(QStringLiteral("mnuEdit"));
  if (fileMenu != nullptr && editMenu != nullptr) commands->AddMenuItems(*fileMenu, *editMenu);
  return *commands;
}

void PaperCommands::AddMenuItems(QMenu& fileMenu, QMenu& editMenu) {
  auto add = [this](QMenu& menu, const char* name, const char* caption, QKeySequence keys,
                    void (PaperCommands::*command)()) {
    QAction* action = menu.addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
  };
  editMenu.addSeparator();
  add(editMenu, "mnuCopyGraph", "グラフのコピー(&C)", QKeySequence::Copy,
      &PaperCommands::CopyGraph);
  fileMenu.addSeparator();
  add(fileMenu, "mnuExportImage", "画像として保存(&I)…", {}, &PaperCommands::ExportImage);
  add(fileMenu, "mnuPrint", "印刷(&P)…", QKeySequence::Print, &PaperCommands::PrintGraph);
  add(fileMenu, "mnuWorksheet", "ワークシート(&W)…", {}, &PaperCommands::MakeWorksheet);
}

std::vector<PaperFormula> PaperCommands::Formulas(bool onlyShown) const {
  return PaperFormulasOf(formulas_.Entries(), onlyShown ? &plotter_ : nullptr);
}

void PaperCommands::Write(const std::string& path, const QByteArray& bytes) {
  if (const int error = WriteWholeFile(path, bytes); error != file_error::kNone) {
    const Message box = messages::WriteFailed(path, error);
    messages_.ShowMessage(box.text, box.style, box.title);
  }
}

std::optional<std::string> PaperCommands::AskSaveFile(const std::string& caption,
                                                      const std::string& filter) {
  if (saveFolder.empty()) saveFolder = KaznelDocumentsFolder();
  auto path = dialogs_->AskSaveFile(caption, filter, saveFolder);
  if (path) saveFolder = QFileInfo(QString::fromStdString(*path)).absolutePath().toStdString();
  return path;
}

void PaperCommands::CopyGraph() {
  const std::vector<PaperFormula> formulas = Formulas(true);
  QString text;
  for (const PaperFormula& formula : formulas) {
    text += QString::fromStdString(formula.text) + QLatin1Char('\n');
  }
  auto* data = new QMimeData;
  data->setImageData(RenderGraphImage(formulas, kCopyScale, false, PaperStyle{}));
  data->setText(text);
  QGuiApplication::clipboard()->setMimeData(data);
}

void PaperCommands::ExportImage() {
  const auto asked = dialogs_->AskOptions(PaperQuestion::Export,
                                          choices_.Offer(PaperQuestion::Export, defaultTitle()));
  if (!asked) return;
  const PaperChoice choice = choices_.Remember(PaperQuestion::Export, *asked);
  auto path = AskSaveFile("画像として保存", kExportFilter);
  if (!path) return;
  // A name typed without a known type is saved as PNG.
  if (!PaperFormatForPath(*path)) *path += ".png";
  ExportOptions options;
  options.format = *PaperFormatForPath(*path);
  options.scale = choice.scale;
  options.withList = choice.withList;
  options.style.blackAndWhite = choice.blackAndWhite;
  Write(*path, ExportGraph(Formulas(true), options));
}

void PaperCommands::PrintGraph() {
  const auto asked = dialogs_->AskOptions(PaperQuestion::Print,
                                          choices_.Offer(PaperQuestion::Print, defaultTitle()));
  if (!asked) return;
  const PaperChoice choice = choices_.Remember(PaperQuestion::Print, *asked);
  GraphPageOptions options;
  options.unitMillimetres = choice.unitMillimetres;
  options.withList = choice.withList;
  options.style.blackAndWhite = choice.blackAndWhite;
  // The printed page is headed as a worksheet is: title, date and a line for a name.
  options.title = choices_.PrintedTitle(defaultTitle());
  options.date = worksheetDate;
  const std::vector<PaperFormula> formulas = Formulas(true);
  const bool printed =
      dialogs_->PrintWithPreview([&formulas, &options](QPagedPaintDevice& printer) {
        PaintGraphPage(printer, formulas, options);
      });
  if (!printed) {
    const Message box = messages::PrintUnavailable();
    messages_.ShowMessage(box.text, box.style, box.title);
  }
}

void PaperCommands::MakeWorksheet() {
  if (const auto refusal = WorksheetRefusal(formulas_)) {
    messages_.ShowMessage(refusal->text, refusal->style, refusal->title);
    return;
  }
  const auto asked = dialogs_->AskOptions(PaperQuestion::Worksheet,
                                          choices_.Offer(PaperQuestion::Worksheet, defaultTitle()));
  if (!asked) return;
  const PaperChoice choice = choices_.Remember(PaperQuestion::Worksheet, *asked);
  if (const std::string unprintable = UnprintableCharacters(choice.title); !unprintable.empty()) {
    const Message refusal = messages::UnprintableTitle(unprintable);
    messages_.ShowMessage(refusal.text, refusal.style, refusal.title);
    return;
  }
  auto path = AskSaveFile("ワークシート", kPdfFilter);
  if (!path) return;
  if (PaperFormatForPath(*path) != PaperFormat::Pdf) *path += ".pdf";
  WorksheetOptions options;
  options.title = choice.title;
  options.date = worksheetDate;
  options.blackAndWhite = choice.blackAndWhite;
  options.withWorking = choice.withWorking;
  Write(*path, ExportWorksheet(Formulas(false), options));
}

}  // namespace kaznel
