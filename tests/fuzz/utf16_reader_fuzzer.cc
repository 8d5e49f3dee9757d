// The reading of a list saved as UTF-16, on any bytes: the lines and line
// ends read rebuild, in UTF-8, the text after the byte-order mark up to its
// first character 26, less a UTF-8 mark at its start.
// The first input byte sets the byte order (bit 0) and how many bytes each
// read may give (the rest, at least 2), so code units, surrogate pairs and
// lines cross blocks.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/utf16_oracle.h"
#include "support/faulty_files.h"
#include "support/temp_directory.h"
#include "textio/io_error.h"
#include "textio/text_file.h"

namespace {

using testing_support::FaultyFiles;

// Reads of at most `chunk` bytes, as a pipe may give them: the file is
// read in blocks as usual, and each block handed out a piece at a time
// (a system call for each piece would make the runs ten times slower).
class ChunkedFiles : public FaultyFiles {
 public:
  explicit ChunkedFiles(std::size_t chunk) : chunk_(chunk) {}

  int Read(platform::FileHandle file, char* buffer, std::size_t size,
           std::size_t* got) override {
    *got = 0;
    if (held_at_ == held_.size()) {
      held_.resize(kTextReadBlockSize);
      std::size_t read = 0;
      const int error =
          FaultyFiles::Read(file, held_.data(), held_.size(), &read);
      held_.resize(read);
      held_at_ = 0;
      if (error != 0) return error;
    }
    *got = std::min({size, chunk_, held_.size() - held_at_});
    std::memcpy(buffer, held_.data() + held_at_, *got);
    held_at_ += *got;
    return 0;
  }

 private:
  std::size_t chunk_;
  std::string held_;
  std::size_t held_at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  static testing_support::TempDirectory directory;
  if (size == 0) return 0;
  const bool big_endian = (data[0] & 1) != 0;
  const std::size_t chunk = std::max<std::size_t>(2, data[0] >> 1);
  const std::string_view units(reinterpret_cast<const char*>(data) + 1,
                               size - 1);
  const std::string list =
      (big_endian ? std::string("\xFE\xFF") : std::string("\xFF\xFE")) +
      std::string(units);
  std::string expected = Utf16ToUtf8Oracle(units, big_endian);
  expected = expected.substr(0, expected.find('\x1A'));
  if (expected.compare(0, 3, "\xEF\xBB\xBF") == 0) expected.erase(0, 3);
  std::filesystem::remove("list.txt");
  testing_support::WriteBytes("list.txt", list);

  ChunkedFiles files(chunk);
  TakeIoError();
  TextFile file(files);
  OpenForReading(file, "list.txt");
  FUZZ_CHECK(TakeIoError() == 0);
  ReadByByteOrderMark(file);

  std::string rebuilt, gathered;
  while (!AtEndOfFile(file)) {
    std::string line(ReadTextLine(file, gathered));
    FUZZ_CHECK(line.find_first_of("\r\n\x1A") == std::string::npos);
    rebuilt += line;
    // The line end, as the next bytes of the expected text tell it.
    const std::size_t at = rebuilt.size();
    SkipLineEnd(file);
    if (expected.compare(at, 2, "\r\n") == 0) {
      rebuilt += "\r\n";
    } else if (at < expected.size()) {
      FUZZ_CHECK(expected[at] == '\r' || expected[at] == '\n');
      rebuilt += expected[at];
    }
    FUZZ_CHECK(expected.compare(0, rebuilt.size(), rebuilt) == 0);
  }
  FUZZ_CHECK(rebuilt == expected);
  FUZZ_CHECK(TakeIoError() == 0);
  CloseTextFile(file);
  FUZZ_CHECK(TakeIoError() == 0);
  return 0;
}
