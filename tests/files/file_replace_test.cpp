/*
 * Exercises ReplaceFileContent, OpenSaveTarget, LeftoverBackup and RestoreLeftoverBackup on a real
 * POSIX file system. Each test builds folders and files with chosen owners, modes, links, access
 * lists or attributes, saves, and then checks the bytes, inode, owner, group, mode and that no
 * stray entry stays. The expected inodes show three ways of saving: a new file renamed over an own
 * single-name file, writing in place, and creating a file. Parts needing another user run only as
 * root, through RunAsOrdinaryUser; FileSizeLimit and a forked child make writes fail part-way.
 */
#include "files/file_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/file_errors.h"
#include "support/file_size_limit.h"
#include "support/ordinary_user.h"
#include "support/temp_dir.h"

namespace kaznel {
namespace {

using testing::FileSizeLimit;
using testing::kOrdinaryGid;
using testing::kOrdinaryUid;
using testing::ReadBytes;
using testing::RunAsOrdinaryUser;
using testing::RunningAsRoot;
using testing::WriteBytes;

// kOld and kNew are both 13 bytes, so only their contents tell them apart.
const std::string kOld = "old content\r\n";
const std::string kNew = "new content\r\n";
// Longer than the file size limit of the half-way failures.
const std::string kLong(4000, 'n');

// Sorted names, dot files included, so a leftover temporary or backup shows up as an extra entry.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// lstat describes a link itself, not the file it leads to.
struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

// A temporary folder with sub-folders that an ordinary user can reach.
class FileReplaceTest : public ::testing::Test {
 protected:
  // 0755 lets the ordinary user that some tests switch to pass through the temporary directory
  // into the folders inside.
  FileReplaceTest() { ::chmod(temp_.path().c_str(), 0755); }

  // A new sub-folder with the given owner and mode (the owner only where this process may
  // give files away).
  std::string Folder(const std::string& name, uid_t uid, gid_t gid, mode_t mode) {
    const std::string path = temp_.File(name);
    // Created 0700 and given its final mode only after the chown, so it ends with exactly the mode
    // asked for, sticky bit included.
    EXPECT_EQ(::mkdir(path.c_str(), 0700), 0);
    // Without root, no chown is tried and the folder stays the running user's.
    if (RunningAsRoot()) {
      EXPECT_EQ(::chown(path.c_str(), uid, gid), 0);
    }
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    return path;
  }
  // A file holding kOld with the given owner and mode.
  static std::string OldFile(const std::string& folder, uid_t uid, gid_t gid, mode_t mode) {
    const std::string path = folder + "/pupil.usd";
    WriteBytes(path, kOld);
    if (RunningAsRoot()) {
      EXPECT_EQ(::chown(path.c_str(), uid, gid), 0);
    }
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    return path;
  }
  // The ids of the user that the ordinary-user parts run as.
  static uid_t OrdinaryUid() { return RunningAsRoot() ? kOrdinaryUid : ::geteuid(); }
  static gid_t OrdinaryGid() { return RunningAsRoot() ? kOrdinaryGid : ::getegid(); }

  testing::TempDir temp_;
};

// GTEST_SKIP returns from the test body, so nothing after the macro runs when it skips.
#define SKIP_UNLESS_ROOT() \
  if (!RunningAsRoot()) GTEST_SKIP() << "needs root to give the test files to another user"
// RunAsOrdinaryUser reports false when it cannot switch users, and the test is then skipped rather
// than run as the wrong user.
#define RUN_AS_ORDINARY_USER(body) \
  if (!RunAsOrdinaryUser(body)) GTEST_SKIP() << "cannot switch to uid/gid 65534 here"

TEST_F(FileReplaceTest, WriteProtectedFileIsRefusedAndKept) {
  const std::string folder = Folder("own", OrdinaryUid(), OrdinaryGid(), 0755);
  const std::string path = OldFile(folder, OrdinaryUid(), OrdinaryGid(), 0444);
  RUN_AS_ORDINARY_USER(
      [&] { EXPECT_EQ(ReplaceFileContent(path, kNew), file_error::kPermissionDenied); });
  EXPECT_EQ(ReadBytes(path), kOld);
  // Mode and entries are unchanged, so the refusal left no temporary and changed nothing.
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0444u);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"pupil.usd"});
}

