/*
 * Tests how the program picks the folder holding its material and the folder for pupils' files,
 * each test building a fake layout under a temporary folder. SetUp points HOME and XDG_CONFIG_HOME
 * into that layout, so the standard locations and the desktop's folder settings resolve there.
 * TearDown restores both variables and makes bin writable again after the test that locks it. The
 * tests fix an order of choice: an index beside the executable comes before an installed share
 * folder, and pupils' files stay beside the program only in a writable build tree, else go to
 * Documents/Kaznel, else to the home folder.
 */
#include "ui/program_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <QtGlobal>
#include <filesystem>

#include "support/temp_dir.h"

namespace kaznel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteBytes;

// A program laid out under a temporary folder: bin/ for the executable, share/kaznel/ for an
// installed copy's material, home/ as the user's home folder.
class ProgramFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Bin());
    fs::create_directories(Home());
    // The earlier values are kept so that TearDown can put them back and the change does not
    // outlast the test.
    savedHome_ = qgetenv("HOME");
    savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(Home()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Home() + "/.config"));
  }
  void TearDown() override {
    qputenv("HOME", savedHome_);
    qputenv("XDG_CONFIG_HOME", savedConfig_);
    ::chmod(Bin().c_str(), 0755);
  }
  std::string Bin() const { return dir_.File("bin"); }
  std::string Share() const { return dir_.File("share/kaznel"); }
  std::string Home() const { return dir_.File("home"); }

  TempDir dir_;
  QByteArray savedHome_;
  QByteArray savedConfig_;
};

TEST_F(ProgramFoldersTest, MaterialBesideTheExecutableComesFirst) {
  fs::create_directories(Share());
  WriteBytes(Bin() + "/index.ind", "\"Unit\",unit\r\n");
  // Only the index.ind in bin makes bin the material folder, even though share/kaznel exists too.
  EXPECT_EQ(FindMaterialDirectory(Bin()), Bin());
  EXPECT_EQ(FindMaterialDirectory(Bin() + "/"), Bin()) << "a trailing slash changes nothing";
}

TEST_F(ProgramFoldersTest, InstalledMaterialIsFoundFromAnyPrefix) {
  fs::create_directories(Share());
  // share/kaznel lies at ../share/kaznel from bin, the installed layout, so it is found relative
  // to the executable's folder.
  EXPECT_EQ(FindMaterialDirectory(Bin()), Share());
}

TEST_F(ProgramFoldersTest, WithoutMaterialTheExecutableFolderIsNamed) {
  EXPECT_EQ(FindMaterialDirectory(Bin()), Bin());
}

TEST_F(ProgramFoldersTest, BuildTreeKeepsPupilsFilesBesideTheProgram) {
  // The same folder given as executable folder and material folder marks a build tree; bin is
  // writable, so the files stay there.
  EXPECT_EQ(PupilFilesDirectory(Bin(), Bin()), Bin());
  EXPECT_FALSE(fs::exists(Home() + "/Documents")) << "nothing is created that is not used";
}

TEST_F(ProgramFoldersTest, ReadOnlyProgramFolderSendsPupilsFilesToDocuments) {
  // Root ignores permission bits, so the chmod below would not make the folder read-only.
  if (::geteuid() == 0) GTEST_SKIP() << "every folder is writable for root";
  ASSERT_EQ(::chmod(Bin().c_str(), 0555), 0);
  EXPECT_EQ(PupilFilesDirectory(Bin(), Bin()), Home() + "/Documents/Kaznel");
  EXPECT_TRUE(fs::is_directory(Home() + "/Documents/Kaznel"));
}

TEST_F(ProgramFoldersTest, InstalledCopyKeepsPupilsFilesInDocumentsEvenWhenWritable) {
  fs::create_directories(Share());
  // A material folder apart from bin marks an installed copy, which never writes beside the
  // program.
  EXPECT_EQ(PupilFilesDirectory(Bin(), Share()), Home() + "/Documents/Kaznel");
  EXPECT_TRUE(fs::is_directory(Home() + "/Documents/Kaznel")) << "created on first use";
  EXPECT_EQ(PupilFilesDirectory(Bin(), Share()), Home() + "/Documents/Kaznel") << "and found again";
}

TEST_F(ProgramFoldersTest, DocumentsFolderOfTheDesktopSettingsIsUsed) {
  // A Japanese desktop names the documents folder in Japanese.
  fs::create_directories(Home() + "/.config");
  // The file lies under XDG_CONFIG_HOME as SetUp set it, and $HOME expands to the fake home
  // folder.
  WriteBytes(Home() + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/ドキュメント\"\n");
  EXPECT_EQ(PupilFilesDirectory(Bin(), Share()), Home() + "/ドキュメント/Kaznel");
}

TEST_F(ProgramFoldersTest, UncreatableDocumentsFolderFallsBackToHome) {
  // A plain file named Documents stops the folder from being created, so the home folder itself is
  // returned.
  WriteBytes(Home() + "/Documents", "a file where the folder should be");
  EXPECT_EQ(PupilFilesDirectory(Bin(), Share()), Home());
}

}  // namespace
}  // namespace kaznel
