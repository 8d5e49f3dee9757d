/*
 * Decodes a UTF-16 byte stream of either byte order into UTF-8, one block per Convert call. A lone
 * byte and a pending high surrogate are kept between calls, so a unit or a pair split across
 * blocks decodes as if it were whole. Unpaired surrogates become U+FFFD. Finish turns whatever is
 * still held at the end into U+FFFD.
 */
#include "textio/utf16_to_utf8.h"

namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(std::uint32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(std::uint32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Writes one code point as UTF-8; gives the bytes written.
std::size_t PutUtf8(std::uint32_t code, char* out) {
  // For example, U+00E1 takes the two-byte form: 0xC0 | 0x03 gives C3, and 0x80 | 0x21 gives A1.
  if (code < 0x80) {
    out[0] = static_cast<char>(code);
    return 1;
  }
  if (code < 0x800) {
    out[0] = static_cast<char>(0xC0 | code >> 6);
    out[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < 0x10000) {
    out[0] = static_cast<char>(0xE0 | code >> 12);
    out[1] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | code >> 18);
  out[1] = static_cast<char>(0x80 | (code >> 12 & 0x3F));
  out[2] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
  out[3] = static_cast<char>(0x80 | (code & 0x3F));
  return 4;
}

}  // namespace

std::size_t Utf16ToUtf8::Convert(const char* in, std::size_t size, char* out) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(in);
  const std::uint8_t* const end = bytes + size;
  char* const out_start = out;
  while (bytes != end) {
    std::uint8_t first;
    // A byte held from the previous call is the first byte of this unit, which is how a unit cut
    // at a block edge is read.
    if (has_odd_byte_) {
      first = odd_byte_;
      has_odd_byte_ = false;
    } else {
      first = *bytes++;
      if (bytes == end) {
        has_odd_byte_ = true;
        odd_byte_ = first;
        break;
      }
    }
    const std::uint8_t second = *bytes++;
    // Little-endian puts the second byte high: the bytes E1 00 give unit 0x00E1.
    const std::uint32_t unit =
        big_endian_ ? (first << 8 | second) : (second << 8 | first);
    if (high_surrogate_ != 0) {
      if (IsLowSurrogate(unit)) {
        // For example, D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        const std::uint32_t code =
            0x10000 + ((high_surrogate_ - 0xD800u) << 10) + (unit - 0xDC00);
        high_surrogate_ = 0;
        out += PutUtf8(code, out);
        continue;
      }
      // A high surrogate not followed by a low one becomes U+FFFD. This unit is then read on its
      // own, and may itself be a new high surrogate.
      high_surrogate_ = 0;
      out += PutUtf8(kReplacement, out);
    }
    if (IsHighSurrogate(unit)) {
      high_surrogate_ = static_cast<std::uint16_t>(unit);
    } else {
      out += PutUtf8(IsLowSurrogate(unit) ? kReplacement : unit, out);
    }
  }
  return static_cast<std::size_t>(out - out_start);
}

// Writes at most two U+FFFD of three bytes each, which is where kMaxFinishOutput of 6 comes from.
// Both held pieces are cleared, so a second Finish writes nothing.
std::size_t Utf16ToUtf8::Finish(char* out) {
  std::size_t written = 0;
  if (high_surrogate_ != 0) {
    written += PutUtf8(kReplacement, out + written);
    high_surrogate_ = 0;
  }
  if (has_odd_byte_) {
    written += PutUtf8(kReplacement, out + written);
    has_odd_byte_ = false;
  }
  return written;
}
