#include "platform/posix/console/plain_box.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainBoxTest, WritesCaptionAndTextLinesInUtf8) {
  for (const bool to_terminal : {false, true}) {
    EXPECT_EQ(platform::PlainBoxText("Dravone", " a\r b & c &&d &Ok\r\xE0s",
                                     to_terminal),
              "[Dravone]\n a\n b  c &d Ok\n\xC3\xA0s\n");
    EXPECT_EQ(platform::PlainBoxText("Application Error", "line one\nline two.",
                                     to_terminal),
              "[Application Error]\nline one\nline two.\n");
  }
}

// A reminder's escape sequences must not recolour or retitle the terminal
// the user reads, but a program or file reading the output gets the bytes.
TEST(PlainBoxTest, ControlCharactersInCaretFormOnlyOnATerminal) {
  const std::string text =
      "\x1b[31mred\x1b]0;title\x07\tend\x7f \xC2\x9B"
      "1m \xE2\x82\xAC";
  EXPECT_EQ(platform::PlainBoxText("D", text, true),
            "[D]\n^[[31mred^[]0;title^G\tend^? M-^[1m \xE2\x82\xAC\n");
  EXPECT_EQ(platform::PlainBoxText("D", text, false), "[D]\n" + text + "\n");
}

// A long text is written a piece at a time: an "&", a C1 control or a
// Windows-1252 byte where one piece of 64 KiB ends must come out as in a
// short text.
TEST(PlainBoxTest, LongTextsFollowTheRulesAcrossPieces) {
  const std::string a(65535, 'a');
  const std::string b(65532, 'b');
  EXPECT_EQ(platform::PlainBoxText(
                "D", a + "&&x\r" + b + "\xC2\x9B&\r" + a + "&", true),
            "[D]\n" + a + "&x\n" + b + "M-^[\n" + a + "\n");
  EXPECT_EQ(platform::PlainBoxText("D", a + "&\xE0" + b + "\x9B", false),
            "[D]\n" + a + "\xC3\xA0" + b + "\xE2\x80\xBA\n");
}

TEST(PlainBoxTest, ABeepIsOneBelByte) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  platform::PlainBox box(out, true);
  box.Beep();
  box.Beep();
  box.ShowMessageBox("T", "x");
  std::rewind(out);
  char written[16] = {};
  const std::size_t length = std::fread(written, 1, sizeof written, out);
  std::fclose(out);
  EXPECT_EQ(std::string(written, length), "\a\a[T]\nx\n");
}

}  // namespace
