#ifndef DRAVONE_PLATFORM_POSIX_CONSOLE_CARET_FORM_H_
#define DRAVONE_PLATFORM_POSIX_CONSOLE_CARET_FORM_H_

#include <cstdint>
#include <string>

namespace platform {

// A control character as a terminal shows it typed, so that it cannot act
// on the terminal: "^[" for ESC, "^?" for DEL, "M-^[" for a C1 control such
// as U+009B. Empty for any other character.
std::string CaretForm(std::uint32_t code);
}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_CONSOLE_CARET_FORM_H_
