/*
 * Feeds the same reminder list to the whole program in several encodings and checks that each
 * gives the same alerts. The forms are plain and marked UTF-8, a single-byte form, and UTF-16 in
 * both byte orders. Utf16 builds the UTF-16 forms from UTF-8, and ShownAlerts runs the program and
 * decodes each box text back to UTF-8 for comparison. A second test covers UTF-16 edge cases:
 * surrogates, an odd byte count, the end marker, and byte lists that only look marked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/portable/display_text.h"
#include "platform/portable/utf8.h"
#include "support/clock_readings.h"
#include "support/event_summary.h"
#include "support/expected_texts.h"
#include "support/scripted_platform.h"
#include "support/temp_directory.h"

namespace {

using namespace testing_support;
using namespace std::string_literals;

// UTF-8 as UTF-16 code units in bytes, the byte-order mark first.
std::string Utf16(const std::string& utf8, bool big_endian) {
  // The byte-order mark is written first, in the chosen byte order.
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  const auto put = [&out, big_endian](unsigned unit) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += big_endian ? high : low;
    out += big_endian ? low : high;
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const platform::Utf8Character character =
        platform::Utf8CharacterAt(utf8, i);
    const std::uint32_t code = character.code;
    i += character.length;
    // Code points above the 16-bit range become a surrogate pair. 0x10000 gives 0xD800 then
    // 0xDC00, and 0x10400 gives 0xD801 then 0xDC00.
    if (code >= 0x10000) {
      put(0xD800 + ((code - 0x10000) >> 10));
      put(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      put(code);
    }
  }
  return out;
}

class ListEncodingsTest : public ::testing::Test {
 protected:
  // The alerts' texts as a box shows them.
  std::vector<std::string> ShownAlerts(const std::string& list) {
    WriteBytes("dravone.txt", list);
    ScriptedPlatform os;
    // The parameter "n" keeps the last-run report out, so every box is an alert.
    os.process.SetFirstArgument("n");
    os.clock.Set(At(2024, 5, 17, 10, 30, 0));
    const RunResult run = RunWholeProgram(os);
    EXPECT_EQ(run.exit_code, 0);
    std::vector<std::string> shown;
    for (const std::string& text : BoxTexts(run.events)) {
      // Decoding to UTF-8 gives a single form to compare, whatever encoding the list had.
      shown.push_back(platform::DecodeToUtf8(text));
    }
    return shown;
  }

  TempDirectory directory_;
};

// Long enough that the UTF-16 forms fill several blocks, with due lines
// here and there among them, every kind of line end.
TEST_F(ListEncodingsTest, EveryFormOfTheSameListShowsTheSameAlerts) {
  std::string utf8, windows_1252;
  // The due lines are n = 7, 507, up to 3507 (eight lines) and n = 350, 1050, up to 3850 (six
  // lines). No n is in both sets, which gives the 14 alerts, and the first due line is n = 7.
  for (int n = 0; n < 4000; ++n) {
    const std::string date = n % 500 == 7     ? "0000-05-17"
                             : n % 700 == 350 ? "0000-00-00"
                                              : "2024-05-18";
    const std::string end = n % 3 == 0 ? "\r\n" : n % 3 == 1 ? "\n" : "\r";
    const std::string number = std::to_string(n);
    utf8 +=
        date + " Reuni\xC3\xA3o n\xC2\xBA " + number + " \xE2\x82\xAC" + end;
    windows_1252 += date + " Reuni\xE3o n\xBA " + number + " \x80" + end;
  }
  const std::vector<std::string> alerts = ShownAlerts(utf8);
  ASSERT_EQ(alerts.size(), 14u);
  EXPECT_NE(alerts[0].find("Reuni\xC3\xA3o n\xC2\xBA 7 \xE2\x82\xAC"),
            std::string::npos);
  EXPECT_EQ(ShownAlerts("\xEF\xBB\xBF" + utf8), alerts);
  EXPECT_EQ(ShownAlerts(windows_1252), alerts);
  EXPECT_EQ(ShownAlerts(Utf16(utf8, false)), alerts);
  EXPECT_EQ(ShownAlerts(Utf16(utf8, true)), alerts);
}

TEST_F(ListEncodingsTest, ReadsUtf16AsWindowsToolsSaveIt) {
  struct Case {
    const char* what;
    std::string list;
    std::vector<std::string> texts;
  };
  // In the third case, a lone low surrogate and a trailing single byte each become the replacement
  // sequence in the expected text. Byte 26 ends the list, so b is never read. A list starting with
  // byte 0xFF but without the second mark byte is read as plain bytes.
  const Case cases[] = {
      {"PowerShell's Out-File",
       Utf16("0000-00-00 Todos os dias\r\n2024-05-17 Hoje\r\n", false),
       {"Todos os dias", "Hoje"}},
      {"a character beyond the plane",
       Utf16("2024-05-17 \xF0\x9F\x8E\x82 anos\r\n", true),
       {"\xF0\x9F\x8E\x82 anos"}},
      {"a lone surrogate and an odd last byte",
       "\xFF\xFE"s + Utf16("2024-05-17 a", false).substr(2) + "\x00\xDC"s +
           Utf16("b\r\n0000-00-00 c", false).substr(2) + "d",
       {"a\xEF\xBF\xBD"
        "b",
        "c\xEF\xBF\xBD"}},
      {"the end marker",
       Utf16("0000-00-00 a\x1A\r\n0000-00-00 b", false),
       {"a"}},
      {"the mark alone", "\xFF\xFE", {}},
      {"a byte list that starts like a mark",
       "\xFF\r\n0000-00-00 bytes",
       {"bytes"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    for (const std::string& text : c.texts) {
      expected.push_back(AlertText(text, "17/05/2024 10:30:00"));
    }
    EXPECT_EQ(ShownAlerts(c.list), expected) << c.what;
  }
}

}  // namespace
