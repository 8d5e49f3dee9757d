/*
 * Checks how the process reports on its own executable: its bare file name, and hashing itself
 * while handing back a trailer of the given number of final bytes, which is compared with the file
 * read directly.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>

#include "platform/process.h"

namespace {

platform::Process& process = platform::SystemProcess(0, nullptr);

std::string OwnBytes() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::ifstream in(std::string(path, length), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ExecutableTest, FileNameHasNoFolder) {
  EXPECT_EQ(process.ExecutableFileName(), "dravone_win32_tests.exe");
}

TEST(ExecutableTest, HashGivesTheTrailerAndFailsOnAShorterFile) {
  const std::string bytes = OwnBytes();
  ASSERT_GT(bytes.size(), 72u);
  platform::Sha256Digest digest;
  std::string trailer;
  ASSERT_TRUE(process.HashOwnExecutable(72, &digest, &trailer));
  EXPECT_EQ(trailer, bytes.substr(bytes.size() - 72));
  // Asking for a trailer one byte longer than the whole file must fail.
  EXPECT_FALSE(process.HashOwnExecutable(bytes.size() + 1, &digest, &trailer));
}

}  // namespace
