/*
 * Converts a UTF-16 list to UTF-8 in one pass over the whole input, so that block-by-block reading
 * can be checked against it. Utf16ToUtf8Oracle first pairs the bytes into code units and then
 * joins surrogate pairs. ListTextOracle picks the byte order from the list's first two bytes.
 */
#include "fuzz/utf16_oracle.h"

#include <cstdint>
#include <vector>

namespace {

// The range sets the UTF-8 length: U+00E9 gives C3 A9.
void AppendUtf8(std::uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string Utf16ToUtf8Oracle(std::string_view bytes, bool big_endian) {
  std::vector<std::uint32_t> units;
  // An odd last byte is left out here and becomes U+FFFD at the end.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<std::uint8_t>(bytes[i]);
    const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
    units.push_back(big_endian ? first * 256u + second : second * 256u + first);
  }
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t unit = units[i];
    const bool high = unit >= 0xD800 && unit < 0xDC00;
    const bool low = unit >= 0xDC00 && unit < 0xE000;
    // A high surrogate followed by a low one is one character: D83D DE00 gives 0x10000 + 0x3D *
    // 0x400 + 0x200 = U+1F600.
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] < 0xE000) {
      AppendUtf8(0x10000 + (unit - 0xD800) * 0x400 + (units[i + 1] - 0xDC00),
                 out);
      ++i;
    } else {
      // A lone high surrogate, or a low one with no high before it, becomes U+FFFD; every other
      // unit stands for itself.
      AppendUtf8(high || low ? 0xFFFD : unit, out);
    }
  }
  if (bytes.size() % 2 != 0) AppendUtf8(0xFFFD, out);
  return out;
}

std::string ListTextOracle(std::string_view list) {
  // The mark is dropped, so a list of just FF FE gives empty text.
  if (list.substr(0, 2) == "\xFF\xFE") {
    return Utf16ToUtf8Oracle(list.substr(2), false);
  }
  if (list.substr(0, 2) == "\xFE\xFF") {
    return Utf16ToUtf8Oracle(list.substr(2), true);
  }
  return std::string(list);
}
