#pragma once

#include <QDialog>
#include <string>

#include "app/program_logic.h"
#include "core/message_service.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kaznel {

class DriveSystem;

// The last drive each dialog entered without error; lives as long as the program.
struct DialogMemory {
  std::string lastDriveLoad;
  std::string lastDriveSave;
};

// What the load and save dialogs work on: their OK hands the chosen file to the logic. `drives`
// null means the machine's drives.
struct DialogContext {
  ProgramLogic& logic;
  MessageService& messages;
  std::string programDirectory;
  DialogMemory& memory;
  DriveSystem* drives = nullptr;
};

// What the load and save dialogs share: the drive, directory, file and pattern lists, the
// name box with its keys and the details line. The dialogs are built from ordinary widgets,
// each named as the program's design names its controls.
class FileDialogBase : public QDialog {
  Q_OBJECT

 public:
  // The directory the file list shows.
  std::string FileDirectory() const { return fileDirectory_; }
  // The pattern the file list filters with ("*.usd" or "*.dat").
  std::string FilePattern() const { return pattern_; }
  // Whether OK or Cancel has closed the dialog.
  bool Closed() const { return closed_; }

  // Re-reads the files of FileDirectory() that match FilePattern().
  void RefreshFileList();
  // Picks a drive in Drive1 as the user would; a change of drive runs its steps.
  void SelectDrive(const std::string& drive);
  // Opens a directory in Dir1 (its double-click or Enter): the change of Dir1.
  void OpenDirectory(const std::string& path);
  // A click on an entry of File1 (a bare file name).
  void ClickFile(const std::string& name);
  // A double-click on an entry of File1: the click, then OK.
  void DoubleClickFile(const std::string& name);
  // A click on entry `index` of lstPattern (0 "*.usd", 1 "*.dat").
  void ClickPattern(int index);
  // OK (cmdOK, Image2).
  virtual void ClickOK() = 0;
  // Cancel (cmdCancel, Image1).
  virtual void ClickCancel() = 0;

 protected:
  enum class Kind { Load, Save };
  FileDialogBase(Kind kind, DialogContext& ctx, QWidget* parent);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // Ends the dialog through OK or Cancel.
  void CloseDialog();
  std::string& LastDrive();
  void Drive1Change();
  // Enters `drive`; asks again while a drive without its disk is retried, and goes back to
  // the last good drive otherwise.
  void EnterDrive(const std::string& drive);
  void RestoreDrive();
  void FillDirList();

  Kind kind_;
  DialogContext& ctx_;
  DriveSystem& drives_;
  std::string fileDirectory_;
  std::string pattern_ = "*.usd";
  bool closed_ = false;

  QComboBox* Drive1_ = nullptr;
  QListWidget* Dir1_ = nullptr;
  QListWidget* File1_ = nullptr;
  QLabel* lblFileSpec_ = nullptr;
  QLabel* lblPath_ = nullptr;
  QListWidget* lstPattern_ = nullptr;
  QLineEdit* txtFileName_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

// frmLoad: reads a formula file into the list (ProgramLogic::LoadFromDialog). Its ways out set
// the logic's LoadResult to Loaded (lblFileName shows the name), Refused (the file was not a
// formula file) or Cancelled.
class LoadDialog : public FileDialogBase {
  Q_OBJECT

 public:
  // Start-up: centred (CenterForm), lists in the program directory, filter "*.usd".
  LoadDialog(DialogContext& ctx, QWidget* parent);

  void ClickOK() override;
  void ClickCancel() override;
};

// frmSave: writes the list to a formula file (ProgramLogic::SaveAs), which asks before it
// replaces one. Only a written file clears Modified: OK that closes the dialog without writing
// (an empty name, Cancel on the overwrite question, a failed probe or write) leaves it set.
class SaveDialog : public FileDialogBase {
  Q_OBJECT

 public:
  // Start-up: centred (CenterForm), lists in the program directory, filter "*.usd".
  SaveDialog(DialogContext& ctx, QWidget* parent);

  void ClickOK() override;
  void ClickCancel() override;
};

// The Click of cmdLoad up to the end of the modal wait: creates the load dialog, re-reads
// its file list, runs it modally and destroys it. The caller redraws (DisplayAll) when the
// logic's LoadResult is then Loaded.
void RunLoadDialog(DialogContext& ctx, QWidget* parent);

// The save dialog, run modally and destroyed.
void RunSaveDialog(DialogContext& ctx, QWidget* parent);

}  // namespace kaznel
