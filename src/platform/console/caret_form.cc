#include "platform/console/caret_form.h"

#include <cstddef>

namespace platform {

std::string CaretForm(std::uint32_t code) {
  if (code < 0x20 || code == 0x7F) {
    return {'^', static_cast<char>(code ^ 0x40)};
  }
  if (code >= 0x80 && code < 0xA0) {
    return {'M', '-', '^', static_cast<char>(code - 0x80 + 0x40)};
  }
  return {};
}

// In UTF-8 a C0 control or DEL is one byte below 0x80, and a C1 control is
// 0xC2 then 0x80 to 0x9F; every other byte of 0x80 or more is part of some
// other character.
std::string WithControlsInCaretForm(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    const auto next =
        i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0;
    std::string caret;
    if (byte == 0xC2 && next >= 0x80 && next < 0xA0) {
      caret = CaretForm(next);
    } else if (byte < 0x80 && byte != '\n' && byte != '\t') {
      caret = CaretForm(byte);
    }
    if (caret.empty()) {
      out.push_back(utf8[i]);
      continue;
    }
    out += caret;
    if (byte == 0xC2) ++i;
  }
  return out;
}

}  // namespace platform
