#ifndef DRAVONE_PLATFORM_CONSOLE_TERMINAL_KEYS_H_
#define DRAVONE_PLATFORM_CONSOLE_TERMINAL_KEYS_H_

#include <cstddef>
#include <string>

namespace platform {

// The keys a box on the terminal answers to.
enum class TerminalKey {
  kClose,  // Enter, Escape
  kLineUp,
  kLineDown,
  kPageUp,
  kPageDown,
  kTop,
  kBottom,
  kOther,
};

// The key of one key press's bytes: one byte, or Escape and the bytes that
// followed it at once (an arrow or a function key in any of the usual
// terminals' forms).
TerminalKey DecodeTerminalKey(const std::string& bytes);

// The first text row shown after `key`, when `shown` rows of `total` are
// shown from row `first` on.
std::size_t ScrolledFirstRow(std::size_t first, TerminalKey key,
                             std::size_t shown, std::size_t total);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_CONSOLE_TERMINAL_KEYS_H_
