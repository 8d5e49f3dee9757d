#ifndef DRAVONE_PLATFORM_LANGUAGE_H_
#define DRAVONE_PLATFORM_LANGUAGE_H_

#include <string>

namespace platform {

// The language the user wants messages in.
class Language {
 public:
  virtual ~Language() = default;
  // A language tag such as "pt_PT.UTF-8" or "pt-BR", the language first,
  // or a list of them by preference, "fr:pt:en"; empty when none is set.
  virtual std::string MessagesLanguage() = 0;
};

// The user's setting: the locale's LC_MESSAGES on POSIX, the user's UI
// language on Windows.
Language& SystemLanguage();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_LANGUAGE_H_
