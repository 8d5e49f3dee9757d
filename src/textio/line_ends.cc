#include "textio/line_ends.h"

#include "textio/line_ends_internals.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace line_ends_internal {

namespace {

// Keeps the marks of the block's bytes only, marks a CR at its end, and
// marks the end itself.
void MarkEnd(const char* block, std::size_t length, std::uint64_t* words) {
  const std::size_t rest = length % 64;
  std::uint64_t& last = words[length / 64];
  last = (last & ((std::uint64_t{1} << rest) - 1)) | std::uint64_t{1} << rest;
  if (length > 0 && block[length - 1] == '\r') {
    words[(length - 1) / 64] |= std::uint64_t{1} << ((length - 1) % 64);
  }
}

// Each byte is looked at with the one after it, loaded one byte further
// on: an LF, a 26, or a CR before anything but an LF ends a line end.
#if defined(__x86_64__)
std::uint64_t Ends16(const char* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i ends = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(bytes, lf),
                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8(26))),
      _mm_andnot_si128(_mm_cmpeq_epi8(next, lf),
                       _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
  return static_cast<unsigned>(_mm_movemask_epi8(ends));
}

__attribute__((target("avx2"))) std::uint64_t Ends32(const char* p) {
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i next =
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1));
  const __m256i lf = _mm256_set1_epi8('\n');
  const __m256i ends = _mm256_or_si256(
      _mm256_or_si256(_mm256_cmpeq_epi8(bytes, lf),
                      _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(26))),
      _mm256_andnot_si256(_mm256_cmpeq_epi8(next, lf),
                          _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\r'))));
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(ends));
}
#else
std::uint64_t Ends64(const char* p) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 64; ++i) {
    const bool end =
        p[i] == '\n' || p[i] == 26 || (p[i] == '\r' && p[i + 1] != '\n');
    bits |= std::uint64_t{end} << i;
  }
  return bits;
}
#endif

}  // namespace

void MarkWithBaseline(const char* block, std::size_t length,
                      std::uint64_t* words) {
  // The last chunk is read whole, past the end of the block, and so is the
  // byte after each chunk.
  for (std::size_t word = 0; word < LineEndWords(length); ++word) {
    const char* p = block + 64 * word;
#if defined(__x86_64__)
    words[word] = Ends16(p) | Ends16(p + 16) << 16 | Ends16(p + 32) << 32 |
                  Ends16(p + 48) << 48;
#else
    words[word] = Ends64(p);
#endif
  }
  MarkEnd(block, length, words);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void MarkWithAvx2(const char* block,
                                                  std::size_t length,
                                                  std::uint64_t* words) {
  for (std::size_t word = 0; word < LineEndWords(length); ++word) {
    const char* p = block + 64 * word;
    words[word] = Ends32(p) | Ends32(p + 32) << 32;
  }
  MarkEnd(block, length, words);
}

// A word of marks from one compare of each kind, straight into a mask.
__attribute__((target("avx512bw"))) void MarkWithAvx512(const char* block,
                                                        std::size_t length,
                                                        std::uint64_t* words) {
  const __m512i lf = _mm512_set1_epi8('\n');
  const __m512i cr = _mm512_set1_epi8('\r');
  const __m512i end_marker = _mm512_set1_epi8(26);
  for (std::size_t word = 0; word < LineEndWords(length); ++word) {
    const char* p = block + 64 * word;
    const __m512i bytes = _mm512_loadu_si512(p);
    const __m512i next = _mm512_loadu_si512(p + 1);
    words[word] =
        _mm512_cmpeq_epi8_mask(bytes, lf) |
        _mm512_cmpeq_epi8_mask(bytes, end_marker) |
        (_mm512_cmpeq_epi8_mask(bytes, cr) & ~_mm512_cmpeq_epi8_mask(next, lf));
  }
  MarkEnd(block, length, words);
}

namespace {

struct CpuidResult {
  unsigned eax, ebx, ecx, edx;
};

CpuidResult Cpuid(unsigned leaf, unsigned subleaf) {
  CpuidResult r;
  __asm__("cpuid"
          : "=a"(r.eax), "=b"(r.ebx), "=c"(r.ecx), "=d"(r.edx)
          : "a"(leaf), "c"(subleaf));
  return r;
}

}  // namespace

VectorWidth ProcessorVectorWidth() {
  constexpr unsigned kOsxsave = 1u << 27, kAvx = 1u << 28, kAvx2 = 1u << 5,
                     kAvx512f = 1u << 16, kAvx512bw = 1u << 30;
  if (Cpuid(0, 0).eax < 7) return VectorWidth::k128;
  const unsigned features = Cpuid(1, 0).ecx;
  if ((features & kOsxsave) == 0 || (features & kAvx) == 0) {
    return VectorWidth::k128;
  }
  // The system saves the YMM registers: bits 1 and 2 of XCR0; the mask
  // and ZMM registers too: bits 5 to 7.
  unsigned xcr0_low, xcr0_high;
  __asm__("xgetbv" : "=a"(xcr0_low), "=d"(xcr0_high) : "c"(0));
  if ((xcr0_low & 6) != 6) return VectorWidth::k128;
  const unsigned extended = Cpuid(7, 0).ebx;
  if ((extended & kAvx2) == 0) return VectorWidth::k128;
  if ((xcr0_low & 0xE0) == 0xE0 && (extended & kAvx512f) != 0 &&
      (extended & kAvx512bw) != 0) {
    return VectorWidth::k512;
  }
  return VectorWidth::k256;
}
#else
VectorWidth ProcessorVectorWidth() { return VectorWidth::k128; }
#endif

}  // namespace line_ends_internal

namespace {

using MarkFunction = void (*)(const char*, std::size_t, std::uint64_t*);

void ChooseAndMark(const char* block, std::size_t length, std::uint64_t* words);

// Chosen on the first block that is not small, not at start: asking the
// processor takes microseconds on a virtual machine, and a start with a
// short list and the last-run record needs no answer.
MarkFunction chosen_mark = ChooseAndMark;

constexpr std::size_t kSmallBlock = 4096;

void ChooseAndMark(const char* block, std::size_t length,
                   std::uint64_t* words) {
  if (length < kSmallBlock) {
    line_ends_internal::MarkWithBaseline(block, length, words);
    return;
  }
  switch (line_ends_internal::ProcessorVectorWidth()) {
#if defined(__x86_64__)
    case line_ends_internal::VectorWidth::k512:
      chosen_mark = line_ends_internal::MarkWithAvx512;
      break;
    case line_ends_internal::VectorWidth::k256:
      chosen_mark = line_ends_internal::MarkWithAvx2;
      break;
#endif
    default:
      chosen_mark = line_ends_internal::MarkWithBaseline;
  }
  chosen_mark(block, length, words);
}

}  // namespace

void MarkLineEnds(const char* block, std::size_t length, std::uint64_t* words) {
  chosen_mark(block, length, words);
}
