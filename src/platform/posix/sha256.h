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
  // Either way of hashing 64-byte blocks.
  using Compress = void (*)(std::uint32_t* state, const std::uint8_t* blocks,
                            std::size_t count);
  static void CompressPortably(std::uint32_t* state, const std::uint8_t* blocks,
                               std::size_t count);
  // Null where the processor lacks the instructions.
  static Compress CompressWithShaInstructions();

  Sha256();
  // With `compress`, the portable rounds when null: tests take either way
  // whatever the processor.
  explicit Sha256(Compress compress);
  void Add(const std::uint8_t* bytes, std::size_t count);
  Sha256Digest Finish();

 private:
  Compress compress_;
  std::uint32_t state_[8];
  std::uint8_t pending_[64];
  std::size_t pending_count_ = 0;
  std::uint64_t total_ = 0;
};

}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_SHA256_H_
