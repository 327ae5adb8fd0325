/*
 * Checks two steps that build the list of lesson units. UnitFolders orders the folders to search
 * from a shipped folder and an environment of home, XDG_DATA_HOME and XDG_DATA_DIRS.
 * ReadUnitCatalog reads each folder's index.ind in that order into one list of units plus a list
 * of faults. The folder cases form a parameterised table. The catalog cases write indexes into a
 * temporary directory with WriteIndex, then compare titles, paths and fault fields.
 */
#include "files/unit_catalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kaznel {
namespace {

using testing::TempDir;
using testing::WriteBytes;
using Folders = std::vector<std::string>;

// One UnitFolders case: a readable name, the shipped folder, the environment as home,
// XDG_DATA_HOME and XDG_DATA_DIRS in that order (as the rows show), and the folders expected back.
struct FolderRow {
  const char* name;
  std::string shipped;
  DataEnvironment environment;
  Folders expected;
};

class UnitFoldersTest : public ::testing::TestWithParam<FolderRow> {};

TEST_P(UnitFoldersTest, ListsEveryFolderOnceInOrder) {
  const FolderRow& row = GetParam();
  // Comparing whole vectors checks the order and the absence of duplicates at once.
  EXPECT_EQ(UnitFolders(row.shipped, row.environment), row.expected);
}

// In the second row the shipped folder comes first. Each XDG_DATA_DIRS entry follows in order with
// kaznel appended, the trailing slash of /usr/share/ not doubled. The user folder
// /data/pupil/kaznel from XDG_DATA_HOME comes last. With XDG_DATA_DIRS empty, /usr/local/share and
// /usr/share are used instead.
const FolderRow kFolderRows[] = {
    {"nothing set: the defaults of the XDG rules",
     "/opt/k/share/kaznel",
     {"/home/pupil", "", ""},
     {"/opt/k/share/kaznel", "/usr/local/share/kaznel", "/usr/share/kaznel",
      "/home/pupil/.local/share/kaznel"}},
    {"the variables in their order, after the shipped folder",
     "/opt/k/share/kaznel",
     {"/home/pupil", "/data/pupil", "/school/share:/usr/share/"},
     {"/opt/k/share/kaznel", "/school/share/kaznel", "/usr/share/kaznel", "/data/pupil/kaznel"}},
    {"the shipped folder named again by XDG_DATA_DIRS is read once, first",
     "/usr/share/kaznel",
     {"/home/pupil", "", ""},
     {"/usr/share/kaznel", "/usr/local/share/kaznel", "/home/pupil/.local/share/kaznel"}},
    {"another spelling of the shipped folder",
     "/usr/bin/../share/kaznel/",
     {"", "", "/usr/share//"},
     {"/usr/bin/../share/kaznel/"}},
    {"relative and empty entries are ignored",
     "/k",
     {"/home/pupil", "", "share::/school/"},
     {"/k", "/school/kaznel", "/home/pupil/.local/share/kaznel"}},
    {"a relative XDG_DATA_HOME falls back to the home folder",
     "/k",
     {"/home/pupil", "data", "/school"},
     {"/k", "/school/kaznel", "/home/pupil/.local/share/kaznel"}},
    {"XDG_DATA_HOME also on XDG_DATA_DIRS keeps the earlier place",
     "/k",
     {"/home/pupil", "/school", "/school:/usr/share"},
     {"/k", "/school/kaznel", "/usr/share/kaznel"}},
    {"no home and no XDG_DATA_HOME: no user folder",
     "/k",
     {"", "", "/school"},
     {"/k", "/school/kaznel"}},
};

// Row names hold spaces and punctuation, which gtest does not accept in test names, so each
// instance is named by its index.
INSTANTIATE_TEST_SUITE_P(Rows, UnitFoldersTest, ::testing::ValuesIn(kFolderRows),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

// Duplicates are found through the file system, not by text alone: linked points at usr/share, so
// linked/kaznel is the shipped folder and is dropped. The first spelling is the one kept.
TEST(UnitFolders, ALinkToTheShippedFolderIsTheSameFolder) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("usr/share/kaznel"));
  std::filesystem::create_directory_symlink(dir.File("usr/share"), dir.File("linked"));
  EXPECT_EQ(UnitFolders(dir.File("usr/share/kaznel"), {"", "", dir.File("linked")}),
            Folders{dir.File("usr/share/kaznel")});
}

// Writes folder/index.ind (creating the folder) from the given lines, CR LF after each.
void WriteIndex(const TempDir& dir, const std::string& folder,
                const std::vector<std::string>& lines) {
  // The folder is created even when the list of lines is empty, so a folder with an empty index
  // can be set up.
  std::filesystem::create_directories(dir.File(folder));
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  WriteBytes(dir.File(folder + "/index.ind"), bytes);
}

std::vector<std::string> Titles(const UnitCatalog& catalog) {
  std::vector<std::string> titles;
  for (const CatalogUnit& unit : catalog.units) titles.push_back(unit.title);
  return titles;
}

