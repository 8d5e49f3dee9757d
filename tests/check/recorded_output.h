#ifndef DRAVONE_TESTS_CHECK_RECORDED_OUTPUT_H_
#define DRAVONE_TESTS_CHECK_RECORDED_OUTPUT_H_

#include <string>
#include <string_view>

#include "platform/known_folders.h"
#include "platform/language.h"
#include "platform/text_output.h"

// The checker's outputs, language and known folders for runs in the test
// process.

class RecordedOutput : public platform::TextOutput {
 public:
  void Write(std::string_view utf8) override { text.append(utf8); }
  std::string text;
};

class FixedLanguage : public platform::Language {
 public:
  std::string MessagesLanguage() override { return tag; }
  std::string tag = "C";
};

class FixedKnownFolders : public platform::KnownFolders {
 public:
  std::string Documents() override { return documents; }
  std::string documents;  // none
};

#endif  // DRAVONE_TESTS_CHECK_RECORDED_OUTPUT_H_
