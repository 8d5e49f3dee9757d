#ifndef DRAVONE_TEXTIO_CONVERT_INTEGER_H_
#define DRAVONE_TEXTIO_CONVERT_INTEGER_H_

#include <cstddef>
#include <cstdint>
#include <string>

struct ConvertedInteger {
  std::int32_t value = 0;
  bool valid = false;
};

// The one rule that turns text into a signed 32-bit integer: leading
// blanks, an optional sign, decimal digits in -2147483647..2147483647, or
// "$" and up to eight hex digits. The text ends at its first NUL. For an
// invalid text the value is that of the digits before the offending byte,
// without the sign.
ConvertedInteger ConvertInteger(const char* text, std::size_t length);
ConvertedInteger ConvertInteger(const std::string& text);

#endif  // DRAVONE_TEXTIO_CONVERT_INTEGER_H_
