/*
 * Checks TextScan, which is fed a text through Add calls and then Finish. It reports the size, the
 * NUL count, the number of single ampersands, an excerpt of the start, whether the text is valid
 * UTF-8, whether any whole UTF-8 sequence occurs, and the first unassigned byte. Texts are fed in
 * random pieces of 1 to 5 bytes, so sequences cross Add calls. The results are compared with the
 * box's own DecodeToUtf8 and StripAmpersands.
 */
#include "check/text_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/portable/display_text.h"

namespace {

// Scans `text` in pieces cut at random places.
TextScan ScanInPieces(const std::string& text, std::mt19937& random) {
  TextScan scan;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length =
        std::uniform_int_distribution<std::size_t>(1, 5)(random);
    scan.Add(std::string_view(text).substr(at, length));
    at += length;
  }
  // The scan's answers are read only after Finish follows the last piece.
  scan.Finish();
  return scan;
}

// Each "&&" becomes one "&" and a single "&" stays, so "a&&b&c" gives "a&b&c". This differs from
// StripAmpersands only when some single "&" was dropped.
std::string WithPairsJoined(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&') ++i;
  }
  return out;
}

// Bytes that make UTF-8 sequences of every kind, whole, cut short, overlong
// or out of range, and the "&" of the box's rule.
std::string RandomText(std::mt19937& random) {
  static const unsigned char kBytes[] = {
      'a',  '&',  ' ',  0,    0x7F, 0x80, 0x81, 0x8F, 0x9F, 0xA0, 0xBF, 0xC0,
      0xC2, 0xC3, 0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
  std::uniform_int_distribution<std::size_t> length(0, 12);
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kBytes - 1);
  std::string text;
  for (std::size_t n = length(random); n > 0; --n) {
    text += static_cast<char>(kBytes[pick(random)]);
  }
  return text;
}

TEST(TextScan, AgreesWithTheBoxesDecodingAndAmpersandRule) {
  std::mt19937 random(20260301);
  for (int round = 0; round < 200000; ++round) {
    const std::string text = RandomText(random);
    const TextScan scan = ScanInPieces(text, random);
    // The text counts as valid UTF-8 exactly when decoding it leaves it unchanged.
    ASSERT_EQ(scan.valid_utf8(), platform::DecodeToUtf8(text) == text)
        << testing::PrintToString(text);
    if (scan.valid_utf8()) {
      ASSERT_EQ(scan.single_ampersands() > 0,
                platform::StripAmpersands(text) != WithPairsJoined(text))
          << testing::PrintToString(text);
    }
  }
}

TEST(TextScan, CountsAndKeepsTheBeginning) {
  std::mt19937 random(7);
  // There is one NUL and one single "&", the one after "c", since "&&" is a pair. The "\xE9" that
  // ends the text is cut short by "\x81", which Windows-1252 leaves unassigned.
  const std::string text =
      std::string("a\0b", 3) + "&&c&" + std::string(300, 'x') + "\xE9\x81";
  const TextScan scan = ScanInPieces(text, random);
  EXPECT_EQ(scan.size(), text.size());
  EXPECT_EQ(scan.nul_count(), 1u);
  EXPECT_EQ(scan.single_ampersands(), 1u);
  EXPECT_EQ(scan.excerpt(), text.substr(0, TextScan::kExcerptSize));
  EXPECT_FALSE(scan.valid_utf8());
  EXPECT_FALSE(scan.has_utf8_sequence());
  EXPECT_EQ(scan.first_unassigned_byte(), 0x81);
}

TEST(TextScan, SeesUtf8AmongOtherBytes) {
  std::mt19937 random(11);
  // "\xE7" makes the whole text invalid, yet "\xC3\xA9" is still a whole sequence.
  EXPECT_TRUE(ScanInPieces("Caf\xC3\xA9 \xE7", random).has_utf8_sequence());
  // The bytes of a sequence cut short are bytes of their own.
  const TextScan cut = ScanInPieces(std::string("\xE2\x81") + "a", random);
  // "\xE2" needs two continuation bytes but is followed by only one before "a".
  EXPECT_FALSE(cut.has_utf8_sequence());
  EXPECT_EQ(cut.first_unassigned_byte(), 0x81);
}

}  // namespace
