/*
 * Computes SHA-256 over data fed in pieces. Add gathers bytes into 64-byte blocks and passes whole
 * blocks to compress_. That is either the portable rounds or, on x86-64 processors that report
 * them, the SHA instruction rounds. Finish pads the stream with its bit length and reads the
 * digest from the eight state words. Both compress functions take the state in a-to-h order and
 * run any number of consecutive blocks, so they are interchangeable.
 */
#include "platform/posix/sha256.h"

#include <algorithm>
#include <cstring>

#include "platform/processor.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

// The standard's 64 round constants, one per round; the instruction path reads them four at a
// time.
constexpr std::uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1,
    0x923f82a4, 0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3,
    0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786,
    0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147,
    0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13,
    0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
    0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a,
    0x5b9cca4f, 0x682e6ff3, 0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208,
    0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t kInitialState[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372,
                                            0xa54ff53a, 0x510e527f, 0x9b05688c,
                                            0x1f83d9ab, 0x5be0cd19};

// Callers pass n from 2 to 25; an n of 0 would shift by 32, which C++ leaves undefined.
std::uint32_t RotateRight(std::uint32_t x, int n) {
  return (x >> n) | (x << (32 - n));
}

#if defined(__x86_64__)
// Compiled for these extensions only inside this function, so it may run only where Processor()
// reports sha, as CompressWithShaInstructions checks.
__attribute__((target("sha,sse4.1,ssse3"))) void CompressWithSha(
    std::uint32_t* state, const std::uint8_t* blocks, std::size_t count) {
  // Big-endian words from the bytes.
  const __m128i byte_order =
      _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  // The instructions keep the state as ABEF and CDGH.
  const __m128i dcba = _mm_shuffle_epi32(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0xB1);
  const __m128i hgfe = _mm_shuffle_epi32(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4)), 0x1B);
  __m128i abef = _mm_alignr_epi8(dcba, hgfe, 8);
  __m128i cdgh = _mm_blend_epi16(hgfe, dcba, 0xF0);
  for (; count != 0; --count, blocks += 64) {
    const __m128i abef_before = abef;
    const __m128i cdgh_before = cdgh;
    __m128i words[4];
    // Sixteen groups of four rounds make the 64; words is a ring of four vectors holding the last
    // 16 schedule words.
    for (int group = 0; group < 16; ++group) {
      __m128i& w = words[group % 4];
      if (group < 4) {
        w = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(
                                 blocks + 16 * group)),
                             byte_order);
      } else {
        // w[t] = s1(w[t-2]) + w[t-7] + s0(w[t-15]) + w[t-16], four at once.
        const __m128i& last = words[(group + 3) % 4];
        const __m128i& before_last = words[(group + 2) % 4];
        w = _mm_sha256msg2_epu32(
            _mm_add_epi32(_mm_sha256msg1_epu32(w, words[(group + 1) % 4]),
                          _mm_alignr_epi8(last, before_last, 4)),
            last);
      }
      __m128i message =
          _mm_add_epi32(w, _mm_loadu_si128(reinterpret_cast<const __m128i*>(
                               kRoundConstants + 4 * group)));
      // Each rnds2 runs two rounds on the low two words of message; the shuffle moves its high two
      // words down for the next two rounds.
      cdgh = _mm_sha256rnds2_epu32(cdgh, abef, message);
      message = _mm_shuffle_epi32(message, 0x0E);
      abef = _mm_sha256rnds2_epu32(abef, cdgh, message);
    }
    // Adds the block's starting state back, as each block's compression requires.
    abef = _mm_add_epi32(abef, abef_before);
    cdgh = _mm_add_epi32(cdgh, cdgh_before);
  }
  // Turns ABEF and CDGH back into the a-to-h order that the portable path and Finish read.
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state),
                   _mm_blend_epi16(feba, dchg, 0xF0));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4),
                   _mm_alignr_epi8(dchg, feba, 8));
}
#endif

}  // namespace

