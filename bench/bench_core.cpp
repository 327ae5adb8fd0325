// Speed of the formula core: building one formula text, a whole list of 45 formulas made by
// clicks through the sequencer with a host that draws nothing, reading a formula aloud, a key
// or press on the grid up to the text that a screen reader hears, the working of a stored
// record and the checking of a practice answer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/click_sequencer.h"
#include "core/formula_list.h"
#include "core/formula_speech.h"
#include "core/formula_text.h"
#include "core/geometry.h"
#include "core/grid_keyboard.h"
#include "core/memory_list_box.h"
#include "core/number_format.h"
#include "core/practice.h"
#include "core/working.h"

namespace kaznel {
namespace {

class NullHost final : public InputHost {
 public:
  float DrawParabola(FormulaRecord& record, int) override {
    return IsValid(record) ? Coefficient(record) : 0.0f;
  }
  float DrawDottedParabola(const FormulaRecord& record, int) override {
    return IsValid(record) ? Coefficient(record) : 0.0f;
  }
  void DrawEndMarker(float, float, const FormulaRecord&, int) override {}
  void ToggleVertexMarker(float, float) override {}
  void TypesetFormula(const std::string&) override {}
  void ShowPrompt(const std::string&) override {}
  void ScrollListToEnd() override {}
  void DisplayAll() override {}
  void DisableControls() override {}
  void EnableControls() override {}
};

class NullMessages final : public MessageService {
 public:
  using MessageService::ShowMessage;
  void ShowMessage(const std::string&, int, const std::string&, Answered answered) override {
    if (answered) answered(msg::kOk);
  }
};

std::vector<FormulaRecord> GridRecords() {
  std::vector<FormulaRecord> records;
  for (int i = 0; i < 64; ++i) {
    const float vx = static_cast<float>(i % 7 - 3);
    const float vy = static_cast<float>(i % 5 - 2);
    const float px = vx + static_cast<float>(i % 4 + 1) * (i % 2 == 0 ? 1.0f : -1.0f);
    const float py = vy + static_cast<float>(i % 9 - 4 == 0 ? 3 : i % 9 - 4);
    const float low = i % 3 == 0 ? kNoLowerBound : static_cast<float>(i % 6 - 5);
    const float high = i % 4 == 0 ? kNoUpperBound : static_cast<float>(i % 5 + 1);
    records.push_back({vx, vy, px, py, low, high});
  }
  return records;
}

void BM_BuildFormulaText(benchmark::State& state) {
  const std::vector<FormulaRecord> records = GridRecords();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildFormulaText(records[i]));
    i = (i + 1) % records.size();
  }
}
BENCHMARK(BM_BuildFormulaText);

void BM_FormatNumberFloat(benchmark::State& state) {
  const std::vector<float> values = {5.0f, -99.0f, 0.5f, 1.0f / 3.0f, 12345678.0f, 2.5e-6f};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatNumber(values[i]));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_FormatNumberFloat);

// 45 formulas: a quarter of them in each mode, each made by its full number of clicks.
void BM_FortyFiveFormulasByClicks(benchmark::State& state) {
  NullHost host;
  NullMessages messages;
  auto press = [](ClickSequencer& sequencer, float x, float y) {
    sequencer.TrackCursor(static_cast<float>(GridToPixelX(x)), static_cast<float>(GridToPixelY(y)));
    sequencer.HandleGridClick();
  };
  for (auto _ : state) {
    SharedState shared;
    FormulaList list;
    MemoryLabel lblNline;
    MemoryLabel lblCood;
    ClickSequencer sequencer(shared, list, lblNline, lblCood, host, messages);
    for (int f = 0; f < kFormulaCapacity; ++f) {
      const Mode mode = static_cast<Mode>(f % 4);
      if (shared.InputMode != mode) sequencer.SelectMode(mode);
      const float x = static_cast<float>(f % 9 + 1);
      const float y = static_cast<float>(f % 7 - 8);
      switch (mode) {
        case Mode::ModeZeniki:
          press(sequencer, x, y);
          break;
        case Mode::ModeChuou:
        case Mode::ModeHanbun:
          press(sequencer, x, y);
          press(sequencer, -3, 0);
          press(sequencer, 4, 0);
          break;
        case Mode::ModeChouten:
          press(sequencer, -1, 2);
          press(sequencer, x, y);
          break;
      }
    }
    if (list.Count() != kFormulaCapacity) state.SkipWithError("list not filled");
    benchmark::DoNotOptimize(list.Entries());
  }
}
BENCHMARK(BM_FortyFiveFormulasByClicks);

void BM_SpeakFormula(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const FormulaRecord& record : GridRecords()) texts.push_back(BuildFormulaText(record));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SpeakFormula(texts[i]));
    i = (i + 1) % texts.size();
  }
}
BENCHMARK(BM_SpeakFormula);

