// The formula-file reader. Whatever loads must save, and the saved file must load again to
// the same list: the same texts and the same numbers as the file format writes them (seven
// significant digits, so a number read with more precision is compared as it is written).
// Saving what was loaded once more must give the same bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "core/memory_list_box.h"
#include "core/number_format.h"
#include "core/shared_state.h"
#include "files/formula_file.h"
#include "fuzz_support.h"

namespace {

using namespace kaznel;
using fuzz::Check;

struct Loaded {
  SharedState state;
  MemoryListBox list;
  fuzz::CountingMessages messages;
  int result = 0;

  explicit Loaded(const std::string& path) {
    result = LoadFormulaFile(path, state, list, messages);
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) texts.push_back(list.Text(i));
    return texts;
  }

  std::vector<std::string> Numbers() const {
    std::vector<std::string> numbers;
    for (int i = 0; i < list.Count(); ++i) {
      const FormulaRecord& r = state.FormulaStore[static_cast<std::size_t>(i)];
      for (float v : {r.VertexX, r.VertexY, r.PointX, r.PointY, r.DomainLow, r.DomainHigh}) {
        numbers.push_back(FormatNumber(v));
      }
    }
    return numbers;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzz::ScratchDir::File("input.usd");
  const std::string saved = fuzz::ScratchDir::File("saved.usd");
  const std::string again = fuzz::ScratchDir::File("again.usd");
  fuzz::WriteFile(input, {reinterpret_cast<const char*>(data), size});

  Loaded first(input);
  Check(first.list.Count() <= kFormulaCapacity, "at most 45 formulas are loaded");
  Check((first.result == 1) == (first.messages.shown == 0), "a box is shown exactly on failure");
  if (first.result != 1) return 0;

  fuzz::CountingMessages messages;
  Check(SaveFormulaFile(saved, first.state, first.list, messages) == 1, "a loaded list saves");
  Loaded second(saved);
  Check(second.result == 1, "a saved list loads");
  Check(second.Texts() == first.Texts(), "the texts survive saving and loading");
  Check(second.Numbers() == first.Numbers(), "the numbers survive saving and loading");

  Check(SaveFormulaFile(again, second.state, second.list, messages) == 1, "it saves again");
  Check(fuzz::ReadFile(again) == fuzz::ReadFile(saved), "saving is stable after one round");
  return 0;
}
