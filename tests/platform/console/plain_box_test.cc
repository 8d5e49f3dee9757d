/*
 * Checks PlainBoxText, which renders a bracketed caption over the text lines, and PlainBox, which
 * writes bells and boxes to the stream it is given.
 */
#include "platform/console/plain_box.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainBoxTest, WritesCaptionAndTextLinesInUtf8) {
  // A carriage return ends a line, a lone & is dropped, && leaves one &, and the byte above 0x7F
  // becomes two UTF-8 bytes.
  EXPECT_EQ(platform::PlainBoxText("Dravone", " a\r b & c &&d &Ok\r\xE0s"),
            "[Dravone]\n a\n b  c &d Ok\n\xC3\xA0s\n");
  EXPECT_EQ(platform::PlainBoxText("Application Error", "line one\nline two."),
            "[Application Error]\nline one\nline two.\n");
}

TEST(PlainBoxTest, ABeepIsOneBelByte) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  platform::PlainBox box(out);
  box.Beep();
  box.Beep();
  box.ShowMessageBox("T", "x");
  // The writes left the position at the end, so it must go back before reading.
  std::rewind(out);
  char written[16] = {};
  const std::size_t length = std::fread(written, 1, sizeof written, out);
  std::fclose(out);
  EXPECT_EQ(std::string(written, length), "\a\a[T]\nx\n");
}

}  // namespace
