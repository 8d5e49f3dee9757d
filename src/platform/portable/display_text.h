#ifndef DRAVONE_PLATFORM_PORTABLE_DISPLAY_TEXT_H_
#define DRAVONE_PLATFORM_PORTABLE_DISPLAY_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Helpers the box backends share to turn a box's bytes into what they show.

namespace platform {

// The text as UTF-8: unchanged when it is valid UTF-8 as a whole, else
// read as Windows-1252 (IsValidUtf8 tells which).
std::string DecodeToUtf8(const std::string& bytes);

// The text read as Windows-1252, as UTF-8; its five unassigned bytes become
// the C1 controls of the same value. Each byte stands for itself, so a text
// can be decoded a piece at a time.
std::string DecodeWindows1252(std::string_view bytes);
// The code point of one Windows-1252 byte, as DecodeWindows1252 reads it.
std::uint32_t Windows1252Code(unsigned char byte);

// A piece of box text after the "&" rule: a single "&" is hidden and
// underlines the character after it; "&&" shows one "&".
struct TextRun {
  std::string text;
  bool underlined = false;
};

// Applies the "&" rule to UTF-8 text; an underlined run holds one whole
// character.
std::vector<TextRun> ApplyAmpersandRule(const std::string& utf8);

// The text with the "&" rule applied and no underlines.
std::string StripAmpersands(const std::string& utf8);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PORTABLE_DISPLAY_TEXT_H_