// Everyone may add files to the folder, but only a file's owner may rename over it; the file
// itself is writable, so the save succeeds and the file stays its owner's.
TEST_F(FileReplaceTest, AnotherOwnersFileInAStickyFolderIsWrittenInPlace) {
  SKIP_UNLESS_ROOT();
  const std::string folder = Folder("shared", 0, 0, 01777);
  // The writer's own group, so that only the owner tells the two ways apart.
  const std::string path = OldFile(folder, 0, kOrdinaryGid, 0666);
  // In the sticky folder, renaming over root's file would be refused, so success here means the
  // text was written into the file.
  RUN_AS_ORDINARY_USER([&] { EXPECT_EQ(ReplaceFileContent(path, kNew), file_error::kNone); });
  EXPECT_EQ(ReadBytes(path), kNew);
  const struct stat st = StatOf(path);
  // The owner is still 0, so the writer's own new file did not take the old one's place.
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(st.st_gid, kOrdinaryGid);
  EXPECT_EQ(st.st_mode & 07777, 0666u);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"pupil.usd"});
}

TEST_F(FileReplaceTest, RootKeepsTheOwnerGroupAndModeOfAPupilsFile) {
  SKIP_UNLESS_ROOT();
  const std::string folder = Folder("pupil", kOrdinaryUid, kOrdinaryGid, 0755);
  const std::string path = OldFile(folder, kOrdinaryUid, kOrdinaryGid, 0640);
  // Recorded so that the check below can tell writing in place from replacing the file.
  const ino_t inode = StatOf(path).st_ino;
  EXPECT_EQ(ReplaceFileContent(path, kNew), file_error::kNone);
  EXPECT_EQ(ReadBytes(path), kNew);
  const struct stat st = StatOf(path);
  EXPECT_EQ(st.st_uid, kOrdinaryUid);
  EXPECT_EQ(st.st_gid, kOrdinaryGid);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_ino, inode) << "written in place";
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"pupil.usd"});
}

// A new file would get the writer's own group, which the writer cannot change to this one.
TEST_F(FileReplaceTest, AGroupTheWriterIsNotInIsKept) {
  SKIP_UNLESS_ROOT();
  const std::string folder = Folder("own", kOrdinaryUid, kOrdinaryGid, 0755);
  // Group 0 is one the ordinary writer is not in.
  const std::string path = OldFile(folder, kOrdinaryUid, 0, 0664);
  RUN_AS_ORDINARY_USER([&] { EXPECT_EQ(ReplaceFileContent(path, kNew), file_error::kNone); });
  EXPECT_EQ(ReadBytes(path), kNew);
  EXPECT_EQ(StatOf(path).st_gid, 0u);
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0664u);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"pupil.usd"});
}

TEST_F(FileReplaceTest, OwnSingleFileIsReplacedWholeWithItsModeAndGroup) {
  const std::string folder = Folder("own", OrdinaryUid(), OrdinaryGid(), 0755);
  // 0604 is a mode a new file would not get from a usual umask, so finding it afterwards shows it
  // was copied.
  const std::string path = OldFile(folder, OrdinaryUid(), OrdinaryGid(), 0604);
  const ino_t inode = StatOf(path).st_ino;
  RUN_AS_ORDINARY_USER([&] { EXPECT_EQ(ReplaceFileContent(path, kNew), file_error::kNone); });
  EXPECT_EQ(ReadBytes(path), kNew);
  const struct stat st = StatOf(path);
  // The inode changed: unlike the cases above, this file was replaced by a new one.
  EXPECT_NE(st.st_ino, inode) << "a complete new file took the old one's place";
  EXPECT_EQ(st.st_uid, OrdinaryUid());
  EXPECT_EQ(st.st_gid, OrdinaryGid());
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"pupil.usd"});
}

