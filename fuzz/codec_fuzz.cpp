// The Shift-JIS codec both ways. Bytes that decode must encode to bytes that decode to the
// same text; text that encodes must decode back to itself or be refused.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/text_codec.h"
#include "fuzz_support.h"

namespace {

using kaznel::Cp932ToUtf8;
using kaznel::Utf8ToCp932;
using kaznel::fuzz::Check;

std::size_t Cp932CharLength(std::string_view bytes, std::size_t i) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  const bool twoBytes = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
  return twoBytes && i + 1 < bytes.size() ? 2 : 1;
}

// Code page 932 gives some characters two codes: NEC's row 13 (lead byte 87) repeats
// mathematical signs of row 2, and NEC's selection of IBM characters (ED, EE) repeats the IBM
// extensions (FA..FC), which in turn repeat a few NEC signs. A decoded text holds the
// character, not the code, so such a character is written in its one canonical code.
bool IsDuplicateRow(unsigned char lead) {
  return lead == 0x87 || lead == 0xED || lead == 0xEE || (lead >= 0xFA && lead <= 0xFC);
}

// True when `written` equals `read` except for characters of the duplicate rows of `read`,
// each replaced by one code of the same character.
bool SameBytesUpToDuplicates(std::string_view read, std::string_view written) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < read.size() && j < written.size()) {
    const std::size_t n = Cp932CharLength(read, i);
    const std::size_t m = Cp932CharLength(written, j);
    const std::string_view a = read.substr(i, n);
    const std::string_view b = written.substr(j, m);
    if (a != b) {
      if (n != 2 || !IsDuplicateRow(static_cast<unsigned char>(a[0]))) return false;
      if (Cp932ToUtf8(a) != Cp932ToUtf8(b)) return false;
    }
    i += n;
    j += m;
  }
  return i == read.size() && j == written.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  if (const auto text = Cp932ToUtf8(input)) {
    const auto bytes = Utf8ToCp932(*text);
    Check(bytes.has_value(), "a decoded text encodes again");
    Check(Cp932ToUtf8(*bytes) == text, "the re-encoded bytes decode to the same text");
    Check(SameBytesUpToDuplicates(input, *bytes),
          "a decoded text encodes back to the same bytes (duplicate codes aside)");
  }

  if (const auto bytes = Utf8ToCp932(input)) {
    const auto back = Cp932ToUtf8(*bytes);
    Check(back.has_value(), "encoded bytes decode");
    Check(*back == input, "an encoded text decodes back to itself");
  }
  return 0;
}
