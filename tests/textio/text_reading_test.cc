#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/scripted_platform.h"
#include "support/temp_directory.h"
#include "support/text_file_fixture.h"
#include "textio/io_error.h"
#include "textio/text_file.h"

namespace {

using testing_support::FileCall;
using testing_support::WriteBytes;

using Lines = std::vector<std::string>;

// Every line up to the end of the file, as the reminder list reads them:
// each line is still looked at after its line end has been skipped.
Lines AllLines(TextFile& file) {
  Lines lines;
  std::string gathered;
  while (!AtEndOfFile(file)) {
    const std::string_view line = ReadTextLine(file, gathered);
    SkipLineEnd(file);
    lines.emplace_back(line);
  }
  return lines;
}

class TextReadingTest : public testing_support::TextFileFixture {
 protected:
  void Open(const std::string& bytes) {
    WriteBytes("data.txt", bytes);
    OpenForReading(file_, "data.txt");
    ASSERT_EQ(TakeIoError(), 0);
  }

  Lines ReadAllLines() { return AllLines(file_); }

  bool Mapped() { return ReadsThroughView(file_); }
};

TEST_F(TextReadingTest, CutsLinesAtEveryKindOfLineEnd) {
  struct Case {
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {std::string("a\tb\0c\r\n", 7), {std::string("a\tb\0c", 5)}},
      {"a\r\nb\x1A"
       "c\r\nd\r\n",
       {"a", "b"}},
      {"\x1A"
       "abc",
       {}},
  };
  for (const Case& c : cases) {
    Open(c.bytes);
    EXPECT_EQ(ReadAllLines(), c.lines) << testing::PrintToString(c.bytes);
    EXPECT_EQ(TakeIoError(), 0);
    CloseTextFile(file_);
  }
}

TEST_F(TextReadingTest, ByteTwentySixEndsTheFileForEveryLaterRead) {
  Open("12 \x1A 34\r\n");
  EXPECT_EQ(ReadNumber(file_), 12);
  EXPECT_EQ(ReadNumber(file_), 0);
  EXPECT_TRUE(AtEndOfFile(file_));
  EXPECT_EQ(ReadLine(), "");
  EXPECT_EQ(TakeIoError(), 0);
}

TEST_F(TextReadingTest, ReadsLinesLongerThanABlockWhole) {
  const std::string line(kTextReadBlockSize * 2 + 17, 'x');
  Open(line + "\r\n" + "short");
  EXPECT_EQ(ReadAllLines(), (Lines{line, "short"}));
}

// Lines that cross a block, read with a limit: the head only, then either
// the rest or a skip to the next line.
TEST_F(TextReadingTest, ALimitedLineLeavesItsRestForTheNextRead) {
  const std::string first(kTextReadBlockSize - 5, 'a');
  const std::string second = "2020-01-01 " + std::string(100000, 'b');
  const std::string third = "2021-02-03 " + std::string(70000, 'c');
  Open(first + "\r\n" + second + "\n" + third + "\r\nlast");
  std::string gathered;
  EXPECT_EQ(ReadTextLine(file_, gathered, 11).size(), first.size());
  SkipLineEnd(file_);
  EXPECT_EQ(ReadTextLine(file_, gathered, 11), "2020-01-01 ");
  SkipLineEnd(file_);
  std::string whole(ReadTextLine(file_, gathered, 11));
  EXPECT_EQ(whole, "2021-02-03 ");
  ReadRestOfLine(file_, whole);
  EXPECT_EQ(whole, third);
  ReadRestOfLine(file_, whole);
  EXPECT_EQ(whole, third);
  SkipLineEnd(file_);
  EXPECT_EQ(ReadLine(), "last");
  EXPECT_TRUE(AtEndOfFile(file_));
  EXPECT_EQ(TakeIoError(), 0);
}

TEST_F(TextReadingTest, CrLfSplitAcrossBlocksIsOneLineEnd) {
  const std::string first(kTextReadBlockSize - 1, 'a');
  Open(first + "\r\nb");
  EXPECT_EQ(ReadAllLines(), (Lines{first, "b"}));
}

// A line is seen in place in the block or gathered; around the end of a
// block, skipping its line end reads the next block, which must not change
// the line.
TEST_F(TextReadingTest, LinesEndingAroundABlockEndStayWhole) {
  for (const std::string line_end : {"\r\n", "\r", "\n"}) {
    for (std::size_t length = kTextReadBlockSize - 4;
         length <= kTextReadBlockSize + 1; ++length) {
      const std::string first(length, 'a');
      Open(first + line_end + "next\r\n");
      EXPECT_EQ(ReadAllLines(), (Lines{first, "next"}))
          << length << " bytes, then " << testing::PrintToString(line_end);
      CloseTextFile(file_);
    }
  }
  const std::string last(kTextReadBlockSize - 1, 'z');
  Open(last + "\x1A" + "after");
  EXPECT_EQ(ReadAllLines(), (Lines{last}));
}

TEST_F(TextReadingTest, PassingAnEndMarkerReadsOnAfterIt) {
  const std::string last(kTextReadBlockSize - 1, 'z');
  Open(
      "a\x1A"
      "b\r\n" +
      last + "\x1A\x1A" + "c");
  EXPECT_EQ(ReadAllLines(), (Lines{"a"}));
  EXPECT_TRUE(PassEndMarker(file_));
  EXPECT_EQ(ReadAllLines(), (Lines{"b", last}));
  EXPECT_TRUE(PassEndMarker(file_));
  EXPECT_TRUE(PassEndMarker(file_));
  EXPECT_EQ(ReadAllLines(), (Lines{"c"}));
  EXPECT_FALSE(PassEndMarker(file_));
  EXPECT_TRUE(AtEndOfFile(file_));
  CloseTextFile(file_);
  EXPECT_FALSE(PassEndMarker(file_));
  EXPECT_EQ(TakeIoError(), 0);
}

TEST_F(TextReadingTest, ReadsNumbersAcrossBlanksTabsAndLines) {
  Open("2024\t5\r\n\r\n  17\x01 +7 007 $1F -0\r\nrest");
  const std::vector<std::int32_t> expected = {2024, 5, 17, 7, 7, 31, 0};
  for (const std::int32_t value : expected) EXPECT_EQ(ReadNumber(file_), value);
  SkipLineEnd(file_);
  EXPECT_EQ(TakeIoError(), 0);
  EXPECT_EQ(ReadLine(), "rest");
}

TEST_F(TextReadingTest, NumbersPastTheEndAreZeroWithoutError) {
  Open("2024 5 17\r\n");
  EXPECT_EQ(ReadNumber(file_), 2024);
  EXPECT_EQ(ReadNumber(file_), 5);
  EXPECT_EQ(ReadNumber(file_), 17);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadNumber(file_), 0);
  SkipLineEnd(file_);
  EXPECT_EQ(TakeIoError(), 0);
}