TEST_F(FileReplaceTest, BothNamesOfAHardLinkedFileSeeTheNewText) {
  const std::string folder = Folder("own", OrdinaryUid(), OrdinaryGid(), 0755);
  const std::string path = OldFile(folder, OrdinaryUid(), OrdinaryGid(), 0644);
  // A second name for the same inode: after a rename, other.usd would keep the old text and the
  // count would fall to 1 on each inode.
  ASSERT_EQ(::link(path.c_str(), (folder + "/other.usd").c_str()), 0);
  EXPECT_EQ(ReplaceFileContent(path, kNew), file_error::kNone);
  EXPECT_EQ(ReadBytes(path), kNew);
  EXPECT_EQ(ReadBytes(folder + "/other.usd"), kNew);
  EXPECT_EQ(StatOf(path).st_nlink, 2u);
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{"other.usd", "pupil.usd"}));
}

TEST_F(FileReplaceTest, SymbolicLinksLeadToTheFileTheyName) {
  const struct {
    const char* name;
    const char* link;    // what the link "link.usd" holds
    const char* target;  // the file that must receive the text, relative to the folder
    bool targetExists;
  } rows[] = {
      {"live link, relative", "real.usd", "real.usd", true},
      {"live link into a sub-folder", "sub/real.usd", "sub/real.usd", true},
      {"dangling link creates its target", "made.usd", "made.usd", false},
      {"dangling link into a sub-folder", "sub/made.usd", "sub/made.usd", false},
      {"chain of links", "chain.usd", "sub/real.usd", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    testing::TempDir dir;
    std::filesystem::create_directory(dir.File("sub"));
    WriteBytes(dir.File("real.usd"), kOld);
    WriteBytes(dir.File("sub/real.usd"), kOld);
    // chain.usd always leads to sub/real.usd, so in the chain row link.usd reaches its file
    // through two links.
    std::filesystem::create_symlink("sub/real.usd", dir.File("chain.usd"));
    std::filesystem::create_symlink(row.link, dir.File("link.usd"));
    EXPECT_EQ(ReplaceFileContent(dir.File("link.usd"), kNew), file_error::kNone);
    // The save keeps link.usd a link holding the same text; it never puts a plain file in the
    // link's place.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.usd")));
    EXPECT_EQ(std::filesystem::read_symlink(dir.File("link.usd")).string(), row.link);
    EXPECT_EQ(ReadBytes(dir.File(row.target)), kNew);
    // Nothing but the links and their files, the one made included.
    std::vector<std::string> top = {"chain.usd", "link.usd", "real.usd", "sub"};
    std::vector<std::string> sub = {"real.usd"};
    // A dangling link's target is created, and that new file is the only entry added, either in
    // the top folder or in sub.
    if (!row.targetExists) {
      const std::string made = row.target;
      if (made.starts_with("sub/")) {
        // substr(4) drops the "sub/" prefix to leave the name inside sub.
        sub.push_back(made.substr(4));
      } else {
        top.push_back(made);
      }
    }
    std::sort(top.begin(), top.end());
    std::sort(sub.begin(), sub.end());
    EXPECT_EQ(Entries(dir.path()), top);
    EXPECT_EQ(Entries(dir.File("sub")), sub);
  }
}

TEST_F(FileReplaceTest, BrokenLinksAreReported) {
  testing::TempDir dir;
  std::filesystem::create_symlink("gone/made.usd", dir.File("into_nowhere.usd"));
  std::filesystem::create_symlink("loop_b.usd", dir.File("loop_a.usd"));
  std::filesystem::create_symlink("loop_a.usd", dir.File("loop_b.usd"));
  // A link into a missing folder gives kPathNotFound, and a loop of two links gives
  // kPathFileAccess; neither save creates anything.
  EXPECT_EQ(ReplaceFileContent(dir.File("into_nowhere.usd"), kNew), file_error::kPathNotFound);
  EXPECT_EQ(ReplaceFileContent(dir.File("loop_a.usd"), kNew), file_error::kPathFileAccess);
  EXPECT_EQ(Entries(dir.path()),
            (std::vector<std::string>{"into_nowhere.usd", "loop_a.usd", "loop_b.usd"}));
}

// The access list in the binary form of the "system.posix_acl_access" attribute: read and
// write for the owner and for user 1234 as well.
std::string AccessListGrantingAnotherUser() {
  struct Entry {
    std::uint16_t tag, perm;
    std::uint32_t id;
  };
  const std::uint32_t version = 2;
  const Entry entries[] = {
      {0x01, 6, ~0u}, {0x02, 6, 1234}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
  // The version's bytes come first, then the entries as they lie in memory: 4 + 5 × 8 = 44 bytes
  // in this machine's byte order.
  std::string blob(reinterpret_cast<const char*>(&version), sizeof version);
  blob.append(reinterpret_cast<const char*>(entries), sizeof entries);
  return blob;
}

TEST_F(FileReplaceTest, AFileWithAnAccessListKeepsIt) {
  const std::string folder = Folder("own", OrdinaryUid(), OrdinaryGid(), 0755);
  const std::string path = OldFile(folder, OrdinaryUid(), OrdinaryGid(), 0644);
  const std::string acl = AccessListGrantingAnotherUser();
  if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
    GTEST_SKIP() << "this file system keeps no access lists";
  }
  RUN_AS_ORDINARY_USER([&] { EXPECT_EQ(ReplaceFileContent(path, kNew), file_error::kNone); });
  EXPECT_EQ(ReadBytes(path), kNew);
  // getxattr with a null buffer returns the attribute's size, so a positive value means the list
  // survived the save.
  EXPECT_GT(::getxattr(path.c_str(), "system.posix_acl_access", nullptr, 0), 0);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"pupil.usd"});
}

