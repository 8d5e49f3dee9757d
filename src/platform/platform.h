#ifndef DRAVONE_PLATFORM_PLATFORM_H_
#define DRAVONE_PLATFORM_PLATFORM_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Everything the program needs from the operating system. The logic only
// ever talks to the one instance installed with SetPlatform(), so tests can
// swap in a scripted platform and inject faults.
//
// Texts are byte strings as the program holds them (Windows-1252 for its own
// messages, whatever the user wrote for reminder texts); a backend decodes
// them only when it shows them.

namespace platform {

struct ClockReading {
  std::uint16_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t day = 0;
  std::uint16_t hour = 0;
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
  std::uint16_t millisecond = 0;
};

// An open file of the backend: a descriptor on POSIX, a HANDLE on Win32.
using FileHandle = std::intptr_t;

using Sha256Digest = std::array<std::uint8_t, 32>;

// File calls give 0 on success or the program's error number: the Windows
// number for the cause (2 no such file, 3 missing directory, 4 too many open
// files, 5 access denied or a directory, 32 sharing violation, 112 disk
// full, ...), the same on every backend.
class Platform {
 public:
  virtual ~Platform() = default;

  // Opens an existing file for reading; others may read it, not write it.
  virtual int OpenForReading(const std::string& name, FileHandle* file) = 0;
  // Creates the file or cuts it to length 0, for writing; others may read
  // it, not write it.
  virtual int CreateForWriting(const std::string& name, FileHandle* file) = 0;
  // Opens an existing file for reading while others may read and write it,
  // and releases it at once.
  virtual int ProbeForReading(const std::string& name) = 0;
  // Reads up to `size` bytes; `*got` is 0 at the end of the file.
  virtual int Read(FileHandle file, char* buffer, std::size_t size,
                   std::size_t* got) = 0;
  // Writes all `size` bytes or fails.
  virtual int Write(FileHandle file, const char* data, std::size_t size) = 0;
  virtual int Close(FileHandle file) = 0;

  // One reading of the local clock.
  virtual ClockReading ReadClock() = 0;
  // The reading's date in the user's short date format, and its time of
  // day in the user's long time format.
  virtual std::string FormatShortDate(const ClockReading& reading) = 0;
  virtual std::string FormatLongTime(const ClockReading& reading) = 0;

  // The running program's file name without its directory ("dravone.exe").
  virtual std::string ExecutableFileName() = 0;
  // The first command-line argument after the program's name; empty when
  // there is none.
  virtual std::string FirstArgument() = 0;
  // Hashes the program's own executable file without its last
  // `trailer_size` bytes, and gives those bytes. False when the file cannot
  // be read or is shorter than the trailer.
  virtual bool HashOwnExecutable(std::size_t trailer_size, Sha256Digest* digest,
                                 std::string* trailer) = 0;

  // One request for the user's default beep sound; returns at once.
  virtual void Beep() = 0;
  // The program's modal message box: no icon, one OK button; each CR starts
  // a line; "&" underlines the next character and "&&" shows one "&".
  // Returns when the user has closed it.
  virtual void ShowMessageBox(const std::string& caption,
                              const std::string& text) = 0;
  // The system's error box (error icon, OK), for the I/O error report.
  virtual void ShowErrorBox(const std::string& caption,
                            const std::string& text) = 0;

  // Ends the process with `code`; flushes and closes nothing of the
  // program's files.
  [[noreturn]] virtual void ExitProcess(int code) = 0;
};

void SetPlatform(Platform* platform);
Platform& CurrentPlatform();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PLATFORM_H_
