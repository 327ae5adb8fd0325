#pragma once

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

}  // namespace kaznel