// The file size limit stops each way of writing after 100 bytes, as a full disk would.
TEST_F(FileReplaceTest, AWriteFailingHalfWayKeepsTheOldContentAndLeavesNothingBehind) {
  const std::string folder = Folder("own", OrdinaryUid(), OrdinaryGid(), 0755);
  const std::string path = OldFile(folder, OrdinaryUid(), OrdinaryGid(), 0644);
  const std::string linked = folder + "/linked.usd";
  WriteBytes(linked, kOld);
  // The second name makes saves to linked.usd go in place, while pupil.usd has one name and is
  // replaced by rename.
  ASSERT_EQ(::link(linked.c_str(), (folder + "/second_name.usd").c_str()), 0);
  const std::vector<std::string> before = Entries(folder);
  const struct {
    const char* name;
    std::string path;
    std::string left;  // what the file holds afterwards ("" for no file)
  } rows[] = {
      {"replaced by rename", path, kOld},
      {"written in place", linked, kOld},
      {"a new file", folder + "/new.usd", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    {
      // Scoped so that the limit is lifted before the checks read files back.
      FileSizeLimit limit(100);
      // The limit is 100 bytes and kLong is 4000, so every way stops part-way and must report
      // kDiskFull.
      EXPECT_EQ(ReplaceFileContent(row.path, kLong), file_error::kDiskFull);
    }
    EXPECT_EQ(ReadBytes(row.path), row.left);
    // The entries match those from before the loop, so no temporary, backup or half-made new file
    // is left.
    EXPECT_EQ(Entries(folder), before);
  }
  // The untouched second name shows that writing in place restored the shared inode, not just one
  // name.
  EXPECT_EQ(ReadBytes(folder + "/second_name.usd"), kOld);
}

// A folder the writer may not add files to: the copy of the old content goes to the
// temporary folder, and from there back into the file.
TEST_F(FileReplaceTest, WithoutRoomBesideTheFileItsCopyGoesToTheTemporaryFolder) {
  SKIP_UNLESS_ROOT();
  // A root-owned 0755 folder: the ordinary user may write pupil.usd but may not add entries beside
  // it.
  const std::string folder = Folder("closed", 0, 0, 0755);
  const std::string path = OldFile(folder, kOrdinaryUid, kOrdinaryGid, 0644);
  const std::string tmp = Folder("tmp", kOrdinaryUid, kOrdinaryGid, 0700);
  RUN_AS_ORDINARY_USER([&] {
    ::setenv("TMPDIR", tmp.c_str(), 1);
    {
      FileSizeLimit limit(100);
      EXPECT_EQ(ReplaceFileContent(path, kLong), file_error::kDiskFull);
    }
    // Writing in place failed part-way, yet the old text is back, copied from the temporary
    // folder.
    EXPECT_EQ(ReadBytes(path), kOld);
    // A second save without the limit succeeds, so the failure left the file in a state that can
    // be saved over.
    EXPECT_EQ(ReplaceFileContent(path, kNew), file_error::kNone);
  });
  EXPECT_EQ(ReadBytes(path), kNew);
  EXPECT_EQ(StatOf(path).st_uid, kOrdinaryUid);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"pupil.usd"});
  // The copy in the temporary folder is gone once it has been used.
  EXPECT_TRUE(Entries(tmp).empty());
}

