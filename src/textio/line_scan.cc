#include "textio/line_scan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool IsLineStop(char c) { return c == 13 || c == 10 || c == 26; }

#if defined(__SSE2__)
// Which of the 16 bytes from `p` are line stops: bit i for p[i].
unsigned LineStopBits16(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i stops =
      _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(13)),
                                _mm_cmpeq_epi8(bytes, _mm_set1_epi8(10))),
                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8(26)));
  return static_cast<unsigned>(_mm_movemask_epi8(stops));
}
#endif

}  // namespace

const char* FindLineStop(const char* begin, const char* end) {
  const char* p = begin;
#if defined(__SSE2__)
  // Sixteen bytes at a time; the bytes short of a whole vector at the end
  // go through the loop below.
  for (; end - p >= 16; p += 16) {
    if (const unsigned bits = LineStopBits16(p)) return p + __builtin_ctz(bits);
  }
#endif
  for (; p != end; ++p) {
    if (IsLineStop(*p)) return p;
  }
  return end;
}

std::uint64_t LineStopBits(const char* p) {
  std::uint64_t bits = 0;
#if defined(__SSE2__)
  for (std::size_t i = 0; i < kLineStopWindowSize; i += 16) {
    bits |= std::uint64_t{LineStopBits16(p + i)} << i;
  }
#else
  for (std::size_t i = 0; i < kLineStopWindowSize; ++i) {
    bits |= std::uint64_t{IsLineStop(p[i])} << i;
  }
#endif
  return bits;
}

std::size_t FindLineStopPastWindow(const char* block, std::size_t length,
                                   std::size_t from, LineStopWindow& window) {
  for (;;) {
    if (from < window.end && window.end - from <= kLineStopWindowSize) {
      const std::uint64_t ahead =
          window.bits >> (kLineStopWindowSize - (window.end - from));
      if (ahead != 0) return from + __builtin_ctzll(ahead);
      from = window.end;
    }
    if (length - from < kLineStopWindowSize) {
      return static_cast<std::size_t>(
          FindLineStop(block + from, block + length) - block);
    }
    window.bits = LineStopBits(block + from);
    window.end = from + kLineStopWindowSize;
  }
}
