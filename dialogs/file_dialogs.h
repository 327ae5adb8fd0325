#pragma once

#include <QDialog>
#include <string>

#include "core/list_box.h"
#include "core/message_service.h"
#include "core/shared_state.h"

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

// What the load and save dialogs work on. `drives` null means the machine's drives.
struct DialogContext {
  SharedState& state;
  ListBox& lstShiki;
  TextLabel& lblFileName;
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

// frmLoad: reads a formula file into the list. Its ways out set ctx.state.LoadResult to
// "OK" (loaded; lblFileName shows the name), "NoFile" (the file broke off) or "cancel".
class LoadDialog : public FileDialogBase {
  Q_OBJECT

 public:
  // Start-up: centred (CenterForm), lists in the program directory, filter "*.usd".
  LoadDialog(DialogContext& ctx, QWidget* parent);

  void ClickOK() override;
  void ClickCancel() override;
};

// frmSave: writes the list to a formula file, asking before it replaces one. Only a written
// file clears ctx.state.Modified: OK that closes the dialog without writing (an empty name,
// Cancel on the overwrite question, a failed probe or write) leaves it set.
class SaveDialog : public FileDialogBase {
  Q_OBJECT

 public:
  // Start-up: centred (CenterForm), lists in the program directory, filter "*.usd".
  SaveDialog(DialogContext& ctx, QWidget* parent);

  void ClickOK() override;
  void ClickCancel() override;
};

// The load dialog's OK once it knows the file: reads `path` with LoadFormulaFile into the list
// and the store. 1, loaded: LoadResult "OK" and lblFileName := `name`. 0, the file broke off
// (its box has been shown): LoadResult "NoFile". 2, not opened (the missing-file box has been
// shown): nothing changes. Returns that number. Opening a file from the command line or by
// dropping it on the main window goes the same way.
int LoadNamedFile(DialogContext& ctx, const std::string& path, const std::string& name);

// The Click of cmdLoad up to the end of the modal wait: creates the load dialog, re-reads
// its file list, runs it modally and destroys it. The caller redraws (DisplayAll) when
// ctx.state.LoadResult is then "OK".
void RunLoadDialog(DialogContext& ctx, QWidget* parent);

// The whole Click of cmdSave: with an empty formula list the box "保存する式が、ありません。"
// (style 16, title "中止"); otherwise the save dialog, run modally and destroyed.
void RunSaveCommand(DialogContext& ctx, QWidget* parent);

}  // namespace kaznel