TEST_F(FileReplaceTest, DevicesAreWrittenAsTheyAre) {
  EXPECT_EQ(ReplaceFileContent("/dev/null", kNew), file_error::kNone);
  // Writing to /dev/full fails with ENOSPC, reported as kDiskFull; /dev/null takes the bytes as
  // they are.
  EXPECT_EQ(ReplaceFileContent("/dev/full", kNew), file_error::kDiskFull);
}

std::optional<std::string> AttributeOf(const std::string& path, const char* name) {
  // 256 bytes suffice for the attributes read here; a longer value makes getxattr fail with
  // ERANGE, reported here as no attribute.
  std::string value(256, '\0');
  const ssize_t n = ::getxattr(path.c_str(), name, value.data(), value.size());
  if (n < 0) return std::nullopt;
  // Trimmed to the length getxattr returned.
  value.resize(static_cast<std::size_t>(n));
  return value;
}

// Root saves through a link in a folder of the given owner and mode: "lesson.usd", which
// leads to "victim.usd" outside that folder, or "lesson", which leads to the folder that holds
// "victim.usd".
struct LinkRow {
  const char* name;
  uid_t folderOwner;
  mode_t folderMode;
  uid_t linkOwner;
  bool victimExists;
  // Whether root's save is expected to reach victim.usd; otherwise it must be refused with
  // kPermissionDenied.
  bool followed;
  // The link then names a folder, and the save goes through it to victim.usd.
  bool folderLink = false;
};

class LinkRuleTest : public FileReplaceTest, public ::testing::WithParamInterface<LinkRow> {};

TEST_P(LinkRuleTest, OnlyLinksNobodyCouldHavePlantedAreFollowed) {
  SKIP_UNLESS_ROOT();
  const LinkRow& row = GetParam();
  // The owner's uid is used as its gid as well.
  const std::string folder = Folder("links", row.folderOwner, row.folderOwner, row.folderMode);
  const std::string victim = temp_.File("victim.usd");
  if (row.victimExists) WriteBytes(victim, kOld);
  const std::string link = folder + (row.folderLink ? "/lesson" : "/lesson.usd");
  // A folder link leads to the temporary directory that holds victim.usd; a file link leads
  // straight to victim.usd.
  ASSERT_EQ(::symlink(row.folderLink ? temp_.path().c_str() : victim.c_str(), link.c_str()), 0);
  // lchown changes the owner of the link itself, not of what it leads to.
  ASSERT_EQ(::lchown(link.c_str(), row.linkOwner, row.linkOwner), 0);
  EXPECT_EQ(ReplaceFileContent(row.folderLink ? link + "/victim.usd" : link, kNew),
            row.followed ? file_error::kNone : file_error::kPermissionDenied);
  if (row.followed) {
    EXPECT_EQ(ReadBytes(victim), kNew);
  } else {
    // A refused save neither changes an existing victim nor creates a missing one; "" is expected
    // for the missing case.
    EXPECT_EQ(ReadBytes(victim), row.victimExists ? kOld : "");
    EXPECT_EQ(std::filesystem::exists(victim), row.victimExists);
  }
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Entries(folder), std::vector<std::string>{row.folderLink ? "lesson" : "lesson.usd"});
}

