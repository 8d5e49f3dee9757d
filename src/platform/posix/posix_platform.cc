/*
 * PosixPlatform implements Platform by handing each call to a POSIX helper: file calls to
 * posix_files, the clock to posix_clock, and the executable's name and hash to posix_executable.
 * Beeps and boxes go to a BoxBackend that is chosen on first use and then kept. PosixPlatform
 * lives in an unnamed namespace, so CreateNativePlatform is the only way to build one, and its
 * caller owns the result.
 */
#include <unistd.h>

#include <clocale>
#include <cstdio>

#include "platform/native.h"
#include "platform/posix/box_choice.h"
#include "platform/posix/local_clock.h"
#include "platform/posix/own_executable.h"
#include "platform/posix/posix_files.h"

namespace platform {

namespace {

class PosixPlatform : public Platform {
 public:
  // first_argument_ copies argv[1], or is empty when argc is 1 or less; setlocale here runs before
  // any clock formatting call.
  PosixPlatform(int argc, char** argv)
      : first_argument_(argc > 1 ? argv[1] : "") {
    // The user's date and time formats, as they are at start-up.
    std::setlocale(LC_ALL, "");
  }

  int OpenForReading(const std::string& name, FileHandle* file) override {
    return posix_files::OpenForReading(name, file);
  }
  int CreateForWriting(const std::string& name, FileHandle* file) override {
    return posix_files::CreateForWriting(name, file);
  }
  int ProbeForReading(const std::string& name) override {
    return posix_files::ProbeForReading(name);
  }
  int Read(FileHandle file, char* buffer, std::size_t size,
           std::size_t* got) override {
    return posix_files::Read(file, buffer, size, got);
  }
  int Write(FileHandle file, const char* data, std::size_t size) override {
    return posix_files::Write(file, data, size);
  }
  int Close(FileHandle file) override { return posix_files::Close(file); }

  ClockReading ReadClock() override { return posix_clock::ReadLocalClock(); }
  std::string FormatShortDate(const ClockReading& reading) override {
    return posix_clock::FormatShortDate(reading);
  }
  std::string FormatLongTime(const ClockReading& reading) override {
    return posix_clock::FormatLongTime(reading);
  }

  std::string ExecutableFileName() override {
    return posix_executable::FileName();
  }
  std::string FirstArgument() override { return first_argument_; }
  bool HashOwnExecutable(std::size_t trailer_size, Sha256Digest* digest,
                         std::string* trailer) override {
    return posix_executable::Hash(trailer_size, digest, trailer);
  }

  void Beep() override { Boxes().Beep(); }
  void ShowMessageBox(const std::string& caption,
                      const std::string& text) override {
    Boxes().ShowMessageBox(caption, text);
  }
  void ShowErrorBox(const std::string& caption,
                    const std::string& text) override {
    Boxes().ShowErrorBox(caption, text);
  }

  [[noreturn]] void ExitProcess(int code) override {
    std::fflush(stdout);
    // _exit skips atexit handlers and the other streams' buffers, so stdout is flushed first to
    // keep the text already written to it.
    _exit(code);
  }

 private:
  BoxBackend& Boxes() {
    // ChooseBoxBackend runs only on the first beep or box; a process that shows none never
    // chooses.
    if (!boxes_) boxes_ = ChooseBoxBackend();
    return *boxes_;
  }

  std::string first_argument_;
  std::unique_ptr<BoxBackend> boxes_;
};

}  // namespace

std::unique_ptr<Platform> CreateNativePlatform(int argc, char** argv) {
  return std::make_unique<PosixPlatform>(argc, argv);
}

}  // namespace platform
