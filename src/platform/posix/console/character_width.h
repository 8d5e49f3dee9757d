#ifndef DRAVONE_PLATFORM_POSIX_CONSOLE_CHARACTER_WIDTH_H_
#define DRAVONE_PLATFORM_POSIX_CONSOLE_CHARACTER_WIDTH_H_

#include <cstddef>
#include <cstdint>

namespace platform {

// The columns a terminal gives a printable character, by the rules of
// wcwidth but the same in every locale: 2 for East Asian wide and
// fullwidth characters (CJK, kana, Hangul) and emoji shown as pictures, 0
// for combining marks and invisible format characters, 1 for the rest.
// Control characters are left to the caller (the box shows them in caret
// form).
std::size_t CharacterColumns(std::uint32_t code);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_CONSOLE_CHARACTER_WIDTH_H_
