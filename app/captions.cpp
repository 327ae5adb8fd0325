/*
 * Reads the "&" mnemonic markup of captions; both functions heed only the first "&", so "はい(&Y)"
 * gives 'Y' and "はい(Y)".
 */
#include "app/captions.h"

#include <cctype>

namespace kaznel {

char Mnemonic(const char* caption) {
  const std::string text = caption;
  const std::size_t at = text.find('&');
  // A trailing "&" has no letter after it, so it yields '\0', just as a caption with no "&" does.
  if (at == std::string::npos || at + 1 >= text.size()) return '\0';
  return static_cast<char>(std::toupper(static_cast<unsigned char>(text[at + 1])));
}

std::string PlainCaption(const char* caption) {
  std::string text = caption;
  if (const std::size_t at = text.find('&'); at != std::string::npos) text.erase(at, 1);
  return text;
}

}  // namespace kaznel
