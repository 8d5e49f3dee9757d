#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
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

// Whether a creation would do, found without creating or cutting anything.
TEST(PosixFilesTest, ProbesForWritingAsCreatingWouldFareAndChangesNothing) {
  TempDirectory directory;
  ASSERT_EQ(mkfifo("fifo", 0666), 0);
  std::filesystem::create_directory("folder");
  std::filesystem::create_symlink("loop", "loop");
  WriteBytes("data", "kept");
  const struct {
    const char* name;
    int expected;
    platform::FileKind kind;
  } cases[] = {
      {"data", 0, platform::FileKind::kFile},
      {"new", 0, platform::FileKind::kNothing},
      {"folder/new", 0, platform::FileKind::kNothing},
      {"gone/new", 3, platform::FileKind::kNothing},
      {"folder", 5, platform::FileKind::kFolder},
      {"fifo", 5, platform::FileKind::kOther},
      {"loop", 1921, platform::FileKind::kNothing},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(files.ProbeForWriting(c.name), c.expected) << c.name;
    EXPECT_EQ(files.KindOf(c.name), c.kind) << c.name;
  }
  EXPECT_EQ(ReadBytes("data"), "kept");
  EXPECT_FALSE(std::filesystem::exists("new"));
  EXPECT_FALSE(std::filesystem::exists("folder/new"));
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
