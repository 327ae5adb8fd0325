#include "files/text_codec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace kaznel {

Utf8Character DecodeUtf8At(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    least = 0x10000;
  } else {
    return {};
  }
  if (text.size() - at < length) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return {};
    c = c << 6 | (next & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, length};
}

namespace {

// kCp932Decode and kCp932Unwritten, made by tools/cp932_table_gen.cpp from glibc's CP932
// converter. The program carries the code page itself because not every C library has it:
// emscripten's knows only SHIFT_JIS, reads 0x817C as U+2212 and writes `*` for what it cannot
// encode, so the web page would write other bytes than the desktop.
#include "files/cp932_table.inc"

constexpr unsigned kTrailFirst = 0x40;
constexpr unsigned kTrailLast = 0xFC;
constexpr unsigned kTrailCount = kTrailLast - kTrailFirst + 1;
constexpr unsigned kFirstLeadRows = 0x9F - 0x81 + 1;  // lead bytes 81..9F, then E0..FC

// One-byte codes besides ASCII: the half-width katakana A1..DF are U+FF61..U+FF9F.
constexpr unsigned kKanaFirstByte = 0xA1;
constexpr unsigned kKanaLastByte = 0xDF;
constexpr char32_t kKanaFirst = 0xFF61;
constexpr char32_t kKanaLast = kKanaFirst + (kKanaLastByte - kKanaFirstByte);

// The row of a lead byte in kCp932Decode, or -1 for a byte that starts no two-byte code
// (80, A0 and FD..FF are not used at all).
int LeadRow(unsigned lead) {
  if (lead >= 0x81 && lead <= 0x9F) return static_cast<int>(lead - 0x81);
  if (lead >= 0xE0 && lead <= 0xFC) return static_cast<int>(kFirstLeadRows + lead - 0xE0);
  return -1;
}

unsigned CodeAt(std::size_t index) {
  const unsigned row = static_cast<unsigned>(index / kTrailCount);
  const unsigned lead = row < kFirstLeadRows ? 0x81 + row : 0xE0 + row - kFirstLeadRows;
  return lead << 8 | (kTrailFirst + static_cast<unsigned>(index % kTrailCount));
}

// The two-byte code of every character of the Basic Multilingual Plane, 0 for none: the
// inverse of kCp932Decode without the codes glibc never writes. Inverting the decode table
// at the first save keeps the committed table half the size of one that lists both
// directions, and a save looks a character up in one step.
using EncodeTable = std::array<std::uint16_t, 0x10000>;

const EncodeTable& Cp932Encode() {
  static const EncodeTable table = [] {
    EncodeTable t{};
    std::size_t unwritten = 0;  // both lists ascend by code
    for (std::size_t i = 0; i < std::size(kCp932Decode); ++i) {
      if (kCp932Decode[i] == 0) continue;
      const unsigned code = CodeAt(i);
      if (unwritten < std::size(kCp932Unwritten) && kCp932Unwritten[unwritten] == code) {
        ++unwritten;
        continue;
      }
      t[kCp932Decode[i]] = static_cast<std::uint16_t>(code);
    }
    return t;
  }();
  return table;
}

// Writes `c`, a character of the Basic Multilingual Plane, as UTF-8 at `out`; gives the end.
char* PutUtf8(char* out, char32_t c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// The character of the two- or three-byte UTF-8 sequence at text[i], advancing i past it.
// Four-byte sequences (outside the Basic Multilingual Plane, where the code page has nothing)
// and anything malformed give 0, which no such sequence can encode.
char32_t NextUtf8(std::string_view text, std::size_t& i) {
  const Utf8Character c = DecodeUtf8At(text, i);
  if (c.length < 2 || c.length > 3) return 0;
  i += c.length;
  return c.value;
}

}  // namespace

std::optional<std::string> Cp932ToUtf8(std::string_view bytes) {
  // No byte gives more than three bytes of UTF-8 (a half-width katakana does).
  std::string text(bytes.size() * 3, '\0');
  char* out = text.data();
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // 5C and 7E are the backslash and the tilde here, not ¥ and ‾ as in plain Shift-JIS.
    if (lead < 0x80) {
      *out++ = static_cast<char>(lead);
      ++i;
      continue;
    }
    if (lead >= kKanaFirstByte && lead <= kKanaLastByte) {
      out = PutUtf8(out, kKanaFirst + (lead - kKanaFirstByte));
      ++i;
      continue;
    }
    const int row = LeadRow(lead);
    if (row < 0 || i + 1 == bytes.size()) return std::nullopt;  // unused, or cut off
    const auto trail = static_cast<unsigned char>(bytes[i + 1]);
    if (trail < kTrailFirst || trail > kTrailLast) return std::nullopt;
    const char32_t c =
        kCp932Decode[static_cast<unsigned>(row) * kTrailCount + (trail - kTrailFirst)];
    if (c == 0) return std::nullopt;  // a code the code page leaves empty
    out = PutUtf8(out, c);
    i += 2;
  }
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

std::optional<std::string> Utf8ToCp932(std::string_view text) {
  // Every code written is one that reads back as the character it was written for (the table
  // holds no look-alikes such as ¥ for the backslash), and only the shortest UTF-8 form is
  // taken, so what is written always reads back as exactly `text`.
  const EncodeTable& table = Cp932Encode();
  // No character takes more bytes in the code page than in UTF-8.
  std::string bytes(text.size(), '\0');
  char* out = bytes.data();
  for (std::size_t i = 0; i < text.size();) {
    const auto first = static_cast<unsigned char>(text[i]);
    if (first < 0x80) {
      *out++ = static_cast<char>(first);
      ++i;
      continue;
    }
    const char32_t c = NextUtf8(text, i);
    if (c >= kKanaFirst && c <= kKanaLast) {
      *out++ = static_cast<char>(kKanaFirstByte + (c - kKanaFirst));
      continue;
    }
    const std::uint16_t code = c == 0 ? 0 : table[c];
    if (code == 0) return std::nullopt;  // malformed, or no code in the code page
    *out++ = static_cast<char>(code >> 8);
    *out++ = static_cast<char>(code & 0xFF);
  }
  bytes.resize(static_cast<std::size_t>(out - bytes.data()));
  return bytes;
}

namespace {

// True when `text` is well-formed UTF-8. `nonAscii` and `longCharacter` say whether it holds
// a character beyond ASCII and one of three or four bytes.
bool ValidUtf8(std::string_view text, bool& nonAscii, bool& longCharacter) {
  nonAscii = false;
  longCharacter = false;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character c = DecodeUtf8At(text, i);
    if (c.length == 0) return false;
    nonAscii = nonAscii || c.length > 1;
    longCharacter = longCharacter || c.length >= 3;
    i += c.length;
  }
  return true;
}

}  // namespace

TextEncoding DetectEncoding(std::string_view sample, bool cut) {
  if (cut) {
    // Line ends are ASCII in both encodings, so no character is split there.
    const std::size_t end = sample.find_last_of("\r\n");
    sample = end == std::string_view::npos ? std::string_view() : sample.substr(0, end);
  }
  bool nonAscii = false;
  bool longCharacter = false;
  if (!ValidUtf8(sample, nonAscii, longCharacter) || !nonAscii) return TextEncoding::ShiftJis;
  if (!Cp932ToUtf8(sample)) return TextEncoding::Utf8;
  return longCharacter && Utf8ToCp932(sample) ? TextEncoding::Utf8 : TextEncoding::ShiftJis;
}

std::optional<std::string> DecodeText(std::string_view bytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::ShiftJis:
      return Cp932ToUtf8(bytes);
    case TextEncoding::Utf8: {
      bool nonAscii = false;
      bool longCharacter = false;
      if (!ValidUtf8(bytes, nonAscii, longCharacter)) return std::nullopt;
      return std::string(bytes);
    }
  }
  return std::nullopt;
}

}  // namespace kaznel
