/*
 * Checks ShownText, which turns a reminder's bytes into the UTF-8 a box shows. A single "&" is
 * dropped and "&&" becomes "&". The text is decoded as UTF-8 when it is valid as a whole, and as
 * Windows-1252 otherwise. Control bytes appear in caret form and unassigned ones as "<U+....>". It
 * also checks AppendShownText, which hands the same result out in pieces.
 */
#include "check/shown_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/portable/utf8.h"

namespace {

using namespace std::string_literals;

// Example: "\xC3\xA9\xE9" is not valid UTF-8 as a whole, so each byte is read as Windows-1252 and
// becomes "Ã", "©" and "é".
TEST(ShownText, DecodesAsTheBoxAppliesTheAmpersandRuleAndCaretForm) {
  const std::pair<std::string, std::string> cases[] = {
      {"Anos da Ana", "Anos da Ana"},
      {"a & b", "a  b"},
      {"&&", "&"},
      {"&&&x", "&x"},
      {"fim&", "fim"},
      {"&\xC3\xA9", "\xC3\xA9"},
      // Valid UTF-8 as a whole, else Windows-1252 as a whole.
      {"Caf\xC3\xA9", "Caf\xC3\xA9"},
      {"a\xE7\xFA"
       "car",
       "a\xC3\xA7\xC3\xBA"
       "car"},
      {"\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
      {"\x80 &\x80", "\xE2\x82\xAC \xE2\x82\xAC"},
      {"\x81", "<U+0081>"},
      {"\xC2\x85", "<U+0085>"},
      {"n\0l"s, "n^@l"},
      {"\x1B[31m\x7F", "^[[31m^?"},
      {"a\tb", "a\tb"},
  };
  for (const auto& [bytes, shown] : cases) {
    EXPECT_EQ(ShownText(bytes), shown) << testing::PrintToString(bytes);
  }
}

// A long text goes out in pieces of whole characters near the size asked,
// that make the whole text as shown.
TEST(ShownText, GoesOutInPiecesOfWholeCharacters) {
  static const std::string kParts[] = {
      std::string(5000, 'x'), "&", "&&", "\xC3\xA9", "\x01", "\xC2\x85", " "};
  std::mt19937 random(4);
  // The "\xE9" tail makes the whole text invalid UTF-8, so the second pass goes the Windows-1252
  // way.
  for (const std::string& tail : {""s, "\xE9"s}) {
    std::string text;
    while (text.size() < 400 * 1024) {
      text += kParts[std::uniform_int_distribution<std::size_t>(
          0, std::size(kParts) - 1)(random)];
    }
    text += tail;
    constexpr std::size_t kPiece = 64 * 1024;
    std::vector<std::string> pieces;
    std::string out;
    // The callback takes each full piece and empties out for the next one.
    AppendShownText(text, out, kPiece, [&] {
      pieces.push_back(out);
      out.clear();
    });
    // What is left in out after the call is the last piece.
    pieces.push_back(out);
    std::string joined;
    for (const std::string& piece : pieces) {
      // Each piece stays under the bound and is valid UTF-8, so no character is split between
      // pieces.
      EXPECT_LT(piece.size(), kPiece + 4096 + 8);
      EXPECT_TRUE(platform::IsValidUtf8(piece));
      joined += piece;
    }
    EXPECT_GT(pieces.size(), 5u);
    // Joining the pieces in order must give exactly the one-call result.
    EXPECT_EQ(joined, ShownText(text));
  }
}

}  // namespace
