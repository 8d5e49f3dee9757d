/*
 * Times the conversion of date fields, and the parsing and matching of single reminder lines, with
 * no file reading involved. Each benchmark builds its inputs before the timed loop and reports
 * bytes, items or lines per second from the iteration count.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "memory_files.h"
#include "reminders/reminder_line.h"
#include "textio/convert_integer.h"

namespace {

// Date fields as lists hold them, and a few malformed ones.
void BM_ConvertInteger(benchmark::State& state) {
  // Well-formed fields come first and malformed ones after, so both the success and the failure
  // paths are timed.
  const std::vector<std::string> fields = {
      "2024", "0000", "05",   "17", "00",   "12", "1999",       "31",
      "$7E8", " 024", "-001", "5-", "AAAA", "MM", "2147483647", "-12x"};
  std::size_t bytes = 0;
  for (const std::string& field : fields) bytes += field.size();
  for (auto _ : state) {
    for (const std::string& field : fields) {
      // DoNotOptimize keeps the unused result from being dropped by the optimizer.
      benchmark::DoNotOptimize(ConvertInteger(field));
    }
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * fields.size()));
}
BENCHMARK(BM_ConvertInteger);

std::vector<std::string> SplitLines(const std::string& list) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A trailing piece with no CR LF is dropped; NoMatchList ends every line with CR LF, so all
  // 10000 lines come back.
  for (std::size_t end; (end = list.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    lines.push_back(list.substr(start, end - start));
  }
  return lines;
}

void BM_ParseReminderLineAndMatchesToday(benchmark::State& state) {
  const std::string list = bench_support::NoMatchList(10000);
  const std::vector<std::string> lines = SplitLines(list);
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  for (auto _ : state) {
    int matches = 0;
    for (const std::string& line : lines) {
      // NoMatchList's days stop at 28, so nothing should match the 31st; a match stops the
      // benchmark with an error instead of timing a different path.
      matches += MatchesToday(ParseReminderLine(line), 2024, 1, 31);
    }
    if (matches != 0) state.SkipWithError("a line matched");
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * bytes));
  // kIsRate divides by the elapsed time, giving lines per second.
  state.counters["lines"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * lines.size(),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParseReminderLineAndMatchesToday);

}  // namespace