TEST_F(TextReadingTest, AnInvalidTokenStores106AndLeavesTheLineEnd) {
  Open("12abc\r\nnext");
  ReadNumber(file_);
  EXPECT_EQ(TakeIoError(), 106);
  SkipLineEnd(file_);
  EXPECT_EQ(ReadLine(), "next");
}

TEST_F(TextReadingTest, TokensAreAtMost32Characters) {
  const std::string digits = "00000000000000000000000000000001";  // 32
  Open(digits + "00000002 5");
  EXPECT_EQ(ReadNumber(file_), 1);
  EXPECT_EQ(ReadNumber(file_), 2);
  EXPECT_EQ(ReadNumber(file_), 5);
  EXPECT_EQ(TakeIoError(), 0);
}

TEST_F(TextReadingTest, SkipsAByteOrderMarkOnlyAtTheStart) {
  Open(
      "\xEF\xBB\xBF"
      "a\r\n\xEF\xBB\xBF"
      "b");
  SkipByteOrderMark(file_);
  EXPECT_EQ(ReadAllLines(), (Lines{"a",
                                   "\xEF\xBB\xBF"
                                   "b"}));
  CloseTextFile(file_);
  Open(
      "\xEF\xBB"
      "c");
  SkipByteOrderMark(file_);
  EXPECT_EQ(ReadAllLines(), (Lines{"\xEF\xBB"
                                   "c"}));
}

