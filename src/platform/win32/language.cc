/*
 * Reports the user's UI language as a locale name such as "pt-PT", or an empty string when Windows
 * has no name for it.
 */
#include "platform/language.h"

#include <windows.h>

namespace platform {

namespace {

class Win32Language : public Language {
 public:
  // The UI language's name, "pt-PT", from the user's setting.
  std::string MessagesLanguage() override {
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    // Turns the language ID into a locale ID, which is what LCIDToLocaleName takes.
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) {
      return "";
    }
    std::string tag;
    // Each wide character is narrowed on its own, and anything past ASCII becomes '?'.
    for (const wchar_t* c = name; *c != L'\0'; ++c) {
      tag += static_cast<char>(*c < 0x80 ? *c : '?');
    }
    return tag;
  }
};

}  // namespace

Language& SystemLanguage() {
  static Win32Language language;
  return language;
}

}  // namespace platform
