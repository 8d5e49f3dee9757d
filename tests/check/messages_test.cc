/*
 * Checks the message layer. Both text tables must be complete, and a locale-style tag must pick
 * the right table. Placeholders must be filled, counts must read in words with singular and plural
 * forms, and the record-writing and cannot-read messages must say what went wrong. Each test
 * builds Messages from a texts table and compares the exact output.
 */
#include "check/messages.h"

#include <gtest/gtest.h>

#include "lastrun/record_reading.h"

namespace {

// MessageTexts is walked as a flat run of const char* fields. The static_assert checks that its
// size divides evenly into such pointers, and any null entry is reported by its index.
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

// The cases show that a tag starting with "pt" in any case, then ending or going on with "_", "-",
// "." or "@", picks Portuguese, while "pta" does not. In a colon-separated list, a pt entry after
// entries that match neither language still wins, but an earlier "en" decides for English. A list
// with no pt entry falls back to English.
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
  // Placeholders are numbered from 1. A number with no matching value stays in the text as
  // written, a value may be used more than once, and a lone "{" is kept.
  EXPECT_EQ(Fill("{2} and {1}, {3}", {"a", "b"}), "b and a, {3}");
  EXPECT_EQ(Fill("{1}{1}{", {"x"}), "xx{");
}

// Summary takes the list name, then the counts of lines read, reminders and findings. Only a count
// of 1 takes the singular, so 0 reads as "0 reminders" or "0 lembretes".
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

// Each case pairs a count of 1 with its singular wording, and 7 with the plural, across three
// finding kinds and both languages.
TEST(Messages, OneInTheSingularInBothLanguages) {
  struct {
    const MessageTexts& texts;
    Finding::Kind kind;
    std::size_t count;
    const char* expected;
  } const cases[] = {
      {EnglishTexts(), Finding::Kind::kTooShort, 1,
       "L:3: line too short to be read (1 character): never shown"},
      {EnglishTexts(), Finding::Kind::kTooShort, 7,
       "L:3: line too short to be read (7 characters): never shown"},
      {PortugueseTexts(), Finding::Kind::kTooShort, 1,
       "L:3: linha curta demais para ser lida (1 car\xC3\xA1"
       "cter): nunca "
       "\xC3\xA9 mostrada"},
      {PortugueseTexts(), Finding::Kind::kTooShort, 7,
       "L:3: linha curta demais para ser lida (7 caracteres): nunca "
       "\xC3\xA9 mostrada"},
      {EnglishTexts(), Finding::Kind::kNulBytes, 1,
       "L:3: a NUL byte (byte 0) in the text: a desktop box shows the text "
       "only up to it"},
      {PortugueseTexts(), Finding::Kind::kEndMarker, 1,
       "L:3: o byte 26 termina a lista aqui: a linha depois dele nunca "
       "\xC3\xA9 lida"},
  };
  for (const auto& c : cases) {
    // Only kind, line and count are set, so the rendered line has no column, just "L:3:".
    Finding finding;
    finding.kind = c.kind;
    finding.line = 3;
    finding.count = c.count;
    EXPECT_EQ(Messages(c.texts).Describe("L", finding), c.expected);
  }
}

// What bars the start from writing its record, in words that say what to
// do, in both languages.
TEST(Messages, WhatBarsTheRecordAndWhatToDo) {
  using platform::WriteBar;
  using Step = RecordOutlook::Step;
  // Each case gives the step that fails, its error code and what bars the write. The message must
  // say what blocks the record, how the next start fails and what to do about it.
  const struct {
    const MessageTexts& texts;
    Step failing;
    int error;
    WriteBar bar;
    const char* expected;
  } cases[] = {
      {EnglishTexts(), Step::kRewrite, 5, WriteBar::kLocked,
       "R: it is marked append-only or immutable (chattr +a or +i), so no "
       "one may write it over: the next start will end in the error report "
       "\"File access denied.\" instead of showing any reminder; have an "
       "administrator remove the mark (chattr -a -i)"},
      {PortugueseTexts(), Step::kRewrite, 5, WriteBar::kLocked,
       "R: est\xC3\xA1 marcado s\xC3\xB3 para acrescentar ou "
       "imut\xC3\xA1vel (chattr +a ou +i), por isso ningu\xC3\xA9m o pode "
       "reescrever: o pr\xC3\xB3ximo arranque acaba no relat\xC3\xB3rio de "
       "erro \"File access denied.\" sem mostrar nenhum lembrete; "
       "pe\xC3\xA7"
       "a a um administrador que tire a marca (chattr -a -i)"},
      {EnglishTexts(), Step::kRewrite, 5, WriteBar::kSharedFolder,
       "R: it belongs to another user and lies in a shared folder (sticky, "
       "others may write in it), where the system lets only its owner or the "
       "folder's open it for writing: the next start will end in the error "
       "report \"File access denied.\" instead of showing any reminder; ask "
       "its owner or the folder's to delete it, or keep the list in a folder "
       "of your own"},
      {PortugueseTexts(), Step::kRewrite, 5, WriteBar::kSharedFolder,
       "R: pertence a outro utilizador e est\xC3\xA1 numa pasta partilhada "
       "(com o bit sticky, onde outros podem escrever), onde o sistema "
       "s\xC3\xB3 deixa o dono dele ou o da pasta abri-lo para escrita: o "
       "pr\xC3\xB3ximo arranque acaba no relat\xC3\xB3rio de erro \"File "
       "access denied.\" sem mostrar nenhum lembrete; pe\xC3\xA7"
       "a ao dono "
       "dele ou ao da pasta que o apague, ou guarde a lista numa pasta sua"},
      {PortugueseTexts(), Step::kCreate, 5, WriteBar::kLinkTarget,
       "R: \xC3\xA9 uma liga\xC3\xA7\xC3\xA3o simb\xC3\xB3lica para uma "
       "pasta s\xC3\xB3 de leitura para si: o pr\xC3\xB3ximo arranque acaba "
       "no relat\xC3\xB3rio de erro \"I/O error 103.\" sem mostrar nenhum "
       "lembrete; aponte a liga\xC3\xA7\xC3\xA3o para uma pasta onde possa "
       "escrever, ou apague a liga\xC3\xA7\xC3\xA3o: o pr\xC3\xB3ximo "
       "arranque cria um registo novo"},
      {PortugueseTexts(), Step::kCreate, 112, WriteBar::kNone,
       "R: o disco onde fica j\xC3\xA1 n\xC3\xA3o tem espa\xC3\xA7o para "
       "ele: o pr\xC3\xB3ximo arranque acaba no relat\xC3\xB3rio de erro "
       "\"I/O error 112.\" sem mostrar nenhum lembrete; liberte "
       "espa\xC3\xA7o nesse disco"},
  };
  for (const auto& c : cases) {
    RecordOutlook outlook;
    outlook.failing = c.failing;
    outlook.write_error = c.error;
    // A failed create reports the derived error 103, so "I/O error 103." is quoted, unless the
    // write error was 112, which is passed through as is. A failed rewrite keeps its own error 5
    // and is quoted as "File access denied.".
    outlook.error =
        c.failing == Step::kCreate && c.error != 112 ? 103 : c.error;
    // The probe error is set only for the create step; the rewrite cases leave it at 0.
    outlook.probe_error = c.failing == Step::kCreate ? 2 : 0;
    outlook.bar = c.bar;
    EXPECT_EQ(Messages(c.texts).Describe("R", outlook), c.expected);
  }
}

// A known code such as 2 gets its own reason, while an unknown code like 10071 gets the general
// wording. Both messages end with the number in brackets.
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
