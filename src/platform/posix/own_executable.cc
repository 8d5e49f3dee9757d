/*
 * Finds the running program through /proc/self/exe. FileName keeps the link target after its last
 * slash. Hash maps the whole file read-only, hashes all but its last trailer_size bytes with
 * nettle's SHA-256, and copies those last bytes out before unmapping.
 */
#include "platform/posix/own_executable.h"

#include <fcntl.h>
#include <nettle/sha2.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::posix_executable {

namespace {
constexpr char kSelf[] = "/proc/self/exe";
}  // namespace

std::string FileName() {
  char path[4096];
  const ssize_t length = readlink(kSelf, path, sizeof path);
  if (length <= 0) return "dravone";
  const std::string full(path, static_cast<std::size_t>(length));
  // With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole target is kept.
  return full.substr(full.rfind('/') + 1);
}

bool Hash(std::size_t trailer_size, Sha256Digest* digest,
          std::string* trailer) {
  const int fd = open(kSelf, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status;
  if (fstat(fd, &status) != 0 ||
      static_cast<std::size_t>(status.st_size) < trailer_size) {
    close(fd);
    return false;
  }
  const auto size = static_cast<std::size_t>(status.st_size);
  void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  // A mapping outlives its descriptor, so the file is closed at once.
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

}  // namespace platform::posix_executable
