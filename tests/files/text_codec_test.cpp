#include "files/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kaznel {
namespace {

struct CodecRow {
  const char* name;
  std::string cp932;
  std::string utf8;
};

const CodecRow kRoundTrips[] = {
    {"empty", "", ""},
    {"ascii formula", "y=-1/4(x-3)^2+2", "y=-1/4(x-3)^2+2"},
    // The code page keeps 5C and 7E as backslash and tilde (the SHIFT_JIS table does not).
    {"backslash and tilde", "a\\b~c", "a\\b~c"},
    {"half-width katakana", "\xCA\xDE\xB2\xC4", "ﾊﾞｲﾄ"},
    {"half-width middle dot", "\xA5", "･"},
    {"less-or-equal", "\x81\x85", "≦"},
    {"greater-or-equal", "\x81\x86", "≧"},
    // Its second byte is 5C, the backslash: must not be split there.
    {"horizontal bar", "\x81\x5C", "―"},
    {"full-width x", "\x82\x98", "ｘ"},
    {"ideographic space", "\x81\x40", "　"},
    {"domain suffix", "y=-1/2x^2 (1\x81\x85x\x81\x85 4)", "y=-1/2x^2 (1≦x≦ 4)"},
    {"kanji and hiragana", "\x8E\xAE\x82\xCC\x88\xEA\x97\x97", "式の一覧"},
    {"control bytes pass", "a\r\nb\tc", "a\r\nb\tc"},
};

TEST(TextCodec, NamedSequencesConvertBothWays) {
  for (const auto& row : kRoundTrips) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Cp932ToUtf8(row.cp932), row.utf8);
    EXPECT_EQ(Utf8ToCp932(row.utf8), row.cp932);
  }
}

struct InvalidRow {
  const char* name;
  std::string bytes;
};

TEST(TextCodec, InvalidShiftJisIsRefusedNotDropped) {
  const InvalidRow rows[] = {
      {"cut-off lead byte at the end", "y=x^2 \x81"},
      {"lone lead byte", "\x82"},
      {"invalid trail byte (space)", "\x81\x20x"},
      {"invalid trail byte (CR)", "\x88\x0D\x0A"},
      {"byte never used", "a\xFF"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Cp932ToUtf8(row.bytes), std::nullopt);
  }
}

TEST(TextCodec, TextWithoutShiftJisCodeIsRefused) {
  const InvalidRow rows[] = {
      {"emoji", "y=x^2 \xF0\x9F\x98\x80"},
      {"hangul", "\xED\x95\x9C"},
      {"cut-off UTF-8", "a\xE2\x89"},
      {"not UTF-8 at all", "\xFF\xFE"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Utf8ToCp932(row.bytes), std::nullopt);
  }
}

// A decoder of UTF-8 must take only the shortest form of a scalar value: anything else would be
// written as a character the text did not hold.
TEST(TextCodec, MalformedUtf8IsRefused) {
  const InvalidRow rows[] = {
      // Longer forms than needed.
      {"overlong slash", "a\xC0\xAF"},
      {"overlong NUL", "\xC0\x80"},
      {"overlong three-byte A", "\xE0\x81\x81"},
      {"overlong three-byte section sign", "\xE0\x82\xA7"},
      // No scalar values.
      {"encoded surrogate", "\xED\xA0\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
      {"five-byte form", "\xF8\x88\x80\x80\x80"},
      // Broken sequences.
      {"lone continuation byte", "a\x80"},
      {"lead byte before ASCII", "\xE2x\x89"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Utf8ToCp932(row.bytes), std::nullopt);
  }
}

// glibc's converter writes these without reporting a loss; each would read back as some
// other text.
TEST(TextCodec, TextThatWouldReadBackChangedIsRefused) {
  const InvalidRow rows[] = {
      {"yen sign, written as the backslash byte", "y=\xC2\xA5 5"},
      {"minus sign U+2212, read back as U+FF0D", "y=\xE2\x88\x92x^2"},
      {"tag character, dropped", "y=x^2\xF3\xA0\x80\x81"},
      {"em dash U+2014, read back as U+2015", "a\xE2\x80\x94 b"},
      {"overline U+203E, written as the tilde byte", "\xE2\x80\xBE"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Utf8ToCp932(row.bytes), std::nullopt);
  }
}

// Every one- and two-byte code that the code page defines loads, saves and loads again as the
// same text, the duplicate codes of the vendor extensions included.
TEST(TextCodec, EveryCodePageCharacterSurvivesLoadSaveLoad) {
  std::vector<std::string> codes;
  for (int b = 0x01; b <= 0xFF; ++b) codes.push_back(std::string(1, static_cast<char>(b)));
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      codes.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    }
  }
  int defined = 0;
  for (const std::string& code : codes) {
    const auto text = Cp932ToUtf8(code);
    if (!text) continue;
    ++defined;
    const auto saved = Utf8ToCp932(*text);
    ASSERT_TRUE(saved.has_value()) << "code " << ::testing::PrintToString(code);
    EXPECT_EQ(Cp932ToUtf8(*saved), text) << "code " << ::testing::PrintToString(code);
  }
  // ASCII, the half-width katakana and the two-byte table: far more than a few thousand.
  EXPECT_GT(defined, 9000);
}

