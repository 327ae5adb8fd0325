/*
 * Builds every text the program shows about files, lesson-unit indexes, paper and practice, either
 * as a Message (text, button-and-icon style, title) for a box or as a plain line for the command
 * line. Bodies shared by a box and its line are written once in the anonymous namespaces with
 * kNewLine breaks. A box puts the path in front of such a body, while the command-line form puts
 * "PATH: " or "kaznel: PATH: " in front and flattens it with OnOneLine. ReadFailed,
 * CommandLineError and WriteFailed choose their text from a FileError's kind: content faults name
 * a line, while open and write faults go through FileReason of the error number.
 */
#include "app/messages.h"

#include <cstdint>
#include <string_view>

#include "core/formula_record.h"
#include "core/message_service.h"
#include "core/number_format.h"
#include "files/formula_file.h"
#include "files/unit_index.h"

namespace kaznel::messages {
namespace {

// CR LF breaks the lines of a box. OnOneLine searches for exactly this pair, so any body that also
// serves the command line must break its lines with it.
constexpr const char* kNewLine = "\r\n";
// Box titles. A Message whose title is left empty shows the program title instead.
constexpr const char* kConfirm = "確認";
constexpr const char* kStop = "中止";

// Boxes show error numbers through FormatNumber as a 32-bit value, whereas CommandLineError and
// the line-numbered texts use std::to_string.
std::string Number(int n) { return FormatNumber(static_cast<std::int32_t>(n)); }

// `place` is put in front of "番目" as given; CommandLineError and WriteFailed pass the fault's line
// field here.
std::string UnencodableFormula(int place) {
  return std::to_string(place) + "番目の式に、Shift-JISで書けない文字があります";
}

// Why line `line` of a formula file stopped the read.
std::string UnreadableLine(FileError::Kind kind, int line) {
  const std::string at = std::to_string(line) + "行目";
  switch (kind) {
    case FileError::Kind::NotFinite:
      return at + "に、数でない値があります";
    case FileError::Kind::OutOfRange:
      // The allowed range is shown symmetrically, from minus kLargestFileNumber up to
      // kLargestFileNumber, both formatted by FormatTrimmed.
      return at + "に、" + FormatTrimmed(-kLargestFileNumber) + "から" +
             FormatTrimmed(kLargestFileNumber) + "までの範囲を超える値があります";
    case FileError::Kind::PointTooClose:
      return at + "の点が頂点に近すぎて、曲線が引けません";
    // Kinds without a value-specific reason share the generic text for an unreadable line.
    case FileError::Kind::Broken:
    case FileError::Kind::None:
    case FileError::Kind::Open:
    case FileError::Kind::Empty:
    case FileError::Kind::Write:
    case FileError::Kind::Unencodable:
      return at + "を読めません";
  }
  // This is reached only when `kind` holds a value outside the enumerators, which the switch
  // covers one by one; it gives the same generic text.
  return at + "を読めません";
}

// The form of a text file in sentences, "文字コードが UTF-8 です。改行が LF です。"; empty for
// the program's own form.
std::string FormSentences(const TextForm& form) {
  std::string text;
  // Shift-JIS and CR LF are the program's own form and add no sentence, so a file already in that
  // form yields an empty string.
  switch (form.encoding) {
    case TextEncoding::ShiftJis:
      break;
    case TextEncoding::Utf8:
      text +=
          form.byteOrderMark ? "文字コードが UTF-8 (BOM付き) です。" : "文字コードが UTF-8 です。";
      break;
  }
  // The line-end sentence follows the encoding sentence. A UTF-8 file with LF ends therefore gives
  // both sentences, one after the other.
  switch (form.lineEnds) {
    case LineEnds::CrLf:
      break;
    case LineEnds::Lf:
      text += "改行が LF です。";
      break;
    case LineEnds::Cr:
      text += "改行が CR です。";
      break;
    case LineEnds::Mixed:
      text += "改行に CR LF と LF などが混じっています。";
      break;
  }
  return text;
}

// Lines of a file named in a box: "5、9行目", the first few of many with their count.
std::string LinesNamed(const std::vector<int>& lines) {
  // At most five numbers are named, but the count covers all the lines. For {3, 7, 9, 12, 15, 20,
  // 31} the text is "3、7、9、12、15行目など7か所". Five lines or fewer get no count, and an empty vector
  // gives just "行目".
  constexpr std::size_t kLinesNamed = 5;
  std::string named;
  for (std::size_t i = 0; i < lines.size() && i < kLinesNamed; ++i) {
    if (i > 0) named += "、";
    named += std::to_string(lines[i]);
  }
  named += "行目";
  if (lines.size() > kLinesNamed) named += "など" + std::to_string(lines.size()) + "か所";
  return named;
}

}  // namespace

// Only a refused permission and the path/file access error read differently for reading and for
// writing. Any number not listed gets "エラーが発生しました".
std::string FileReason(int error, FileUse use) {
  switch (error) {
    case file_error::kFileNotFound:
      return "ファイルがありません";
    case file_error::kPathNotFound:
      return "フォルダがありません";
    case file_error::kDiskFull:
      return "ディスクがいっぱいです";
    case file_error::kPermissionDenied:
      return use == FileUse::Writing ? "書き込む権限がありません" : "読み出す権限がありません";
    case file_error::kBadFileName:
      return "ファイル名が正しくありません";
    case file_error::kDeviceUnavailable:
      return "ドライブがありません";
    case file_error::kDiskNotReady:
      return "ディスクが入っていません";
    case file_error::kDeviceIo:
      return "ディスクの読み書きに失敗しました";
    case file_error::kPastEndOfFile:
      return "ファイルが途中で終わっています";
    case file_error::kTooManyFiles:
      return "開いているファイルが多すぎます";
    case file_error::kPathFileAccess:
      return use == FileUse::Writing ? "ファイルに書き込めません" : "ファイルを読み出せません";
    default:
      return "エラーが発生しました";
  }
}

// Broken names its line only when the line is positive, while the three value faults always name
// it in full-width brackets. Open, Write and None give the number's reason in words and then the
// number in digits, as "kaznel: PATH: ファイルがありません (N)".
std::string CommandLineError(const std::string& path, const FileError& fault, FileUse use) {
  std::string reason;
  switch (fault.kind) {
    case FileError::Kind::Broken:
      reason = "データ構造が異常です";
      if (fault.line > 0) reason += "（" + UnreadableLine(fault.kind, fault.line) + "）";
      break;
    case FileError::Kind::NotFinite:
    case FileError::Kind::OutOfRange:
    case FileError::Kind::PointTooClose:
      reason = "データ構造が異常です（" + UnreadableLine(fault.kind, fault.line) + "）";
      break;
    case FileError::Kind::Empty:
      reason = "式がありません";
      break;
    case FileError::Kind::Unencodable:
      reason = UnencodableFormula(fault.line);
      break;
    case FileError::Kind::Open:
    case FileError::Kind::Write:
    case FileError::Kind::None:
      reason = FileReason(fault.number, use) + " (" + std::to_string(fault.number) + ")";
      break;
  }
  return "kaznel: " + path + ": " + reason;
}

// Yes, No and Cancel with no icon; the caller tells the three answers apart.
Message SaveQuestion() { return {"ファイルに保存しますか", msg::kYesNoCancel, kConfirm}; }

Message DeleteAllQuestion() {
  return {"式とグラフをすべて消してもいいですか", msg::kYesNo + msg::kIconQuestion, kConfirm};
}

Message ChooseFormulaToDelete() {
  // The first literal is wrapped in std::string so that the following + operators join strings
  // rather than pointers.
  return {std::string("削除する式を指定してください。") + kNewLine +
              "（例リストボックスをクリックする）",
          msg::kOkOnly + msg::kIconStop, kStop};
}

Message NothingToSave() {
  return {"保存する式が、ありません。", msg::kOkOnly + msg::kIconStop, kStop};
}

// The title is left empty, so this box carries the program title.
Message NothingForWorksheet() { return {"ワークシートにする式が、ありません。", msg::kOkOnly, {}}; }

Message PrintUnavailable() {
  return {
      "印刷に使う部品 (kaznel_print.so) が見つからないため、印刷できません。"
      "プログラムを入れ直してください。",
      msg::kOkOnly + msg::kIconStop, kStop};
}

Message UnprintableTitle(const std::string& characters) {
  return {"題に印刷できない文字があります: " + characters, msg::kOkOnly + msg::kIconExclamation,
          kConfirm};
}

Message MissingFile(const std::string& path) {
  return {"ファイル" + path + "がありません", msg::kOkOnly, {}};
}

namespace {

Message BrokenFile(const std::string& path, FileError::Kind kind, int line) {
  std::string text = path + "のデータ構造が異常です。";
  if (line > 0) text += kNewLine + UnreadableLine(kind, line) + "。";
  return {text, msg::kOkOnly + msg::kIconStop, kConfirm};
}

}  // namespace

// The public form always reports the generic Broken reason.
Message BrokenFile(const std::string& path, int line) {
  return BrokenFile(path, FileError::Kind::Broken, line);
}

// A file that is not found gets the plain MissingFile box rather than an error box. Other open
// faults show the number and its reading reason under the path. Value faults keep their kind, and
// every remaining kind gets the Broken box with the fault's line.
Message ReadFailed(const std::string& path, const FileError& fault) {
  switch (fault.kind) {
    case FileError::Kind::Open:
      if (fault.number == file_error::kFileNotFound) return MissingFile(path);
      return {path + kNewLine + Number(fault.number) + "読み出しエラーです。" +
                  FileReason(fault.number, FileUse::Reading) + "。",
              msg::kOkOnly + msg::kIconStop, kConfirm};
    case FileError::Kind::Empty:
      return EmptyFile(path);
    case FileError::Kind::NotFinite:
    case FileError::Kind::OutOfRange:
    case FileError::Kind::PointTooClose:
      return BrokenFile(path, fault.kind, fault.line);
    case FileError::Kind::Broken:
    case FileError::Kind::Write:
    case FileError::Kind::Unencodable:
    case FileError::Kind::None:
      return BrokenFile(path, fault.line);
  }
  // This is reached only for a kind outside the enumerators.
  return BrokenFile(path, fault.line);
}

Message EmptyFile(const std::string& path) {
  return {path + "には式がありません。", msg::kOkOnly + msg::kIconStop, kConfirm};
}

// The count found in the file is shown as given, next to kFormulaCapacity, which is the number
// actually loaded.
Message TooManyFormulas(const std::string& path, int formulasInFile) {
  return {path + "には" + std::to_string(formulasInFile) + "個の式があります。" + kNewLine +
              "最初の" + std::to_string(kFormulaCapacity) + "個を読み込みます。",
          msg::kOkOnly + msg::kIconExclamation, kConfirm};
}

namespace {

// A box's text on one line: its line breaks made spaces.
std::string OnOneLine(std::string text) {
  // Each search starts again from the beginning after a replacement. The loop still ends, because
  // the single space that replaces a CR LF pair cannot form a new pair. For example, "A\r\nB"
  // becomes "A B".
  for (std::size_t at = text.find(kNewLine); at != std::string::npos; at = text.find(kNewLine))
    text.replace(at, std::string_view(kNewLine).size(), " ");
  return text;
}

// What the corrected-texts box says after the path: the lines (the first few of many, with
// their count) and what the list uses instead.
std::string CorrectedFormulaTextsBody(const std::vector<int>& lines) {
  return LinesNamed(lines) + "の式が、その点から求めた式と違います。" + kNewLine +
         "点から求めた式を使います。";
}

}  // namespace

// The line is derived from the box's own text, so the two cannot drift apart. The path stays in
// front without a ": ", unlike the other line forms.
std::string TooManyFormulasLine(const std::string& path, int formulasInFile) {
  return OnOneLine(TooManyFormulas(path, formulasInFile).text);
}

Message CorrectedFormulaTexts(const std::string& path, const std::vector<int>& lines) {
  return {path + kNewLine + CorrectedFormulaTextsBody(lines), msg::kOkOnly + msg::kIconExclamation,
          kConfirm};
}

std::string CorrectedFormulaTextsLine(const std::string& path, const std::vector<int>& lines) {
  // The path is followed by ": " and the body's break becomes a space, as "PATH: 5、9行目の式が、…違います。
  // 点から求めた式を使います。".
  return path + ": " + OnOneLine(CorrectedFormulaTextsBody(lines));
}

namespace {

std::string ForeignTextFormBody(const TextForm& form) {
  // For a file in the program's own form, FormSentences is empty and the body begins with the line
  // break.
  return FormSentences(form) + kNewLine +
         "そのまま読み込みます。保存するときは、Shift-JIS、改行 CR LF で書きます。";
}

}  // namespace

Message ForeignTextForm(const std::string& path, const TextForm& form) {
  return {path + kNewLine + ForeignTextFormBody(form), msg::kOkOnly + msg::kIconExclamation,
          kConfirm};
}

std::string ForeignTextFormLine(const std::string& path, const TextForm& form) {
  return path + ": " + OnOneLine(ForeignTextFormBody(form));
}

// Three error numbers have their own short texts, set after the path with a full-width space. Any
// other number gets its reading reason plus "CODE:" and the number, in a box without an icon.
Message ProbeFailed(const std::string& path, int error) {
  switch (error) {
    case file_error::kPathNotFound:
      return {path + "　パスが見つかりません", msg::kOkOnly + msg::kIconExclamation, kConfirm};
    case file_error::kDeviceUnavailable:
      return {path + "　ドライブ名が不正です", msg::kOkOnly, {}};
    case file_error::kBadFileName:
      return {path + "　ファイル名が無効です。", msg::kOkOnly, {}};
    default:
      return {path + kNewLine + FileReason(error, FileUse::Reading) + "。" + kNewLine +
                  "CODE:" + Number(error) + "　エラーが発生しました",
              msg::kOkOnly,
              {}};
  }
}

// OK and Cancel let the caller either try the disk again or give up.
Message InsertDisk() {
  return {"ディスクを入れてから［ＯＫ］ボタンを押してください",
          msg::kOkCancel + msg::kIconExclamation, "指示"};
}

Message OverwriteQuestion(const std::string& path) {
  return {path + kNewLine + "同名のファイルがあります。" + kNewLine + "上書きしてもいいですか",
          msg::kYesNoCancel, kConfirm};
}

// The reason uses FileUse::Writing, so a refused permission reads "書き込む権限がありません".
Message WriteFailed(const std::string& path, int error) {
  return {path + kNewLine + Number(error) + "書き込みエラーです。" +
              FileReason(error, FileUse::Writing) + "。",
          msg::kOkOnly,
          {}};
}

// Only Unencodable is handled here: the formula's place replaces FileReason, although the number
// is still shown. Every other kind goes to the number-only overload.
Message WriteFailed(const std::string& path, const FileError& fault) {
  if (fault.kind != FileError::Kind::Unencodable) return WriteFailed(path, fault.number);
  return {path + kNewLine + Number(fault.number) + "書き込みエラーです。" +
              UnencodableFormula(fault.line) + "。",
          msg::kOkOnly,
          {}};
}

// This is the same shape as a read error, but it ends "読み出しエラー。" without "です".
Message DriveReadFailed(const std::string& drive, int error) {
  return {drive + kNewLine + Number(error) + "読み出しエラー。" +
              FileReason(error, FileUse::Reading) + "。",
          msg::kOkOnly + msg::kIconStop, kConfirm};
}

// Yes and No map to putting the backup back or opening the file as it is.
Message OfferBackup(const std::string& path, const std::string& backup) {
  return {path + kNewLine + "このファイルの保存は途中で止まりました。" + kNewLine +
              "保存の前の内容が " + backup + " に残っています。" + kNewLine +
              "その内容に戻しますか",
          msg::kYesNo + msg::kIconQuestion, kConfirm};
}

Message BackupNotRestored(const std::string& backup, int error) {
  return {backup + kNewLine + Number(error) + "書き込みエラーです。" +
              FileReason(error, FileUse::Writing) + "。" + kNewLine +
              "ファイルは今の内容のまま開きます。",
          msg::kOkOnly + msg::kIconExclamation, kConfirm};
}

Message RestoreQuestion() {
  return {"前回保存されなかった式があります。復元しますか", msg::kYesNo + msg::kIconQuestion,
          kConfirm};
}

Message FileNotOpenedAfterRestore(const std::string& path) {
  return {"前回保存されなかった式を復元したので、ファイル" + path + "は開いていません。" + "\r\n" +
              "開くときは、この式を保存してから読み込んでください。",
          msg::kOkOnly + msg::kIconExclamation, kConfirm};
}

Message CannotDrawCurve() { return {"曲線が引けません。", msg::kOkOnly, {}}; }

// A line of 0 or less means the index was missing or unreadable. Otherwise the line is named, and
// the text says the units before it are listed.
std::string CommandLineUnitIndexError(const std::string& path, int line) {
  if (line <= 0) return "kaznel: " + path + ": ファイルがないか、読み出せません";
  return "kaznel: " + path + ": " + std::to_string(line) +
         "行目が正しくありません（その前の単元は一覧にあります）";
}

std::string ZoomLevelTooLarge() { return "画面に入りません"; }

// Both percentages are shown as plain integers.
Message ZoomDoesNotFit(int percent, int taken) {
  return {std::to_string(percent) + " % では、ウィンドウがこの画面に入りません。" +
              std::to_string(taken) + " % で表示します。",
          msg::kOkOnly + msg::kIconExclamation,
          {}};
}

Message BrokenUnitIndex(const std::string& path, int line) {
  return {
      "ファイル" + path + "の" + std::to_string(line) + "行目が正しくありません", msg::kOkOnly, {}};
}

namespace {

std::string OutsideFolderBody(const std::vector<int>& lines) {
  return LinesNamed(lines) + "は、フォルダの外のファイルを指しているので、単元の一覧に入れません";
}

// `leftOut` is how many units did not fit; kMaxUnits is the limit shown.
std::string LeftOutBody(int leftOut) {
  return "単元のうち" + std::to_string(leftOut) + "個は、一覧に入りません。" + kNewLine +
         "一覧に入る単元は" + std::to_string(kMaxUnits) + "個までです。";
}

std::string UnitIndexFormBody(const TextForm& form) {
  return FormSentences(form) + kNewLine + "そのまま読みます。";
}

}  // namespace

// Each condition adds at most one box, in a fixed order: incomplete (broken if brokenLine is
// positive, otherwise missing), records outside the folder, units left out, and a foreign form. A
// fault with none of these gives an empty vector.
std::vector<Message> UnitIndexMessages(const UnitIndexFault& fault) {
  const std::string& path = fault.indexPath;
  std::vector<Message> shown;
  if (!fault.complete) {
    shown.push_back(fault.brokenLine > 0 ? BrokenUnitIndex(path, fault.brokenLine)
                                         : MissingFile(path));
  }
  if (!fault.outsideLines.empty()) {
    shown.push_back(
        {"ファイル" + path + "の" + OutsideFolderBody(fault.outsideLines), msg::kOkOnly, {}});
  }
  if (fault.leftOut > 0) {
    shown.push_back({"ファイル" + path + "の" + LeftOutBody(fault.leftOut), msg::kOkOnly, {}});
  }
  if (!fault.form.Usual()) {
    shown.push_back({path + kNewLine + UnitIndexFormBody(fault.form), msg::kOkOnly, {}});
  }
  return shown;
}

// The checks and order are the same as UnitIndexMessages. The first line brings its own "kaznel:
// PATH: " prefix from CommandLineUnitIndexError. The outside-folder body has no break and is used
// as is, while the other bodies are flattened.
std::vector<std::string> CommandLineUnitIndexLines(const UnitIndexFault& fault) {
  const std::string prefix = "kaznel: " + fault.indexPath + ": ";
  std::vector<std::string> lines;
  if (!fault.complete)
    lines.push_back(CommandLineUnitIndexError(fault.indexPath, fault.brokenLine));
  if (!fault.outsideLines.empty()) lines.push_back(prefix + OutsideFolderBody(fault.outsideLines));
  if (fault.leftOut > 0) lines.push_back(prefix + OnOneLine(LeftOutBody(fault.leftOut)));
  if (!fault.form.Usual()) lines.push_back(prefix + OnOneLine(UnitIndexFormBody(fault.form)));
  return lines;
}

// Both the typed name and the changed name are shown, so the teacher sees what was replaced.
Message SaveNameChanged(const std::string& typed, const std::string& name) {
  return {typed + kNewLine + "ファイル名に使えない文字があるので、「" + name +
              "」の名前にします。" + kNewLine + "この名前で保存してもいいですか",
          msg::kYesNo + msg::kIconQuestion, kConfirm};
}

Message NameTheFile() { return {"ファイル名を指定して下さい。", msg::kOkOnly, {}}; }

Message ChooseUnitForPractice() {
  return {"練習する単元を、単元の一覧から選んでください。", msg::kOkOnly + msg::kIconExclamation,
          "練習"};
}

Message NothingToPractise() {
  return {"この単元には、練習できる式がありません。", msg::kOkOnly + msg::kIconExclamation, "練習"};
}

Message PracticeSummary(const std::string& summary) {
  // kNewLine is wrapped in std::string because a literal plus a const char* would add pointers.
  return {"練習を終わります。" + std::string(kNewLine) + summary + kNewLine + kNewLine +
              "結果をファイルに保存しますか",
          msg::kYesNo + msg::kIconQuestion, "練習"};
}

// `reading` chooses the task: true asks for clicks on the vertex and a point of the graph, false
// asks for the graph's formula. `position` and `count` show as "問題 2/5".
std::string PracticeTaskText(int position, int count, bool reading) {
  return "問題 " + std::to_string(position) + "/" + std::to_string(count) + "  " +
         (reading ? "式のグラフの頂点と、グラフが通る点をクリックしてください。"
                  : "グラフの式を、クリックで答えてください。");
}

std::string PracticeAnswerText(const std::string& formula) { return "答え " + formula; }

}  // namespace kaznel::messages
