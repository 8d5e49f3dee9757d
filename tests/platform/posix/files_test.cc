#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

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

TEST(PosixFilesTest, CreatingCutsAnExistingFileAndWritesIt) {
  TempDirectory directory;
  WriteBytes("data", "old contents");
  platform::FileHandle file = -1;
  ASSERT_EQ(files.CreateForWriting("data", &file), 0);
  EXPECT_EQ(ReadBytes("data"), "");
  EXPECT_EQ(files.Write(file, "new", 3), 0);
  EXPECT_EQ(files.Close(file), 0);
  EXPECT_EQ(ReadBytes("data"), "new");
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
