#include "platform/language.h"

#include <cstdlib>

namespace platform {

namespace {

// The variables in the order the C library weighs them for LC_MESSAGES;
// the locale need not be installed.
class PosixLanguage : public Language {
 public:
  std::string MessagesLanguage() override {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      if (value != nullptr && *value != '\0') return value;
    }
    return "";
  }
};

}  // namespace

Language& SystemLanguage() {
  static PosixLanguage language;
  return language;
}

}  // namespace platform
