/*
 * Pins the exact text, style number and title of the program's message boxes for file faults and
 * questions, and the one-line command-line forms of the same faults. Each messages:: builder is
 * called with the shared path p and a number or a FileError, and its Message is compared whole
 * with an expected row. A second table checks CommandLineError for reading and for writing. A last
 * test checks a lesson-unit index fault, both as boxes and as command-line lines.
 */
#include "app/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace kaznel {
namespace {

// One box case: the Message built by the code under test and the text, style and title it must
// equal. name becomes the test's suffix.
struct MessageRow {
  const char* name;
  Message message;
  Message expected;
};

// Prints a Message as its text, style and title, so that a failed comparison shows readable
// fields.
[[maybe_unused]] void PrintTo(const Message& m, std::ostream* os) {
  *os << "{\"" << m.text << "\", " << m.style << ", \"" << m.title << "\"}";
}

class MessageTexts : public ::testing::TestWithParam<MessageRow> {};

// Message needs an == that compares all three fields, so a row fails on any one of them.
TEST_P(MessageTexts, AreTheProgramsOwn) { EXPECT_EQ(GetParam().message, GetParam().expected); }

// Every row uses this one path, so each expected text shows where the path sits in its message.
const std::string p = "/k/a.usd";

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageTexts,
    ::testing::Values(
        MessageRow{
            "MissingFile", messages::MissingFile(p), {"ファイル/k/a.usdがありません", 0, ""}},
        MessageRow{"BrokenWithoutLine",
                   messages::BrokenFile(p, 0),
                   {"/k/a.usdのデータ構造が異常です。", 16, "確認"}},
        // The line tells a teacher who edited a unit by hand where to look.
        MessageRow{"BrokenWithLine",
                   messages::BrokenFile(p, 7),
                   {"/k/a.usdのデータ構造が異常です。\r\n7行目を読めません。", 16, "確認"}},
        MessageRow{"PathNotFound",
                   messages::ProbeFailed(p, 76),
                   {"/k/a.usd　パスが見つかりません", 48, "確認"}},
        MessageRow{
            "BadDrive", messages::ProbeFailed(p, 68), {"/k/a.usd　ドライブ名が不正です", 0, ""}},
        MessageRow{
            "BadName", messages::ProbeFailed(p, 64), {"/k/a.usd　ファイル名が無効です。", 0, ""}},
        MessageRow{
            "OtherProbeFault",
            messages::ProbeFailed(p, 70),
            {"/k/a.usd\r\n読み出す権限がありません。\r\nCODE: 70　エラーが発生しました", 0, ""}},
        MessageRow{"InsertDisk",
                   messages::InsertDisk(),
                   {"ディスクを入れてから［ＯＫ］ボタンを押してください", 49, "指示"}},
        // A write fault names the file and the reason, and keeps its number.
        MessageRow{"DiskFull",
                   messages::WriteFailed(p, 61),
                   {"/k/a.usd\r\n 61書き込みエラーです。ディスクがいっぱいです。", 0, ""}},
        MessageRow{"WriteRefused",
                   messages::WriteFailed(p, {FileError::Kind::Write, 70, 0}),
                   {"/k/a.usd\r\n 70書き込みエラーです。書き込む権限がありません。", 0, ""}},
        MessageRow{
            "Unencodable",
            messages::WriteFailed(p, {FileError::Kind::Unencodable, 75, 3}),
            {"/k/a.usd\r\n 75書き込みエラーです。3番目の式に、Shift-JISで書けない文字があります。",
             0, ""}},
        MessageRow{"BackupNotRestored",
                   messages::BackupNotRestored("/k/a.usd~", 76),
                   {"/k/a.usd~\r\n 76書き込みエラーです。フォルダがありません。\r\n"
                    "ファイルは今の内容のまま開きます。",
                    48, "確認"}},
        MessageRow{
            "DriveUnreadable",
            messages::DriveReadFailed("/media/usb", 57),
            {"/media/usb\r\n 57読み出しエラー。ディスクの読み書きに失敗しました。", 16, "確認"}},
        MessageRow{"ReadRefused",
                   messages::ReadFailed(p, {FileError::Kind::Open, 70, 0}),
                   {"/k/a.usd\r\n 70読み出しエラーです。読み出す権限がありません。", 16, "確認"}},
        MessageRow{"Overwrite",
                   messages::OverwriteQuestion(p),
                   {"/k/a.usd\r\n同名のファイルがあります。\r\n上書きしてもいいですか", 3, "確認"}},
        MessageRow{"ReadOpenFault",
                   messages::ReadFailed(p, {FileError::Kind::Open, 53, 0}),
                   {"ファイル/k/a.usdがありません", 0, ""}},
        MessageRow{"ReadEmpty",
                   messages::ReadFailed(p, {FileError::Kind::Empty, 0, 0}),
                   {"/k/a.usdには式がありません。", 16, "確認"}},
        MessageRow{"TooMany",
                   messages::TooManyFormulas(p, 47),
                   {"/k/a.usdには47個の式があります。\r\n最初の45個を読み込みます。", 48, "確認"}},
        MessageRow{"CorrectedText",
                   messages::CorrectedFormulaTexts(p, {5}),
                   {"/k/a.usd\r\n5行目の式が、その点から求めた式と違います。\r\n"
                    "点から求めた式を使います。",
                    48, "確認"}},
        // Many lines: the first five and how many there are, so that the box stays small.
        MessageRow{"CorrectedTexts",
                   messages::CorrectedFormulaTexts(p, {1, 5, 9, 13, 17, 21, 25}),
                   {"/k/a.usd\r\n1、5、9、13、17行目など7か所の式が、その点から求めた式と違い"
                    "ます。\r\n点から求めた式を使います。",
                    48, "確認"}},
        // Numbers that read but that no lesson can use: the line and why.
        MessageRow{
            "NotFinite",
            messages::ReadFailed(p, {FileError::Kind::NotFinite, 0, 6}),
            {"/k/a.usdのデータ構造が異常です。\r\n6行目に、数でない値があります。", 16, "確認"}},
        MessageRow{"OutOfRange",
                   messages::ReadFailed(p, {FileError::Kind::OutOfRange, 0, 7}),
                   {"/k/a.usdのデータ構造が異常です。\r\n7行目に、-99から99までの範囲を超える値が"
                    "あります。",
                    16, "確認"}},
        MessageRow{"PointTooClose",
                   messages::ReadFailed(p, {FileError::Kind::PointTooClose, 0, 3}),
                   {"/k/a.usdのデータ構造が異常です。\r\n3行目の点が頂点に近すぎて、曲線が引けま"
                    "せん。",
                    16, "確認"}},
        // Read in another form than the program's own: what it was and how a save writes.
        MessageRow{
            "Utf8Lf",
            messages::ForeignTextForm(p, {TextEncoding::Utf8, false, LineEnds::Lf}),
            {"/k/a.usd\r\n文字コードが UTF-8 です。改行が LF です。\r\nそのまま読み込みます。"
             "保存するときは、Shift-JIS、改行 CR LF で書きます。",
             48, "確認"}},
        MessageRow{"Utf8WithMark",
                   messages::ForeignTextForm(p, {TextEncoding::Utf8, true, LineEnds::CrLf}),
                   {"/k/a.usd\r\n文字コードが UTF-8 (BOM付き) です。\r\nそのまま読み込みます。"
                    "保存するときは、Shift-JIS、改行 CR LF で書きます。",
                    48, "確認"}},
        MessageRow{"SaveNameChanged",
                   messages::SaveNameChanged("../evil", "_evil.usd"),
                   {"../evil\r\nファイル名に使えない文字があるので、「_evil.usd」の名前にします。"
                    "\r\nこの名前で保存してもいいですか",
                    36, "確認"}},
        MessageRow{
            "NameTheFile", messages::NameTheFile(), {"ファイル名を指定して下さい。", 0, ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// One command-line case: the fault, whether the file was being read or written, and the full line
// expected.
struct CommandLineRow {
  const char* name;
  FileError fault;
  messages::FileUse use;
  std::string line;
};

class CommandLineErrors : public ::testing::TestWithParam<CommandLineRow> {};

// Each line starts with kaznel: and the path. Faults that carry a code end with that code in
// parentheses, while faults that carry a line number put it in full-width brackets.
TEST_P(CommandLineErrors, NameThePathAndTheReasonOnOneLine) {
  EXPECT_EQ(messages::CommandLineError(p, GetParam().fault, GetParam().use), GetParam().line);
}

using Use = messages::FileUse;
using Kind = FileError::Kind;

// Codes 53, 76, 70 and 61 each get their own reason. 70 reads differently for Reading and for
// Writing, and 99 gets the generic reason with its number.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineErrors,
    ::testing::Values(CommandLineRow{"Missing",
                                     {Kind::Open, 53, 0},
                                     Use::Reading,
                                     "kaznel: /k/a.usd: ファイルがありません (53)"},
                      CommandLineRow{"NoFolder",
                                     {Kind::Open, 76, 0},
                                     Use::Reading,
                                     "kaznel: /k/a.usd: フォルダがありません (76)"},
                      CommandLineRow{"Unreadable",
                                     {Kind::Open, 70, 0},
                                     Use::Reading,
                                     "kaznel: /k/a.usd: 読み出す権限がありません (70)"},
                      CommandLineRow{"Unwritable",
                                     {Kind::Write, 70, 0},
                                     Use::Writing,
                                     "kaznel: /k/a.usd: 書き込む権限がありません (70)"},
                      CommandLineRow{"DiskFull",
                                     {Kind::Write, 61, 0},
                                     Use::Writing,
                                     "kaznel: /k/a.usd: ディスクがいっぱいです (61)"},
                      CommandLineRow{"Broken",
                                     {Kind::Broken, 0, 9},
                                     Use::Reading,
                                     "kaznel: /k/a.usd: データ構造が異常です（9行目を読めません）"},
                      CommandLineRow{"NotFinite",
                                     {Kind::NotFinite, 0, 6},
                                     Use::Reading,
                                     "kaznel: /k/a.usd: データ構造が異常です（6行目に、数でない値が"
                                     "あります）"},
                      CommandLineRow{"Empty",
                                     {Kind::Empty, 0, 0},
                                     Use::Reading,
                                     "kaznel: /k/a.usd: 式がありません"},
                      CommandLineRow{"UnknownNumber",
                                     {Kind::Write, 99, 0},
                                     Use::Writing,
                                     "kaznel: /k/a.usd: エラーが発生しました (99)"}),
    [](const auto& info) { return std::string(info.param.name); });

// What is said about a lesson-unit index, in boxes at start and on the command line.
TEST(UnitIndexMessages, SayWhatIsNotListedAndWhy) {
  const std::string ind = "/k/index.ind";
  UnitIndexFault fault{ind, false, 4, {2, 3}, 980, {TextEncoding::Utf8, false, LineEnds::Lf}};
  EXPECT_EQ(messages::UnitIndexMessages(fault),
            (std::vector<Message>{
                {"ファイル/k/index.indの4行目が正しくありません", 0, ""},
                {"ファイル/k/index.indの2、3行目は、フォルダの外のファイルを指しているので、単元"
                 "の一覧に入れません",
                 0, ""},
                {"ファイル/k/index.indの単元のうち980個は、一覧に入りません。\r\n一覧に入る単元は"
                 "20個までです。",
                 0, ""},
                {"/k/index.ind\r\n文字コードが UTF-8 です。改行が LF です。\r\nそのまま読みます。",
                 0, ""}}));
  // The command-line forms say the same things, one line each: the box's \r\n becomes a space, and
  // ファイル before the path gives way to the kaznel: path: prefix. The bad-line message also says
  // that the units before it are listed.
  EXPECT_EQ(
      messages::CommandLineUnitIndexLines(fault),
      (std::vector<std::string>{
          "kaznel: /k/index.ind: 4行目が正しくありません（その前の単元は一覧にあります）",
          "kaznel: /k/index.ind: 2、3行目は、フォルダの外のファイルを指しているので、単元の"
          "一覧に入れません",
          "kaznel: /k/index.ind: 単元のうち980個は、一覧に入りません。 一覧に入る単元は20個"
          "までです。",
          "kaznel: /k/index.ind: 文字コードが UTF-8 です。改行が LF です。 そのまま読みます。"}));
  // With false, no line, no lines, no count and no text form, the index gives only the
  // missing-file box.
  EXPECT_EQ(messages::UnitIndexMessages({ind, false, 0, {}, 0, {}}),
            (std::vector<Message>{messages::MissingFile(ind)}));
}

}  // namespace
}  // namespace kaznel
