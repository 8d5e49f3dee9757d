#include "platform/text_output.h"

#include <windows.h>

#include <string>

#include "platform/win32/wide_text.h"

namespace platform {

namespace {

// The code page of the console the program runs in, whose programs (cmd's
// `more` and `type`, PowerShell) read a pipe or a file in it; 0 with no
// console.
UINT AttachedConsoleCodePage() { return GetConsoleOutputCP(); }

// A console gets UTF-16, so the text shows whatever its code page. A file
// or a pipe gets the bytes of the console's code page when there is a
// console, UTF-8 without one.
class HandleOutput : public TextOutput {
 public:
  explicit HandleOutput(DWORD which) : which_(which) {}

  void Write(std::string_view utf8) override {
    const HANDLE handle = GetStdHandle(which_);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
    DWORD mode;
    if (GetConsoleMode(handle, &mode)) {
      const std::wstring wide = win32::Utf8ToWide(utf8);
      DWORD written = 0;
      WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()),
                    &written, nullptr);
      return;
    }
    const UINT code_page = AttachedConsoleCodePage();
    if (code_page == 0 || code_page == CP_UTF8) {
      WriteBytes(handle, utf8);
    } else {
      WriteBytes(handle, win32::Utf8ToCodePage(utf8, code_page));
    }
  }

 private:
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