// Refused only where the folder is sticky and writable by others (01777) and the link belongs to
// neither the saver (root) nor the folder's owner. Without the sticky bit (0777), or with others
// unable to write (01775), the link is followed.
INSTANTIATE_TEST_SUITE_P(
    Rows, LinkRuleTest,
    ::testing::Values(
        LinkRow{"OwnLinkInOwnFolder", 0, 0755, 0, true, true},
        LinkRow{"OwnLinkInAStickySharedFolder", kOrdinaryUid, 01777, 0, true, true},
        LinkRow{"AnothersLinkInAStickySharedFolder", 0, 01777, kOrdinaryUid, true, false},
        LinkRow{"AnothersDanglingLinkInAStickySharedFolder", 0, 01777, kOrdinaryUid, false, false},
        LinkRow{"TheFolderOwnersLinkInItsStickyFolder", kOrdinaryUid, 01777, kOrdinaryUid, true,
                true},
        LinkRow{"AnothersLinkInASharedFolderWithoutTheStickyBit", 0, 0777, kOrdinaryUid, true,
                true},
        LinkRow{"AnothersLinkInAStickyFolderOthersMayNotWrite", 0, 01775, kOrdinaryUid, true, true},
        LinkRow{"OwnFolderLinkInAStickySharedFolder", kOrdinaryUid, 01777, 0, true, true, true},
        LinkRow{"AnothersFolderLinkInAStickySharedFolder", 0, 01777, kOrdinaryUid, true, false,
                true}),
    [](const auto& info) { return std::string(info.param.name); });

// The file is checked (as when the user is asked whether to overwrite it), then a link to
// another file takes its name: the save must not reach that other file.
class SwappedLinkTest : public FileReplaceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SwappedLinkTest, ALinkSwappedInAfterTheCheckIsNotFollowed) {
  const std::string folder = Folder("own", OrdinaryUid(), OrdinaryGid(), 0755);
  const std::string path = OldFile(folder, OrdinaryUid(), OrdinaryGid(), 0644);
  // With a second name the save goes in place; with one name it goes by rename.
  if (GetParam()) {
    ASSERT_EQ(::link(path.c_str(), (folder + "/second_name.usd").c_str()), 0);
  }
  const std::string victim = temp_.File("victim.usd");
  WriteBytes(victim, kOld);
  SaveTarget target;
  // The target is opened from the path before the swap, and the save below goes through target,
  // not through the path again.
  ASSERT_EQ(OpenSaveTarget(path, target), file_error::kNone);
  const std::string swap = folder + "/swap";
  ASSERT_EQ(::symlink(victim.c_str(), swap.c_str()), 0);
  // rename puts the link in place at once, so the path never goes missing between the check and
  // the save.
  ASSERT_EQ(::rename(swap.c_str(), path.c_str()), 0);
  // The save sees that the name no longer leads to the file it opened, and refuses with
  // kPathFileAccess without touching the victim.
  EXPECT_EQ(ReplaceFileContent(target, kNew), file_error::kPathFileAccess);
  EXPECT_EQ(ReadBytes(victim), kOld);
  EXPECT_TRUE(std::filesystem::is_symlink(path));
}

INSTANTIATE_TEST_SUITE_P(Rows, SwappedLinkTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "WrittenInPlace" : "ReplacedByRename");
});

// An own file with one name is replaced by a new one: that new file must carry exactly
// the old one's access list and user attributes, and not its folder's default list.
struct AttributeRow {
  const char* name;
  bool fileList;
  bool folderDefaultList;
  bool userAttribute;
  mode_t mode;
};

class AttributeTest : public FileReplaceTest, public ::testing::WithParamInterface<AttributeRow> {};

