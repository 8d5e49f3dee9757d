#ifndef DRAVONE_PLATFORM_WIN32_WIN32_H_
#define DRAVONE_PLATFORM_WIN32_WIN32_H_

#include <cstddef>
#include <string>
#include <vector>

#include "platform/platform.h"

// The pieces of the Win32 platform, one file each. File calls give 0 or the
// value of GetLastError.

namespace platform::win32 {

int OpenForReading(const std::string& name, FileHandle* file);
int CreateForWriting(const std::string& name, FileHandle* file);
int ProbeForReading(const std::string& name);
int Read(FileHandle file, char* buffer, std::size_t size, std::size_t* got);
int Write(FileHandle file, const char* data, std::size_t size);
int Close(FileHandle file);

ClockReading ReadLocalClock();
std::string FormatShortDate(const ClockReading& reading);
std::string FormatLongTime(const ClockReading& reading);

std::string ExecutableFileName();
bool HashOwnExecutable(std::size_t trailer_size, Sha256Digest* digest,
                       std::string* trailer);

// A box text as the wide APIs take it: decoded, each lone CR made CR LF.
std::wstring ToBoxText(const std::string& bytes);
// A box text as the box shows it: decoded, the "&" rule applied.
struct ShownText {
  std::wstring text;
  std::vector<bool> underlined;  // one for each character of text
};
ShownText ToShownText(const std::string& bytes);
void ShowMessageBox(const std::string& caption, const std::string& text);
void ShowErrorBox(const std::string& caption, const std::string& text);

}  // namespace platform::win32

#endif  // DRAVONE_PLATFORM_WIN32_WIN32_H_