// The school index holds 22 records. The folder empty has no index and absent does not exist, yet
// neither adds a fault, unlike the missing first index in the next test.
TEST(UnitCatalog, FoldersFollowOneAnotherAndEachIndexHoldsTwenty) {
  TempDir dir;
  WriteIndex(dir, "shipped", {"\"Shipped 1\",s1", "\"Shipped 2\",s2"});
  std::vector<std::string> school;
  for (int i = 0; i < 22; ++i)
    school.push_back("\"School " + std::to_string(i) + "\",c" + std::to_string(i));
  WriteIndex(dir, "school", school);
  std::filesystem::create_directories(dir.File("empty"));
  // Written in the default Shift-JIS form; units[22] expects its decoded title.
  WriteIndex(dir, "pupil", {"\x82\xA0,own"});

  // Folders are read in the order given, so units run from shipped to pupil.
  const UnitCatalog catalog =
      ReadUnitCatalog({dir.File("shipped"), dir.File("school"), dir.File("empty"),
                       dir.File("absent"), dir.File("pupil")});

  // The two past the twentieth are counted, so that the teacher hears of them.
  ASSERT_EQ(catalog.faults.size(), 1u);
  // A cut-off index is recorded as a fault although nothing in it is broken, which is why complete
  // stays true.
  EXPECT_EQ(catalog.faults[0].indexPath, dir.File("school/index.ind"));
  EXPECT_EQ(catalog.faults[0].leftOut, 2);
  EXPECT_TRUE(catalog.faults[0].complete);
  ASSERT_EQ(catalog.units.size(), 2u + 20u + 1u)
      << "twenty from the school's index, the whole list longer";
  // A unit's path is its folder joined with the base name plus .dat.
  EXPECT_EQ(catalog.units[1].title, "Shipped 2");
  EXPECT_EQ(catalog.units[1].path, dir.File("shipped/s2.dat"));
  // Index 21 is the two shipped units plus School 19, the twentieth school record; School 20 and
  // 21 are the two left out.
  EXPECT_EQ(catalog.units[21].title, "School 19");
  EXPECT_EQ(catalog.units[21].baseName, "c19");
  EXPECT_EQ(catalog.units[21].path, dir.File("school/c19.dat"));
  EXPECT_EQ(catalog.units[22].title, "あ");
  EXPECT_EQ(catalog.units[22].path, dir.File("pupil/own.dat"));
}

TEST(UnitCatalog, ABrokenIndexHidesNoOtherFolder) {
  TempDir dir;
  // The second line opens a quotation that never closes, so reading stops there and Third is lost
  // too. The pupil folder after it is still read.
  WriteIndex(dir, "school", {"\"First\",first", "\"Broken,broken", "\"Third\",third"});
  WriteIndex(dir, "pupil", {"\"Own\",own"});

  const UnitCatalog catalog =
      ReadUnitCatalog({dir.File("shipped"), dir.File("school"), dir.File("pupil")});

  EXPECT_EQ(Titles(catalog), (std::vector<std::string>{"First", "Own"}));
  ASSERT_EQ(catalog.faults.size(), 2u);
  EXPECT_EQ(catalog.faults[0].indexPath, dir.File("shipped/index.ind"))
      << "the shipped index is missing";
  // A brokenLine of 0 marks an index that could not be read at all, not one broken at a line.
  EXPECT_EQ(catalog.faults[0].brokenLine, 0);
  EXPECT_EQ(catalog.faults[1].indexPath, dir.File("school/index.ind"));
  EXPECT_EQ(catalog.faults[1].brokenLine, 2);
}

TEST(UnitCatalog, ARecordOutsideItsFolderIsNotListedAndTheOthersAre) {
  TempDir dir;
  // A climb with .. and an absolute path both leave the folder; a subfolder below it is allowed.
  WriteIndex(dir, "shipped",
             {"\"First\",first", "\"Secret\",../../../../secret/x", "\"Root\",/etc/passwd",
              "\"Below\",more/unit"});
  const UnitCatalog catalog = ReadUnitCatalog({dir.File("shipped")});
  EXPECT_EQ(Titles(catalog), (std::vector<std::string>{"First", "Below"}));
  EXPECT_EQ(catalog.units[1].path, dir.File("shipped/more/unit.dat"));
  ASSERT_EQ(catalog.faults.size(), 1u);
  // The refused records are listed by line. HidesUnits is true because units were left out.
  EXPECT_EQ(catalog.faults[0].outsideLines, (std::vector<int>{2, 3}));
  EXPECT_TRUE(catalog.faults[0].HidesUnits());
}

TEST(UnitCatalog, AnIndexInUtf8IsListedAndNamed) {
  TempDir dir;
  // WriteIndex serves only to create the folder here; the next line replaces its CR LF Shift-JIS
  // file with UTF-8 and LF ends.
  WriteIndex(dir, "shipped", {"\"放物線\",unit"});
  WriteBytes(dir.File("shipped/index.ind"), "\"放物線\",unit\n");
  const UnitCatalog catalog = ReadUnitCatalog({dir.File("shipped")});
  EXPECT_EQ(Titles(catalog), (std::vector<std::string>{"放物線"}));
  // A foreign text form is still reported as a fault so that it can be named, but HidesUnits is
  // false since every unit was listed.
  ASSERT_EQ(catalog.faults.size(), 1u);
  EXPECT_FALSE(catalog.faults[0].HidesUnits());
  EXPECT_EQ(catalog.faults[0].form, (TextForm{TextEncoding::Utf8, false, LineEnds::Lf}));
}

}  // namespace
}  // namespace kaznel
