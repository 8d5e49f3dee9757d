#include "check/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "lastrun/record_reading.h"

namespace {

// The placeholders of a text, in order: "{2} and {1}" gives 2, 1.
std::vector<int> Placeholders(const char* text) {
  std::vector<int> found;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}') {
      found.push_back(p[1] - '0');
    }
  }
  return found;
}

// Every text says something in both languages, with the same values: each
// placeholder as often in one as in the other, and none skipped.
TEST(Messages, EveryTextInBothLanguagesWithTheSamePlaceholders) {
  ASSERT_GT(std::size(texts::kAll), 50u);
  for (const Words* words : texts::kAll) {
    ASSERT_NE(words->english, nullptr);
    ASSERT_NE(words->portuguese, nullptr);
    const std::string label = words->english;
    EXPECT_NE(std::string(words->english), "") << label;
    EXPECT_NE(std::string(words->portuguese), "") << label;
    std::vector<int> english = Placeholders(words->english);
    std::vector<int> portuguese = Placeholders(words->portuguese);
    std::sort(english.begin(), english.end());
    std::sort(portuguese.begin(), portuguese.end());
    EXPECT_EQ(portuguese, english) << label;
    int highest = 0;
    for (const int n : english) {
      EXPECT_LE(n, highest + 1) << label << ": {" << highest + 1 << "} unused";
      highest = std::max(highest, n);
    }
  }
}

TEST(Messages, PortugueseForPortugueseTagsOnly) {
  for (const char* tag :
       {"pt", "pt_PT.UTF-8", "pt_BR", "pt-PT", "PT", "pt@x"}) {
    EXPECT_EQ(LanguageOf(tag), Language::kPortuguese) << tag;
  }
  for (const char* tag : {"fr:pt", "es_ES:pt_BR:en", ":pt"}) {
    EXPECT_EQ(LanguageOf(tag), Language::kPortuguese) << tag;
  }
  for (const char* tag : {"", "C", "POSIX", "en_GB.UTF-8", "C.UTF-8", "pta",
                          "p", "es_ES", "en:pt", "fr:de", "pta:ptx"}) {
    EXPECT_EQ(LanguageOf(tag), Language::kEnglish) << tag;
  }
}

TEST(Messages, FillsPlaceholdersInOrder) {
  EXPECT_EQ(Fill("{2} and {1}, {3}", {"a", "b"}), "b and a, {3}");
  EXPECT_EQ(Fill("{1}{1}{", {"x"}), "xx{");
}

TEST(Messages, SummaryCountsInWords) {
  const Messages english(Language::kEnglish);
  EXPECT_EQ(english.Summary("L", 1, 1, 1),
            "L: 1 line read, 1 reminder, 1 finding");
  EXPECT_EQ(english.Summary("L", 12, 0, 2),
            "L: 12 lines read, 0 reminders, 2 findings");
  const Messages portuguese(Language::kPortuguese);
  EXPECT_EQ(portuguese.Summary("L", 1, 2, 0),
            "L: 1 linha lida, 2 lembretes, 0 problemas");
}

TEST(Messages, OneInTheSingularInBothLanguages) {
  const auto judged = [](const std::string& line, Language language) {
    LineFacts facts(3, line);
    facts.Finish();
    const LineVerdict verdict = JudgeLine(facts, {2026, 3, 1});
    return verdict.findings.empty()
               ? "none"
               : Messages(language).Describe("L", verdict.findings.back());
  };
  EXPECT_EQ(judged("x", Language::kEnglish),
            "L:3: line too short to be read (1 character): never shown");
  EXPECT_EQ(judged("0000-00", Language::kEnglish),
            "L:3: line too short to be read (7 characters): never shown");
  EXPECT_EQ(judged("x", Language::kPortuguese),
            "L:3: linha curta demais para ser lida (1 car\xC3\xA1"
            "cter): nunca \xC3\xA9 mostrada");
  EXPECT_EQ(judged("0000-00", Language::kPortuguese),
            "L:3: linha curta demais para ser lida (7 caracteres): nunca "
            "\xC3\xA9 mostrada");
  EXPECT_EQ(judged(std::string("0000-00-00 a\0b", 14), Language::kEnglish),
            "L:3:13: a NUL byte (byte 0) in the text: a desktop box shows the "
            "text only up to it");
  EXPECT_EQ(
      Messages(Language::kPortuguese).Describe("L", JudgeEndMarker(3, 1, 1)[0]),
      "L:3:1: o byte 26 termina a lista aqui: a linha depois dele nunca "
      "\xC3\xA9 lida");
}

