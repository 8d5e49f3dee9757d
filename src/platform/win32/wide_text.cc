/*
 * Converts text between UTF-8, UTF-16 and other code pages with the two-pass Win32 calls: the
 * first call, with no buffer, gives the length, and the second fills a string of exactly that
 * length.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

namespace platform::win32 {

std::wstring Utf8ToWide(std::string_view utf8) {
  const int size = static_cast<int>(utf8.size());
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  // A length of 0 means empty input or a failed conversion; the string then stays empty and the
  // second call is skipped.
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) {
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  }
  return wide;
}

namespace {

std::string FromWide(std::wstring_view wide, unsigned code_page) {
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(code_page, 0, wide.data(), size,
                                         nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) {
    WideCharToMultiByte(code_page, 0, wide.data(), size, text.data(), length,
                        nullptr, nullptr);
  }
  return text;
}

}  // namespace

std::string WideToUtf8(std::wstring_view wide) {
  return FromWide(wide, CP_UTF8);
}

std::string Utf8ToCodePage(std::string_view utf8, unsigned code_page) {
  // Goes through UTF-16 because WideCharToMultiByte takes only wide text.
  return FromWide(Utf8ToWide(utf8), code_page);
}

}  // namespace platform::win32
