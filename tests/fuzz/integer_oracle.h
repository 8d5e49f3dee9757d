#ifndef DRAVONE_TESTS_FUZZ_INTEGER_ORACLE_H_
#define DRAVONE_TESTS_FUZZ_INTEGER_ORACLE_H_

#include <cstdint>
#include <string_view>

// The integer text rules worked out a second way: digit strings compared
// with the limits as strings, values by std::from_chars, instead of a
// running value checked before each digit.
struct OracleInteger {
  bool valid = false;
  // False only for a decimal text whose digits are all taken but whose
  // value is out of range: no rule gives that value.
  bool value_known = true;
  // The 32-bit pattern of the value; for an invalid text the value of the
  // digits taken before the byte that made it invalid, without the sign.
  std::uint32_t value = 0;
};

OracleInteger IntegerOracle(std::string_view text);

#endif  // DRAVONE_TESTS_FUZZ_INTEGER_ORACLE_H_
