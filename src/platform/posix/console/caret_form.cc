/*
 * Turns C0 controls and DEL into caret form by flipping bit 0x40, and C1 controls into the "M-^"
 * form.
 */
#include "platform/posix/console/caret_form.h"

namespace platform {

std::string CaretForm(std::uint32_t code) {
  if (code < 0x20 || code == 0x7F) {
    return {'^', static_cast<char>(code ^ 0x40)};
  }
  if (code >= 0x80 && code < 0xA0) {
    // For example, 0x9B becomes 0x9B - 0x80 + 0x40 = 0x5B, which is '[', giving "M-^[".
    return {'M', '-', '^', static_cast<char>(code - 0x80 + 0x40)};
  }
  return {};
}

}  // namespace platform
