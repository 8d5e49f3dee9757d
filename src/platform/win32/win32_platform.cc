/*
 * Implements the Platform interface for Windows by handing each call to the matching function in
 * platform::win32. Through this one object, the portable code reaches files, the local clock, the
 * executable's name and hash, beeps, message boxes and process exit. File calls give 0 or a
 * GetLastError value. CreateNativePlatform builds the object, and the caller owns it through the
 * unique_ptr.
 */
#include <windows.h>

#include <memory>

#include "platform/native.h"
#include "platform/win32/command_line.h"
#include "platform/win32/win32.h"

namespace platform {

namespace {

class Win32Platform final : public Platform {
 public:
  int OpenForReading(const std::string& name, FileHandle* file) override {
    return win32::OpenForReading(name, file);
  }
  int CreateForWriting(const std::string& name, FileHandle* file) override {
    return win32::CreateForWriting(name, file);
  }
  int ProbeForReading(const std::string& name) override {
    return win32::ProbeForReading(name);
  }
  int Read(FileHandle file, char* buffer, std::size_t size,
           std::size_t* got) override {
    return win32::Read(file, buffer, size, got);
  }
  int Write(FileHandle file, const char* data, std::size_t size) override {
    return win32::Write(file, data, size);
  }
  int Close(FileHandle file) override { return win32::Close(file); }

  ClockReading ReadClock() override { return win32::ReadLocalClock(); }
  std::string FormatShortDate(const ClockReading& reading) override {
    return win32::FormatShortDate(reading);
  }
  std::string FormatLongTime(const ClockReading& reading) override {
    return win32::FormatLongTime(reading);
  }

  std::string ExecutableFileName() override {
    return win32::ExecutableFileName();
  }
  std::string FirstArgument() override {
    // Word 0 is the program itself, so word 1 is the first argument; with no argument the result
    // is an empty string.
    const auto words = win32::SplitCommandLine(GetCommandLineA());
    return words.size() > 1 ? words[1] : std::string();
  }
  bool HashOwnExecutable(std::size_t trailer_size, Sha256Digest* digest,
                         std::string* trailer) override {
    return win32::HashOwnExecutable(trailer_size, digest, trailer);
  }

  // MessageBeep queues the sound and returns at once, so repeated calls do not wait for each
  // other.
  void Beep() override { MessageBeep(MB_OK); }
  void ShowMessageBox(const std::string& caption,
                      const std::string& text) override {
    win32::ShowMessageBox(caption, text);
  }
  void ShowErrorBox(const std::string& caption,
                    const std::string& text) override {
    win32::ShowErrorBox(caption, text);
  }

  // The qualified name calls the Windows function, not this member; it never returns, as
  // [[noreturn]] requires.
  [[noreturn]] void ExitProcess(int code) override {
    ::ExitProcess(static_cast<UINT>(code));
  }
};

}  // namespace

// argc and argv are not used: the command line is read as the system holds
// it, with GetCommandLineA.
std::unique_ptr<Platform> CreateNativePlatform(int, char**) {
  return std::make_unique<Win32Platform>();
}

}  // namespace platform
