// The reading of a list as the reminder list does it, on any bytes: the
// lines and the line ends taken rebuild the file up to its first byte 26,
// and a line cut after its head is read on, or passed over, exactly to its
// end.
// The first input byte sets how many bytes each read after the first may
// give, so lines and line ends cross blocks.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz/chunked_files.h"
#include "fuzz/fuzz_check.h"
#include "support/faulty_files.h"
#include "support/temp_directory.h"
#include "textio/io_error.h"
#include "textio/text_file.h"

namespace {

// The offset in the file of the next byte the reader takes, from what the
// reads have given and what of it the reader holds untaken.
std::size_t Position(const fuzz_support::ChunkedFiles& files,
                     const TextFile& file) {
  return files.given() - BytesHeldUntaken(file);
}

bool IsLineEnd(std::string_view end) {
  return end.empty() || end == "\r\n" || end == "\r" || end == "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  static testing_support::TempDirectory directory;
  if (size == 0) return 0;
  const std::size_t chunk = data[0] == 0 ? kTextReadBlockSize : data[0];
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string_view whole = bytes;
  const std::string_view expected = whole.substr(0, whole.find('\x1A'));
  // A new file each time: rewriting one in place makes some file systems
  // write it out at every close.
  std::filesystem::remove("list.txt");
  testing_support::WriteBytes("list.txt", bytes);

  static fuzz_support::ChunkedFiles os(kTextReadBlockSize);
  os.Restart(chunk);
  TakeIoError();
  // One object for every run, as the program keeps one for its files.
  static TextFile file(os);
  OpenForReading(file, "list.txt");
  FUZZ_CHECK(TakeIoError() == 0);

  SkipByteOrderMark(file);
  std::string rebuilt(whole.substr(0, Position(os, file)));
  // The first read gives the file's start whole, mark and all.
  const bool mark = expected.substr(0, 3) == "\xEF\xBB\xBF";
  FUZZ_CHECK(rebuilt == (mark ? "\xEF\xBB\xBF" : ""));

  std::string gathered;
  for (std::size_t index = 0; !AtEndOfFile(file); ++index) {
    const std::size_t line_start = Position(os, file);
    const std::string_view line = whole.substr(
        line_start, whole.find_first_of("\r\n\x1A", line_start) - line_start);
    // As the reminder list reads: most lines cut after their date pattern,
    // some of them then read to the end, others read whole at once.
    const std::size_t limit = index % 3 == 2 ? std::string::npos : 11;
    const bool rest_wanted = index % 3 == 1;
    const std::string_view head = ReadTextLine(file, gathered, limit);
    FUZZ_CHECK(line.substr(0, head.size()) == head);
    FUZZ_CHECK(head.size() == line.size() || head.size() >= limit);
    std::string read(head);
    if (rest_wanted) ReadRestOfLine(file, read);
    SkipLineEnd(file);
    const std::size_t next = Position(os, file);
    FUZZ_CHECK(TakeIoError() == 0);
    // The head is still the one read, SkipLineEnd in between.
    FUZZ_CHECK(rest_wanted || head == read);
    if (rest_wanted || limit == std::string::npos) FUZZ_CHECK(read == line);
    // Each line takes a byte at least, so the reading ends.
    FUZZ_CHECK(next > line_start);
    const std::size_t line_stop = line_start + line.size();
    const std::string_view end = whole.substr(line_stop, next - line_stop);
    FUZZ_CHECK(IsLineEnd(end));
    if (end == "\r") FUZZ_CHECK(next == bytes.size() || bytes[next] != '\n');
    if (end.empty()) FUZZ_CHECK(AtEndOfFile(file));
    rebuilt.append(line).append(end);
  }
  FUZZ_CHECK(rebuilt == expected);

  // The end stays the end.
  FUZZ_CHECK(ReadTextLine(file, gathered).empty());
  SkipLineEnd(file);
  FUZZ_CHECK(AtEndOfFile(file));
  FUZZ_CHECK(TakeIoError() == 0);
  CloseTextFile(file);
  FUZZ_CHECK(TakeIoError() == 0);
  return 0;
}
