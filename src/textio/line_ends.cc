#include "textio/line_ends.h"

#include <cstring>

#include "platform/processor.h"
#include "textio/line_ends_internals.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace line_ends_internal {

namespace {

// Keeps the marks of the block's bytes only, marks a CR at its end, and
// marks the end itself. Gives where the first byte 26 is, or the length:
// `maybe_26` when one was seen among the bytes marked, which go past the
// block's end.
std::size_t MarkEnd(const char* block, std::size_t length, std::uint64_t* words,
                    bool maybe_26) {
  const std::size_t rest = length % 64;
  std::uint64_t& last = words[length / 64];
  last = (last & ((std::uint64_t{1} << rest) - 1)) | std::uint64_t{1} << rest;
  if (length > 0 && block[length - 1] == '\r') {
    words[(length - 1) / 64] |= std::uint64_t{1} << ((length - 1) % 64);
  }
  const void* const end_marker =
      maybe_26 ? std::memchr(block, 26, length) : nullptr;
  return end_marker != nullptr
             ? static_cast<std::size_t>(static_cast<const char*>(end_marker) -
                                        block)
             : length;
}

// Each byte is looked at with the one after it, loaded one byte further
// on: an LF, a 26, or a CR before anything but an LF ends a line end.
#if defined(__x86_64__)
// The 26s seen are added to `seen_26`.
std::uint64_t Ends16(const char* p, __m128i& seen_26) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i end_markers = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(26));
  seen_26 = _mm_or_si128(seen_26, end_markers);
  const __m128i ends = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(bytes, lf), end_markers),
      _mm_andnot_si128(_mm_cmpeq_epi8(next, lf),
                       _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
  return static_cast<unsigned>(_mm_movemask_epi8(ends));
}

__attribute__((target("avx2"))) std::uint64_t Ends32(const char* p,
                                                     __m256i& seen_26) {
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i next =
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1));
  const __m256i lf = _mm256_set1_epi8('\n');
  const __m256i end_markers = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(26));
  seen_26 = _mm256_or_si256(seen_26, end_markers);
  const __m256i ends = _mm256_or_si256(
      _mm256_or_si256(_mm256_cmpeq_epi8(bytes, lf), end_markers),
      _mm256_andnot_si256(_mm256_cmpeq_epi8(next, lf),
                          _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\r'))));
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(ends));
}
#else
std::uint64_t Ends64(const char* p, bool& seen_26) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 64; ++i) {
    seen_26 |= p[i] == 26;
    const bool end =
        p[i] == '\n' || p[i] == 26 || (p[i] == '\r' && p[i + 1] != '\n');
    bits |= std::uint64_t{end} << i;
  }
  return bits;
}
#endif

}  // namespace

std::size_t MarkWithBaseline(const char* block, std::size_t length,
                             std::uint64_t* words) {
  // The last chunk is read whole, past the end of the block, and so is the
  // byte after each chunk.
#if defined(__x86_64__)
  __m128i seen_26 = _mm_setzero_si128();
#else
  bool seen_26 = false;
#endif
  for (std::size_t word = 0; word < LineEndWords(length); ++word) {
    const char* p = block + 64 * word;
#if defined(__x86_64__)
    words[word] = Ends16(p, seen_26) | Ends16(p + 16, seen_26) << 16 |
                  Ends16(p + 32, seen_26) << 32 | Ends16(p + 48, seen_26) << 48;
#else
    words[word] = Ends64(p, seen_26);
#endif
  }
#if defined(__x86_64__)
  return MarkEnd(block, length, words, _mm_movemask_epi8(seen_26) != 0);
#else
  return MarkEnd(block, length, words, seen_26);
#endif
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) std::size_t MarkWithAvx2(const char* block,
                                                         std::size_t length,
                                                         std::uint64_t* words) {
  __m256i seen_26 = _mm256_setzero_si256();
  for (std::size_t word = 0; word < LineEndWords(length); ++word) {
    const char* p = block + 64 * word;
    words[word] = Ends32(p, seen_26) | Ends32(p + 32, seen_26) << 32;
  }
  return MarkEnd(block, length, words, !_mm256_testz_si256(seen_26, seen_26));
}

// A word of marks from one compare of each kind, straight into a mask.
__attribute__((target("avx512bw"))) std::size_t MarkWithAvx512(
    const char* block, std::size_t length, std::uint64_t* words) {
  const __m512i lf = _mm512_set1_epi8('\n');
  const __m512i cr = _mm512_set1_epi8('\r');
  const __m512i end_marker = _mm512_set1_epi8(26);
  __mmask64 seen_26 = 0;
  for (std::size_t word = 0; word < LineEndWords(length); ++word) {
    const char* p = block + 64 * word;
    const __m512i bytes = _mm512_loadu_si512(p);
    const __m512i next = _mm512_loadu_si512(p + 1);
    const __mmask64 end_markers = _mm512_cmpeq_epi8_mask(bytes, end_marker);
    seen_26 |= end_markers;
    words[word] =
        _mm512_cmpeq_epi8_mask(bytes, lf) | end_markers |
        (_mm512_cmpeq_epi8_mask(bytes, cr) & ~_mm512_cmpeq_epi8_mask(next, lf));
  }
  return MarkEnd(block, length, words, seen_26 != 0);
}
#endif

VectorWidth ProcessorVectorWidth() {
  const platform::ProcessorFeatures features = platform::Processor();
  if (!features.avx2) return VectorWidth::k128;
  return features.avx512bw ? VectorWidth::k512 : VectorWidth::k256;
}

}  // namespace line_ends_internal

namespace {

using MarkFunction = std::size_t (*)(const char*, std::size_t, std::uint64_t*);

std::size_t ChooseAndMark(const char* block, std::size_t length,
                          std::uint64_t* words);

// Chosen on the first block that is not small, not at start: on Windows
// asking the processor takes microseconds on a virtual machine, and a start
// with a short list and the last-run record needs no answer.
MarkFunction chosen_mark = ChooseAndMark;

constexpr std::size_t kSmallBlock = 4096;

std::size_t ChooseAndMark(const char* block, std::size_t length,
                          std::uint64_t* words) {
  if (length < kSmallBlock) {
    return line_ends_internal::MarkWithBaseline(block, length, words);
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
  return chosen_mark(block, length, words);
}

}  // namespace

std::size_t MarkLineEnds(const char* block, std::size_t length,
                         std::uint64_t* words) {
  return chosen_mark(block, length, words);
}
