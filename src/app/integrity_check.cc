/*
 * Checks the executable against its build stamp by rebuilding the expected trailer from the digest
 * and comparing it with the trailer that was read.
 */
#include "app/integrity_check.h"

namespace {
constexpr char kStampMagic[] = "DRVSTAMP";
// The magic without its terminating NUL, plus 64 hex digits at two per digest byte: 8 + 64 = 72
// bytes.
constexpr std::size_t kTrailerSize = sizeof kStampMagic - 1 + 64;
}  // namespace

std::string StampTrailer(const platform::Sha256Digest& digest) {
  static const char kHex[] = "0123456789abcdef";
  std::string trailer = kStampMagic;
  for (const std::uint8_t byte : digest) {
    trailer.push_back(kHex[byte >> 4]);
    trailer.push_back(kHex[byte & 15]);
  }
  return trailer;
}

bool ExecutableIsUnaltered(platform::Process& process) {
  platform::Sha256Digest digest;
  std::string trailer;
  return process.HashOwnExecutable(kTrailerSize, &digest, &trailer) &&
         trailer == StampTrailer(digest);
}
