#include <gtest/gtest.h>

#include <set>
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

// Another program saves the file in place while it is read (as editors
// that keep the file do): the block read already is read to its end, then
// the file as it now stands from the same offset. No byte the file does
// not hold, and no line but the one at the seam mixes the two texts.
TEST_F(TextReadingTest, AFileSavedInPlaceWhileReadIsReadOnAsItStands) {
  std::string bytes;
  for (int i = 0; bytes.size() < 3 * kTextReadBlockSize; ++i) {
    bytes += "line " + std::to_string(i) + " of the list\r\n";
  }
  const std::string first_line = bytes.substr(0, bytes.find('\r'));
  const struct {
    const char* edit;
    std::string saved;
  } cases[] = {
      {"first line deleted", bytes.substr(first_line.size() + 2)},
      {"line added at the top", "a new line\r\n" + bytes},
      {"cut short", bytes.substr(0, 1000)},
      {"emptied", ""},
  };
  const auto lines_of = [](const std::string& text) {
    std::set<std::string> lines;
    for (std::size_t at = 0, end;
         (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
      lines.insert(text.substr(at, end - at));
    }
    return lines;
  };
  const std::set<std::string> before = lines_of(bytes);
  for (const auto& c : cases) {
    Open(bytes);
    EXPECT_EQ(ReadLine(), first_line);
    SkipLineEnd(file_);
    WriteBytes("data.txt", c.saved);
    const Lines rest = ReadAllLines();
    EXPECT_EQ(TakeIoError(), 0) << c.edit;
    CloseTextFile(file_);
    const std::set<std::string> after = lines_of(c.saved);
    std::size_t from_neither = 0;
    for (const std::string& line : rest) {
      EXPECT_EQ(line.find('\0'), std::string::npos) << c.edit;
      from_neither += before.count(line) == 0 && after.count(line) == 0;
    }
    EXPECT_LE(from_neither, 1u) << c.edit;
    // The block read before the save is read to its end; a file that
    // still goes past it, to its new end.
    ASSERT_FALSE(rest.empty()) << c.edit;
    EXPECT_EQ(rest.front(), "line 1 of the list") << c.edit;
    if (c.saved.size() > kTextReadBlockSize) {
      EXPECT_EQ(rest.back(),
                "line " + std::to_string(before.size() - 1) + " of the list")
          << c.edit;
    }
  }
}

}  // namespace
