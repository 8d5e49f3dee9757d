/*
 * Checks that JudgeLine, run on a LineFacts built from one line, gives findings that Messages
 * turns into the exact expected report lines. The cases cover how the date is read, what follows
 * the date, single ampersands, text encodings, NUL bytes, short lines and the end marker. Every
 * test here calls Finish on the facts before passing them to JudgeLine. Most tests compare whole
 * rendered lines, so the wording, the order and the column numbers all count.
 */
#include "check/line_findings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/messages.h"

namespace {

// A fixed today keeps the day-bound expectations stable: which last days are past, and which leap
// year comes next for 29 February.
const Date kToday{2026, 3, 1};

// The checker's lines for one line of a list named "L", in English.
std::vector<std::string> Judge(const std::string& line,
                               const Date& today = kToday,
                               Language language = Language::kEnglish) {
  // The 7 is the line number, which comes back as "L:7" at the head of every expected message.
  LineFacts facts(7, line);
  facts.Finish();
  const Messages messages(language);
  std::vector<std::string> lines;
  // Only the findings are used here; the still_shown flag is tested on its own further down.
  for (const Finding& finding : JudgeLine(facts, today).findings) {
    // Describe puts the list name and line first, then a column after a second colon when the
    // finding has one, as in "L:7:11:".
    lines.push_back(messages.Describe("L", finding));
  }
  return lines;
}

// The what text only labels a failed case; an empty expected list means the line must draw no
// finding at all.
struct Case {
  const char* what;
  std::string line;
  std::vector<std::string> expected;
};

using Lines = std::vector<std::string>;

// The expectations show the date is taken from fixed character positions, not parsed by its
// separators. For "2027-3-15 Entregar" the month comes from "3-" and the day from "5 ", giving
// 2027-03-05. Character 11, the "E", is dropped as the separator, so the text starts at "ntregar".
// The column counts UTF-8 characters when the whole line is valid UTF-8 (15 in that case) and
// counts bytes otherwise (16). The last case shows that a line that is never shown gets no
// findings about its text.
TEST(LineFindings, EachRuleOnTheLineThatShowsIt) {
  const Case cases[] = {
      {"plain dates", "2027-03-15 Entregar o IRS", {}},
      {"every day as written", "0000-00-00 Bom dia", {}},
      {"other separators read the same", "2027/03/15 IRS", {}},
      {"a blank line", "", {}},
      {"blanks only", "   \t ", {}},
      {"month of one digit",
       "2027-3-15 Entregar",
       {"L:7: date \"2027-3-15\" is read as 2027-03-05; text \"ntregar\""}},
      {"a leading blank",
       " 2024-05-17 x",
       {"L:7: date \" 2024-05-17\" is read as 0202-00-\"-1\", which is "
        "never shown: there is no day \"-1\"; text \" x\""}},
      {"a year of two digits",
       "26-12-31 text",
       {"L:7: date \"26-12-31\" is read as 0026-\"-3\"-00, which is never "
        "shown: there is no month \"-3\"; text \"xt\""}},
      {"hexadecimal year",
       "$7E8-05-17 x",
       {"L:7: date \"$7E8-05-17\" is read as 2024-05-17, whose last day, "
        "2024-05-17, is past; text \"x\""}},
      {"a letter in the month",
       "2026-0x-17 x",
       {"L:7: date \"2026-0x-17\" is read as 2026-00-17; text \"x\""}},
      {"a heading",
       "Anivers\xC3\xA1rios:",
       {"L:7: shown every day: \"Anivers\xC3\xA1r\" is not a date, it is "
        "read as 0000-00-00; text \"os:\""}},
      {"the pattern's own letters",
       "AAAA-MM-DD texto",
       {"L:7: shown every day: \"AAAA-MM-DD\" is not a date, it is read as "
        "0000-00-00; text \"texto\""}},
      {"month 13", "0000-13-01 x", {"L:7: never shown: there is no month 13"}},
      {"day 32", "0000-00-32 x", {"L:7: never shown: there is no day 32"}},
      {"30 February",
       "0000-02-30 x",
       {"L:7: never shown: month 2 has no day 30"}},
      {"31 April", "0000-04-31 x", {"L:7: never shown: month 4 has no day 31"}},
      {"31st of every month", "0000-00-31 x", {}},
      {"29 February of a common year",
       "2027-02-29 x",
       {"L:7: never shown: 2027 is not a leap year, it has no 29 February"}},
      {"29 February of any year",
       "0000-02-29 x",
       {"L:7: 29 February: shown only in leap years, next on 2028-02-29"}},
      {"a fixed date gone by",
       "2026-02-28 x",
       {"L:7: never shown again: its last day, 2026-02-28, is past"}},
      {"a February of a common year gone by",
       "2026-02-00 x",
       {"L:7: never shown again: its last day, 2026-02-28, is past"}},
      {"a year gone by",
       "2025-00-00 x",
       {"L:7: never shown again: its last day, 2025-12-31, is past"}},
      {"this year, every day", "2026-00-00 x", {}},
      {"today", "2026-03-01 x", {}},
      {"no blank after the date",
       "2026-05-17Texto",
       {"L:7:11: character 11 is \"T\", not a blank: it is lost, and the text "
        "reads \"exto\""}},
      {"a tab after the date", "2026-05-17\tTexto", {}},
      {"an accented letter after the date",
       "2026-05-17\xC3\x89vora",
       {"L:7:11: character 11 is \"\xC3\x89\", not a blank: it is lost, and "
        "the "
        "text reads \"\xE2\x80\xB0vora\""}},
      {"no text",
       "2026-05-17 ",
       {"L:7: no text after the date: the box shows "
        "an empty reminder"}},
      {"date alone",
       "2026-05-17",
       {"L:7: no text after the date: the box "
        "shows an empty reminder"}},
      {"too short",
       "2026-05",
       {"L:7: line too short to be read (7 "
        "characters): never shown"}},
      {"a single &",
       "0000-07-14 bolo & velas",
       {"L:7:17: a single \"&\" is hidden and underlines the next character "
        "(write \"&&\" for \"&\"): the box shows \"bolo  velas\""}},
      {"&& and a last &",
       "0000-07-14 Ana && Rui &",
       {"L:7:23: a single \"&\" is hidden and underlines the next character "
        "(write \"&&\" for \"&\"): the box shows \"Ana & Rui \""}},
      {"&& alone", "0000-07-14 Ana && Rui", {}},
      {"UTF-8",
       "0000-00-00 Caf\xC3\xA9 e a\xC3\xA7\xC3\xBA"
       "car",
       {}},
      {"Windows-1252",
       "0000-00-00 Caf\xE9 e a\xE7\xFA"
       "car",
       {}},
      {"both in one text",
       "0000-00-00 Caf\xC3\xA9 e a\xE7\xFA"
       "car",
       {"L:7: the text mixes UTF-8 with other bytes, so the box reads it all "
        "as Windows-1252: \"Caf\xC3\x83\xC2\xA9 e a\xC3\xA7\xC3\xBA"
        "car\""}},
      {"a byte Windows-1252 leaves out",
       "0000-00-00 a\x81z",
       {"L:7:13: byte 0x81 is neither UTF-8 nor Windows-1252: the box shows "
        "\"a<U+0081>z\""}},
      {"NUL bytes",
       std::string("0000-00-00 a\0b\0", 15),
       {"L:7:13: 2 NUL bytes (byte 0) in the text: a desktop box shows the "
        "text "
        "only up to the first"}},
      {"columns in UTF-8 characters",
       "0000-00-00 \xC3\xA9\xC3\xA9 &x",
       {"L:7:15: a single \"&\" is hidden and underlines the next character "
        "(write \"&&\" for \"&\"): the box shows \"\xC3\xA9\xC3\xA9 x\""}},
      {"columns in bytes where the line is not UTF-8",
       "0000-00-00 \xC3\xA9\xE9 & \x81",
       {"L:7:16: a single \"&\" is hidden and underlines the next character "
        "(write \"&&\" for \"&\"): the box shows \"\xC3\x83\xC2\xA9\xC3\xA9  "
        "<U+0081>\"",
        "L:7:18: byte 0x81 is neither UTF-8 nor Windows-1252: the box shows "
        "\"\xC3\x83\xC2\xA9\xC3\xA9 & <U+0081>\""}},
      {"text findings only where the line is shown",
       "0000-13-01 a & b\x81",
       {"L:7: never shown: there is no month 13"}},
  };
  // Comparing whole vectors means an extra, missing or reordered finding fails the case, and the
  // label names which one.
  for (const Case& c : cases) {
    EXPECT_EQ(Judge(c.line), c.expected) << c.what;
  }
}

// The findings that say several values, in Portuguese: each value where
// its words put it.
TEST(LineFindings, SeveralValuesInPortuguese) {
  // The same lines as above, judged with the Portuguese texts. They check that each value lands
  // where the Portuguese wording puts it, even where that order differs from the English one.
  const Case cases[] = {
      {"month of one digit",
       "2027-3-15 Entregar",
       {"L:7: a data \"2027-3-15\" \xC3\xA9 lida como 2027-03-05; texto "
        "\"ntregar\""}},
      {"a leading blank",
       " 2024-05-17 x",
       {"L:7: a data \" 2024-05-17\" \xC3\xA9 lida como 0202-00-\"-1\", que "
        "nunca \xC3\xA9 mostrada: n\xC3\xA3o h\xC3\xA1 dia \"-1\"; texto "
        "\" x\""}},
      {"a heading",
       "Anivers\xC3\xA1rios:",
       {"L:7: mostrada todos os dias: \"Anivers\xC3\xA1r\" n\xC3\xA3o "
        "\xC3\xA9 uma data, \xC3\xA9 lida como 0000-00-00; texto \"os:\""}},
      {"30 February",
       "0000-02-30 x",
       {"L:7: nunca \xC3\xA9 mostrada: o m\xC3\xAAs 2 n\xC3\xA3o tem dia "
        "30"}},
      {"no blank after the date",
       "2026-05-17Texto",
       {"L:7:11: o car\xC3\xA1"
        "cter 11 \xC3\xA9 \"T\", n\xC3\xA3o um espa\xC3\xA7o: perde-se, e "
        "o texto fica \"exto\""}},
      {"a byte of no character",
       "0000-06-11 Byte \x81 x",
       {"L:7:17: o byte 0x81 n\xC3\xA3o \xC3\xA9 UTF-8 nem Windows-1252: a "
        "caixa mostra \"Byte <U+0081> x\""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Judge(c.line, kToday, Language::kPortuguese), c.expected)
        << c.what;
  }
}

// One hundred x's followed by " & y" give a single ampersand finding. Its quoted text is cut to
// its first 60 characters plus "...", so this test only searches for that piece.
TEST(LineFindings, LongTextsAreQuotedInPart) {
  const std::string line = "0000-00-00 " + std::string(100, 'x') + " & y";
  const Lines lines = Judge(line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"" + std::string(60, 'x') + "...\""),
            std::string::npos)
      << lines[0];
}

// The escape byte inside the text is quoted as "^[". The "X" at character 11 is still reported as
// a lost separator.
TEST(LineFindings, ControlCharactersAreQuotedInCaretForm) {
  EXPECT_EQ(
      Judge("2026-05-17X\x1B[31mred"),
      (Lines{"L:7:11: character 11 is \"X\", not a blank: it is lost, and "
             "the text reads \"^[[31mred\""}));
}

// still_shown holds for lines that will appear on some day. That includes a heading read as every
// day and 29 February of any year. It fails for a date that is past, a month that cannot exist, a
// line too short to read and an empty line.
TEST(LineFindings, RemindersAreTheLinesStillShown) {
  const auto still_shown = [](const std::string& line) {
    LineFacts facts(1, line);
    facts.Finish();
    return JudgeLine(facts, kToday).still_shown;
  };
  EXPECT_TRUE(still_shown("0000-00-00 a"));
  EXPECT_TRUE(still_shown("Notas:  x"));
  EXPECT_TRUE(still_shown("0000-02-29 a"));
  EXPECT_FALSE(still_shown("2025-05-17 a"));
  EXPECT_FALSE(still_shown("0000-13-01 a"));
  EXPECT_FALSE(still_shown("short"));
  EXPECT_FALSE(still_shown(""));
}

// JudgeEndMarker takes the line, the column and how many lines follow the marker, as the "L:3:1"
// and "L:4:9" prefixes show. No lines after it gives no finding. One line uses the singular
// wording, and 12 lines use the plural with the count.
TEST(LineFindings, EndMarkerCountsWhatIsLost) {
  const Messages messages(Language::kEnglish);
  EXPECT_TRUE(JudgeEndMarker(3, 1, 0).empty());
  const auto one = JudgeEndMarker(3, 1, 1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(
      messages.Describe("L", one[0]),
      "L:3:1: byte 26 ends the list here: the line after it is never read");
  const auto many = JudgeEndMarker(4, 9, 12);
  ASSERT_EQ(many.size(), 1u);
  EXPECT_EQ(messages.Describe("L", many[0]),
            "L:4:9: byte 26 ends the list here: the 12 lines after it are "
            "never read");
}

}  // namespace
