#include "platform/process.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/posix/own_executable_path.h"
#include "platform/posix/sha256.h"

namespace platform {

namespace {

class PosixProcess final : public Process {
 public:
  PosixProcess(int argc, char** argv)
      : arguments_(argv + (argc > 0 ? 1 : 0), argv + argc) {}

  std::vector<std::string> Arguments() override { return arguments_; }

  std::string ExecutableFileName() override {
    const std::string path = OwnExecutablePath();
    if (path.empty()) return "dravone";
    return path.substr(path.rfind('/') + 1);
  }

  // Read in pieces rather than mapped: making and undoing the mapping's
  // page table entries costs more than copying the bytes (measured: less
  // CPU, the same peak memory).
  bool HashOwnExecutable(std::size_t trailer_size, Sha256Digest* digest,
                         std::string* trailer) override {
    const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status;
    if (fstat(fd, &status) != 0 ||
        static_cast<std::size_t>(status.st_size) < trailer_size) {
      close(fd);
      return false;
    }
    const std::size_t hashed =
        static_cast<std::size_t>(status.st_size) - trailer_size;
    Sha256 hash;
    trailer->clear();
    std::size_t taken = 0;
    // Pieces of 32 KiB: a start pays for each call more than for its bytes.
    std::uint8_t buffer[32 * 1024];
    ssize_t got;
    for (;;) {
      got = read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      const auto count = static_cast<std::size_t>(got);
      const std::size_t to_hash =
          taken < hashed ? std::min(count, hashed - taken) : 0;
      hash.Add(buffer, to_hash);
      trailer->append(reinterpret_cast<const char*>(buffer) + to_hash,
                      count - to_hash);
      taken += count;
    }
    close(fd);
    if (got < 0 || taken != hashed + trailer_size) return false;
    *digest = hash.Finish();
    return true;
  }

  // Plain-text boxes go through stdout's buffer: written out, but nothing
  // else is.
  [[noreturn]] void Exit(int code) override {
    std::fflush(stdout);
    _exit(code);
  }

 private:
  std::vector<std::string> arguments_;
};

}  // namespace

Process& SystemProcess(int argc, char** argv) {
  static PosixProcess process(argc, argv);
  return process;
}

}  // namespace platform
