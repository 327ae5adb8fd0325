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
        MessageRow{"OtherProbeFault",
                   messages::ProbeFailed(p, 70),
                   {"CODE: 70　エラーが発生しました", 0, ""}},
        MessageRow{"InsertDisk",
                   messages::InsertDisk(),
                   {"ディスクを入れてから［ＯＫ］ボタンを押してください", 49, "指示"}},
        MessageRow{"WriteFailed", messages::WriteFailed(p, 61), {" 61書き込みエラーです", 0, ""}},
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
                   {"/k/a.usdには47個の式があります。\r\n最初の45個を読み込みます。", 48, "確認"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kaznel
