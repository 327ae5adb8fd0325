/*
 * Implements WindowActions with real Qt windows. The load and save dialogs fetch the pupil folder
 * through pupilFolder_ each time they open, so a changed folder takes effect at the next opening.
 * The help and about windows are held in QPointer fields, which go null once Qt destroys the
 * window, so the next request builds a new one. EndProgram schedules both for deletion and leaves
 * the event loop.
 */
#include "ui/dialog_window_actions.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "dialogs/about_window.h"
#include "dialogs/file_dialogs.h"
#include "dialogs/help_window.h"

namespace kaznel {

DialogWindowActions::DialogWindowActions(std::function<std::string()> pupilFolder)
    : pupilFolder_(std::move(pupilFolder)) {}

void DialogWindowActions::RunLoadDialog(DialogContext& context, QWidget* mainWindow) {
  // The folder replaces whatever programDirectory the context came with; the free function of the
  // same name then runs the dialog.
  context.programDirectory = pupilFolder_();
  kaznel::RunLoadDialog(context, mainWindow);
}

void DialogWindowActions::RunSaveDialog(DialogContext& context, QWidget* mainWindow) {
  context.programDirectory = pupilFolder_();
  kaznel::RunSaveDialog(context, mainWindow);
}

void DialogWindowActions::ShowHelp(QWidget* mainWindow, const std::string& programDirectory) {
  // A living help window is reused and shown again beside the main window's pctCood child.
  if (help_.isNull()) help_ = new HelpWindow(mainWindow, programDirectory);
  help_->ShowBeside(mainWindow, mainWindow->findChild<QWidget*>(QStringLiteral("pctCood")));
}

void DialogWindowActions::ShowAbout(QWidget* mainWindow) {
  // exec shows the window modally and returns only after it is closed.
  if (about_.isNull()) about_ = new AboutWindow(mainWindow);
  about_->exec();
}

void DialogWindowActions::EndProgram() {
  // Hidden help and version windows would otherwise outlive the main window.
  if (!help_.isNull()) help_->deleteLater();
  if (!about_.isNull()) about_->deleteLater();
  QApplication::exit(0);
}

std::optional<std::string> DialogWindowActions::AskPupilName(QWidget* mainWindow) {
  bool ok = false;
  const QString name = QInputDialog::getText(mainWindow, QString::fromUtf8("練習"),
                                             QString::fromUtf8("名前を入れてください。"),
                                             QLineEdit::Normal, QString(), &ok);
  // Cancel gives nullopt. A confirmed name is trimmed of surrounding spaces and may be empty.
  if (!ok) return std::nullopt;
  return name.trimmed().toStdString();
}

void DialogWindowActions::SavePracticeResults(QWidget* mainWindow, const std::string& bytes,
                                              const std::string& fileName) {
  const QString folder = QString::fromStdString(pupilFolder_());
  const QString path =
      QFileDialog::getSaveFileName(mainWindow, QString::fromUtf8("練習の結果を保存"),
                                   folder + QLatin1Char('/') + QString::fromStdString(fileName),
                                   QString::fromUtf8("CSV ファイル (*.csv)"));
  // An empty path means the dialog was cancelled: nothing is written and no warning is shown.
  if (path.isEmpty()) return;
  QFile file(path);
  // A failed open and a short write both end in the same warning naming the path.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size())) {
    QMessageBox::warning(mainWindow, QString::fromUtf8("練習"),
                         QString::fromUtf8("結果を保存できませんでした。\n") + path);
  }
}

}  // namespace kaznel
