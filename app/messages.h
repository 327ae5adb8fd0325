#pragma once

#include <string>
#include <vector>

#include "files/file_result.h"
#include "files/text_reader.h"
#include "files/unit_catalog.h"

namespace kaznel {

// One box as the program shows it: text, style (button set plus icon) and title (empty: the
// program title).
struct Message {
  std::string text;
  int style = 0;
  std::string title;

  friend bool operator==(const Message&, const Message&) = default;
};

// Every text the program's own logic shows in a box, chosen here and nowhere else. Paths are
// shown as given.
namespace messages {

// What the program was doing with a file when it failed: a refused permission reads
// differently for each.
enum class FileUse { Reading, Writing };

// The reason behind the program's file error number `error` in words, such as
// "ディスクがいっぱいです". Every box and command-line error about a file names it.
std::string FileReason(int error, FileUse use);

// The command line's one-line form of a file fault: "kaznel: PATH: reason (N)"; faults of the
// content (broken, empty, unencodable) carry their line instead of a number.
std::string CommandLineError(const std::string& path, const FileError& fault, FileUse use);

// "ファイルに保存しますか" with Yes, No and Cancel: before unsaved formulas would be lost.
Message SaveQuestion();
// "式とグラフをすべて消してもいいですか" with Yes and No.
Message DeleteAllQuestion();
// The delete command with no entry selected.
Message ChooseFormulaToDelete();
// The save command with an empty list.
Message NothingToSave();
// The missing-file box "ファイル" + path + "がありません".
Message MissingFile(const std::string& path);
// A file that is not a formula file (cut short, not Shift-JIS, not numbers).
Message BrokenFile(const std::string& path, int line);
// The worksheet command with an empty list.
Message NothingForWorksheet();
// 印刷 without the print module (a damaged installation).
Message PrintUnavailable();
// A worksheet title holding `characters` that no face prints (they would come out as boxes).
Message UnprintableTitle(const std::string& characters);
// A formula file that could not be read (the probe passed or was not made): the box for its
// fault.
Message ReadFailed(const std::string& path, const FileError& fault);
// A file that holds nothing.
Message EmptyFile(const std::string& path);
// A file with more formulas than the list holds: the first kFormulaCapacity are loaded.
Message TooManyFormulas(const std::string& path, int formulasInFile);
// The same as one line for the command line, which loads the first kFormulaCapacity and goes
// on: the box's text with its line break made a space.
std::string TooManyFormulasLine(const std::string& path, int formulasInFile);
// A file whose text lines on `lines` (file line numbers, ascending) state other formulas than
// their numbers: the list uses the formulas built from the numbers.
Message CorrectedFormulaTexts(const std::string& path, const std::vector<int>& lines);
// The same as one line for the command line, "PATH: 5行目の式が…", which goes on likewise.
std::string CorrectedFormulaTextsLine(const std::string& path, const std::vector<int>& lines);
// A formula file read although it is not in the program's own form (UTF-8, a byte order
// mark, LF line ends): what it was, and that a save writes Shift-JIS with CR LF.
Message ForeignTextForm(const std::string& path, const TextForm& form);
// The same as one line for the command line, "PATH: このファイルは…".
std::string ForeignTextFormLine(const std::string& path, const TextForm& form);
// A failed probe of `path` (error number `error`, not 53 and not 71).
Message ProbeFailed(const std::string& path, int error);
// The question after "disk not ready" (71): OK tries again.
Message InsertDisk();
// "同名のファイルがあります。上書きしてもいいですか" for `path`.
Message OverwriteQuestion(const std::string& path);
// A write that failed with error number `error`.
Message WriteFailed(const std::string& path, int error);
// A save that failed: for a write fault as above; for a text Shift-JIS cannot hold, which
// formula it is.
Message WriteFailed(const std::string& path, const FileError& fault);
// A drive or folder whose listing could not be read (error number `error`).
Message DriveReadFailed(const std::string& drive, int error);
// A file whose save stopped half-way: its backup `backup` holds the content from before that
// save. Yes puts the backup back, No opens the file as it is.
Message OfferBackup(const std::string& path, const std::string& backup);
// The backup could not be put back (error number `error`); the file is opened as it is.
Message BackupNotRestored(const std::string& backup, int error);
// An earlier run left formulas that were never saved: restore them?
Message RestoreQuestion();
// The formulas were restored, so the file `path`, asked to open meanwhile, was not opened.
Message FileNotOpenedAfterRestore(const std::string& path);
// "曲線が引けません。": a record that is no parabola (from a file) could not be drawn.
Message CannotDrawCurve();
// The command line's line for a lesson-unit index that is missing or unreadable (`line` 0)
// or broken on `line`; the units before a broken line are still listed.
std::string CommandLineUnitIndexError(const std::string& path, int line);
// Why a zoom level of the 拡大表示 menu cannot be chosen: "画面に入りません", shown beside it.
std::string ZoomLevelTooLarge();
// A zoom of `percent` % that would not fit on the screen: the window takes `taken` % instead.
Message ZoomDoesNotFit(int percent, int taken);
// A lesson-unit index whose record on `line` is broken.
Message BrokenUnitIndex(const std::string& path, int line);
// Everything to say about one lesson-unit index, in this order: missing or broken, records
// pointing outside its folder, units left out past the limit, a form other than the
// program's own. Shown at start by both faces.
std::vector<Message> UnitIndexMessages(const UnitIndexFault& fault);
// The same for the command line, a line each ("kaznel: PATH: …").
std::vector<std::string> CommandLineUnitIndexLines(const UnitIndexFault& fault);

// The save dialog's name, changed by the save-name rule (save_name.h) from `typed`: ask
// before saving under `name`. Yes saves, No goes back to the dialog.
Message SaveNameChanged(const std::string& typed, const std::string& name);
// A dialog's OK with no usable file name.
Message NameTheFile();

// Practice was asked for with no lesson unit chosen.
Message ChooseUnitForPractice();
// The chosen unit holds no formula that practice can ask.
Message NothingToPractise();
// The end of practice: the summary ("正解数 3/問題数 5") and whether to save the results.
Message PracticeSummary(const std::string& summary);

// Texts of lblFeedback during practice.
// The task on show: "問題 2/5" and what to do.
std::string PracticeTaskText(int position, int count, bool reading);
// The answer was asked for: "答え" and the formula.
std::string PracticeAnswerText(const std::string& formula);

}  // namespace messages
}  // namespace kaznel
