#ifndef DRAVONE_TESTS_SUPPORT_TEXT_FILE_FIXTURE_H_
#define DRAVONE_TESTS_SUPPORT_TEXT_FILE_FIXTURE_H_

#include <gtest/gtest.h>

#include "support/scripted_platform.h"
#include "support/temp_directory.h"
#include "textio/io_error.h"
#include "textio/text_file.h"

namespace testing_support {

// One file object on the scripted platform, in a fresh current directory,
// with no I/O error pending.
class TextFileFixture : public ::testing::Test {
 protected:
  TextFileFixture() {
    platform::SetPlatform(&platform_);
    TakeIoError();
  }
  ~TextFileFixture() override {
    if (file_.state != TextFile::State::kClosed) CloseTextFile(file_);
  }

  TempDirectory directory_;
  ScriptedPlatform platform_;
  TextFile file_;
};

}  // namespace testing_support

#endif  // DRAVONE_TESTS_SUPPORT_TEXT_FILE_FIXTURE_H_
