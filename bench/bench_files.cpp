#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/formula_file.h"
#include "ui/recovery_file.h"

namespace kaznel {
namespace {

class ScratchDir {
 public:
  explicit ScratchDir(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    std::string pattern = (base / "kaznel-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  bool ok() const { return !path_.empty(); }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A full list of 45 formulas with domain suffixes and fractional coefficients.
std::vector<Formula> FullList() {
  std::vector<Formula> formulas;
  for (int i = 0; i < kFormulaCapacity; ++i) {
    const float v = static_cast<float>(i % 21 - 10);
    formulas.push_back({"y=-1/" + std::to_string(i + 2) + "(x-3)^2+2 (1≦x≦5)",
                        {v, -v, v + 1.0f, 0.5f, -99.0f, 99.0f}});
  }
  return formulas;
}

// The bytes alone: the texts, their Shift-JIS check and the numbers.
void BM_FullListBytes(benchmark::State& s) {
  const std::vector<Formula> formulas = FullList();
  for (auto _ : s) benchmark::DoNotOptimize(FormulaFileBytes(formulas));
}
BENCHMARK(BM_FullListBytes)->Unit(benchmark::kMicrosecond);

// What a click on the grid costs the program for its recovery copy of a full list: the bytes,
// and handing them to the copy's own thread, which writes them while the next click is
// already answered. The last iteration's write is waited for outside the timing.
void BM_RecoveryKeepAfterClick(benchmark::State& s) {
  const ScratchDir dir;
  if (!dir.ok()) {
    s.SkipWithError("no scratch folder");
    return;
  }
  RecoveryFile store(dir.File("state"), "bench");
  const std::vector<Formula> formulas = FullList();
  for (auto _ : s) {
    const FileResult<std::string> bytes = FormulaFileBytes(formulas);
    store.Keep(bytes.Value());
  }
  store.Flush();
}
BENCHMARK(BM_RecoveryKeepAfterClick)->Unit(benchmark::kMicrosecond);

// A write ends with two flushes to the disk (the file before its rename, the folder after
// it), so on a disk this measures mostly the disk.
void WriteFullList(benchmark::State& s, const ScratchDir& dir) {
  if (!dir.ok()) {
    s.SkipWithError("no scratch folder");
    return;
  }
  const std::vector<Formula> formulas = FullList();
  const std::string path = dir.File("full.usd");
  bool failed = false;
  for (auto _ : s) failed |= WriteFormulaFile(path, formulas).Failed();
  if (failed) s.SkipWithError("a write failed");
}

void BM_WriteFullList(benchmark::State& s) { WriteFullList(s, ScratchDir()); }
BENCHMARK(BM_WriteFullList)->Unit(benchmark::kMicrosecond);

// The same in a folder in memory, where a flush costs nothing: the program's own work (the
// bytes, the checks of the file, the writes and the rename).
void BM_WriteFullListInMemory(benchmark::State& s) { WriteFullList(s, ScratchDir("/dev/shm")); }
BENCHMARK(BM_WriteFullListInMemory)->Unit(benchmark::kMicrosecond);

void BM_ReadFullList(benchmark::State& s) {
  ScratchDir dir;
  const std::string path = dir.File("full.usd");
  if (!dir.ok() || WriteFormulaFile(path, FullList()).Failed()) {
    s.SkipWithError("no file to read");
    return;
  }
  bool complete = true;
  for (auto _ : s) {
    const FileResult<FormulaFileContent> read = ReadFormulaFile(path);
    complete &= read.Ok() && static_cast<int>(read.Value().formulas.size()) == kFormulaCapacity;
    benchmark::DoNotOptimize(read);
  }
  if (!complete) s.SkipWithError("read failed");
}
BENCHMARK(BM_ReadFullList)->Unit(benchmark::kMicrosecond);

// A 100 MB file without a line break: the reader must give up early, not read it all.
void BM_ReadHugeLineToFailure(benchmark::State& s) {
  ScratchDir dir;
  const std::string path = dir.File("huge.usd");
  {
    std::ofstream out(path, std::ios::binary);
    const std::string chunk(1 << 20, 'x');
    for (int i = 0; i < 100; ++i)
      out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
  }
  bool broken = true;
  for (auto _ : s) {
    const FileResult<FormulaFileContent> read = ReadFormulaFile(path);
    broken &= read.Error().kind == FileError::Kind::Broken;
    benchmark::DoNotOptimize(read);
  }
  if (!broken) s.SkipWithError("not read as broken");
}
BENCHMARK(BM_ReadHugeLineToFailure)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kaznel
