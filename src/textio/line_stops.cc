/*
 * Fills a block's mark words, one bit for each CR, LF or byte 26. On the first call it chooses
 * between an AVX2 routine and a baseline one, which uses SSE2 on x86-64 and a byte loop elsewhere.
 * Each routine builds whole 64-bit words from 64 bytes at a time, reading the last chunk past the
 * block's end. MarkEnd then fixes the last word.
 */
#include "textio/line_stops.h"

#include "textio/line_stops_internals.h"

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace line_stops_internal {

namespace {

// Keeps the marks of the block's bytes only, and marks its end.
void MarkEnd(std::size_t length, std::uint64_t* words) {
  // Example: length 130 gives word 2 and rest 2. Bits 0 and 1 (bytes 128 and 129) stay, the bits
  // from bytes read past the block are cleared, and bit 2 marks byte 130 as the end. With rest 0
  // the mask is 0, so only bit 0 is set.
  const std::size_t rest = length % 64;
  std::uint64_t& last = words[length / 64];
  last = (last & ((std::uint64_t{1} << rest) - 1)) | std::uint64_t{1} << rest;
}

#if defined(__x86_64__)
// Compares all 16 bytes with each stop at once. Movemask gathers the top bit of each equal lane,
// so byte j gives bit j.
unsigned StopBits16(__m128i bytes) {
  const __m128i stops =
      _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(13)),
                                _mm_cmpeq_epi8(bytes, _mm_set1_epi8(10))),
                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8(26)));
  return static_cast<unsigned>(_mm_movemask_epi8(stops));
}

std::uint64_t StopBits64(const char* p) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 64; i += 16) {
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // The chunk at offset i fills bits i to i + 15 of the word.
    bits |= std::uint64_t{StopBits16(bytes)} << i;
  }
  return bits;
}

__attribute__((target("avx2"))) std::uint64_t StopBits32(__m256i bytes) {
  const __m256i stops = _mm256_or_si256(
      _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(13)),
                      _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(10))),
      _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(26)));
  // Goes through uint32_t first, so that a stop at byte 31 cannot sign-extend into the high half
  // that the second chunk fills.
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(stops));
}
#else
std::uint64_t StopBits64(const char* p) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 64; ++i) {
    const char c = p[i];
    bits |= std::uint64_t{c == 13 || c == 10 || c == 26} << i;
  }
  return bits;
}
#endif

}  // namespace

void MarkWithBaseline(const char* block, std::size_t length,
                      std::uint64_t* words) {
  // The last chunk is read whole, past the end of the block.
  for (std::size_t word = 0; word < LineStopWords(length); ++word) {
    words[word] = StopBits64(block + 64 * word);
  }
  MarkEnd(length, words);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void MarkWithAvx2(const char* block,
                                                  std::size_t length,
                                                  std::uint64_t* words) {
  for (std::size_t word = 0; word < LineStopWords(length); ++word) {
    const char* p = block + 64 * word;
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    words[word] = StopBits32(low) | StopBits32(high) << 32;
  }
  MarkEnd(length, words);
}

bool ProcessorHasAvx2() {
  unsigned eax, ebx, ecx, edx;
  __cpuid(0, eax, ebx, ecx, edx);
  // Leaf 7, which holds the AVX2 bit, is asked only once leaf 0 shows that it exists.
  if (eax < 7) return false;
  __cpuid(1, eax, ebx, ecx, edx);
  // XSAVE enabled by the system is what makes xgetbv usable.
  if ((ecx & bit_OSXSAVE) == 0 || (ecx & bit_AVX) == 0) return false;
  // The system saves the YMM registers: bits 1 and 2 of XCR0.
  unsigned xcr0_low, xcr0_high;
  __asm__("xgetbv" : "=a"(xcr0_low), "=d"(xcr0_high) : "c"(0));
  if ((xcr0_low & 6) != 6) return false;
  __cpuid_count(7, 0, eax, ebx, ecx, edx);
  return (ebx & bit_AVX2) != 0;
}
#else
bool ProcessorHasAvx2() { return false; }
#endif

}  // namespace line_stops_internal

namespace {

using MarkFunction = void (*)(const char*, std::size_t, std::uint64_t*);

void ChooseAndMark(const char* block, std::size_t length, std::uint64_t* words);

// Chosen on the first block, not at start: asking the processor takes
// microseconds on a virtual machine, and a start with an empty list needs
// no answer.
MarkFunction chosen_mark = ChooseAndMark;

// Replaces itself in chosen_mark, so only the first block asks the processor. That block is then
// marked by the chosen routine.
void ChooseAndMark(const char* block, std::size_t length,
                   std::uint64_t* words) {
#if defined(__x86_64__)
  if (line_stops_internal::ProcessorHasAvx2()) {
    chosen_mark = line_stops_internal::MarkWithAvx2;
  } else {
    chosen_mark = line_stops_internal::MarkWithBaseline;
  }
#else
  chosen_mark = line_stops_internal::MarkWithBaseline;
#endif
  chosen_mark(block, length, words);
}

}  // namespace

void MarkLineStops(const char* block, std::size_t length,
                   std::uint64_t* words) {
  chosen_mark(block, length, words);
}
