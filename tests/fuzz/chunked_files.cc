/*
 * Wraps FaultyFiles so that the first read of a file passes through whole. Later reads refill a
 * held block of kTextReadBlockSize bytes and hand it out at most chunk_ bytes per call. given_
 * counts every byte handed out, and opening a file restarts the state.
 */
#include "fuzz/chunked_files.h"

#include <algorithm>
#include <cstring>

#include "textio/text_file.h"

namespace fuzz_support {

void ChunkedFiles::Restart(std::size_t chunk) {
  chunk_ = chunk;
  first_read_ = true;
  held_.clear();
  held_at_ = 0;
  given_ = 0;
}

int ChunkedFiles::OpenForReading(const std::string& name,
                                 platform::FileHandle* file) {
  // The chunk size is kept, and the first-read and held-block state are reset.
  Restart(chunk_);
  return FaultyFiles::OpenForReading(name, file);
}

int ChunkedFiles::Read(platform::FileHandle file, char* buffer,
                       std::size_t size, std::size_t* got) {
  *got = 0;
  if (first_read_) {
    first_read_ = false;
    const int error = FaultyFiles::Read(file, buffer, size, got);
    given_ += *got;
    return error;
  }
  if (held_at_ == held_.size()) {
    held_.resize(kTextReadBlockSize);
    std::size_t read = 0;
    const int error =
        FaultyFiles::Read(file, held_.data(), held_.size(), &read);
    held_.resize(read);
    held_at_ = 0;
    // The bytes read before the error stay held and go out on later calls.
    if (error != 0) return error;
  }
  *got = std::min({size, chunk_, held_.size() - held_at_});
  std::memcpy(buffer, held_.data() + held_at_, *got);
  held_at_ += *got;
  given_ += *got;
  return 0;
}

}  // namespace fuzz_support
