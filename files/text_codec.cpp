#include "files/text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

namespace kaznel {
namespace {

// One conversion descriptor per direction, opened on first use and kept for the life of the
// program: opening one costs far more than converting a line. Everything runs on the window
// thread, but thread_local keeps a second thread (a test runner, say) safe as well.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != invalid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // `growth` bounds the output bytes per input byte, so one pass normally suffices.
  std::optional<std::string> Convert(std::string_view in, std::size_t growth) {
    if (cd_ == invalid()) return std::nullopt;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    std::string out(in.size() * growth + 8, '\0');
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    std::size_t used = 0;
    while (inLeft > 0) {
      char* outPtr = out.data() + used;
      std::size_t outLeft = out.size() - used;
      const std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      used = out.size() - outLeft;
      if (rc == static_cast<std::size_t>(-1)) {
        if (errno != E2BIG) return std::nullopt;  // EILSEQ invalid or unmappable, EINVAL cut off
        out.resize(out.size() * 2);
      } else if (rc != 0) {
        // A character converted only approximately: refuse it rather than store something
        // other than what the program holds.
        return std::nullopt;
      }
    }
    out.resize(used);
    return out;
  }

 private:
  static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

}  // namespace

std::optional<std::string> Cp932ToUtf8(std::string_view bytes) {
  // "CP932", never "SHIFT_JIS": glibc's SHIFT_JIS reads 0x5C as a yen sign and 0x7E as an
  // overline and lacks the vendor characters.
  thread_local Converter converter("UTF-8", "CP932");
  return converter.Convert(bytes, 3);
}

std::optional<std::string> Utf8ToCp932(std::string_view text) {
  thread_local Converter converter("CP932", "UTF-8");
  auto bytes = converter.Convert(text, 1);
  if (!bytes) return std::nullopt;
  // glibc's converter maps some characters to a near neighbour without counting them as
  // irreversible (¥ becomes the backslash byte, U+2212 the code of U+FF0D) and drops others
  // (tag characters). Only text that reads back exactly as it was may be written.
  const auto back = Cp932ToUtf8(*bytes);
  if (!back || *back != text) return std::nullopt;
  return bytes;
}

}  // namespace kaznel
