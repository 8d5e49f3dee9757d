// ConvertInteger on any bytes against the oracle, and on numbers written
// out in their many forms.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/integer_oracle.h"
#include "textio/convert_integer.h"

namespace {

void CheckAgainstOracle(std::string_view text) {
  const ConvertedInteger got = ConvertInteger(text.data(), text.size());
  const OracleInteger expected = IntegerOracle(text);
  FUZZ_CHECK(got.valid == expected.valid);
  if (expected.value_known) {
    FUZZ_CHECK(static_cast<std::uint32_t>(got.value) == expected.value);
  }
}

// A magnitude of up to 33 bits from five bytes, written with the blanks,
// sign, "$" and leading zeros that `form` picks, and maybe a NUL and more
// bytes after it. Its validity and value follow from plain arithmetic.
void CheckWrittenNumber(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t form = data[0];
  const std::uint64_t magnitude =
      data[1] | std::uint64_t{data[2]} << 8 | std::uint64_t{data[3]} << 16 |
      std::uint64_t{data[4]} << 24 | std::uint64_t{data[5] & 1u} << 32;
  const char sign = "\0+--"[form & 3];
  const bool hex = form & 64;
  std::string text(form >> 2 & 3, ' ');
  if (sign != '\0') text += sign;
  if (hex) text += '$';
  text.append(form >> 4 & 3, '0');
  char digits[24];
  std::snprintf(digits, sizeof digits,
                !hex            ? "%llu"
                : (data[5] & 2) ? "%llx"
                                : "%llX",
                static_cast<unsigned long long>(magnitude));
  text += digits;
  if (form & 128) {
    text += '\0';
    text.append(reinterpret_cast<const char*>(data) + 6, size - 6);
  }

  const ConvertedInteger got = ConvertInteger(text);
  if (hex && sign != '\0') {
    FUZZ_CHECK(!got.valid && got.value == 0);
  } else if (hex) {
    FUZZ_CHECK(got.valid == (magnitude <= 0xFFFFFFFFu));
    if (got.valid) {
      FUZZ_CHECK(static_cast<std::uint32_t>(got.value) == magnitude);
    }
  } else {
    FUZZ_CHECK(got.valid == (magnitude <= 2147483647u));
    if (got.valid) {
      const std::int64_t value = static_cast<std::int64_t>(magnitude);
      FUZZ_CHECK(got.value == (sign == '-' ? -value : value));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  CheckAgainstOracle(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (size >= 6) CheckWrittenNumber(data, size);
  return 0;
}
