#pragma once

#include <string>

namespace kaznel {

// Captions as the program's tables write them: the letter that presses a control follows "&"
// ("はい(&Y)"). Menus, boxes and the page read them through these two alone.

// A caption's mnemonic letter, upper case, or '\0' where it has none.
char Mnemonic(const char* caption);

// A caption without its "&", as shown with the letter unmarked.
std::string PlainCaption(const char* caption);

}  // namespace kaznel
