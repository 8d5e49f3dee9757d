#include "platform/win32/box_text.h"

#include <windows.h>

#include "platform/display/display_text.h"

namespace platform::win32 {

std::wstring ToBoxText(const std::string& bytes) {
  const std::string utf8 = DecodeToUtf8(bytes);
  std::wstring wide;
  const int size = MultiByteToWideChar(
      CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  if (size > 0) {
    wide.resize(static_cast<std::size_t>(size));
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                        wide.data(), size);
  }
  // CR LF is the line end that every text control of the system breaks at.
  std::wstring text;
  text.reserve(wide.size() + wide.size() / 8);
  for (std::size_t i = 0; i < wide.size(); ++i) {
    text.push_back(wide[i]);
    if (wide[i] == L'\r' && (i + 1 == wide.size() || wide[i + 1] != L'\n')) {
      text.push_back(L'\n');
    }
  }
  return text;
}

}  // namespace platform::win32
