#include "textio/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/faulty_files.h"
#include "support/temp_directory.h"
#include "support/text_file_fixture.h"
#include "textio/io_error.h"

namespace {

using testing_support::FaultyFiles;
using testing_support::FileCall;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

using TextFileTest = testing_support::TextFileFixture;

TEST_F(TextFileTest, OpenForReadingGivesTheCauseOfAFailure) {
  std::filesystem::create_directory("folder");
  struct Case {
    const char* name;
    int error;
  };
  for (const Case& c : {Case{"missing.txt", 2}, Case{"nowhere/file.txt", 3},
                        Case{"folder", 5}}) {
    OpenForReading(file_, c.name);
    EXPECT_EQ(TakeIoError(), c.error) << c.name;
    EXPECT_EQ(TakeIoError(), 0);
    EXPECT_EQ(StateOf(file_), TextFileState::kClosed);
  }
}

TEST_F(TextFileTest, CreateForWritingGivesTheCauseOfAFailure) {
  std::filesystem::create_directory("folder");
  CreateForWriting(file_, "nowhere/file.txt");
  EXPECT_EQ(TakeIoError(), 3);
  CreateForWriting(file_, "folder");
  EXPECT_EQ(TakeIoError(), 5);
  EXPECT_EQ(StateOf(file_), TextFileState::kClosed);
}

TEST_F(TextFileTest, SystemFailuresKeepTheSystemsNumber) {
  WriteBytes("data.txt", "x");
  files_.FailFileCall(FileCall::kOpenForReading, 1, 4);
  files_.FailFileCall(FileCall::kCreateForWriting, 1, 32);
  OpenForReading(file_, "data.txt");
  EXPECT_EQ(TakeIoError(), 4);
  CreateForWriting(file_, "data.txt");
  EXPECT_EQ(TakeIoError(), 32);
  EXPECT_EQ(ReadBytes("data.txt"), "x");
}

TEST_F(TextFileTest, ProbeIsTrueOnlyForAReadableFileAndClearsTheError) {
  WriteBytes("present.txt", "");
  std::filesystem::create_directory("folder");
  struct Case {
    const char* name;
    bool exists;
  };
  for (const Case& c : {Case{"present.txt", true}, Case{"missing.txt", false},
                        Case{"folder", false}, Case{"", false}}) {
    StoreIoError(106);
    EXPECT_EQ(ProbeFile(files_, c.name), c.exists) << '"' << c.name << '"';
    EXPECT_EQ(TakeIoError(), 0);
  }
  FaultyFiles denying;
  denying.FailFileCall(FileCall::kProbe, 1, 5);
  EXPECT_FALSE(ProbeFile(denying, "present.txt"));
  EXPECT_EQ(TakeIoError(), 0);
}

TEST_F(TextFileTest, CloseOnAClosedFileStores103) {
  CloseTextFile(file_);
  EXPECT_EQ(TakeIoError(), 103);
}

TEST_F(TextFileTest, OpeningAgainClosesTheFileFirst) {
  WriteBytes("a.txt", "a");
  WriteBytes("b.txt", "b");
  OpenForReading(file_, "a.txt");
  OpenForReading(file_, "b.txt");
  EXPECT_EQ(ReadLine(), "b");
  CloseTextFile(file_);
  EXPECT_EQ(TakeIoError(), 0);
  int closes = 0;
  for (const auto& event : log_) {
    closes += event.kind == testing_support::Event::Kind::kFileClosed;
  }
  EXPECT_EQ(closes, 2);
}

TEST_F(TextFileTest, CreateOnAFileOpenForReadingWritesItAnew) {
  WriteBytes("data.txt", "old contents\r\n");
  OpenForReading(file_, "data.txt");
  EXPECT_EQ(ReadNumber(file_), 0);
  EXPECT_EQ(TakeIoError(), 106);
  CreateForWriting(file_, "data.txt");
  EXPECT_EQ(TakeIoError(), 0);
  WriteNumber(file_, 7);
  CloseTextFile(file_);
  EXPECT_EQ(TakeIoError(), 0);
  EXPECT_EQ(ReadBytes("data.txt"), "7");
}

}  // namespace
