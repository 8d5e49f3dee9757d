#include "check/messages.h"

#include <gtest/gtest.h>

namespace {

TEST(Messages, EveryTextIsGivenInBothLanguages) {
  static_assert(sizeof(MessageTexts) % sizeof(const char*) == 0);
  for (const MessageTexts* texts : {&EnglishTexts(), &PortugueseTexts()}) {
    const auto* fields = reinterpret_cast<const char* const*>(texts);
    for (std::size_t i = 0; i < sizeof(MessageTexts) / sizeof(const char*);
         ++i) {
      EXPECT_NE(fields[i], nullptr) << "text " << i;
    }
  }
}

TEST(Messages, PortugueseForPortugueseTagsOnly) {
  for (const char* tag :
       {"pt", "pt_PT.UTF-8", "pt_BR", "pt-PT", "PT", "pt@x"}) {
    EXPECT_EQ(&TextsForLanguage(tag), &PortugueseTexts()) << tag;
  }
  for (const char* tag : {"fr:pt", "es_ES:pt_BR:en", ":pt"}) {
    EXPECT_EQ(&TextsForLanguage(tag), &PortugueseTexts()) << tag;
  }
  for (const char* tag : {"", "C", "POSIX", "en_GB.UTF-8", "C.UTF-8", "pta",
                          "p", "es_ES", "en:pt", "fr:de", "pta:ptx"}) {
    EXPECT_EQ(&TextsForLanguage(tag), &EnglishTexts()) << tag;
  }
}

TEST(Messages, FillsPlaceholdersInOrder) {
  EXPECT_EQ(Fill("{2} and {1}, {3}", {"a", "b"}), "b and a, {3}");
  EXPECT_EQ(Fill("{1}{1}{", {"x"}), "xx{");
}

TEST(Messages, SummaryCountsInWords) {
  const Messages english(EnglishTexts());
  EXPECT_EQ(english.Summary("L", 1, 1, 1),
            "L: 1 line read, 1 reminder, 1 finding");
  EXPECT_EQ(english.Summary("L", 12, 0, 2),
            "L: 12 lines read, 0 reminders, 2 findings");
  const Messages portuguese(PortugueseTexts());
  EXPECT_EQ(portuguese.Summary("L", 1, 2, 0),
            "L: 1 linha lida, 2 lembretes, 0 problemas");
}

TEST(Messages, CannotReadGivesTheReasonAndTheNumber) {
  const Messages english(EnglishTexts());
  EXPECT_EQ(english.CannotRead("x.txt", 2),
            "dravone-check: x.txt: cannot read the list: no such file (error "
            "2)");
  EXPECT_EQ(english.CannotRead("x.txt", 10071),
            "dravone-check: x.txt: cannot read the list: a system error "
            "(error 10071)");
}

}  // namespace
