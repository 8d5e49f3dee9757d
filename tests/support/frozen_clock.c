/* Preloaded into a program under test: its wall clock reads one fixed local
 * moment, FROZEN_CLOCK_AT="YYYY-MM-DD hh:mm:ss". The monotonic clocks run on,
 * since the boxes' timers and the key guard count on them. Unlike
 * libfaketime it keeps no state outside the process, so runs never collide
 * and nothing is left in /dev/shm whichever way the program ends. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

static time_t frozen_seconds(void) {
  static time_t seconds = (time_t)-1;
  if (seconds == (time_t)-1) {
    const char* at = getenv("FROZEN_CLOCK_AT");
    struct tm fields = {0};
    if (at == NULL || sscanf(at, "%d-%d-%d %d:%d:%d", &fields.tm_year,
                             &fields.tm_mon, &fields.tm_mday, &fields.tm_hour,
                             &fields.tm_min, &fields.tm_sec) != 6) {
      fprintf(stderr,
              "frozen clock: FROZEN_CLOCK_AT is not YYYY-MM-DD hh:mm:ss\n");
      abort();
    }
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    fields.tm_isdst = -1;
    seconds = mktime(&fields);
  }
  return seconds;
}

static int is_wall_clock(clockid_t clock) {
  return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE ||
         clock == CLOCK_TAI;
}

int clock_gettime(clockid_t clock, struct timespec* now) {
  static int (*real)(clockid_t, struct timespec*);
  if (!is_wall_clock(clock)) {
    if (real == NULL) real = dlsym(RTLD_NEXT, "clock_gettime");
    return real(clock, now);
  }
  now->tv_sec = frozen_seconds();
  now->tv_nsec = 0;
  return 0;
}

int gettimeofday(struct timeval* restrict now, void* restrict zone) {
  (void)zone;
  now->tv_sec = frozen_seconds();
  now->tv_usec = 0;
  return 0;
}

time_t time(time_t* now) {
  const time_t seconds = frozen_seconds();
  if (now != NULL) *now = seconds;
  return seconds;
}
