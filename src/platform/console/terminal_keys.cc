/*
 * Turns the bytes of one key press into a TerminalKey, and moves the first shown text row for that
 * key. DecodeTerminalKey matches single bytes (letters and space) or whole escape sequences from
 * kSequences; ScrolledFirstRow keeps its result within 0 to total minus shown.
 */
#include "platform/console/terminal_keys.h"

#include <algorithm>

namespace platform {

namespace {

struct Sequence {
  const char* bytes;
  TerminalKey key;
};

// CSI and SS3 forms: xterm, VT220, rxvt, the Linux console, tmux and
// screen between them use these.
constexpr Sequence kSequences[] = {
    {"\x1b[A", TerminalKey::kLineUp},   {"\x1bOA", TerminalKey::kLineUp},
    {"\x1b[B", TerminalKey::kLineDown}, {"\x1bOB", TerminalKey::kLineDown},
    {"\x1b[5~", TerminalKey::kPageUp},  {"\x1b[6~", TerminalKey::kPageDown},
    {"\x1b[H", TerminalKey::kTop},      {"\x1bOH", TerminalKey::kTop},
    {"\x1b[1~", TerminalKey::kTop},     {"\x1b[7~", TerminalKey::kTop},
    {"\x1b[F", TerminalKey::kBottom},   {"\x1bOF", TerminalKey::kBottom},
    {"\x1b[4~", TerminalKey::kBottom},  {"\x1b[8~", TerminalKey::kBottom},
};

}  // namespace

TerminalKey DecodeTerminalKey(const std::string& bytes) {
  // Checked before the single-byte switch, so these three bytes close rather than fall to kOther.
  if (bytes == "\x1b" || bytes == "\r" || bytes == "\n") {
    return TerminalKey::kClose;
  }
  if (bytes.size() == 1) {
    switch (bytes[0]) {
      case 'k':
        return TerminalKey::kLineUp;
      case 'j':
        return TerminalKey::kLineDown;
      case 'b':
        return TerminalKey::kPageUp;
      case ' ':
        return TerminalKey::kPageDown;
      case 'g':
        return TerminalKey::kTop;
      case 'G':
        return TerminalKey::kBottom;
      default:
        return TerminalKey::kOther;
    }
  }
  // Only an exact match counts; a sequence with extra bytes gives kOther.
  for (const Sequence& sequence : kSequences) {
    if (bytes == sequence.bytes) return sequence.key;
  }
  return TerminalKey::kOther;
}

std::size_t ScrolledFirstRow(std::size_t first, TerminalKey key,
                             std::size_t shown, std::size_t total) {
  // The highest first row that still fills the window: 30 rows with 10 shown gives 20; it is 0
  // when everything fits.
  const std::size_t last_first = total > shown ? total - shown : 0;
  // At least one row, so paging still moves when shown is 0.
  const std::size_t page = std::max<std::size_t>(shown, 1);
  switch (key) {
    case TerminalKey::kLineUp:
      return first > 0 ? first - 1 : 0;
    case TerminalKey::kLineDown:
      return std::min(first + 1, last_first);
    case TerminalKey::kPageUp:
      // Compared before subtracting, so the unsigned value cannot wrap below zero.
      return first > page ? first - page : 0;
    case TerminalKey::kPageDown:
      return std::min(first + page, last_first);
    case TerminalKey::kTop:
      return 0;
    case TerminalKey::kBottom:
      return last_first;
    default:
      // Other keys keep the row, but still clamp it to last_first.
      return std::min(first, last_first);
  }
}

}  // namespace platform
