// The help-text reader. Every line it gives ends with CR LF, and a text it reads reads the
// same again once written back.

#include <cstdint>
#include <string>

#include "files/help_text.h"
#include "files/text_codec.h"
#include "fuzz_support.h"

namespace {

using namespace kaznel;
using fuzz::Check;

void CheckHelpText(const std::string& path, std::size_t size) {
  const HelpText help = ReadHelpText(path);
  // A line end grows by at most one byte (CR or LF alone becomes CR LF).
  Check(help.status != HelpTextStatus::kTooLarge || 2 * size + 2 > kMaxHelpBytes,
        "only a file near the cap is too large");
  Check(help.status == HelpTextStatus::kRead || help.text.empty(), "no text unless read");
  if (help.status != HelpTextStatus::kRead) return;
  const std::string& text = help.text;
  Check(text.empty() || text.ends_with("\r\n"), "every line ends with CR LF");
  for (std::size_t i = text.find('\r'); i != std::string::npos; i = text.find('\r', i + 1)) {
    Check(i + 1 < text.size() && text[i + 1] == '\n', "a CR is always followed by LF");
  }
  for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
    Check(i > 0 && text[i - 1] == '\r', "an LF always follows a CR");
  }
  const auto bytes = Utf8ToCp932(text);
  // A text read as UTF-8 may hold characters the code page lacks; nothing to write back then.
  if (!bytes) return;
  const std::string rewritten = fuzz::ScratchDir::File("rewritten.txt");
  fuzz::WriteFile(rewritten, *bytes);
  const HelpText again = ReadHelpText(rewritten);
  Check(again.status == HelpTextStatus::kRead && again.text == text,
        "a written help text reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::ScratchDir::File("input.txt");
  fuzz::WriteFile(path, {reinterpret_cast<const char*>(data), size});
  CheckHelpText(path, size);
  return 0;
}
