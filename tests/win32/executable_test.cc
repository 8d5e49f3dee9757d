#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>

#include "platform/win32/win32.h"

namespace {

namespace win32 = platform::win32;

std::string OwnBytes() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::ifstream in(std::string(path, length), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ExecutableTest, FileNameHasNoFolder) {
  EXPECT_EQ(win32::ExecutableFileName(), "dravone_win32_tests.exe");
}

TEST(ExecutableTest, HashGivesTheTrailerAndFailsOnAShorterFile) {
  const std::string bytes = OwnBytes();
  ASSERT_GT(bytes.size(), 72u);
  platform::Sha256Digest digest;
  std::string trailer;
  ASSERT_TRUE(win32::HashOwnExecutable(72, &digest, &trailer));
  EXPECT_EQ(trailer, bytes.substr(bytes.size() - 72));
  EXPECT_FALSE(win32::HashOwnExecutable(bytes.size() + 1, &digest, &trailer));
}

}  // namespace
