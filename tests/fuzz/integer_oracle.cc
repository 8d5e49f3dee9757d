#include "fuzz/integer_oracle.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

bool IsDigitOf(char c, int base) {
  if (c >= '0' && c <= '9') return true;
  return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

// Whether the digits' value is at most `limit`, written in upper case
// without leading zeros: fewer significant digits, or as many and not
// after it in character order.
bool NotAbove(std::string_view digits, std::string_view limit) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return true;
  std::string significant(digits.substr(first));
  for (char& c : significant) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  if (significant.size() != limit.size()) {
    return significant.size() < limit.size();
  }
  return significant <= limit;
}

// The longest start of `digits` whose value is at most `limit`.
std::string_view LongestStartWithin(std::string_view digits,
                                    std::string_view limit) {
  const std::size_t zeros =
      std::min(digits.find_first_not_of('0'), digits.size());
  std::size_t length = std::min(digits.size(), zeros + limit.size());
  while (!NotAbove(digits.substr(0, length), limit)) --length;
  return digits.substr(0, length);
}

std::uint32_t ValueOf(std::string_view digits, int base) {
  std::uint64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  return static_cast<std::uint32_t>(value);
}

}  // namespace

OracleInteger IntegerOracle(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::string_view rest =
      text.substr(std::min(text.find_first_not_of(' '), text.size()));
  int base = 10;
  bool negative = false;
  if (!rest.empty() && rest[0] == '$') {
    base = 16;
    rest.remove_prefix(1);
  } else if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
    negative = rest[0] == '-';
    rest.remove_prefix(1);
  }
  std::size_t run = 0;
  while (run < rest.size() && IsDigitOf(rest[run], base)) ++run;
  const std::string_view digits = rest.substr(0, run);
  // The largest value the digits may build before one more is refused:
  // 214748364 takes a last digit, 214748365 does not.
  const std::string_view taken =
      LongestStartWithin(digits, base == 16 ? "FFFFFFFF" : "2147483649");

  OracleInteger result;
  result.value = ValueOf(taken, base);
  if (digits.empty() || taken.size() != rest.size()) return result;
  if (base == 10 && !NotAbove(digits, "2147483647")) {
    result.value_known = false;
    return result;
  }
  result.valid = true;
  if (negative) result.value = 0u - result.value;
  return result;
}
