// The codec against the C library's own CP932 converter (glibc's iconv) on every code of the
// code page and every character of the Basic Multilingual Plane. The program carries its own
// table so that the desktop and the web page write the same bytes; these tests keep that table
// equal to the converter it was made from. They need glibc, so they live apart from the
// codec's other tests, which run anywhere.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/text_codec.h"
#include "tools/glibc_converter.h"

namespace kaznel {
namespace {

class TextCodecAgainstGlibc : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!decoder_.ok() || !encoder_.ok()) GTEST_SKIP() << "this C library has no CP932";
  }

  // The UTF-8 form of a scalar value.
  std::string Utf8Of(char32_t c) { return utf8_.Convert(Utf32Be(c)).value_or(""); }

  std::optional<std::string> GlibcDecode(std::string_view bytes) { return decoder_.Convert(bytes); }

  // What the program writes is what glibc writes, refused where it would not read back as the
  // same text (glibc writes ¥ as the backslash byte, U+2212 as the code of U+FF0D, ...).
  std::optional<std::string> GlibcEncode(std::string_view text) {
    auto bytes = encoder_.Convert(text);
    if (!bytes || GlibcDecode(*bytes) != text) return std::nullopt;
    return bytes;
  }

 private:
  GlibcConverter decoder_{"UTF-8", "CP932"};
  GlibcConverter encoder_{"CP932", "UTF-8"};
  GlibcConverter utf8_{"UTF-8", "UTF-32BE"};
};

std::string Describe(const std::optional<std::string>& s) {
  return s ? ::testing::PrintToString(*s) : "refused";
}

// The first few differences, so one wrong row of the table does not print thousands of lines.
class Differences {
 public:
  void Add(const std::string& what) {
    if (count_++ < 20) list_ += what + "\n";
  }
  int count() const { return count_; }
  const std::string& list() const { return list_; }

 private:
  int count_ = 0;
  std::string list_;
};

// Every byte and every pair of bytes: a lead byte with each possible second byte (bytes that
// are no trail byte included), and every one-byte character followed by every byte.
TEST_F(TextCodecAgainstGlibc, EveryOneAndTwoByteSequenceDecodesAsGlibcDecodesIt) {
  std::vector<std::string> inputs;
  for (int first = 0; first <= 0xFF; ++first) {
    inputs.push_back(std::string(1, static_cast<char>(first)));
    for (int second = 0; second <= 0xFF; ++second) {
      inputs.push_back({static_cast<char>(first), static_cast<char>(second)});
    }
  }
  Differences differences;
  int decoded = 0;
  for (const std::string& bytes : inputs) {
    const auto expected = GlibcDecode(bytes);
    const auto actual = Cp932ToUtf8(bytes);
    if (actual) ++decoded;
    if (actual != expected) {
      differences.Add(::testing::PrintToString(bytes) + ": " + Describe(actual) + ", glibc " +
                      Describe(expected));
    }
  }
  EXPECT_EQ(differences.count(), 0) << differences.list();
  // Not a table that refuses everything: the two-byte codes alone are over 9000.
  EXPECT_GT(decoded, 9000);
}

// Every scalar value of the Basic Multilingual Plane: the code glibc gives it (of the several a
// character may have), or a refusal where glibc has none or only a look-alike.
TEST_F(TextCodecAgainstGlibc, EveryBmpCharacterEncodesAsGlibcEncodesIt) {
  Differences differences;
  int encoded = 0;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // surrogates: no scalar values
    const std::string text = Utf8Of(c);
    const auto expected = GlibcEncode(text);
    const auto actual = Utf8ToCp932(text);
    if (actual) ++encoded;
    if (actual != expected) {
      char name[16];
      std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
      differences.Add(name + (": " + Describe(actual)) + ", glibc " + Describe(expected));
    }
  }
  EXPECT_EQ(differences.count(), 0) << differences.list();
  // ASCII, the half-width katakana and the two-byte characters without their duplicates.
  EXPECT_GT(encoded, 9000);
}

}  // namespace
}  // namespace kaznel