TEST_F(TextReadingTest, ReadsOnAFileNotOpenForReadingStore104) {
  EXPECT_EQ(ReadNumber(file_), 0);
  EXPECT_EQ(TakeIoError(), 104);
  EXPECT_EQ(ReadLine(), "");
  EXPECT_EQ(TakeIoError(), 104);
  SkipLineEnd(file_);
  EXPECT_EQ(TakeIoError(), 104);
  EXPECT_TRUE(AtEndOfFile(file_));
  EXPECT_EQ(TakeIoError(), 104);

  CreateForWriting(file_, "out.txt");
  EXPECT_TRUE(AtEndOfFile(file_));
  EXPECT_EQ(TakeIoError(), 104);
}

TEST_F(TextReadingTest, AFailedReadStoresItsNumberAndALaterReadTriesAgain) {
  files_.FailFileCall(FileCall::kRead, 1, 1117);
  Open("a\r\nb\r\n");
  EXPECT_TRUE(AtEndOfFile(file_));
  EXPECT_EQ(TakeIoError(), 1117);
  EXPECT_EQ(ReadAllLines(), (Lines{"a", "b"}));
}

// Windows reads every file: the views are the POSIX system's.
#if !defined(_WIN32)

// The system's files, none of them mapped: every file is read.
class FilesReadOnly : public testing_support::FaultyFiles {
 public:
  platform::FileView MapForReading(platform::FileHandle, std::uint64_t,
                                   std::size_t, std::size_t) override {
    return {};
  }
};

// What a view holds past its 64 blocks: the next stretch starts there.
constexpr std::size_t kStretch = kTextViewLength - kTextReadBlockSize;

// A file long enough is seen through views of the system, a stretch at a
// time, and must read as the same lines: a CR LF split at the end of a
// stretch, a line across the next, the last line without a line end, in
// UTF-8 and in UTF-16.
TEST_F(TextReadingTest, AMappedFileReadsAsTheSameLinesAsAReadOne) {
  const char* const line_ends[] = {"\r\n", "\r", "\n"};
  std::string text;
  for (std::size_t i = 0; text.size() < kStretch - 200; ++i) {
    text +=
        std::string(i % 97, static_cast<char>('a' + i % 26)) + line_ends[i % 3];
  }
  text += std::string(kStretch - 1 - text.size(), 'c') + "\r\n";
  text += std::string(kStretch - 3000, 'd') + "\n";
  text += std::string(5000, 'e') + "\r\nlast";
  ASSERT_GT(text.size(), 2 * kStretch);
  std::string utf16 = "\xFF\xFE";
  for (const char c : text) utf16 += std::string{c, '\0'};

  WriteBytes("data.txt", text);
  FilesReadOnly read_only;
  TextFile read_file(read_only);
  OpenForReading(read_file, "data.txt");
  const Lines expected = AllLines(read_file);
  CloseTextFile(read_file);

  for (const std::string& bytes : {text, utf16}) {
    Open(bytes);
    ASSERT_TRUE(Mapped());
    ReadByByteOrderMark(file_);
    EXPECT_TRUE(ReadAllLines() == expected) << bytes.size() << " bytes";
    EXPECT_EQ(TakeIoError(), 0);
    CloseTextFile(file_);
  }
}

// Another program cuts the file short while it is mapped: the reading ends
// with the error of a failed read, and the next file is mapped and read as
// before.
TEST_F(TextReadingTest, AMappedFileCutShortEndsWithAReadError) {
  const std::string line = "2020-01-01 a line of the list\r\n";
  std::string bytes;
  while (bytes.size() < kStretch + kTextReadBlockSize) bytes += line;
  Open(bytes);
  ASSERT_TRUE(Mapped());
  EXPECT_EQ(ReadLine(), "2020-01-01 a line of the list");
  std::filesystem::resize_file("data.txt", 100);
  const Lines rest = ReadAllLines();
  EXPECT_LT(rest.size(), bytes.size() / line.size());
  EXPECT_EQ(TakeIoError(), 1117);
  CloseTextFile(file_);

  Open(bytes);
  ASSERT_TRUE(Mapped());
  EXPECT_EQ(ReadAllLines().size(), bytes.size() / line.size());
  EXPECT_EQ(TakeIoError(), 0);
}
#endif

}  // namespace