TEST(TextCodec, LongTextSurvivesBufferGrowth) {
  std::string utf8;
  std::string cp932;
  for (int i = 0; i < 5000; ++i) {
    utf8 += "ﾊﾞｲﾄ≦";
    cp932 += "\xCA\xDE\xB2\xC4\x81\x85";
  }
  EXPECT_EQ(Cp932ToUtf8(cp932), utf8);
  EXPECT_EQ(Utf8ToCp932(utf8), cp932);
}

// Which encoding a text is read in. UTF-8 Japanese also reads as valid Shift-JIS (as
// nonsense), so validity alone cannot decide.
struct EncodingRow {
  const char* name;
  std::string sample;
  bool cut;
  TextEncoding encoding;
};

class DetectEncodingTest : public ::testing::TestWithParam<EncodingRow> {};

TEST_P(DetectEncodingTest, Decides) {
  EXPECT_EQ(DetectEncoding(GetParam().sample, GetParam().cut), GetParam().encoding);
}

INSTANTIATE_TEST_SUITE_P(
    TextCodec, DetectEncodingTest,
    ::testing::Values(
        EncodingRow{"Empty", "", false, TextEncoding::ShiftJis},
        EncodingRow{"Ascii", "y=x^2\r\n 0, 0\r\n", false, TextEncoding::ShiftJis},
        EncodingRow{"ShiftJisDomain", "y=x^2 (1\x81\x85x\x81\x85 4)\r\n", false,
                    TextEncoding::ShiftJis},
        EncodingRow{"ShiftJisKanji", "\x8E\xAE\x82\xCC\x88\xEA\x97\x97", false,
                    TextEncoding::ShiftJis},
        // Valid in both: the UTF-8 reading gives ﾃｽ as ý, which Shift-JIS cannot hold.
        EncodingRow{"HalfWidthKanaThatLookLikeUtf8", "\xC3\xBD", false, TextEncoding::ShiftJis},
        // The hostile file: (1≦x≦4) in UTF-8 read as Shift-JIS gives (1竕ｦx竕ｦ4).
        EncodingRow{"Utf8Domain", "y=x^2 (1≦x≦4)\r\n", false, TextEncoding::Utf8},
        EncodingRow{"Utf8Kanji", "式の一覧\n", false, TextEncoding::Utf8},
        // No Shift-JIS reading at all (80 is no Shift-JIS byte): UTF-8 even for characters the
        // code page lacks.
        EncodingRow{"Utf8NotShiftJis", "y=\xC3\x80", false, TextEncoding::Utf8},
        // The limit of telling them apart: a kanji and a half-width kana in Shift-JIS whose
        // bytes are also 放 in UTF-8. Formula texts made by clicks never look like this.
        EncodingRow{"ShortShiftJisThatIsAlsoUtf8", "\xE6\x94\xBE", false, TextEncoding::Utf8},
        EncodingRow{"BrokenInBoth", "\xFF\xFE", false, TextEncoding::ShiftJis},
        // A sample cut inside a character is judged up to its last line end.
        EncodingRow{"Utf8CutInsideACharacter", "式\r\n式\xE5\xBC", true, TextEncoding::Utf8},
        EncodingRow{"ShiftJisCutAfterALeadByte", "\x8E\xAE\r\n\x8E", true, TextEncoding::ShiftJis}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextCodec, DecodeTextRefusesWhatIsNotValidInItsEncoding) {
  EXPECT_EQ(DecodeText("(1≦x≦4)", TextEncoding::Utf8), "(1≦x≦4)");
  EXPECT_EQ(DecodeText("\x81\x85", TextEncoding::ShiftJis), "≦");
  EXPECT_EQ(DecodeText("\x81\x85", TextEncoding::Utf8), std::nullopt);
  EXPECT_EQ(DecodeText("\xE5\xBC", TextEncoding::Utf8), std::nullopt) << "cut off";
  EXPECT_EQ(DecodeText("\xC0\xAF", TextEncoding::Utf8), std::nullopt) << "overlong slash";
  EXPECT_EQ(DecodeText("\xED\xA0\x80", TextEncoding::Utf8), std::nullopt) << "surrogate";
}

}  // namespace
}  // namespace kaznel
