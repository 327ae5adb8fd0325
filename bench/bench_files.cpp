#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/memory_list_box.h"
#include "core/message_service.h"
#include "core/shared_state.h"
#include "files/formula_file.h"

namespace kaznel {
namespace {

// Answers every box with OK and counts them, so a run can check that nothing failed.
class CountingMessages final : public MessageService {
 public:
  using MessageService::ShowMessage;
  void ShowMessage(const std::string&, int, const std::string&, Answered answered) override {
    ++count;
    if (answered) answered(msg::kOk);
  }
  int count = 0;
};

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
void FillFullList(SharedState& state, MemoryListBox& list) {
  for (int i = 0; i < kFormulaCapacity; ++i) {
    const float v = static_cast<float>(i % 21 - 10);
    list.Append("y=-1/" + std::to_string(i + 2) + "(x-3)^2+2 (1≦x≦5)");
    state.FormulaStore[static_cast<std::size_t>(i)] = {v, -v, v + 1.0f, 0.5f, -99.0f, 99.0f};
  }
}

// A save ends with two flushes to the disk (the file before its rename, the folder after
// it), so on a disk this measures mostly the disk.
void SaveFullList(benchmark::State& s, const ScratchDir& dir) {
  if (!dir.ok()) {
    s.SkipWithError("no scratch folder");
    return;
  }
  SharedState state;
  MemoryListBox list;
  FillFullList(state, list);
  CountingMessages messages;
  const std::string path = dir.File("full.usd");
  for (auto _ : s) benchmark::DoNotOptimize(SaveFormulaFile(path, state, list, messages));
  if (messages.count != 0) s.SkipWithError("a box was shown");
}

void BM_SaveFullList(benchmark::State& s) { SaveFullList(s, ScratchDir()); }
BENCHMARK(BM_SaveFullList)->Unit(benchmark::kMicrosecond);

// The same in a folder in memory, where a flush costs nothing: the program's own work (the
// text, its Shift-JIS check, the checks of the file, the writes and the rename).
void BM_SaveFullListInMemory(benchmark::State& s) { SaveFullList(s, ScratchDir("/dev/shm")); }
BENCHMARK(BM_SaveFullListInMemory)->Unit(benchmark::kMicrosecond);

void BM_LoadFullList(benchmark::State& s) {
  ScratchDir dir;
  SharedState state;
  MemoryListBox list;
  FillFullList(state, list);
  CountingMessages messages;
  const std::string path = dir.File("full.usd");
  SaveFormulaFile(path, state, list, messages);
  for (auto _ : s) benchmark::DoNotOptimize(LoadFormulaFile(path, state, list, messages));
  if (messages.count != 0 || list.Count() != kFormulaCapacity) s.SkipWithError("load failed");
}
BENCHMARK(BM_LoadFullList)->Unit(benchmark::kMicrosecond);

// A 100 MB file without a line break: the reader must give up early, not read it all.
void BM_LoadHugeLineToFailure(benchmark::State& s) {
  ScratchDir dir;
  const std::string path = dir.File("huge.usd");
  {
    std::ofstream out(path, std::ios::binary);
    const std::string chunk(1 << 20, 'x');
    for (int i = 0; i < 100; ++i)
      out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
  }
  SharedState state;
  MemoryListBox list;
  CountingMessages messages;
  for (auto _ : s) benchmark::DoNotOptimize(LoadFormulaFile(path, state, list, messages));
  if (messages.count != static_cast<int>(s.iterations())) s.SkipWithError("no structure box");
}
BENCHMARK(BM_LoadHugeLineToFailure)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kaznel
