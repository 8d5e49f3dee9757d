#ifndef DRAVONE_BENCH_MEMORY_PLATFORM_H_
#define DRAVONE_BENCH_MEMORY_PLATFORM_H_

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace bench_support {

// A platform whose only file is a text held in memory, so a benchmark
// times the program's reading and not the system's. Opening any name
// opens that text; writing fails; boxes and beeps do nothing. The clock
// always reads `today`, the first argument is "n".
class MemoryPlatform : public platform::Platform {
 public:
  MemoryPlatform(std::string_view contents, const platform::ClockReading& today)
      : contents_(contents), today_(today) {}

  int OpenForReading(const std::string& name,
                     platform::FileHandle* file) override;
  int CreateForWriting(const std::string& name,
                       platform::FileHandle* file) override;
  int ProbeForReading(const std::string& name) override;
  int Read(platform::FileHandle file, char* buffer, std::size_t size,
           std::size_t* got) override;
  int Write(platform::FileHandle file, const char* data,
            std::size_t size) override;
  int Close(platform::FileHandle file) override;

  platform::ClockReading ReadClock() override { return today_; }
  std::string FormatShortDate(const platform::ClockReading&) override {
    return {};
  }
  std::string FormatLongTime(const platform::ClockReading&) override {
    return {};
  }

  std::string ExecutableFileName() override { return "dravone"; }
  std::string FirstArgument() override { return "n"; }
  bool HashOwnExecutable(std::size_t, platform::Sha256Digest*,
                         std::string*) override {
    return false;
  }

  void Beep() override {}
  void ShowMessageBox(const std::string&, const std::string&) override {}
  void ShowErrorBox(const std::string&, const std::string&) override {}

  [[noreturn]] void ExitProcess(int code) override;

 private:
  std::string_view contents_;
  platform::ClockReading today_;
  std::size_t position_ = 0;
};

// A reminder list of `lines` lines "0000-MM-DD text number N" with CR LF,
// months 01 to 12 and days 01 to 28, so no line matches a 29th, 30th or
// 31st.
std::string NoMatchList(int lines);

}  // namespace bench_support

#endif  // DRAVONE_BENCH_MEMORY_PLATFORM_H_
