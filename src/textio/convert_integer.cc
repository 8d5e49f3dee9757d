/*
 * Converts text to a signed 32-bit integer. The text is cut at its first NUL and its leading
 * blanks are skipped, then "$" selects hex, and otherwise an optional sign comes before decimal
 * digits. An empty digit run, a bad byte or a value that is too big gives an invalid result
 * carrying the digits read so far.
 */
#include "textio/convert_integer.h"

#include <cstring>

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

ConvertedInteger Invalid(std::uint32_t digits_so_far) {
  return {static_cast<std::int32_t>(digits_so_far), false};
}

ConvertedInteger ConvertHex(const char* p, const char* end) {
  if (p == end) return Invalid(0);
  std::uint32_t value = 0;
  for (; p != end; ++p) {
    const int digit = HexDigitValue(*p);
    // Above 268435455 (0x0FFFFFFF) one more digit would overflow 32 bits, yet "$FFFFFFFF" still
    // converts, as -1.
    if (digit < 0 || value > 268435455u) return Invalid(value);
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return {static_cast<std::int32_t>(value), true};
}

ConvertedInteger ConvertDecimal(const char* p, const char* end, bool negative) {
  if (p == end) return Invalid(0);
  std::uint32_t value = 0;
  for (; p != end; ++p) {
    // Above 214748364 one more digit overflows; 214748364 followed by 8 gives 2147483648, which
    // the check below rejects.
    if (*p < '0' || *p > '9' || value > 214748364u) return Invalid(value);
    value = value * 10 + static_cast<std::uint32_t>(*p - '0');
  }
  if (value > 2147483647u) return Invalid(value);
  const auto magnitude = static_cast<std::int32_t>(value);
  return {negative ? -magnitude : magnitude, true};
}

}  // namespace

ConvertedInteger ConvertInteger(const char* text, std::size_t length) {
  const void* nul = std::memchr(text, '\0', length);
  const char* end = nul ? static_cast<const char*>(nul) : text + length;
  const char* p = text;
  while (p != end && *p == ' ') ++p;
  if (p != end && *p == '$') return ConvertHex(p + 1, end);
  bool negative = false;
  if (p != end && (*p == '-' || *p == '+')) {
    negative = *p == '-';
    ++p;
  }
  return ConvertDecimal(p, end, negative);
}

ConvertedInteger ConvertInteger(const std::string& text) {
  return ConvertInteger(text.data(), text.size());
}
