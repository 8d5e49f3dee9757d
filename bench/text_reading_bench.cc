#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "memory_files.h"
#include "reminders/reminder_list.h"
#include "run/run.h"
#include "textio/io_error.h"
#include "textio/line_ends.h"
#include "textio/text_file.h"

namespace {

using bench_support::MemoryFiles;
using bench_support::NoMatchList;
using bench_support::QuietRest;
using bench_support::RandomDateList;

constexpr int kListLines = 100000;
const platform::ClockReading kNoMatchDay = {2024, 1, 31, 12, 0, 0, 0};

void CountLines(benchmark::State& state, std::size_t bytes, int lines) {
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["lines"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * lines,
                         benchmark::Counter::kIsRate);
}

// The marking of line ends alone, a read block at a time, and the search
// of each line's end in the marks.
void BM_MarkLineEnds(benchmark::State& state) {
  const std::string list = NoMatchList(kListLines);
  std::string padded = list + std::string(kLineEndOverread, '\0');
  std::vector<std::uint64_t> ends(LineEndWords(kTextReadBlockSize));
  for (auto _ : state) {
    for (std::size_t at = 0; at < list.size(); at += kTextReadBlockSize) {
      const std::size_t length = std::min(list.size() - at, kTextReadBlockSize);
      MarkLineEnds(padded.data() + at, length, ends.data());
      for (std::size_t from = 0; from < length;) {
        from = NextLineEnd(ends.data(), from) + 1;
      }
    }
    benchmark::DoNotOptimize(ends.data());
  }
  CountLines(state, list.size(), kListLines);
}
BENCHMARK(BM_MarkLineEnds);

// Lines as the reminder list reads them, through the file layer.
void BM_ReadTextLineAndSkipLineEnd(benchmark::State& state) {
  const std::string list = NoMatchList(kListLines);
  MemoryFiles memory(list);
  TextFile file(memory);
  std::string gathered;
  for (auto _ : state) {
    OpenForReading(file, "dravone.txt");
    while (!AtEndOfFile(file)) {
      benchmark::DoNotOptimize(ReadTextLine(file, gathered));
      SkipLineEnd(file);
    }
    CloseTextFile(file);
  }
  if (TakeIoError() != 0) state.SkipWithError("a file operation failed");
  CountLines(state, list.size(), kListLines);
}
BENCHMARK(BM_ReadTextLineAndSkipLineEnd);

// One line of range(0) MiB with no line end, gathered into a new string
// each time:
// the same bytes per second at every size means time linear in the length.
void BM_ReadOneLongLine(benchmark::State& state) {
  const std::string contents(static_cast<std::size_t>(state.range(0)) << 20,
                             'x');
  MemoryFiles memory(contents);
  TextFile file(memory);
  for (auto _ : state) {
    OpenForReading(file, "dravone.txt");
    std::string gathered;
    const std::size_t length = ReadTextLine(file, gathered).size();
    CloseTextFile(file);
    if (length != contents.size()) state.SkipWithError("line cut short");
  }
  CountLines(state, contents.size(), 1);
}
BENCHMARK(BM_ReadOneLongLine)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

// The whole reminder stage on `list`, where nothing matches.
void RunRemindersOn(benchmark::State& state, const std::string& list) {
  MemoryFiles memory(list);
  QuietRest rest(kNoMatchDay);
  for (auto _ : state) {
    Run run({memory, rest, rest, rest});
    RunReminders(run);
  }
  CountLines(state, list.size(), kListLines);
}

void BM_RunRemindersNoMatch(benchmark::State& state) {
  RunRemindersOn(state, NoMatchList(kListLines));
}
BENCHMARK(BM_RunRemindersNoMatch);

// The same with the dates and lengths of a real list, which no processor
// predicts.
void BM_RunRemindersRandomDates(benchmark::State& state) {
  RunRemindersOn(state, RandomDateList(kListLines, kNoMatchDay));
}
BENCHMARK(BM_RunRemindersRandomDates);

}  // namespace
