// save_driver PATH: makes what arrives on standard input the whole content of PATH through
// the program's own careful replacement (files/file_replace.h), as a save or an export does.
// Exits with the program's error number (0 when saved), so that tools/fault_save.sh can
// break it in every way and look at what is left.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "files/file_replace.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: save_driver PATH < CONTENT\n");
    return 2;
  }
  const std::string bytes{std::istreambuf_iterator<char>(std::cin),
                          std::istreambuf_iterator<char>()};
  return kaznel::ReplaceFileContent(argv[1], bytes);
}
