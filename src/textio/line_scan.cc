/*
 * Finds a line stop by looking at one byte at a time.
 */
#include "textio/line_scan.h"

const char* FindLineStop(const char* begin, const char* end) {
  for (const char* p = begin; p != end; ++p) {
    if (*p == 13 || *p == 10 || *p == 26) return p;
  }
  return end;
}
