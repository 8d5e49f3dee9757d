#include "platform/text_output.h"

#include <windows.h>

#include <string>

namespace platform {

namespace {

// A console gets UTF-16, so the text shows whatever its code page; a file
// or a pipe gets the UTF-8 bytes.
class HandleOutput : public TextOutput {
 public:
  explicit HandleOutput(DWORD which) : which_(which) {}

  void Write(std::string_view utf8) override {
    const HANDLE handle = GetStdHandle(which_);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
    DWORD mode;
    if (GetConsoleMode(handle, &mode)) {
      WriteToConsole(handle, utf8);
    } else {
      WriteBytes(handle, utf8);
    }
  }

 private:
  static void WriteToConsole(HANDLE console, std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    DWORD written = 0;
    WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()),
                  &written, nullptr);
  }

  static void WriteBytes(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
      DWORD written = 0;
      if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()),
                     &written, nullptr) ||
          written == 0) {
        return;
      }
      bytes.remove_prefix(written);
    }
  }

  DWORD which_;
};

}  // namespace

TextOutput& SystemStandardOutput() {
  static HandleOutput output(STD_OUTPUT_HANDLE);
  return output;
}

TextOutput& SystemStandardError() {
  static HandleOutput output(STD_ERROR_HANDLE);
  return output;
}

}  // namespace platform
