#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "core/formula_text.h"
#include "core/memory_list_box.h"
#include "core/shared_state.h"
#include "files/formula_file.h"
#include "files/help_text.h"
#include "files/unit_index.h"
#include "support/fake_message_service.h"

namespace kaznel {
namespace {

// The lesson material as it is shipped beside the program.
const std::string kDataDir = KAZNEL_DATA_DIR;

bool OnGrid(float v) { return v == std::round(v) && v >= -10.0f && v <= 10.0f; }

TEST(LessonMaterial, IndexIsCompleteAndNamesEveryUnitFile) {
  const UnitIndex index = ReadUnitIndex(AddBackslash(kDataDir) + "index.ind");
  EXPECT_TRUE(index.complete);
  ASSERT_FALSE(index.titles.empty());
  EXPECT_LE(index.titles.size(), static_cast<std::size_t>(kMaxUnits));
  std::set<std::string> listed(index.files.begin(), index.files.end());
  EXPECT_EQ(listed.size(), index.files.size()) << "a unit file listed twice";
  for (const auto& entry : std::filesystem::directory_iterator(kDataDir)) {
    if (entry.path().extension() == ".dat") {
      EXPECT_TRUE(listed.count(entry.path().stem().string())) << entry.path() << " is not listed";
    }
  }
}

TEST(LessonMaterial, EveryUnitLoadsAndItsTextsMatchItsNumbers) {
  const UnitIndex index = ReadUnitIndex(AddBackslash(kDataDir) + "index.ind");
  for (const auto& base : index.files) {
    SCOPED_TRACE(base);
    SharedState state;
    MemoryListBox list;
    testing::FakeMessageService messages;
    ASSERT_EQ(LoadFormulaFile(AddBackslash(kDataDir) + base + ".dat", state, list, messages), 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_GE(list.Count(), 3);
    EXPECT_LE(list.Count(), 8);
    for (int i = 0; i < list.Count(); ++i) {
      const FormulaRecord& r = state.FormulaStore[static_cast<std::size_t>(i)];
      SCOPED_TRACE(list.Text(i));
      EXPECT_TRUE(IsValid(r));
      EXPECT_EQ(list.Text(i), BuildFormulaText(r));
      EXPECT_TRUE(OnGrid(r.VertexX) && OnGrid(r.VertexY) && OnGrid(r.PointX) && OnGrid(r.PointY));
      EXPECT_TRUE(!HasLowerBound(r) || OnGrid(r.DomainLow));
      EXPECT_TRUE(!HasUpperBound(r) || OnGrid(r.DomainHigh));
    }
  }
}

TEST(LessonMaterial, HelpTextsRead) {
  for (const char* name : {"usage.txt", "learn.txt", "edit.txt"}) {
    SCOPED_TRACE(name);
    const HelpText help = ReadHelpText(AddBackslash(kDataDir) + name);
    ASSERT_EQ(help.status, HelpTextStatus::kRead);
    EXPECT_GT(help.text.size(), 100u);
  }
}

}  // namespace
}  // namespace kaznel
