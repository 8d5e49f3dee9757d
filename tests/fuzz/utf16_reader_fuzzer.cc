// The reading of a list saved as UTF-16, on any bytes: the lines and line
// ends read rebuild, in UTF-8, the text after the byte-order mark up to its
// first character 26, less a UTF-8 mark at its start.
// The first input byte sets the byte order (bit 0) and how many bytes each
// read may give (the rest, at least 2), so code units, surrogate pairs and
// lines cross blocks.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/chunked_files.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/utf16_oracle.h"
#include "support/faulty_files.h"
#include "support/temp_directory.h"
#include "textio/io_error.h"
#include "textio/text_file.h"

namespace {}  // namespace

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

  fuzz_support::ChunkedFiles files(chunk);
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