TEST_P(AttributeTest, TheNewFileCarriesExactlyTheOldOnesAccess) {
  const AttributeRow& row = GetParam();
  const std::string folder = Folder("own", OrdinaryUid(), OrdinaryGid(), 0755);
  const std::string acl = AccessListGrantingAnotherUser();
  // A default list on the folder would be given to any new file made in it, which the replacement
  // must not take.
  if (row.folderDefaultList &&
      ::setxattr(folder.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0) != 0) {
    GTEST_SKIP() << "this file system keeps no access lists";
  }
  const std::string path = OldFile(folder, OrdinaryUid(), OrdinaryGid(), row.mode);
  if (row.fileList) {
    if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
      GTEST_SKIP() << "this file system keeps no access lists";
    }
  } else {
    ::removexattr(path.c_str(), "system.posix_acl_access");  // one the folder gave it
    // Sets the row's mode again, so the file starts with exactly that mode and no list.
    ASSERT_EQ(::chmod(path.c_str(), row.mode), 0);
  }
  const std::string note = "unit 3, lesson 2";
  if (row.userAttribute &&
      ::setxattr(path.c_str(), "user.kaznel.note", note.data(), note.size(), 0) != 0) {
    GTEST_SKIP() << "this file system keeps no user attributes";
  }
  const struct stat before = StatOf(path);
  // Recorded before the save, so "no list" and an exact list are both compared.
  const std::optional<std::string> listBefore = AttributeOf(path, "system.posix_acl_access");
  RUN_AS_ORDINARY_USER([&] { EXPECT_EQ(ReplaceFileContent(path, kNew), file_error::kNone); });
  EXPECT_EQ(ReadBytes(path), kNew);
  const struct stat after = StatOf(path);
  // A new inode, so the mode, list and attributes below were carried over onto the new file.
  EXPECT_NE(after.st_ino, before.st_ino) << "replaced by rename";
  EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
  EXPECT_EQ(AttributeOf(path, "system.posix_acl_access"), listBefore);
  EXPECT_EQ(AttributeOf(path, "user.kaznel.note"),
            row.userAttribute ? std::optional<std::string>(note) : std::nullopt);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"pupil.usd"});
}

INSTANTIATE_TEST_SUITE_P(Rows, AttributeTest,
                         ::testing::Values(AttributeRow{"AccessList", true, false, false, 0644},
                                           AttributeRow{"UserAttribute", false, false, true, 0600},
                                           AttributeRow{"NoListWhereTheFolderHasADefaultOne", false,
                                                        true, false, 0640},
                                           AttributeRow{"AllTogether", true, true, true, 0640}),
                         [](const auto& info) { return std::string(info.param.name); });

// The path is as long as paths go, so that a temporary's path beside it would be longer.
TEST_F(FileReplaceTest, APathAsLongAsPathsGoIsSavedEachWay) {
  std::string folder = temp_.path();
  // The room left for a name in the last folder: PATH_MAX - 1 minus the folder's length and one
  // '/'.
  const auto room = [&] { return static_cast<std::size_t>(PATH_MAX - 1) - folder.size() - 1; };
  while (room() > 10) {
    // Components of up to 200 'd's, each leaving at least 9 characters of room, so the loop ends
    // with 9 or 10 left.
    folder += "/" + std::string(std::min<std::size_t>(200, room() - 9 - 1), 'd');
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  }
  // With 10 left, the name is 6 'p's plus ".usd", and folder + '/' + name comes to exactly
  // PATH_MAX - 1.
  const std::string path = folder + "/" + std::string(room() - 4, 'p') + ".usd";
  ASSERT_EQ(path.size(), static_cast<std::size_t>(PATH_MAX - 1));
  // The same path is saved three ways: created, replaced by rename, then written in place once a
  // second name exists.
  EXPECT_EQ(ReplaceFileContent(path, kOld), file_error::kNone) << "a new file";
  EXPECT_EQ(ReadBytes(path), kOld);
  EXPECT_EQ(ReplaceFileContent(path, kNew), file_error::kNone) << "replaced by rename";
  EXPECT_EQ(ReadBytes(path), kNew);
  ASSERT_EQ(::link(path.c_str(), (folder + "/o").c_str()), 0);
  EXPECT_EQ(ReplaceFileContent(path, kOld), file_error::kNone) << "written in place";
  EXPECT_EQ(ReadBytes(folder + "/o"), kOld);
  // Only the file and its second name "o", so no temporary stayed at this depth.
  EXPECT_EQ(Entries(folder).size(), 2u);
}

