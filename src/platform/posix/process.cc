#include "platform/process.h"

#include <fcntl.h>
#include <nettle/sha2.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/posix/own_executable_path.h"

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
    const auto size = static_cast<std::size_t>(status.st_size);
    void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (bytes == MAP_FAILED) return false;
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    const std::size_t hashed = size - trailer_size;
    struct sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, hashed, data);
    sha256_digest(&context, SHA256_DIGEST_SIZE, digest->data());
    trailer->assign(reinterpret_cast<const char*>(data) + hashed, trailer_size);
    munmap(bytes, size);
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
