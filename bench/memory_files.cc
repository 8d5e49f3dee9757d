/*
 * Stands in for the file layer and the rest of the platform in benchmarks, and builds reminder
 * lists to feed them. MemoryFiles serves one in-memory text through a read cursor that each open
 * rewinds, and its writing calls fail. QuietRest::Exit turns any end of the run into an abort.
 * NoMatchList and RandomDateList build CR LF lists whose dates never fall due on the day the
 * benchmarks use.
 */
#include "memory_files.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench_support {

namespace {
constexpr int kAccessDenied = 5;
}  // namespace

int MemoryFiles::OpenForReading(const std::string&,
                                platform::FileHandle* file) {
  // Rewinding here lets one MemoryFiles give a fresh read on every benchmark iteration; the name
  // is ignored and the handle is a fixed 1 that Read never looks at.
  position_ = 0;
  *file = 1;
  return 0;
}

int MemoryFiles::CreateForWriting(const std::string&, platform::FileHandle*) {
  return kAccessDenied;
}

int MemoryFiles::ProbeForReading(const std::string&) { return 0; }

// Same value as kAccessDenied, so probing for writing fails just as writing does.
int MemoryFiles::ProbeForWriting(const std::string&) { return 5; }

int MemoryFiles::Read(platform::FileHandle, char* buffer, std::size_t size,
                      std::size_t* got) {
  // position_ never passes contents_.size(), since it only grows by what was copied; at the end
  // `left` is 0 and *got comes back 0. For example, 10 bytes at position 8 with size 4 give *got =
  // 2.
  const std::size_t left = contents_.size() - position_;
  *got = size < left ? size : left;
  std::memcpy(buffer, contents_.data() + position_, *got);
  position_ += *got;
  return 0;
}

int MemoryFiles::Write(platform::FileHandle, const char*, std::size_t) {
  return kAccessDenied;
}

int MemoryFiles::EndHere(platform::FileHandle) { return kAccessDenied; }

int MemoryFiles::Close(platform::FileHandle) { return 0; }

void QuietRest::Exit(int code) {
  std::fprintf(stderr, "the run ended with exit code %d\n", code);
  // Aborting instead of returning stops the benchmark at once if the run under test tries to end.
  std::abort();
}

std::string NoMatchList(int lines) {
  std::string list;
  char line[64];
  for (int n = 1; n <= lines; ++n) {
    // n % 12 + 1 gives months 1 to 12 and n % 28 + 1 gives days 1 to 28, so n = 1 yields
    // "0000-02-02 text number 1".
    const int length =
        std::snprintf(line, sizeof line, "0000-%02d-%02d text number %d\r\n",
                      n % 12 + 1, n % 28 + 1, n);
    list.append(line, static_cast<std::size_t>(length));
  }
  return list;
}

std::string RandomDateList(int lines, const platform::ClockReading& today) {
  std::uint32_t random = 24;
  const auto below = [&random](std::uint32_t bound) {
    // A fixed-seed linear congruential step that wraps in 32 bits, so every call yields the same
    // list; the order of the calls to below() in the loop also fixes that list.
    random = random * 1103515245 + 12345;
    return static_cast<int>((random >> 8) % bound);
  };
  // A field of 0 matches any value of that field.
  const auto fits = [](int field, int value) {
    return field == 0 || field == value;
  };
  static const char kWords[] =
      "text of a reminder, with a name, a place and an hour in it.";
  std::string list;
  char line[80];
  for (int n = 1; n <= lines; ++n) {
    int year, month, day;
    // Draws again while each field is 0 or today's: for 2024-01-31, 0000-01-00 is drawn again,
    // while 2024-02-31 is kept.
    do {
      year = below(2) == 0 ? 0 : 1990 + below(50);
      month = below(13);
      day = below(32);
    } while (fits(year, today.year) && fits(month, today.month) &&
             fits(day, today.day));
    // The text is the first 1 to 40 bytes of kWords, so a line stays well under the 80-byte
    // buffer.
    const int length =
        std::snprintf(line, sizeof line, "%04d-%02d-%02d %.*s\r\n", year, month,
                      day, 1 + below(40), kWords);
    list.append(line, static_cast<std::size_t>(length));
  }
  return list;
}

}  // namespace bench_support
