#ifndef DRAVONE_TESTS_FUZZ_UTF16_ORACLE_H_
#define DRAVONE_TESTS_FUZZ_UTF16_ORACLE_H_

#include <string>
#include <string_view>

// UTF-16 as UTF-8, stated plainly, for the fuzzers to hold the reading of
// "Unicode" lists to: the whole input at once, each pair of surrogates one
// character, any other surrogate and an odd last byte U+FFFD.
std::string Utf16ToUtf8Oracle(std::string_view bytes, bool big_endian);

// The text of a list as the program reads it: after FF FE or FE FF at its
// start the rest is UTF-16 turned into UTF-8; any other list is its bytes.
std::string ListTextOracle(std::string_view list);

#endif  // DRAVONE_TESTS_FUZZ_UTF16_ORACLE_H_
