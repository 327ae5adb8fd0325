// Saves a picture of each dialog as it opens (load, save, help, version) into the folder
// named on the command line, for checking the layout by eye. The program directory is the
// folder of this executable, where the build copies the help texts and lesson files.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "app/program_logic.h"
#include "core/memory_list_box.h"
#include "dialogs/about_window.h"
#include "dialogs/file_dialogs.h"
#include "dialogs/help_window.h"
#include "dialogs/message_boxes.h"
#include "no_main_view.h"
#include "render_qt/fonts.h"
#include "render_qt/image_surface.h"

namespace {

// Shows the window and lets pending events run, so layout and painting settle before grab() copies
// it. A failed save is reported on stderr and returns false without stopping the other pictures.
bool Shoot(QWidget& window, const QString& file) {
  window.show();
  QApplication::processEvents();
  if (window.grab().save(file)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Exactly one argument, the output folder, is required. Exit code 2 marks a usage error, apart
  // from 1 for a picture that could not be written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: dialog_shots <output folder>\n");
    return 2;
  }
  kaznel::InstallFontSubstitutions();
  const QString out = QString::fromLocal8Bit(argv[1]);
  const std::string programDirectory = QCoreApplication::applicationDirPath().toStdString();

  kaznel::ImageSurface grid(kaznel::GridSurfaceSettings());
  kaznel::ImageSurface strip(kaznel::StripSurfaceSettings());
  kaznel::MemoryLabel lblNline;
  kaznel::MemoryLabel lblCood;
  kaznel::MemoryLabel lblFileName;
  kaznel::testing::NoMainView view;
  kaznel::QtMessageService messages(nullptr);
  kaznel::ProgramLogic logic(
      kaznel::FaceParts{grid, strip, lblNline, lblCood, lblFileName, view, messages},
      {programDirectory});
  // Gives the logic a one-formula list before any dialog opens, so the dialogs show a list to work
  // on.
  logic.Formulas().Add({"y=x^2", {}});
  kaznel::DialogMemory memory;
  kaznel::DialogContext ctx{logic, messages, programDirectory, memory};

  bool ok = true;
  {
    kaznel::LoadDialog load(ctx, nullptr);
    // Selects the second pattern. When the program folder holds any .dat file, it also clicks the
    // first one by name, so the picture shows a selected file and its details.
    load.ClickPattern(1);
    const QStringList files = QDir(QString::fromStdString(programDirectory))
                                  .entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    if (!files.isEmpty()) load.ClickFile(files.front().toStdString());
    // Shoot is evaluated before "&& ok", so every picture is still taken after an earlier one
    // failed. The exit code is 1 if any of them failed.
    ok = Shoot(load, out + "/dialogs_load.png") && ok;
  }
  {
    kaznel::SaveDialog save(ctx, nullptr);
    save.findChild<QLineEdit*>(QStringLiteral("txtFileName"))->setText(QStringLiteral("mylist"));
    ok = Shoot(save, out + "/dialogs_save.png") && ok;
  }
  {
    kaznel::HelpWindow help(nullptr, programDirectory);
    ok = Shoot(help, out + "/dialogs_help.png") && ok;
  }
  {
    kaznel::AboutWindow about;
    ok = Shoot(about, out + "/dialogs_about.png") && ok;
  }
  return ok ? 0 : 1;
}
