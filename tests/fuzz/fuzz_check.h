#ifndef DRAVONE_TESTS_FUZZ_FUZZ_CHECK_H_
#define DRAVONE_TESTS_FUZZ_FUZZ_CHECK_H_

#include <cstdio>
#include <cstdlib>

// A failed check aborts, so libFuzzer saves the input as a crash.
#define FUZZ_CHECK(condition)                                               \
  do {                                                                      \
    if (!(condition)) {                                                     \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, \
                   #condition);                                             \
      std::abort();                                                         \
    }                                                                       \
  } while (false)

#endif  // DRAVONE_TESTS_FUZZ_FUZZ_CHECK_H_
