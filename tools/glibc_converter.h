#pragma once

// The C library's own converter (glibc's iconv), for the Shift-JIS table generator and the
// tests that hold the program's codec to it. The program itself never uses iconv: not every C
// library it is built with has CP932.

#include <iconv.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kaznel {

class GlibcConverter {
 public:
  GlibcConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~GlibcConverter() {
    if (ok()) iconv_close(cd_);
  }
  GlibcConverter(const GlibcConverter&) = delete;
  GlibcConverter& operator=(const GlibcConverter&) = delete;

  // False when the C library does not know one of the two encodings.
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // `in` converted whole, or nullopt when any of it is invalid, cut off, without a code, or
  // converted only approximately.
  std::optional<std::string> Convert(std::string_view in) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    std::string out(in.size() * 4 + 8, '\0');        // room for any encoding these tools name
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
  }

 private:
  iconv_t cd_;
};

// `c` as UTF-32BE, which spells its byte order out, so the host's does not matter.
inline std::string Utf32Be(char32_t c) {
  return {static_cast<char>(c >> 24), static_cast<char>(c >> 16), static_cast<char>(c >> 8),
          static_cast<char>(c)};
}

}  // namespace kaznel
