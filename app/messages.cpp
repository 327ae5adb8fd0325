#include "app/messages.h"

#include <cstdint>

#include "core/formula_record.h"
#include "core/message_service.h"
#include "core/number_format.h"

namespace kaznel::messages {
namespace {

constexpr const char* kNewLine = "\r\n";
constexpr const char* kConfirm = "確認";
constexpr const char* kStop = "中止";

std::string Number(int n) { return FormatNumber(static_cast<std::int32_t>(n)); }

}  // namespace

Message SaveQuestion() { return {"ファイルに保存しますか", msg::kYesNoCancel, kConfirm}; }

Message DeleteAllQuestion() {
  return {"式とグラフをすべて消してもいいですか", msg::kYesNo + msg::kIconQuestion, kConfirm};
}

Message ChooseFormulaToDelete() {
  return {std::string("削除する式を指定してください。") + kNewLine +
              "（例リストボックスをクリックする）",
          msg::kOkOnly + msg::kIconStop, kStop};
}

Message NothingToSave() {
  return {"保存する式が、ありません。", msg::kOkOnly + msg::kIconStop, kStop};
}

Message MissingFile(const std::string& path) {
  return {"ファイル" + path + "がありません", msg::kOkOnly, {}};
}

Message BrokenFile(const std::string& path, int line) {
  std::string text = path + "のデータ構造が異常です。";
  if (line > 0) text += kNewLine + std::to_string(line) + "行目を読めません。";
  return {text, msg::kOkOnly + msg::kIconStop, kConfirm};
}

Message ReadFailed(const std::string& path, const FileError& fault) {
  switch (fault.kind) {
    case FileError::Kind::Open:
      return MissingFile(path);
    case FileError::Kind::Empty:
      return EmptyFile(path);
    case FileError::Kind::Broken:
    case FileError::Kind::Write:
    case FileError::Kind::None:
      return BrokenFile(path, fault.line);
  }
  return BrokenFile(path, fault.line);
}

Message EmptyFile(const std::string& path) {
  return {path + "には式がありません。", msg::kOkOnly + msg::kIconStop, kConfirm};
}

Message TooManyFormulas(const std::string& path, int formulasInFile) {
  return {path + "には" + std::to_string(formulasInFile) + "個の式があります。" + kNewLine +
              "最初の" + std::to_string(kFormulaCapacity) + "個を読み込みます。",
          msg::kOkOnly + msg::kIconExclamation, kConfirm};
}

Message ProbeFailed(const std::string& path, int error) {
  switch (error) {
    case file_error::kPathNotFound:
      return {path + "　パスが見つかりません", msg::kOkOnly + msg::kIconExclamation, kConfirm};
    case file_error::kDeviceUnavailable:
      return {path + "　ドライブ名が不正です", msg::kOkOnly, {}};
    case file_error::kBadFileName:
      return {path + "　ファイル名が無効です。", msg::kOkOnly, {}};
    default:
      return {"CODE:" + Number(error) + "　エラーが発生しました", msg::kOkOnly, {}};
  }
}

Message InsertDisk() {
  return {"ディスクを入れてから［ＯＫ］ボタンを押してください",
          msg::kOkCancel + msg::kIconExclamation, "指示"};
}

Message OverwriteQuestion(const std::string& path) {
  return {path + kNewLine + "同名のファイルがあります。" + kNewLine + "上書きしてもいいですか",
          msg::kYesNoCancel, kConfirm};
}

Message WriteFailed(const std::string& /*path*/, int error) {
  return {Number(error) + "書き込みエラーです", msg::kOkOnly, {}};
}

Message OfferBackup(const std::string& path, const std::string& backup) {
  return {path + kNewLine + "このファイルの保存は途中で止まりました。" + kNewLine +
              "保存の前の内容が " + backup + " に残っています。" + kNewLine +
              "その内容に戻しますか",
          msg::kYesNo + msg::kIconQuestion, kConfirm};
}

Message BackupNotRestored(const std::string& backup, int error) {
  return {
      backup + kNewLine + Number(error) + "書き込みエラーです。ファイルは今の内容のまま開きます。",
      msg::kOkOnly + msg::kIconExclamation, kConfirm};
}

Message RestoreQuestion() {
  return {"前回保存されなかった式があります。復元しますか", msg::kYesNo + msg::kIconQuestion,
          kConfirm};
}

Message CannotDrawCurve() { return {"曲線が引けません。", msg::kOkOnly, {}}; }

Message BrokenUnitIndex(const std::string& path, int line) {
  return {
      "ファイル" + path + "の" + std::to_string(line) + "行目が正しくありません", msg::kOkOnly, {}};
}

Message ChooseUnitForPractice() {
  return {"練習する単元を、単元の一覧から選んでください。", msg::kOkOnly + msg::kIconExclamation,
          "練習"};
}

Message NothingToPractise() {
  return {"この単元には、練習できる式がありません。", msg::kOkOnly + msg::kIconExclamation, "練習"};
}

Message PracticeSummary(const std::string& summary) {
  return {"練習を終わります。" + std::string(kNewLine) + summary + kNewLine + kNewLine +
              "結果をファイルに保存しますか",
          msg::kYesNo + msg::kIconQuestion, "練習"};
}

std::string PracticeTaskText(int position, int count, bool reading) {
  return "問題 " + std::to_string(position) + "/" + std::to_string(count) + "  " +
         (reading ? "式のグラフの頂点と、グラフが通る点をクリックしてください。"
                  : "グラフの式を、クリックで答えてください。");
}

std::string PracticeAnswerText(const std::string& formula) { return "答え " + formula; }

}  // namespace kaznel::messages
