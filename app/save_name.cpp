#include "app/save_name.h"

#include <algorithm>
#include <cctype>

#include "files/text_codec.h"

namespace kaznel {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr char kReplacement = '_';

bool IsBlankAt(std::string_view text, std::size_t at) {
  return text[at] == ' ' || text[at] == '\t' || text.substr(at).starts_with(kIdeographicSpace);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlankAt(text, 0)) {
    text.remove_prefix(text.starts_with(kIdeographicSpace) ? kIdeographicSpace.size() : 1);
  }
  while (!text.empty()) {
    if (text.back() == ' ' || text.back() == '\t') {
      text.remove_suffix(1);
    } else if (text.ends_with(kIdeographicSpace)) {
      text.remove_suffix(kIdeographicSpace.size());
    } else {
      break;
    }
  }
  return text;
}

// Characters no name keeps: those Windows refuses, the tilde (browsers change it), control
// characters, the invisible format characters that can disguise a name (bidirectional
// marks, zero-width spaces, soft hyphens, the byte order mark) and the noncharacters.
bool Unusable(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  switch (c) {
    case '\\':
    case '/':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
    case '~':
    case 0x00AD:
    case 0x061C:
    case 0x180E:
    case 0xFEFF:
      return true;
  }
  return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x206F) || (c >= 0xFFF9 && c <= 0xFFFB) ||
         (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

bool EndsWithType(const std::string& name) {
  if (name.size() < 4) return false;
  std::string type = name.substr(name.size() - 4);
  std::transform(type.begin(), type.end(), type.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return type == ".usd" || type == ".dat";
}

}  // namespace

SaveName SaveNameFor(std::string_view typed) {
  const std::string_view text = Trimmed(typed);
  SaveName result;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Character c = DecodeUtf8At(text, i);
    if (c.length == 0 || Unusable(c.value)) {
      result.name += kReplacement;
      result.changed = true;
      i += c.length == 0 ? 1 : c.length;
      continue;
    }
    result.name.append(text.substr(i, c.length));
    i += c.length;
  }
  // Blanks that a dropped dot leaves at the start go with it.
  while (result.name.starts_with('.')) {
    result.changed = true;
    result.name = std::string(Trimmed(std::string_view(result.name).substr(1)));
  }
  if (!result.name.empty() && !EndsWithType(result.name)) result.name += ".usd";
  return result;
}

}  // namespace kaznel
