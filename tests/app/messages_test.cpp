#include "app/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace kaznel {
namespace {

struct MessageRow {
  const char* name;
  Message message;
  Message expected;
};

[[maybe_unused]] void PrintTo(const Message& m, std::ostream* os) {
  *os << "{\"" << m.text << "\", " << m.style << ", \"" << m.title << "\"}";
}

class MessageTexts : public ::testing::TestWithParam<MessageRow> {};

TEST_P(MessageTexts, AreTheProgramsOwn) { EXPECT_EQ(GetParam().message, GetParam().expected); }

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
                    48, "確認"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CommandLineRow {
  const char* name;
  FileError fault;
  messages::FileUse use;
  std::string line;
};

class CommandLineErrors : public ::testing::TestWithParam<CommandLineRow> {};

TEST_P(CommandLineErrors, NameThePathAndTheReasonOnOneLine) {
  EXPECT_EQ(messages::CommandLineError(p, GetParam().fault, GetParam().use), GetParam().line);
}

using Use = messages::FileUse;
using Kind = FileError::Kind;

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
                      CommandLineRow{"Empty",
                                     {Kind::Empty, 0, 0},
                                     Use::Reading,
                                     "kaznel: /k/a.usd: 式がありません"},
                      CommandLineRow{"UnknownNumber",
                                     {Kind::Write, 99, 0},
                                     Use::Writing,
                                     "kaznel: /k/a.usd: エラーが発生しました (99)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaznel
