#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_directory.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDirectory;
using testing_support::WriteBytes;

platform::Files& files = platform::SystemFiles();

// Each call returns at once: a FIFO nobody writes or reads would otherwise
// block it for ever.
TEST(PosixFilesTest, RefusesEverythingButRegularFilesWithoutWaiting) {
  TempDirectory directory;
  ASSERT_EQ(mkfifo("fifo", 0666), 0);
  std::filesystem::create_directory("folder");
  std::filesystem::create_symlink("/dev/null", "device");
  for (const char* name : {"fifo", "folder", "device"}) {
    platform::FileHandle file = -1;
    EXPECT_EQ(files.ProbeForReading(name), 5) << name;
    EXPECT_EQ(files.OpenForReading(name, &file), 5) << name;
    EXPECT_EQ(files.CreateForWriting(name, &file), 5) << name;
    EXPECT_EQ(file, -1) << name;
  }
  EXPECT_TRUE(std::filesystem::is_fifo("fifo"));
}

// Whether a creation would do, found without creating or cutting anything,
// through symbolic links as the creation follows them: each target read
// from its own link's folder. Then each creation fares as foreseen.
TEST(PosixFilesTest, ProbesForWritingAsCreatingWouldFareAndChangesNothing) {
  TempDirectory directory;
  ASSERT_EQ(mkfifo("fifo", 0666), 0);
  for (const char* folder : {"folder", "deep", "deep/here", "sub"}) {
    std::filesystem::create_directory(folder);
  }
  const char* const links[][2] = {
      {"loop", "loop"},           {"ping", "pong"},
      {"pong", "ping"},           {"to-gone", "gone/x"},
      {"chain", "to-gone"},       {"to-new", "folder/linked"},
      {"to-data", "data"},        {"deep/to-sub", "sub/x"},
      {"deep/to-here", "here/x"},
  };
  for (const auto& [link, target] : links) {
    std::filesystem::create_symlink(target, link);
  }
  WriteBytes("data", "kept");
  using platform::FileKind;
  using platform::WriteBar;
  const struct {
    const char* name;
    int expected;
    FileKind kind;
    WriteBar bar;
  } cases[] = {
      {"data", 0, FileKind::kFile, WriteBar::kNone},
      {"new", 0, FileKind::kNothing, WriteBar::kNone},
      {"folder/new", 0, FileKind::kNothing, WriteBar::kNone},
      {"gone/new", 3, FileKind::kNothing, WriteBar::kNone},
      {"folder", 5, FileKind::kFolder, WriteBar::kNone},
      {"fifo", 5, FileKind::kOther, WriteBar::kNone},
      {"loop", 1921, FileKind::kNothing, WriteBar::kNone},
      {"ping", 1921, FileKind::kNothing, WriteBar::kNone},
      {"to-gone", 3, FileKind::kNothing, WriteBar::kLinkTarget},
      {"chain", 3, FileKind::kNothing, WriteBar::kLinkTarget},
      // deep/sub is missing, though ./sub is there.
      {"deep/to-sub", 3, FileKind::kNothing, WriteBar::kLinkTarget},
      {"to-new", 0, FileKind::kNothing, WriteBar::kNone},
      {"deep/to-here", 0, FileKind::kNothing, WriteBar::kNone},
      {"to-data", 0, FileKind::kFile, WriteBar::kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files.ProbeForWriting(c.name), c.expected) << c.name;
    EXPECT_EQ(files.KindOf(c.name), c.kind) << c.name;
    EXPECT_EQ(files.WhatBarsWriting(c.name), c.bar) << c.name;
  }
  EXPECT_EQ(ReadBytes("data"), "kept");
  for (const char* made :
       {"new", "folder/new", "folder/linked", "sub/x", "deep/here/x"}) {
    EXPECT_FALSE(std::filesystem::exists(made)) << made;
  }

  for (const auto& c : cases) {
    platform::FileHandle file = -1;
    const int created = files.CreateForWriting(c.name, &file);
    if (created == 0) files.Close(file);
    EXPECT_EQ(created == 0, c.expected == 0) << c.name << " gave " << created;
  }
  EXPECT_TRUE(std::filesystem::exists("folder/linked"));
  EXPECT_TRUE(std::filesystem::exists("deep/here/x"));
}

// chattr's marks on a file while the object lives, cleared after so the
// file can go. Only root sets them, on a file system that keeps them.
class MarkedFile {
 public:
  MarkedFile(const char* name, int mark)
      : fd_(open(name, O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0 || ioctl(fd_, FS_IOC_GETFLAGS, &before_) != 0) return;
    int marked = before_ | mark;
    marked_ = ioctl(fd_, FS_IOC_SETFLAGS, &marked) == 0;
  }
  ~MarkedFile() {
    if (marked_) ioctl(fd_, FS_IOC_SETFLAGS, &before_);
    if (fd_ >= 0) close(fd_);
  }
  bool marked() const { return marked_; }

 private:
  int fd_;
  int before_ = 0;
  bool marked_ = false;
};

// An append-only file passes the access check, yet the creation's open
// for writing fails; an immutable one fails both.
TEST(PosixFilesTest, AnAppendOnlyOrImmutableFileIsForeseenRefused) {
  TempDirectory directory;
  for (const int mark : {FS_APPEND_FL, FS_IMMUTABLE_FL}) {
    WriteBytes("record", "2026 2 28\r\n");
    {
      const MarkedFile marked("record", mark);
      if (!marked.marked()) GTEST_SKIP() << "no chattr marks here";
      EXPECT_EQ(files.ProbeForWriting("record"), 5) << mark;
      EXPECT_EQ(files.WhatBarsWriting("record"), platform::WriteBar::kLocked)
          << mark;
      platform::FileHandle file = -1;
      const int created = files.CreateForWriting("record", &file);
      if (created == 0) files.Close(file);
      EXPECT_EQ(created, 5) << mark;
      EXPECT_EQ(ReadBytes("record"), "2026 2 28\r\n") << mark;
    }
    EXPECT_EQ(files.ProbeForWriting("record"), 0) << mark;
    EXPECT_EQ(files.WhatBarsWriting("record"), platform::WriteBar::kNone)
        << mark;
  }
}