// The objects of the window that a key on the grid reaches.
struct KeyboardGrid {
  NullHost host;
  NullMessages boxes;
  MessageTap messages{boxes};
  SharedState shared;
  FormulaList list;
  MemoryLabel lblNline;
  MemoryLabel lblCood;
  ClickSequencer sequencer{shared, list, lblNline, lblCood, host, messages};
  GridKeyboard keyboard{shared, list, sequencer, messages};
};

// One arrow key: cursor, coordinate label and the announcement's text.
void BM_CursorKeyAnnounced(benchmark::State& state) {
  KeyboardGrid grid;
  const CursorKey keys[] = {CursorKey::Right, CursorKey::Up, CursorKey::Left, CursorKey::Down};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(grid.keyboard.Key(keys[i % 4], i % 3 == 0).Text());
    ++i;
  }
}
BENCHMARK(BM_CursorKeyAnnounced);

// One formula by keys in the free-vertex mode: Enter at the vertex, an arrow key, Enter at the
// passing point, each announced; the list is emptied when full.
void BM_FormulaByKeysAnnounced(benchmark::State& state) {
  KeyboardGrid grid;
  grid.sequencer.SelectMode(Mode::ModeChouten);
  for (auto _ : state) {
    if (grid.list.Count() == kFormulaCapacity) grid.list.Clear();
    benchmark::DoNotOptimize(grid.keyboard.PressAtCursor().Text());
    benchmark::DoNotOptimize(grid.keyboard.Key(CursorKey::Right, false).Text());
    benchmark::DoNotOptimize(grid.keyboard.Key(CursorKey::Up, true).Text());
    benchmark::DoNotOptimize(grid.keyboard.PressAtCursor().Text());
    grid.keyboard.Key(CursorKey::Home, false);
  }
  if (grid.list.Count() == 0) state.SkipWithError("no formula made");
}
BENCHMARK(BM_FormulaByKeysAnnounced);

void BM_BuildWorking(benchmark::State& state) {
  const std::vector<FormulaRecord> records = GridRecords();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildWorking(records[i]));
    i = (i + 1) % records.size();
  }
}
BENCHMARK(BM_BuildWorking);

void BM_WorkingText(benchmark::State& state) {
  std::vector<Working> workings;
  for (const FormulaRecord& record : GridRecords()) workings.push_back(BuildWorking(record));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WorkingText(workings[i]));
    i = (i + 1) % workings.size();
  }
}
BENCHMARK(BM_WorkingText);

class FirstChoice final : public RandomSource {
 public:
  int UniformBelow(int) override { return 0; }
};

// Each task of the grid records checked against its own clicks (right) and against clicks
// with the vertex at (-p, q) or the point one row up (wrong), in turn.
void BM_CheckAnswer(benchmark::State& state) {
  FirstChoice random;
  const std::vector<PracticeTask> tasks =
      BuildTasks(GridRecords(), TaskKind::Graph, TaskOrder::AsInUnit, random);
  std::vector<std::pair<std::size_t, std::vector<GridPoint>>> answers;
  for (std::size_t t = 0; t < tasks.size(); ++t) {
    const FormulaRecord& r = tasks[t].record;
    const GridPoint vertex{static_cast<int>(r.VertexX), static_cast<int>(r.VertexY)};
    const GridPoint point{static_cast<int>(r.PointX), static_cast<int>(r.PointY)};
    const GridPoint low{static_cast<int>(r.DomainLow), 0};
    const GridPoint high{static_cast<int>(r.DomainHigh), 0};
    switch (tasks[t].mode) {
      case Mode::ModeZeniki:
        answers.push_back({t, {point}});
        answers.push_back({t, {{point.x, point.y + 1}}});
        break;
      case Mode::ModeChouten:
        answers.push_back({t, {vertex, point}});
        answers.push_back({t, {{-vertex.x, vertex.y}, point}});
        break;
      case Mode::ModeChuou:
        answers.push_back({t, {point, low, high}});
        answers.push_back({t, {point, low, {high.x + 1, 0}}});
        break;
      case Mode::ModeHanbun: {
        const bool fromLow = r.DomainHigh == kNoUpperBound;
        const GridPoint bound = fromLow ? low : high;
        answers.push_back({t, {point, bound, {bound.x + (fromLow ? 1 : -1), 0}}});
        answers.push_back({t, {{point.x, point.y + 1}, bound, {bound.x + 1, 0}}});
        break;
      }
    }
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [task, clicks] = answers[i];
    benchmark::DoNotOptimize(Check(tasks[task], clicks));
    i = (i + 1) % answers.size();
  }
}
BENCHMARK(BM_CheckAnswer);

}  // namespace
}  // namespace kaznel
