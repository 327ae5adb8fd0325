#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kaznel {

// Shift-JIS (code page 932) at the file boundary, UTF-8 inside the program. Text that cannot
// be converted (invalid or cut-off bytes, characters without a code) gives nullopt; nothing
// is dropped or replaced silently. Utf8ToCp932 gives only bytes that Cp932ToUtf8 turns back
// into exactly the given text: a character that the code page would hold only as a look-alike
// (¥ as the backslash byte) is refused as well. The code page is the one of glibc's CP932
// converter, carried in the program's own table: every build reads and writes the same bytes,
// whatever its C library knows.
std::optional<std::string> Cp932ToUtf8(std::string_view bytes);
std::optional<std::string> Utf8ToCp932(std::string_view text);

// One character of UTF-8 text: its scalar value and its length in bytes.
struct Utf8Character {
  char32_t value = 0;
  std::size_t length = 0;
};
// The character at text[at] (at < text.size()); length 0 where the bytes there are no
// well-formed UTF-8 (only the shortest form, no surrogate, at most U+10FFFF).
Utf8Character DecodeUtf8At(std::string_view text, std::size_t at);

// The two encodings the program reads. It writes only Shift-JIS; UTF-8 is what a text edited
// in a modern editor comes back as.
enum class TextEncoding { ShiftJis, Utf8 };

// The three bytes that open a text saved by some editors as UTF-8 "with BOM".
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The encoding of a text from its first bytes `sample` (without a byte order mark). `cut`
// says the sample may end inside a character; it is then judged up to its last line end.
// UTF-8 when the sample is valid UTF-8 holding some non-ASCII character and is not plausible
// Shift-JIS: either it is no valid Shift-JIS, or it holds a character of three bytes or more
// (Japanese text and the signs ≦ ≧ are) and Shift-JIS has every character it holds. Text in
// Shift-JIS almost never passes that test; UTF-8 Japanese almost always does (it also reads
// as Shift-JIS, as nonsense: ≦ as 竕ｦ). Shift-JIS otherwise, plain ASCII included.
TextEncoding DetectEncoding(std::string_view sample, bool cut);

// `bytes` in `encoding` as UTF-8 text; nullopt when they are not valid text in it (nothing is
// dropped or replaced).
std::optional<std::string> DecodeText(std::string_view bytes, TextEncoding encoding);

}  // namespace kaznel
