/*
 * Reads and writes UTF-8 by its strict rules. Utf8LeadOf tells from a first byte how long its
 * sequence is and where its second byte may fall, and Utf8SequenceLength checks the remaining
 * bytes. IsValidUtf8 and Utf8CharacterAt both build on Utf8SequenceLength.
 */
#include "platform/portable/utf8.h"

namespace platform {

Utf8Lead Utf8LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1};
  // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they fall through to 0.
  if (byte >= 0xC2 && byte <= 0xDF) return {2};
  if (byte >= 0xE0 && byte <= 0xEF) {
    // After 0xE0, a second byte below 0xA0 is overlong; after 0xED, one above 0x9F encodes a
    // surrogate.
    return {3, static_cast<unsigned char>(byte == 0xE0 ? 0xA0 : 0x80),
            static_cast<unsigned char>(byte == 0xED ? 0x9F : 0xBF)};
  }
  if (byte >= 0xF0 && byte <= 0xF4) {
    // After 0xF0, a second byte below 0x90 is overlong; after 0xF4, one above 0x8F lies beyond
    // U+10FFFF.
    return {4, static_cast<unsigned char>(byte == 0xF0 ? 0x90 : 0x80),
            static_cast<unsigned char>(byte == 0xF4 ? 0x8F : 0xBF)};
  }
  return {0};
}

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) {
    return static_cast<unsigned char>(text[k]);
  };
  const Utf8Lead lead = Utf8LeadOf(byte(i));
  if (lead.length <= 1) return lead.length;
  // Also catches a sequence cut off by the end of the text, before any byte past the end is read.
  if (lead.length > text.size() - i) return 0;
  if (byte(i + 1) < lead.second_low || byte(i + 1) > lead.second_high) {
    return 0;
  }
  for (std::size_t k = 2; k < lead.length; ++k) {
    if (!IsUtf8Continuation(byte(i + k))) return 0;
  }
  return lead.length;
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

Utf8Character Utf8CharacterAt(std::string_view utf8, std::size_t i) {
  const auto lead = static_cast<unsigned char>(utf8[i]);
  const std::size_t length = Utf8SequenceLength(utf8, i);
  if (length <= 1) return {lead, 1};
  // Keeps the lead byte's payload bits, masking with 0x1F for a two-byte sequence; C3 A9 gives
  // (0x03 << 6) | 0x29 = U+00E9.
  std::uint32_t code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
  }
  return {code, length};
}

void AppendUtf8(std::uint32_t code, std::string* out) {
  if (code < 0x80) {
    out->push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (code >> 6)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (code >> 12)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (code >> 18)));
    out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

}  // namespace platform
