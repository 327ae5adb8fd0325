#include "ui/recovery_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kaznel {
namespace {

using testing::ReadBytes;
using testing::TempDir;

TEST(RecoveryFileTest, KeepsTheNewestListAndForgetsIt) {
  TempDir dir;
  RecoveryFile store(dir.File("state"), "a");
  store.Keep("first");
  store.Keep("second");
  store.Flush();
  EXPECT_EQ(ReadBytes(store.CopyPath()), "second");
  EXPECT_EQ(std::filesystem::status(dir.File("state")).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all)
      << "nobody else reads a pupil's formulas";
  store.Forget();
  store.Flush();
  EXPECT_FALSE(std::filesystem::exists(store.CopyPath()));
}

TEST(RecoveryFileTest, ACopyIsTakenOverOnlyOnceItsRunHasEnded) {
  TempDir dir;
  auto killed = std::make_unique<RecoveryFile>(dir.File("state"), "killed");
  killed->Keep("formulas");
  killed->Flush();
  RecoveryFile next(dir.File("state"), "next");
  EXPECT_EQ(next.TakeLeftover(), std::nullopt) << "the other copy still runs";
  // Gone without forgetting, as a killed program goes: only its lock is released.
  killed.reset();
  EXPECT_EQ(next.TakeLeftover(), "formulas");
  EXPECT_EQ(ReadBytes(next.CopyPath()), "formulas") << "the copy is the taking run's now";
  EXPECT_EQ(next.TakeLeftover(), std::nullopt) << "offered once";
  next.Forget();
  next.Flush();
  EXPECT_FALSE(std::filesystem::exists(next.CopyPath()));
}

// The pupil closed the restore question without an answer: the next start offers the copy
// again, and what this run keeps meanwhile is a copy of its own.
TEST(RecoveryFileTest, AReturnedCopyIsOfferedAgain) {
  TempDir dir;
  { RecoveryFile(dir.File("state"), "killed").Keep("formulas"); }
  {
    RecoveryFile asked(dir.File("state"), "asked");
    ASSERT_EQ(asked.TakeLeftover(), "formulas");
    asked.ReturnLeftover();
    EXPECT_FALSE(std::filesystem::exists(asked.CopyPath()));
    asked.Keep("new list");
    asked.Flush();
  }
  RecoveryFile next(dir.File("state"), "next");
  std::vector<std::string> offered;
  while (std::optional<std::string> leftover = next.TakeLeftover()) offered.push_back(*leftover);
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::string>{"formulas", "new list"}));
}

TEST(RecoveryFileTest, ASealedCopyStaysWhateverFollows) {
  TempDir dir;
  RecoveryFile store(dir.File("state"), "a");
  store.Keep("unsaved");
  store.Seal();
  EXPECT_EQ(ReadBytes(store.CopyPath()), "unsaved") << "on the disk when Seal returns";
  // What an ending program may still do as its open boxes close.
  store.Forget();
  store.Keep("other");
  store.Flush();
  EXPECT_EQ(ReadBytes(store.CopyPath()), "unsaved");
}

}  // namespace
}  // namespace kaznel