TEST_F(FileReplaceTest, OnlyTemporariesThatNoWriterHoldsAreRemoved) {
  const std::string folder = Folder("own", OrdinaryUid(), OrdinaryGid(), 0755);
  const std::string path = OldFile(folder, OrdinaryUid(), OrdinaryGid(), 0644);
  // Two regular temporaries named the way saves name them; only the one whose lock no one holds is
  // expected to go.
  const std::string killed = folder + "/.kaznel-4000000-0.tmp";
  const std::string running = folder + "/.kaznel-4000001-0.tmp";
  WriteBytes(killed, kOld);
  WriteBytes(running, kOld);
  // A .tmp file without the prefix, and a folder and a link with it, are all expected to stay.
  WriteBytes(folder + "/notes.tmp", kOld);
  ASSERT_EQ(::mkdir((folder + "/.kaznel-folder.tmp").c_str(), 0755), 0);
  ASSERT_EQ(::symlink(running.c_str(), (folder + "/.kaznel-link.tmp").c_str()), 0);
  const int holder = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  // The exclusive lock marks this temporary as held by a running writer.
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  EXPECT_EQ(ReplaceFileContent(path, kNew), file_error::kNone);
  EXPECT_EQ(Entries(folder),
            (std::vector<std::string>{".kaznel-4000001-0.tmp", ".kaznel-folder.tmp",
                                      ".kaznel-link.tmp", "notes.tmp", "pupil.usd"}));
  ::close(holder);
  // The descriptor is closed and its lock gone, so this save removes that temporary too.
  EXPECT_EQ(ReplaceFileContent(path, kOld), file_error::kNone);
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{".kaznel-folder.tmp", ".kaznel-link.tmp",
                                                       "notes.tmp", "pupil.usd"}));
}

// A writer dies half-way through writing a file in place (the file size limit's signal
// stops it). The file is left mixed, its old content beside it; then either that backup is
// put back or a later save succeeds, and the backup goes.
class InterruptedSaveTest : public FileReplaceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InterruptedSaveTest, TheBackupIsOfferedUntilRestoredOrSavedOver) {
  const bool restore = GetParam();
  const std::string folder = Folder("own", OrdinaryUid(), OrdinaryGid(), 0755);
  const std::string path = OldFile(folder, OrdinaryUid(), OrdinaryGid(), 0644);
  const std::string second = folder + "/second_name.usd";
  ASSERT_EQ(::link(path.c_str(), second.c_str()), 0);
  // No backup exists before any interrupted save.
  EXPECT_EQ(LeftoverBackup(path), std::nullopt);
  // Flushes stdio buffers before fork, so the child cannot write the parent's buffered output a
  // second time.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // No core file when the signal kills the child.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::signal(SIGXFSZ, SIG_DFL);
    // Writing past 100 bytes raises SIGXFSZ, whose default action, restored just above, kills the
    // child mid-write.
    const rlimit small{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &small);
    // _exit is reached only if this call returns, which the parent's check on the signal rejects.
    ReplaceFileContent(path, kLong);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the writer ran to its end";
  // The first 100 bytes of kLong went into the file before the child died.
  EXPECT_EQ(ReadBytes(path), kLong.substr(0, 100)) << "written half-way";
  const std::optional<std::string> backup = LeftoverBackup(path);
  // The backup sits beside the file under its name with "~" added.
  ASSERT_EQ(backup, folder + "/pupil.usd~");
  EXPECT_EQ(ReadBytes(*backup), kOld);
  EXPECT_EQ(restore ? RestoreLeftoverBackup(path) : ReplaceFileContent(path, kNew),
            file_error::kNone);
  // The second name sees the result too, so both ways worked on the shared inode.
  EXPECT_EQ(ReadBytes(second), restore ? kOld : kNew);
  EXPECT_EQ(LeftoverBackup(path), std::nullopt);
  EXPECT_EQ(Entries(folder), (std::vector<std::string>{"pupil.usd", "second_name.usd"}));
  // With the backup gone, a second restore reports kFileNotFound.
  EXPECT_EQ(RestoreLeftoverBackup(path), file_error::kFileNotFound);
}

INSTANTIATE_TEST_SUITE_P(Rows, InterruptedSaveTest, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "Restored" : "SavedOver");
});

}  // namespace
}  // namespace kaznel
