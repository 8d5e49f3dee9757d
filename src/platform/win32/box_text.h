#ifndef DRAVONE_PLATFORM_WIN32_BOX_TEXT_H_
#define DRAVONE_PLATFORM_WIN32_BOX_TEXT_H_

#include <string>

namespace platform::win32 {

// A box text as the wide APIs take it: decoded, each lone CR made CR LF.
std::wstring ToBoxText(const std::string& bytes);

}  // namespace platform::win32

#endif  // DRAVONE_PLATFORM_WIN32_BOX_TEXT_H_
