#include "platform/portable/command_line.h"

#include <cstddef>

namespace platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The program name: quotes only group, and a blank outside them ends it.
std::size_t TakeProgramName(const std::string& line, std::string* name) {
  std::size_t i = 0;
  bool in_quotes = false;
  for (; i < line.size() && (in_quotes || !IsBlank(line[i])); ++i) {
    if (line[i] == '"') {
      in_quotes = !in_quotes;
    } else {
      name->push_back(line[i]);
    }
  }
  return i;
}

// One argument from `i`, which is not a blank. 2N backslashes and a quote
// give N backslashes and open or close a quoted part; 2N+1 backslashes and a
// quote give N backslashes and a quote; "" inside a quoted part gives a
// quote.
std::size_t TakeArgument(const std::string& line, std::size_t i,
                         std::string* argument) {
  bool in_quotes = false;
  for (;;) {
    std::size_t backslashes = 0;
    while (i < line.size() && line[i] == '\\') {
      ++backslashes;
      ++i;
    }
    bool literal = true;
    if (i < line.size() && line[i] == '"') {
      if (backslashes % 2 == 0) {
        if (in_quotes && i + 1 < line.size() && line[i + 1] == '"') {
          ++i;
        } else {
          literal = false;
          in_quotes = !in_quotes;
        }
      }
      backslashes /= 2;
    }
    argument->append(backslashes, '\\');
    if (i == line.size() || (!in_quotes && IsBlank(line[i]))) return i;
    if (literal) argument->push_back(line[i]);
    ++i;
  }
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& line) {
  std::vector<std::string> words(1);
  std::size_t i = TakeProgramName(line, &words[0]);
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) return words;
    words.emplace_back();
    i = TakeArgument(line, i, &words.back());
  }
}

}  // namespace platform
