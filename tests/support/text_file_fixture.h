#ifndef DRAVONE_TESTS_SUPPORT_TEXT_FILE_FIXTURE_H_
#define DRAVONE_TESTS_SUPPORT_TEXT_FILE_FIXTURE_H_

#include <gtest/gtest.h>

#include <string>

#include "support/faulty_files.h"
#include "support/temp_directory.h"
#include "textio/io_error.h"
#include "textio/text_file.h"

namespace testing_support {

// One file object on the faulty file layer, in a fresh current directory,
// with no I/O error pending.
class TextFileFixture : public ::testing::Test {
 protected:
  TextFileFixture() { TakeIoError(); }
  ~TextFileFixture() override {
    if (StateOf(file_) != TextFileState::kClosed) CloseTextFile(file_);
  }

  // The next line, as a string of its own.
  std::string ReadLine() {
    std::string gathered;
    return std::string(ReadTextLine(file_, gathered));
  }

  TempDirectory directory_;
  EventLog log_;
  FaultyFiles files_{&log_};
  TextFile file_{files_};
};

}  // namespace testing_support

#endif  // DRAVONE_TESTS_SUPPORT_TEXT_FILE_FIXTURE_H_
