// Runs two commands in turn, round after round (after one round not
// counted), each with standard input and output on /dev/null, and prints
// for each one line: the medians of its wall time and CPU time (user +
// system) in microseconds, and of its peak resident memory in KiB.
//
// Usage: dravone_compare_runs ROUNDS -- COMMAND A... -- COMMAND B...

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  long wall_us;
  long cpu_us;
  long peak_kib;
};

long Microseconds(const timeval& t) { return t.tv_sec * 1000000L + t.tv_usec; }

long MonotonicMicroseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000L + now.tv_nsec / 1000;
}

Sample RunOnce(char** argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const long start = MonotonicMicroseconds();
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "compare_runs: cannot start %s\n", argv[0]);
    std::exit(1);
  }
  int status;
  rusage usage;
  wait4(pid, &status, 0, &usage);
  const long end = MonotonicMicroseconds();
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "compare_runs: %s failed\n", argv[0]);
    std::exit(1);
  }
  return {end - start,
          Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime),
          usage.ru_maxrss};
}

long Median(std::vector<long> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void PrintSummary(const std::vector<Sample>& samples) {
  std::vector<long> wall, cpu, peak;
  for (const Sample& s : samples) {
    wall.push_back(s.wall_us);
    cpu.push_back(s.cpu_us);
    peak.push_back(s.peak_kib);
  }
  std::printf("%ld %ld %ld\n", Median(wall), Median(cpu), Median(peak));
}

}  // namespace

int main(int argc, char** argv) {
  // argv: ROUNDS -- A... -- B...; the separators become the ends of the
  // two argument vectors.
  if (argc < 6 || std::strcmp(argv[2], "--") != 0) {
    std::fprintf(stderr, "usage: %s ROUNDS -- COMMAND... -- COMMAND...\n",
                 argv[0]);
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  char** first = argv + 3;
  char** second = std::find_if(first, argv + argc, [](const char* arg) {
    return std::strcmp(arg, "--") == 0;
  });
  if (rounds < 1 || second == first || second == argv + argc ||
      second + 1 == argv + argc) {
    std::fprintf(stderr, "usage: %s ROUNDS -- COMMAND... -- COMMAND...\n",
                 argv[0]);
    return 2;
  }
  *second++ = nullptr;
  // One round first to warm the caches, not counted.
  RunOnce(first);
  RunOnce(second);
  std::vector<Sample> first_samples, second_samples;
  for (int round = 0; round < rounds; ++round) {
    first_samples.push_back(RunOnce(first));
    second_samples.push_back(RunOnce(second));
  }
  PrintSummary(first_samples);
  PrintSummary(second_samples);
}
