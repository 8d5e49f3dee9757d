#ifndef DRAVONE_PLATFORM_POSIX_SHA256_H_
#define DRAVONE_PLATFORM_POSIX_SHA256_H_

#include <cstddef>
#include <cstdint>

#include "platform/process.h"

namespace platform {

// SHA-256 of a stream given in pieces, for the integrity check. With the
// processor's SHA instructions where it has them (platform/processor.h).
class Sha256 {
 public:
  Sha256();
  void Add(const std::uint8_t* bytes, std::size_t count);
  Sha256Digest Finish();

  // Either way of hashing 64-byte blocks, open to tests.
  using Compress = void (*)(std::uint32_t* state, const std::uint8_t* blocks,
                            std::size_t count);
  static void CompressPortably(std::uint32_t* state, const std::uint8_t* blocks,
                               std::size_t count);
  // Null where the processor lacks the instructions.
  static Compress CompressWithShaInstructions();

 private:
  Compress compress_;
  std::uint32_t state_[8];
  std::uint8_t pending_[64];
  std::size_t pending_count_ = 0;
  std::uint64_t total_ = 0;
};

}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_SHA256_H_
