#include "platform/language.h"

#include <cstdlib>

namespace platform {

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

// The variables in the order the C library weighs them for LC_MESSAGES;
// the locale need not be installed. LANGUAGE, a list of languages, comes
// first, as gettext takes it, but for the plain C locale, which it leaves in
// English; C.UTF-8 is another locale, and LANGUAGE counts there.
class PosixLanguage : public Language {
 public:
  std::string MessagesLanguage() override {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      if (IsSet(value)) {
        locale = value;
        break;
      }
    }
    const bool c_locale = locale.empty() || locale == "C" || locale == "POSIX";
    const char* languages = std::getenv("LANGUAGE");
    if (!c_locale && IsSet(languages)) return languages;
    return locale;
  }
};

}  // namespace

Language& SystemLanguage() {
  static PosixLanguage language;
  return language;
}

}  // namespace platform