// What bars the start from writing its record, in words that say what to
// do, in both languages.
TEST(Messages, WhatBarsTheRecordAndWhatToDo) {
  using platform::WriteBar;
  using Step = RecordOutlook::Step;
  const struct {
    Language language;
    Step failing;
    int error;
    WriteBar bar;
    const char* expected;
  } cases[] = {
      {Language::kEnglish, Step::kRewrite, 5, WriteBar::kLocked,
       "R: it is marked append-only or immutable (chattr +a or +i), so no "
       "one may write it over: the next start will end in the error report "
       "\"File access denied.\" instead of showing any reminder; have an "
       "administrator remove the mark (chattr -a -i)"},
      {Language::kPortuguese, Step::kRewrite, 5, WriteBar::kLocked,
       "R: est\xC3\xA1 marcado s\xC3\xB3 para acrescentar ou "
       "imut\xC3\xA1vel (chattr +a ou +i), por isso ningu\xC3\xA9m o pode "
       "reescrever: o pr\xC3\xB3ximo arranque acaba no relat\xC3\xB3rio de "
       "erro \"File access denied.\" sem mostrar nenhum lembrete; "
       "pe\xC3\xA7"
       "a a um administrador que tire a marca (chattr -a -i)"},
      {Language::kEnglish, Step::kRewrite, 5, WriteBar::kSharedFolder,
       "R: it belongs to another user and lies in a shared folder (sticky, "
       "others may write in it), where the system lets only its owner or the "
       "folder's open it for writing: the next start will end in the error "
       "report \"File access denied.\" instead of showing any reminder; ask "
       "its owner or the folder's to delete it, or keep the list in a folder "
       "of your own"},
      {Language::kPortuguese, Step::kRewrite, 5, WriteBar::kSharedFolder,
       "R: pertence a outro utilizador e est\xC3\xA1 numa pasta partilhada "
       "(com o bit sticky, onde outros podem escrever), onde o sistema "
       "s\xC3\xB3 deixa o dono dele ou o da pasta abri-lo para escrita: o "
       "pr\xC3\xB3ximo arranque acaba no relat\xC3\xB3rio de erro \"File "
       "access denied.\" sem mostrar nenhum lembrete; pe\xC3\xA7"
       "a ao dono "
       "dele ou ao da pasta que o apague, ou guarde a lista numa pasta sua"},
      {Language::kPortuguese, Step::kCreate, 5, WriteBar::kLinkTarget,
       "R: \xC3\xA9 uma liga\xC3\xA7\xC3\xA3o simb\xC3\xB3lica para uma "
       "pasta s\xC3\xB3 de leitura para si: o pr\xC3\xB3ximo arranque acaba "
       "no relat\xC3\xB3rio de erro \"I/O error 103.\" sem mostrar nenhum "
       "lembrete; aponte a liga\xC3\xA7\xC3\xA3o para uma pasta onde possa "
       "escrever, ou apague a liga\xC3\xA7\xC3\xA3o: o pr\xC3\xB3ximo "
       "arranque cria um registo novo"},
      {Language::kPortuguese, Step::kCreate, 112, WriteBar::kNone,
       "R: o disco onde fica j\xC3\xA1 n\xC3\xA3o tem espa\xC3\xA7o para "
       "ele: o pr\xC3\xB3ximo arranque acaba no relat\xC3\xB3rio de erro "
       "\"I/O error 112.\" sem mostrar nenhum lembrete; liberte "
       "espa\xC3\xA7o nesse disco"},
  };
  for (const auto& c : cases) {
    RecordOutlook outlook;
    outlook.failing = c.failing;
    outlook.write_error = c.error;
    outlook.error =
        c.failing == Step::kCreate && c.error != 112 ? 103 : c.error;
    outlook.probe_error = c.failing == Step::kCreate ? 2 : 0;
    outlook.bar = c.bar;
    EXPECT_EQ(Messages(c.language).Describe("R", outlook), c.expected);
  }
}

// A record the start cannot read, in both languages: each value where its
// words say it.
TEST(Messages, ARecordTheStartCannotReadInBothLanguages) {
  using Step = RecordOutlook::Step;
  RecordOutlook bad_number;
  bad_number.failing = Step::kRead;
  bad_number.error = 106;
  bad_number.reading.error = 106;
  bad_number.reading.failed_number = 4;
  RecordOutlook unreadable;
  unreadable.failing = Step::kRead;
  unreadable.error = 1117;
  unreadable.reading.error = 1117;
  RecordOutlook unwritable;
  unwritable.failing = Step::kRewrite;
  unwritable.error = 1295;
  unwritable.write_error = 1295;
  const struct {
    const RecordOutlook& outlook;
    Language language;
    const char* expected;
  } cases[] = {
      {bad_number, Language::kEnglish,
       "a/R: number 4 is not a valid number (letters, or out of range): the "
       "next start will end in the error report \"Invalid numeric input.\" "
       "instead of showing any reminder; deleting a/R clears it"},
      {bad_number, Language::kPortuguese,
       "a/R: o n\xC3\xBAmero 4 n\xC3\xA3o \xC3\xA9 um n\xC3\xBAmero "
       "v\xC3\xA1lido (letras, ou fora dos limites): o pr\xC3\xB3ximo "
       "arranque acaba no relat\xC3\xB3rio de erro \"Invalid numeric "
       "input.\" sem mostrar nenhum lembrete; apagar a/R resolve"},
      {unreadable, Language::kPortuguese,
       "a/R: n\xC3\xA3o se consegue ler (erro 1117): o pr\xC3\xB3ximo "
       "arranque acaba no relat\xC3\xB3rio de erro \"I/O error 1117.\" sem "
       "mostrar nenhum lembrete; apagar a/R resolve"},
      {unwritable, Language::kEnglish,
       "a/R: it cannot be written (error 1295): the next start will end in "
       "the error report \"I/O error 1295.\" instead of showing any "
       "reminder; delete it: the next start creates a new one"},
      {unwritable, Language::kPortuguese,
       "a/R: n\xC3\xA3o se consegue escrever (erro 1295): o pr\xC3\xB3ximo "
       "arranque acaba no relat\xC3\xB3rio de erro \"I/O error 1295.\" sem "
       "mostrar nenhum lembrete; apague-o: o pr\xC3\xB3ximo arranque cria "
       "um novo"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Messages(c.language).Describe("a/R", c.outlook), c.expected);
  }
}

TEST(Messages, CannotReadGivesTheReasonAndTheNumber) {
  const Messages english(Language::kEnglish);
  EXPECT_EQ(english.CannotRead("x.txt", 2),
            "dravone-check: x.txt: cannot read the list: no such file (error "
            "2)");
  EXPECT_EQ(english.CannotRead("x.txt", 10071),
            "dravone-check: x.txt: cannot read the list: a system error "
            "(error 10071)");
}

}  // namespace
