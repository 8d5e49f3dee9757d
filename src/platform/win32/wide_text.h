#ifndef DRAVONE_PLATFORM_WIN32_WIDE_TEXT_H_
#define DRAVONE_PLATFORM_WIN32_WIDE_TEXT_H_

#include <string>
#include <string_view>

namespace platform::win32 {

// Between UTF-8 and the UTF-16 of the wide calls.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
// UTF-8 in a code page, such as the console's.
std::string Utf8ToCodePage(std::string_view utf8, unsigned code_page);

}  // namespace platform::win32

#endif  // DRAVONE_PLATFORM_WIN32_WIDE_TEXT_H_
