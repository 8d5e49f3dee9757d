#ifndef DRAVONE_TESTS_FUZZ_CHUNKED_FILES_H_
#define DRAVONE_TESTS_FUZZ_CHUNKED_FILES_H_

#include <cstddef>
#include <string>

#include "support/faulty_files.h"

namespace fuzz_support {

// Reads of at most `chunk` bytes, so that lines, line ends and characters
// cross reads; but the first read of each file gives all it asks for that
// the file holds, as a regular file's first read does: the byte-order mark
// is looked for there alone. After it, the file is read in blocks as usual,
// and each block handed out a piece at a time (a system call for each piece
// would make the runs with small pieces many times slower). Meant for one
// file read at a time.
class ChunkedFiles : public testing_support::FaultyFiles {
 public:
  explicit ChunkedFiles(std::size_t chunk) { Restart(chunk); }

  // Starts a new file whose reads after the first give at most `chunk`
  // bytes; opening a file starts one too.
  void Restart(std::size_t chunk);
  // The bytes the reads have given since the start.
  std::size_t given() const { return given_; }

  int OpenForReading(const std::string& name,
                     platform::FileHandle* file) override;
  int Read(platform::FileHandle file, char* buffer, std::size_t size,
           std::size_t* got) override;

 private:
  std::size_t chunk_ = 0;
  bool first_read_ = true;
  std::string held_;
  std::size_t held_at_ = 0;
  std::size_t given_ = 0;
};

}  // namespace fuzz_support

#endif  // DRAVONE_TESTS_FUZZ_CHUNKED_FILES_H_
