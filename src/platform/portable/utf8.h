#ifndef DRAVONE_PLATFORM_PORTABLE_UTF8_H_
#define DRAVONE_PLATFORM_PORTABLE_UTF8_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 as every part of the program reads it: a sequence in its shortest
// form, no surrogate, nothing above U+10FFFF.

namespace platform {

// A byte that continues a sequence rather than starting a character.
constexpr bool IsUtf8Continuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The range every continuation byte falls in, the second of a sequence
// narrower after some leading bytes.
constexpr unsigned char kUtf8ContinuationLow = 0x80;
constexpr unsigned char kUtf8ContinuationHigh = 0xBF;

// What a byte promises as the start of a sequence: its length (1 for ASCII,
// 0 for a byte that starts no valid sequence) and the range its second byte
// must fall in, which leaves out the overlong forms, the surrogates and
// what lies above U+10FFFF.
struct Utf8Lead {
  std::size_t length = 0;
  unsigned char second_low = kUtf8ContinuationLow;
  unsigned char second_high = kUtf8ContinuationHigh;
};
Utf8Lead Utf8LeadOf(unsigned char byte);

// The length of the valid sequence that starts at byte `i`; 0 when there is
// none, also when the text ends inside it.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i);

// True when the text is valid UTF-8 as a whole.
bool IsValidUtf8(std::string_view bytes);

// One character of UTF-8 text: its code point and its length in bytes. A
// byte that starts no valid sequence is a character of its own, its code
// point the byte's value.
struct Utf8Character {
  std::uint32_t code = 0;
  std::size_t length = 1;
};

// The character that starts at byte `i` of `utf8`.
Utf8Character Utf8CharacterAt(std::string_view utf8, std::size_t i);

// Appends the code point `code`, U+10FFFF at most, in UTF-8.
void AppendUtf8(std::uint32_t code, std::string* out);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PORTABLE_UTF8_H_
