// Writes files/cp932_table.inc, the code page 932 table of files/text_codec.cpp, from the C
// library's own CP932 converter (glibc's iconv), so that the program's codec reads and writes
// exactly what glibc does, on a machine whose C library has no CP932 as well.
//
//   cp932_table_gen OUTPUT
//
// The codec handles the one-byte codes itself (ASCII as it is, A1..DF the half-width katakana
// U+FF61..U+FF9F, every other single byte unused); this program checks that glibc agrees and
// stops with a message where it does not, rather than write a table the codec would misread.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glibc_converter.h"

namespace {

constexpr int kTrailFirst = 0x40;
constexpr int kTrailLast = 0xFC;
constexpr int kTrailCount = kTrailLast - kTrailFirst + 1;

std::string Pair(int lead, int trail) {
  return {static_cast<char>(lead), static_cast<char>(trail)};
}

bool IsLeadByte(int b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

kaznel::GlibcConverter decoder("UTF-32BE", "CP932");
kaznel::GlibcConverter encoder("CP932", "UTF-32BE");

// The one character that `bytes` decode to, or nothing.
std::optional<std::uint32_t> Decode(std::string_view bytes) {
  const auto out = decoder.Convert(bytes);
  if (!out || out->size() != 4) return std::nullopt;
  std::uint32_t c = 0;
  for (const char byte : *out) c = (c << 8) | static_cast<unsigned char>(byte);
  return c;
}

std::optional<std::string> Encode(std::uint32_t c) { return encoder.Convert(kaznel::Utf32Be(c)); }

int failures = 0;

void Fail(const char* what, unsigned value) {
  std::fprintf(stderr, "cp932_table_gen: %s (0x%04X)\n", what, value);
  ++failures;
}

// The one-byte codes and the shape of the two-byte ones must be what the codec assumes.
void CheckCodeShape() {
  for (int b = 0; b <= 0xFF; ++b) {
    const auto c = Decode(std::string(1, static_cast<char>(b)));
    std::optional<std::uint32_t> assumed;
    if (b < 0x80) assumed = static_cast<std::uint32_t>(b);
    if (b >= 0xA1 && b <= 0xDF) assumed = static_cast<std::uint32_t>(0xFF61 + b - 0xA1);
    if (c != assumed) Fail("a single byte decodes otherwise than the codec assumes", b);
  }
  for (int lead = 0; lead <= 0xFF; ++lead) {
    for (int trail = 0; trail <= 0xFF; ++trail) {
      if (IsLeadByte(lead) && trail >= kTrailFirst && trail <= kTrailLast) continue;
      // (Two one-byte characters decode to two characters, not one.)
      if (Decode(Pair(lead, trail))) {
        Fail("a two-byte code outside the table decodes", static_cast<unsigned>(lead << 8 | trail));
      }
    }
  }
}

void WriteHex(std::ostream& out, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", value);
  out << text;
}

// The values of a table, twelve to a line.
template <typename T>
void WriteRows(std::ostream& out, const std::vector<T>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    WriteHex(out, values[i]);
    out << (i + 1 == values.size() ? "\n" : (i % 12 == 11 ? ",\n" : ", "));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: cp932_table_gen OUTPUT\n";
    return 2;
  }
  if (!decoder.ok() || !encoder.ok()) {
    std::cerr << "cp932_table_gen: this C library has no CP932 converter\n";
    return 1;
  }
  CheckCodeShape();

  // The decode table, row by row; the characters it holds, for the encode table.
  std::vector<std::uint16_t> decode;
  std::map<std::uint32_t, unsigned> encode;  // character -> code, sorted by character
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsLeadByte(lead)) continue;
    for (int trail = kTrailFirst; trail <= kTrailLast; ++trail) {
      const unsigned code = static_cast<unsigned>(lead << 8 | trail);
      const auto c = Decode(Pair(lead, trail));
      if (c && (*c < 0x80 || *c > 0xFFFF)) Fail("a two-byte code decodes outside the table", code);
      const std::uint16_t value = c && *c <= 0xFFFF ? static_cast<std::uint16_t>(*c) : 0;
      decode.push_back(value);
      if (value != 0) encode[value] = 0;
    }
  }

  // The code glibc writes for each of those characters. For a character with several codes
  // (the NEC and IBM duplicates) that is one of them, and the one to keep.
  for (auto& [c, code] : encode) {
    const auto bytes = Encode(c);
    if (!bytes || bytes->size() != 2 || Decode(*bytes) != c) {
      Fail("a decoded character does not encode back to a code of its own", c);
      continue;
    }
    code = static_cast<unsigned char>((*bytes)[0]) << 8 | static_cast<unsigned char>((*bytes)[1]);
  }
  // Nothing else encodes to a two-byte code that reads back as itself.
  for (std::uint32_t c = 0x80; c <= 0x10FFFF; ++c) {
    if (encode.contains(c) || (c >= 0xD800 && c <= 0xDFFF)) continue;
    const auto bytes = Encode(c);
    if (bytes && Decode(*bytes) == c && !(c >= 0xFF61 && c <= 0xFF9F)) {
      Fail("a character outside the decode table encodes", c);
    }
  }
  if (failures > 0) return 1;

  std::ofstream out(argv[1], std::ios::binary);
  out << "// Generated by tools/cp932_table_gen.cpp from glibc's CP932 converter; do not edit.\n"
         "// clang-format off\n\n"
         "// The character of each two-byte code, 0 where the code page has none: the row of a\n"
         "// lead byte (81..9F, then E0..FC) times "
      << kTrailCount
      << ", plus the trail byte less 0x40.\n"
         "constexpr std::uint16_t kCp932Decode["
      << decode.size() << "] = {\n";
  WriteRows(out, decode);
  // The codes glibc reads but never writes: each is a second code of a character, and the
  // codec writes the character in its other code.
  std::vector<unsigned> unwritten;
  for (std::size_t i = 0; i < decode.size(); ++i) {
    if (decode[i] == 0) continue;
    const int row = static_cast<int>(i) / kTrailCount;
    const int lead = row < 0x9F - 0x81 + 1 ? 0x81 + row : 0xE0 + row - (0x9F - 0x81 + 1);
    const unsigned code =
        static_cast<unsigned>(lead << 8 | (kTrailFirst + static_cast<int>(i) % kTrailCount));
    if (encode[decode[i]] != code) unwritten.push_back(code);
  }
  out << "};\n\n"
         "// The two-byte codes that are a character's second code, sorted: read, never written.\n"
         "constexpr std::uint16_t kCp932Unwritten["
      << unwritten.size() << "] = {\n";
  WriteRows(out, unwritten);
  out << "};\n\n// clang-format on\n";
  out.close();
  if (!out) {
    std::cerr << "cp932_table_gen: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
