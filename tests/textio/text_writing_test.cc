#include <gtest/gtest.h>

#include "support/scripted_platform.h"
#include "support/temp_directory.h"
#include "support/text_file_fixture.h"
#include "textio/io_error.h"
#include "textio/text_file.h"

namespace {

using testing_support::FileCall;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

using TextWritingTest = testing_support::TextFileFixture;

// The old text stays whole until the close puts the new one in its place,
// its old bytes past the new ones cut off.
TEST_F(TextWritingTest, WritesPlainDecimalNumbersAndCrLfOverTheOldText) {
  WriteBytes("out.txt", "previous contents that must go");
  CreateForWriting(file_, "out.txt");
  EXPECT_EQ(ReadBytes("out.txt"), "previous contents that must go");
  WriteNumber(file_, 2024);
  WriteCharacter(file_, ' ');
  WriteNumber(file_, 5);
  WriteCharacter(file_, ' ');
  WriteNumber(file_, 0);
  WriteCharacter(file_, ' ');
  WriteNumber(file_, -12);
  WriteLineEnd(file_);
  CloseTextFile(file_);
  EXPECT_EQ(TakeIoError(), 0);
  EXPECT_EQ(ReadBytes("out.txt"), "2024 5 0 -12\r\n");
}

TEST_F(TextWritingTest, HoldsBytesUntilTheBufferFillsOrTheFileCloses) {
  CreateForWriting(file_, "out.txt");
  for (int i = 0; i < 128; ++i) WriteCharacter(file_, 'a');
  EXPECT_EQ(ReadBytes("out.txt"), "");
  WriteCharacter(file_, 'b');
  EXPECT_EQ(ReadBytes("out.txt"), std::string(128, 'a'));
  CloseTextFile(file_);
  EXPECT_EQ(ReadBytes("out.txt"), std::string(128, 'a') + "b");
  EXPECT_EQ(TakeIoError(), 0);
}

TEST_F(TextWritingTest, WritesOnAFileNotOpenForWritingChainTheirErrors) {
  WriteNumber(file_, 1);
  EXPECT_EQ(TakeIoError(), 105);
  WriteCharacter(file_, 'x');
  EXPECT_EQ(TakeIoError(), 105);
  WriteLineEnd(file_);
  EXPECT_EQ(TakeIoError(), 103);

  WriteBytes("in.txt", "x");
  OpenForReading(file_, "in.txt");
  WriteLineEnd(file_);
  EXPECT_EQ(TakeIoError(), 105);
}

// The new text is not whole: the old one stays as it was, even through a
// second close.
TEST_F(TextWritingTest, AFailedFlushAtCloseLosesTheBytesAndKeepsTheFileOpen) {
  files_.FailFileCall(FileCall::kWrite, 1, 112);
  WriteBytes("out.txt", "2023 1 1\r\n");
  CreateForWriting(file_, "out.txt");
  WriteNumber(file_, 2024);
  CloseTextFile(file_);
  EXPECT_EQ(TakeIoError(), 112);
  EXPECT_EQ(StateOf(file_), TextFileState::kWriting);
  CloseTextFile(file_);
  EXPECT_EQ(TakeIoError(), 0);
  EXPECT_EQ(ReadBytes("out.txt"), "2023 1 1\r\n");
}

TEST_F(TextWritingTest, AFailedWriteOfAFullBufferStoresItsNumber) {
  files_.FailFileCall(FileCall::kWrite, 1, 112);
  CreateForWriting(file_, "out.txt");
  for (int i = 0; i < 129; ++i) WriteCharacter(file_, 'a');
  EXPECT_EQ(TakeIoError(), 112);
  CloseTextFile(file_);
  EXPECT_EQ(TakeIoError(), 0);
  EXPECT_EQ(ReadBytes("out.txt"), "a");
}

TEST_F(TextWritingTest, AFailedReleaseStoresItsNumberAndClosesTheFile) {
  files_.FailFileCall(FileCall::kClose, 1, 1117);
  CreateForWriting(file_, "out.txt");
  WriteNumber(file_, 7);
  CloseTextFile(file_);
  EXPECT_EQ(TakeIoError(), 1117);
  EXPECT_EQ(StateOf(file_), TextFileState::kClosed);
  EXPECT_EQ(ReadBytes("out.txt"), "7");
}

}  // namespace
