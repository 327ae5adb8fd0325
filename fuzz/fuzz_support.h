#pragma once

// Helpers shared by the fuzz targets: a private scratch folder for readers that take a path,
// a message service that answers every box, and the check that turns a broken property into
// a finding.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/formula_record.h"
#include "core/message_service.h"

namespace kaznel::fuzz {

// A broken property: says which, then aborts so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "PROPERTY BROKEN: %s\n", what);
  std::abort();
}

inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// A folder of this process's own, made on first use and removed when the process ends
// normally (a crash leaves it for the reproducer to be examined).
class ScratchDir {
 public:
  static const std::string& Path() {
    static ScratchDir dir;
    return dir.path_;
  }
  static std::string File(const std::string& name) { return Path() + "/" + name; }

 private:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kaznel-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string path_;
};

inline void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Check(out.good(), "writing the scratch file");
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Answers Cancel to every box (so that no retry loop waits for a disk) and counts them.
class CountingMessages final : public MessageService {
 public:
  using MessageService::ShowMessage;
  void ShowMessage(const std::string&, int, const std::string&, Answered answered) override {
    ++shown;
    if (answered) answered(msg::kCancel);
  }
  int shown = 0;
};

// Reads the input from the front: raw floats (any bit pattern, NaN and infinities included),
// single bytes, and the rest as text. Missing bytes read as zero.
class InputCursor {
 public:
  InputCursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint32_t Bits() {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return bits;
  }
  float Float() {
    const std::uint32_t bits = Bits();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::string Rest() {
    std::string rest(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
    pos_ = size_;
    return rest;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// A record of six raw floats, in the order of its fields.
inline FormulaRecord ReadRecord(InputCursor& input) {
  FormulaRecord record;
  for (float* field : {&record.VertexX, &record.VertexY, &record.PointX, &record.PointY,
                       &record.DomainLow, &record.DomainHigh}) {
    *field = input.Float();
  }
  return record;
}

}  // namespace kaznel::fuzz
