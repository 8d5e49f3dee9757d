#ifndef DRAVONE_BENCH_MEMORY_FILES_H_
#define DRAVONE_BENCH_MEMORY_FILES_H_

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace bench_support {

// Files whose only file is a text held in memory, so a benchmark times the
// program's reading and not the system's. Opening any name opens that text;
// writing fails.
class MemoryFiles : public platform::Files {
 public:
  explicit MemoryFiles(std::string_view contents) : contents_(contents) {}

  int OpenForReading(const std::string& name,
                     platform::FileHandle* file) override;
  int CreateForWriting(const std::string& name,
                       platform::FileHandle* file) override;
  int ProbeForReading(const std::string& name) override;
  int ProbeForWriting(const std::string& name) override;
  platform::FileKind KindOf(const std::string&) override {
    return platform::FileKind::kFile;
  }
  int Read(platform::FileHandle file, char* buffer, std::size_t size,
           std::size_t* got) override;
  int Write(platform::FileHandle file, const char* data,
            std::size_t size) override;
  int EndHere(platform::FileHandle file) override;
  int Close(platform::FileHandle file) override;

 private:
  std::string_view contents_;
  std::size_t position_ = 0;
};

// The rest of a run for the reminder stage: the clock always reads `today`,
// boxes and beeps do nothing, the first argument is "n", and an end of the
// run aborts the benchmark.
class QuietRest : public platform::Clock,
                  public platform::Boxes,
                  public platform::Process {
 public:
  explicit QuietRest(const platform::ClockReading& today) : today_(today) {}

  platform::ClockReading ReadClock() override { return today_; }
  std::string FormatShortDate(const platform::ClockReading&) override {
    return {};
  }
  std::string FormatLongTime(const platform::ClockReading&) override {
    return {};
  }
  bool DayExists(int, int, int) override { return true; }

  void Beep() override {}
  void ShowMessageBox(const std::string&, const std::string&) override {}
  void ShowErrorBox(const std::string&, const std::string&) override {}

  std::vector<std::string> Arguments() override { return {"n"}; }
  std::string ExecutableFileName() override { return "dravone"; }
  bool HashOwnExecutable(std::size_t, platform::Sha256Digest*,
                         std::string*) override {
    return false;
  }
  [[noreturn]] void Exit(int code) override;

 private:
  platform::ClockReading today_;
};

// A reminder list of `lines` lines "0000-MM-DD text number N" with CR LF,
// months 01 to 12 and days 01 to 28, so no line matches a 29th, 30th or
// 31st.
std::string NoMatchList(int lines);

// A list of `lines` lines with dates drawn from a fixed seed, as a real
// list has them: the year 0000 or one of 1990 to 2039, the month 00 to 12,
// the day 00 to 31, texts of 1 to 40 bytes; a date due on `today` is drawn
// again, so no line matches it.
std::string RandomDateList(int lines, const platform::ClockReading& today);

}  // namespace bench_support

#endif  // DRAVONE_BENCH_MEMORY_FILES_H_