// Per block: 16 big-endian words from the bytes, 48 more from the schedule, then 64 rounds over v,
// a working copy of a to h.
void Sha256::CompressPortably(std::uint32_t* state, const std::uint8_t* blocks,
                              std::size_t count) {
  for (; count != 0; --count, blocks += 64) {
    std::uint32_t w[64];
    for (int t = 0; t < 16; ++t) {
      const std::uint8_t* b = blocks + 4 * t;
      w[t] = std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 |
             std::uint32_t{b[2]} << 8 | b[3];
    }
    for (int t = 16; t < 64; ++t) {
      const std::uint32_t s0 = RotateRight(w[t - 15], 7) ^
                               RotateRight(w[t - 15], 18) ^ (w[t - 15] >> 3);
      const std::uint32_t s1 = RotateRight(w[t - 2], 17) ^
                               RotateRight(w[t - 2], 19) ^ (w[t - 2] >> 10);
      w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    std::uint32_t v[8];
    std::memcpy(v, state, sizeof v);
    for (int t = 0; t < 64; ++t) {
      const std::uint32_t s1 =
          RotateRight(v[4], 6) ^ RotateRight(v[4], 11) ^ RotateRight(v[4], 25);
      const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
      const std::uint32_t t1 = v[7] + s1 + choice + kRoundConstants[t] + w[t];
      const std::uint32_t s0 =
          RotateRight(v[0], 2) ^ RotateRight(v[0], 13) ^ RotateRight(v[0], 22);
      const std::uint32_t majority =
          (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
      // Shifts a..g into b..h in one move; v[4] then holds the old d, so adding t1 makes the new
      // e, and v[0] becomes the new a.
      std::memmove(v + 1, v, 7 * sizeof v[0]);
      v[4] += t1;
      v[0] = t1 + s0 + majority;
    }
    for (int i = 0; i < 8; ++i) state[i] += v[i];
  }
}

// Null off x86-64 or without SHA instructions, and the constructor then falls back to the portable
// rounds; this is asked anew for each Sha256 made.
Sha256::Compress Sha256::CompressWithShaInstructions() {
#if defined(__x86_64__)
  if (Processor().sha) return CompressWithSha;
#endif
  return nullptr;
}

Sha256::Sha256() : Sha256(CompressWithShaInstructions()) {}

Sha256::Sha256(Compress compress)
    : compress_(compress != nullptr ? compress : CompressPortably) {
  std::memcpy(state_, kInitialState, sizeof state_);
}

// Completes a partial block first, then compresses whole blocks straight from the input and keeps
// the rest. With 60 pending and 10 added, 4 complete the block, no whole block follows, and 6 are
// kept.
void Sha256::Add(const std::uint8_t* bytes, std::size_t count) {
  total_ += count;
  if (pending_count_ != 0) {
    const std::size_t take = std::min(count, 64 - pending_count_);
    std::memcpy(pending_ + pending_count_, bytes, take);
    pending_count_ += take;
    bytes += take;
    count -= take;
    if (pending_count_ < 64) return;
    compress_(state_, pending_, 1);
    pending_count_ = 0;
  }
  compress_(state_, bytes, count / 64);
  bytes += count / 64 * 64;
  pending_count_ = count % 64;
  std::memcpy(pending_, bytes, pending_count_);
}

Sha256Digest Sha256::Finish() {
  const std::uint64_t bits = total_ * 8;
  std::uint8_t padding[72] = {0x80};
  // zeros counts the 0x80 byte too, so that pending, zeros and the 8 length bytes end on a block
  // boundary: 10 pending gives 46 (10 + 46 + 8 = 64), and 60 pending gives 60, ending at 128. The
  // largest case, 64 + 8, fits the 72 bytes.
  const std::size_t zeros = (pending_count_ < 56 ? 56 : 120) - pending_count_;
  for (int i = 0; i < 8; ++i) {
    padding[zeros + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
  }
  Add(padding, zeros + 8);
  Sha256Digest digest;
  for (int i = 0; i < 32; ++i) {
    digest[i] = static_cast<std::uint8_t>(state_[i / 4] >> (24 - 8 * (i % 4)));
  }
  return digest;
}

}  // namespace platform