// fs.protected_regular, as the kernel applies it to an open with O_CREAT
// of an existing file, root's too: another user's file in a sticky folder
// writable by all (or, at 2, by its group) that is not the folder owner's.
TEST(PosixFilesTest, AnotherUsersFileInAStickyFolderIsForeseenRefused) {
  std::ifstream setting("/proc/sys/fs/protected_regular");
  int protection = 0;
  setting >> protection;
  if (protection == 0) GTEST_SKIP() << "fs.protected_regular is 0 here";
  if (geteuid() != 0) GTEST_SKIP() << "giving files to others takes root";
  TempDirectory directory;
  constexpr uid_t kFolderOwner = 1;
  constexpr uid_t kOther = 65534;
  const struct {
    mode_t folder_mode;
    uid_t file_owner;
    bool refused;
  } cases[] = {
      {01777, kOther, true},
      {01777, kFolderOwner, false},
      {01777, 0, false},
      {00777, kOther, false},
      {01775, kOther, protection >= 2},
      {01755, kOther, false},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string folder = "shared" + std::to_string(++n);
    const std::string name = folder + "/dravone.tim";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(chown(folder.c_str(), kFolderOwner, kFolderOwner), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
    WriteBytes(name, "2026 2 28\r\n");
    ASSERT_EQ(chown(name.c_str(), c.file_owner, c.file_owner), 0);
    ASSERT_EQ(chmod(name.c_str(), 0666), 0);
    const int probed = files.ProbeForWriting(name);
    EXPECT_EQ(probed, c.refused ? 5 : 0) << name;
    EXPECT_EQ(files.WhatBarsWriting(name),
              c.refused ? platform::WriteBar::kSharedFolder
                        : platform::WriteBar::kNone)
        << name;
    platform::FileHandle file = -1;
    const int created = files.CreateForWriting(name, &file);
    if (created == 0) files.Close(file);
    EXPECT_EQ(created, probed) << name;
  }
}

// fs.protected_symlinks: in a sticky folder writable by all, Linux follows
// a link only for its owner, or where the folder is the link owner's; root
// not excepted.
TEST(PosixFilesTest, ALinkTheSystemWillNotFollowIsForeseenRefused) {
  std::ifstream setting("/proc/sys/fs/protected_symlinks");
  int protection = 0;
  setting >> protection;
  if (protection == 0) GTEST_SKIP() << "fs.protected_symlinks is 0 here";
  if (geteuid() != 0) GTEST_SKIP() << "giving links to others takes root";
  TempDirectory directory;
  ASSERT_EQ(mkdir("shared", 0700), 0);
  ASSERT_EQ(chown("shared", 1, 1), 0);
  ASSERT_EQ(chmod("shared", 01777), 0);
  WriteBytes("shared/data", "kept");
  for (const uid_t link_owner : {65534u, 1u}) {
    std::filesystem::remove("shared/link");
    std::filesystem::create_symlink("data", "shared/link");
    ASSERT_EQ(lchown("shared/link", link_owner, link_owner), 0);
    const int probed = files.ProbeForWriting("shared/link");
    EXPECT_EQ(probed, link_owner == 1 ? 0 : 5) << link_owner;
    platform::FileHandle file = -1;
    const int created = files.CreateForWriting("shared/link", &file);
    if (created == 0) files.Close(file);
    EXPECT_EQ(created, probed) << link_owner;
  }
}

// The old bytes stay until the writer ends the file after its own, and
// while it writes, no other writer gets in.
TEST(PosixFilesTest, CreatingWritesOverAFileThatEndsWhereTheWriterSays) {
  TempDirectory directory;
  WriteBytes("data", "old contents");
  platform::FileHandle file = -1;
  ASSERT_EQ(files.CreateForWriting("data", &file), 0);
  EXPECT_EQ(ReadBytes("data"), "old contents");
  const int other = open("data", O_WRONLY);
  ASSERT_GE(other, 0);
  EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(files.Write(file, "new", 3), 0);
  EXPECT_EQ(ReadBytes("data"), "new contents");
  EXPECT_EQ(files.EndHere(file), 0);
  EXPECT_EQ(ReadBytes("data"), "new");
  EXPECT_EQ(files.Close(file), 0);
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  close(other);

  ASSERT_EQ(files.CreateForWriting("fresh", &file), 0);
  EXPECT_EQ(files.Write(file, "first", 5), 0);
  EXPECT_EQ(files.EndHere(file), 0);
  EXPECT_EQ(files.Close(file), 0);
  EXPECT_EQ(ReadBytes("fresh"), "first");
}

TEST(PosixFilesTest, ASymlinkLoopIsNeitherReadNorCreated) {
  TempDirectory directory;
  std::filesystem::create_symlink("loop", "loop");
  platform::FileHandle file = -1;
  EXPECT_NE(files.ProbeForReading("loop"), 0);
  EXPECT_NE(files.OpenForReading("loop", &file), 0);
  EXPECT_NE(files.CreateForWriting("loop", &file), 0);
  EXPECT_EQ(file, -1);
}

}  // namespace
