#include "textio/line_ends.h"

#include "textio/line_ends_internals.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace line_ends_internal {

namespace {

// The marks of 64 bytes from their CRs, LFs and bytes 26, one bit a byte;
// `lf_after` tells whether the byte after them is an LF.
inline std::uint64_t EndsOf64(std::uint64_t cr, std::uint64_t lf,
                              std::uint64_t end_marker, bool lf_after) {
  const std::uint64_t lf_next = lf >> 1 | std::uint64_t{lf_after} << 63;
  return lf | end_marker | (cr & ~lf_next);
}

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

#if defined(__x86_64__)
// Bit i set where byte i of the 16 equals `value`.
unsigned Equal16(__m128i bytes, char value) {
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(value))));
}

__attribute__((target("avx2"))) std::uint64_t Equal32(__m256i bytes,
                                                      char value) {
  return static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(value))));
}
#endif

}  // namespace

void MarkWithBaseline(const char* block, std::size_t length,
                      std::uint64_t* words) {
  // The last chunk is read whole, past the end of the block, and so is the
  // byte after each chunk.
  for (std::size_t word = 0; word < LineEndWords(length); ++word) {
    const char* p = block + 64 * word;
    std::uint64_t cr = 0, lf = 0, end_marker = 0;
#if defined(__x86_64__)
    for (int i = 0; i < 64; i += 16) {
      const __m128i bytes =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      cr |= std::uint64_t{Equal16(bytes, '\r')} << i;
      lf |= std::uint64_t{Equal16(bytes, '\n')} << i;
      end_marker |= std::uint64_t{Equal16(bytes, 26)} << i;
    }
#else
    for (int i = 0; i < 64; ++i) {
      cr |= std::uint64_t{p[i] == '\r'} << i;
      lf |= std::uint64_t{p[i] == '\n'} << i;
      end_marker |= std::uint64_t{p[i] == 26} << i;
    }
#endif
    words[word] = EndsOf64(cr, lf, end_marker, p[64] == '\n');
  }
  MarkEnd(block, length, words);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) void MarkWithAvx2(const char* block,
                                                  std::size_t length,
                                                  std::uint64_t* words) {
  for (std::size_t word = 0; word < LineEndWords(length); ++word) {
    const char* p = block + 64 * word;
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    words[word] =
        EndsOf64(Equal32(low, '\r') | Equal32(high, '\r') << 32,
                 Equal32(low, '\n') | Equal32(high, '\n') << 32,
                 Equal32(low, 26) | Equal32(high, 26) << 32, p[64] == '\n');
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

bool ProcessorHasAvx2() {
  constexpr unsigned kOsxsave = 1u << 27, kAvx = 1u << 28, kAvx2 = 1u << 5;
  if (Cpuid(0, 0).eax < 7) return false;
  const unsigned features = Cpuid(1, 0).ecx;
  if ((features & kOsxsave) == 0 || (features & kAvx) == 0) return false;
  // The system saves the YMM registers: bits 1 and 2 of XCR0.
  unsigned xcr0_low, xcr0_high;
  __asm__("xgetbv" : "=a"(xcr0_low), "=d"(xcr0_high) : "c"(0));
  if ((xcr0_low & 6) != 6) return false;
  return (Cpuid(7, 0).ebx & kAvx2) != 0;
}
#else
bool ProcessorHasAvx2() { return false; }
#endif

}  // namespace line_ends_internal

namespace {

using MarkFunction = void (*)(const char*, std::size_t, std::uint64_t*);

void ChooseAndMark(const char* block, std::size_t length, std::uint64_t* words);

// Chosen on the first block, not at start: asking the processor takes
// microseconds on a virtual machine, and a start with an empty list needs
// no answer.
MarkFunction chosen_mark = ChooseAndMark;

void ChooseAndMark(const char* block, std::size_t length,
                   std::uint64_t* words) {
#if defined(__x86_64__)
  if (line_ends_internal::ProcessorHasAvx2()) {
    chosen_mark = line_ends_internal::MarkWithAvx2;
  } else {
    chosen_mark = line_ends_internal::MarkWithBaseline;
  }
#else
  chosen_mark = line_ends_internal::MarkWithBaseline;
#endif
  chosen_mark(block, length, words);
}

}  // namespace

void MarkLineEnds(const char* block, std::size_t length, std::uint64_t* words) {
  chosen_mark(block, length, words);
}
