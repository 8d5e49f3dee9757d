/*
 * Checks ErrorNumberFromErrno, which turns a POSIX errno into the Windows error number for the
 * same cause, using the path of the failing call where that decides it.
 */
#include "platform/posix/error_numbers.h"

#include <errno.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_directory.h"

namespace {

using platform::ErrorNumberFromErrno;

TEST(ErrorNumbersTest, GiveTheWindowsNumberForTheSameCause) {
  // Several errnos share a number, as EMFILE and ENFILE both give 4; EINVAL, paired with nothing
  // here, comes back as 10000 plus its errno.
  const std::pair<int, int> cases[] = {
      {ENOTDIR, 3},  {EMFILE, 4},         {ENFILE, 4},
      {EACCES, 5},   {EPERM, 5},          {EISDIR, 5},
      {ENOSPC, 112}, {EROFS, 19},         {EBUSY, 32},
      {ETXTBSY, 32}, {ENAMETOOLONG, 206}, {EDQUOT, 1295},
      {EIO, 1117},   {ELOOP, 1921},       {EINVAL, 10000 + EINVAL},
  };
  for (const auto& [error, number] : cases) {
    EXPECT_EQ(ErrorNumberFromErrno(error, "x"), number) << error;
  }
}

TEST(ErrorNumbersTest, TellAMissingFileFromAMissingDirectory) {
  testing_support::TempDirectory directory;
  std::filesystem::create_directory("here");
  testing_support::WriteBytes("file", "");
  // For ENOENT the path decides: a missing last part gives 2, while a missing parent, or a parent
  // that is a file, gives 3.
  EXPECT_EQ(ErrorNumberFromErrno(ENOENT, "missing"), 2);
  EXPECT_EQ(ErrorNumberFromErrno(ENOENT, "here/missing"), 2);
  EXPECT_EQ(ErrorNumberFromErrno(ENOENT, "gone/missing"), 3);
  EXPECT_EQ(ErrorNumberFromErrno(ENOENT, "file/missing"), 3);
}

}  // namespace
