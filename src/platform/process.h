#ifndef DRAVONE_PLATFORM_PROCESS_H_
#define DRAVONE_PLATFORM_PROCESS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using Sha256Digest = std::array<std::uint8_t, 32>;

// The running process: its command line, its own executable, its end.
class Process {
 public:
  virtual ~Process() = default;

  // The command-line arguments after the program's own name.
  virtual std::vector<std::string> Arguments() = 0;
  // The running program's file name without its folder ("dravone.exe").
  virtual std::string ExecutableFileName() = 0;
  // Hashes the program's own executable file without its last
  // `trailer_size` bytes, and gives those bytes. False when the file cannot
  // be read or is shorter than the trailer.
  virtual bool HashOwnExecutable(std::size_t trailer_size, Sha256Digest* digest,
                                 std::string* trailer) = 0;
  // Ends the process with `code`; flushes and closes nothing of the
  // program's files.
  [[noreturn]] virtual void Exit(int code) = 0;
};

// The system's process (posix/process.cc, win32/process.cc). Windows reads
// its command line from the system, so ignores `argc` and `argv`.
Process& SystemProcess(int argc, char** argv);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PROCESS_H_
