// The main window's logic around files: lesson units, the load and save flows and the
// questions that stand between unsaved formulas and their loss.
#include <filesystem>

#include "app/messages.h"
#include "app/program_logic.h"
#include "app/save_name.h"
#include "files/file_replace.h"
#include "files/formula_file.h"

namespace kaznel {

// Appends "." plus the type only when the name holds no dot anywhere: "unit3" with "dat" gives
// "unit3.dat", while "my.unit" is returned as it is.
std::string WithFileType(std::string name, const std::string& type) {
  if (name.find('.') == std::string::npos) name += "." + type;
  return name;
}

// Answers through the callback rather than a return value, because the question and the save
// dialog finish later. The callback gets true when the list is unmodified or the answer is No. On
// Yes it waits for the save flow. Any other answer, such as Cancel, gives false.
void ProgramLogic::AskBeforeLosingWork(std::function<void(bool proceed)> proceed) {
  // A list emptied since the last save is asked about too: the answer Yes then shows the
  // save command's "nothing to save" box, so the user learns that nothing was written.
  if (!state_.Modified) {
    proceed(true);
    return;
  }
  Ask(messages::SaveQuestion(), [this, proceed = std::move(proceed)](int answer) {
    switch (answer) {
      case msg::kNo:
        proceed(true);
        return;
      case msg::kYes:
        // Runs once the save dialog or the "nothing to save" box has closed. A successful Write
        // has cleared Modified, so this proceeds. A cancelled or failed save leaves Modified set,
        // so it gives false unless the list is empty.
        SaveCommand([this, proceed] { proceed(!state_.Modified || formulas_.Count() == 0); });
        return;
      default:
        proceed(false);
        return;
    }
  });
}

void ProgramLogic::AskBeforeReplacingList(std::function<void(bool proceed)> proceed) {
  // An empty list has nothing that a load could replace.
  if (formulas_.Count() == 0) {
    proceed(true);
    return;
  }
  AskBeforeLosingWork(std::move(proceed));
}

// ending_ is set only by EndNow, so a quit after the program has begun ending does nothing and
// asks no question.
void ProgramLogic::QuitProgram() {
  if (ending_) return;
  AskBeforeLosingWork([this](bool proceed) {
    if (proceed) EndNow();
  });
}

void ProgramLogic::EndNow() {
  // This guard makes EndProgram and ForgetRecovery run at most once, even if EndNow is reached
  // from more than one path.
  if (ending_) return;
  ending_ = true;
  // Ending normally: the user has had the question about unsaved formulas.
  ForgetRecovery();
  face_.view.EndProgram();
}

// chosenUnit_ and selectedUnit_ change before the question, so the unit stays chosen for practice
// even when the user cancels the load. listUnit_ changes only after a load succeeds.
void ProgramLogic::ClickUnit(int index) {
  if (redrawRunning_ || practice_ || index < 0 || index >= static_cast<int>(unitFiles_.size())) {
    return;
  }
  chosenUnit_ = index;
  selectedUnit_ = index;
  face_.view.ShowUnitSelection(index);
  AskBeforeReplacingList([this, index](bool proceed) {
    if (!proceed) return;
    // The label shows the unit's file stem with ".dat", while the path itself comes from
    // unitPaths_ at the same index.
    const std::string name = unitFiles_[static_cast<size_t>(index)] + ".dat";
    LoadPath(unitPaths_[static_cast<size_t>(index)], name, [this, index](LoadOutcome outcome) {
      if (outcome != LoadOutcome::Loaded) return;
      // Read has just set listUnit_ to -1, so this must run after it to mark the list as this
      // unit's.
      listUnit_ = index;
      DisplayAll();
    });
  });
}

void ProgramLogic::LoadCommand() {
  if (redrawRunning_ || practice_) return;
  AskBeforeReplacingList([this](bool proceed) {
    if (!proceed) return;
    // Cleared before the dialog opens, so that a result left by an earlier load cannot trigger
    // DisplayAll. LoadFromDialog sets it to Loaded or Refused.
    state_.LoadResult = LoadEnd::None;
    face_.view.OpenLoadDialog([this] {
      if (state_.LoadResult == LoadEnd::Loaded) DisplayAll();
    });
  });
}

void ProgramLogic::OpenFile(const std::string& path) {
  if (restoreAsked_) {
    // Only the latest path waits: a second call while restoreAsked_ is set overwrites the first.
    fileWaiting_ = path;
    return;
  }
  if (redrawRunning_ || practice_) return;
  AskBeforeReplacingList([this, path](bool proceed) {
    if (!proceed) return;
    const std::string name = std::filesystem::path(path).filename().string();
    LoadFromDialog(path, name, [this](LoadOutcome outcome) {
      if (outcome == LoadOutcome::Loaded) DisplayAll();
    });
  });
}

// The closed callback runs on both paths. With an empty list it runs at once, after the message.
void ProgramLogic::SaveCommand(std::function<void()> closed) {
  if (formulas_.Count() == 0) {
    Show(messages::NothingToSave());
    if (closed) closed();
    return;
  }
  face_.view.OpenSaveDialog(std::move(closed));
}

// A missing file is a normal result here, because a save takes it to mean a new file. "Disk not
// ready" asks for the disk and probes again for as long as the user answers Ok. Other errors are
// shown and then passed on.
void ProgramLogic::Probe(const std::string& path, std::function<void(int error)> done) {
  const int error = OpenAndCloseForReading(path);
  switch (error) {
    case file_error::kNone:
    case file_error::kFileNotFound:
      done(error);
      return;
    case file_error::kDiskNotReady:
      Ask(messages::InsertDisk(), [this, path, done = std::move(done)](int answer) {
        if (answer == msg::kOk) {
          Probe(path, done);
        } else {
          done(file_error::kDiskNotReady);
        }
      });
      return;
    default:
      Show(messages::ProbeFailed(path, error));
      done(error);
      return;
  }
}

void ProgramLogic::LoadFromDialog(const std::string& path, const std::string& name,
                                  std::function<void(LoadOutcome)> done) {
  LoadPath(path, name, [this, done = std::move(done)](LoadOutcome outcome) {
    // A NotOpened outcome leaves LoadResult unchanged, so the load dialog's caller sees None.
    if (outcome == LoadOutcome::Loaded) state_.LoadResult = LoadEnd::Loaded;
    if (outcome == LoadOutcome::Refused) state_.LoadResult = LoadEnd::Refused;
    done(outcome);
  });
}

void ProgramLogic::LoadPath(const std::string& path, const std::string& name,
                            std::function<void(LoadOutcome)> done) {
  Probe(path, [this, path, name, done = std::move(done)](int error) mutable {
    // Every probe error ends the load here, including a missing file and a declined disk request.
    if (error != file_error::kNone) {
      Show(messages::MissingFile(path));
      done(LoadOutcome::NotOpened);
      return;
    }
    // A save that stopped half-way left the file's earlier content beside it: offer it first.
    const std::optional<std::string> backup = LeftoverBackup(path);
    if (!backup) {
      Read(path, name, std::move(done));
      return;
    }
    Ask(messages::OfferBackup(path, *backup),
        [this, path, name, backup = *backup, done = std::move(done)](int answer) mutable {
          if (answer == msg::kYes) {
            if (const int fault = RestoreLeftoverBackup(path); fault != file_error::kNone) {
              Show(messages::BackupNotRestored(backup, fault));
            }
          }
          // The current file is read whether the backup was declined, restored, or failed to
          // restore.
          Read(path, name, std::move(done));
        });
  });
}

void ProgramLogic::Read(const std::string& path, const std::string& name,
                        std::function<void(LoadOutcome)> done) {
  FileResult<FormulaFileContent> read = ReadFormulaFile(path);
  // A file that cannot be read leaves the list and Modified untouched and reports Refused.
  if (!read.Ok()) {
    Show(messages::ReadFailed(path, read.Error()));
    done(LoadOutcome::Refused);
    return;
  }
  const int inFile = read.Value().formulasInFile;
  // Too many formulas, corrected lines and an unusual text form are warnings only; the load still
  // goes on.
  if (inFile > kFormulaCapacity) Show(messages::TooManyFormulas(path, inFile));
  if (const std::vector<int>& corrected = read.Value().correctedLines; !corrected.empty()) {
    Show(messages::CorrectedFormulaTexts(path, corrected));
  }
  if (!read.Value().form.Usual()) Show(messages::ForeignTextForm(path, read.Value().form));
  formulas_.Replace(std::move(read.Value().formulas));
  // A loaded file is not known to be a unit. ClickUnit sets the index back after a unit load.
  listUnit_ = -1;
  // The list is now what the file holds.
  state_.Modified = false;
  face_.lblFileName.SetText(name);
  SyncRecovery();
  done(LoadOutcome::Loaded);
}

void ProgramLogic::SaveAs(const std::string& path, const std::string& name,
                          std::function<void(SaveOutcome)> done) {
  Probe(path, [this, path, name, done = std::move(done)](int error) {
    switch (error) {
      case file_error::kNone:
        Ask(messages::OverwriteQuestion(path), [this, path, name, done](int answer) {
          if (answer == msg::kYes) {
            Write(path, name, done);
          } else {
            // No gives Stay, so the user can pick another name. Cancel or any other answer gives
            // NotWritten.
            done(answer == msg::kNo ? SaveOutcome::Stay : SaveOutcome::NotWritten);
          }
        });
        return;
      case file_error::kFileNotFound:
        Write(path, name, done);
        return;
      default:
        // This includes a declined disk request and errors that Probe has already reported.
        Show(messages::WriteFailed(path, error));
        done(SaveOutcome::NotWritten);
        return;
    }
  });
}

void ProgramLogic::SaveTyped(const std::string& folder, const std::string& typed,
                             std::function<void(SaveOutcome, const std::string& name)> done) {
  const SaveName saved = SaveNameFor(typed);
  if (saved.name.empty()) {
    // A blank name closes the dialog as Cancel does; a name of dots alone asks for another.
    if (saved.changed) Show(messages::NameTheFile());
    // saved.name is passed on even when it is empty, so the caller always receives the name that
    // was tried.
    done(saved.changed ? SaveOutcome::Stay : SaveOutcome::NotWritten, saved.name);
    return;
  }
  // The path is the folder with a trailing backslash and the corrected name, so it matches what
  // the user was asked to confirm.
  auto save = [this, path = AddBackslash(folder) + saved.name, name = saved.name, done] {
    SaveAs(path, name, [name, done](SaveOutcome outcome) { done(outcome, name); });
  };
  if (!saved.changed) {
    save();
    return;
  }
  Ask(messages::SaveNameChanged(typed, saved.name),
      [save = std::move(save), name = saved.name, done](int answer) {
        if (answer == msg::kYes) {
          save();
        } else {
          // Declining the corrected name keeps the dialog in play (Stay) rather than closing it.
          done(SaveOutcome::Stay, name);
        }
      });
}

void ProgramLogic::Write(const std::string& path, const std::string& name,
                         std::function<void(SaveOutcome)> done) {
  const FileError fault = WriteFormulaFile(path, formulas_.Entries());
  if (fault.Failed()) {
    // The list still counts as changed, so that quitting asks again and cannot lose it.
    Show(messages::WriteFailed(path, fault));
    done(SaveOutcome::NotWritten);
    return;
  }
  face_.lblFileName.SetText(name);
  state_.Modified = false;
  SyncRecovery();
  done(SaveOutcome::Written);
}

}  // namespace kaznel
