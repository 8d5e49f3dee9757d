#include "platform/win32/box_text.h"

#include <windows.h>

#include "platform/portable/display_text.h"

namespace platform::win32 {

namespace {

std::wstring Utf8ToWide(const std::string& utf8) {
  std::wstring wide;
  const int size = MultiByteToWideChar(
      CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  if (size > 0) {
    wide.resize(static_cast<std::size_t>(size));
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                        wide.data(), size);
  }
  return wide;
}

}  // namespace

std::wstring ToBoxText(const std::string& bytes) {
  // CR LF is the line end that every text control of the system breaks at.
  // Added to the UTF-8 text, where CR and LF are one byte each, so that the
  // wide text is made once: a long reminder is not held twice as wide.
  std::string text;
  {
    const std::string utf8 = DecodeToUtf8(bytes);
    text.reserve(utf8.size() + utf8.size() / 8);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      text.push_back(utf8[i]);
      if (utf8[i] == '\r' && (i + 1 == utf8.size() || utf8[i + 1] != '\n')) {
        text.push_back('\n');
      }
    }
  }
  return Utf8ToWide(text);
}

ShownText ToShownText(const std::string& bytes) {
  ShownText shown;
  for (const TextRun& run : ApplyAmpersandRule(DecodeToUtf8(bytes))) {
    // An underlined run is one character: marked on its first unit only,
    // so a surrogate pair is never split by the mark.
    shown.underlined.resize(shown.text.size(), false);
    if (run.underlined) shown.underlined.push_back(true);
    shown.text += Utf8ToWide(run.text);
  }
  shown.underlined.resize(shown.text.size(), false);
  return shown;
}

}  // namespace platform::win32
