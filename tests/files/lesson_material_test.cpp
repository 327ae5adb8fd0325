/*
 * Checks the lesson material shipped in KAZNEL_DATA_DIR. The index must list each .dat file
 * exactly once. Every listed unit must load with no text corrected, hold 3 to 8 formulas whose
 * texts are exactly what BuildFormulaText writes, and keep its numbers on the integer grid. The
 * three help texts must read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/formula_text.h"
#include "files/formula_file.h"
#include "files/help_text.h"
#include "files/unit_index.h"

namespace kaznel {
namespace {

// The lesson material as it is shipped beside the program.
const std::string kDataDir = KAZNEL_DATA_DIR;

// A whole number from -10 to 10: 3.0 passes, while 2.5 and 11.0 fail.
bool OnGrid(float v) { return v == std::round(v) && v >= -10.0f && v <= 10.0f; }

TEST(LessonMaterial, IndexIsCompleteAndNamesEveryUnitFile) {
  const UnitIndex index = ReadUnitIndex(AddBackslash(kDataDir) + "index.ind");
  EXPECT_TRUE(index.complete);
  ASSERT_FALSE(index.titles.empty());
  EXPECT_LE(index.titles.size(), static_cast<std::size_t>(kMaxUnits));
  std::set<std::string> listed(index.files.begin(), index.files.end());
  // The set drops repeated names, so a size below the list's size means a name appears twice.
  EXPECT_EQ(listed.size(), index.files.size()) << "a unit file listed twice";
  for (const auto& entry : std::filesystem::directory_iterator(kDataDir)) {
    if (entry.path().extension() == ".dat") {
      // Compared by stem, so each index entry is a base name without ".dat".
      EXPECT_TRUE(listed.count(entry.path().stem().string())) << entry.path() << " is not listed";
    }
  }
}

TEST(LessonMaterial, EveryUnitLoadsAndItsTextsMatchItsNumbers) {
  const UnitIndex index = ReadUnitIndex(AddBackslash(kDataDir) + "index.ind");
  for (const auto& base : index.files) {
    SCOPED_TRACE(base);
    const FileResult<FormulaFileContent> read =
        ReadFormulaFile(AddBackslash(kDataDir) + base + ".dat");
    ASSERT_TRUE(read.Ok()) << "error kind " << static_cast<int>(read.Error().kind) << ", line "
                           << read.Error().line;
    const std::vector<Formula>& formulas = read.Value().formulas;
    // Equal counts mean the reader dropped no formula from the file.
    EXPECT_EQ(read.Value().formulasInFile, static_cast<int>(formulas.size()));
    EXPECT_EQ(read.Value().correctedLines, std::vector<int>{}) << "a text disagrees";
    EXPECT_GE(formulas.size(), 3u);
    EXPECT_LE(formulas.size(), 8u);
    for (const Formula& formula : formulas) {
      const FormulaRecord& r = formula.record;
      SCOPED_TRACE(formula.text);
      EXPECT_TRUE(IsValid(r));
      // Stricter than agreeing: the text must be exactly what the builder writes for its record.
      EXPECT_EQ(formula.text, BuildFormulaText(r));
      EXPECT_TRUE(OnGrid(r.VertexX) && OnGrid(r.VertexY) && OnGrid(r.PointX) && OnGrid(r.PointY));
      // A bound the record does not have is not checked, since its stored value need not lie on
      // the grid.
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
    // More than 100 bytes, so an empty or stub file fails.
    EXPECT_GT(help.text.size(), 100u);
  }
}

}  // namespace
}  // namespace kaznel
