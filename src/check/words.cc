/*
 * Fills "{n}" placeholders in patterns and renders a Said in one language, nested values first.
 */
#include "check/words.h"

std::string Fill(const char* pattern, const std::vector<std::string>& values) {
  std::string out;
  for (const char* p = pattern; *p != '\0'; ++p) {
    // A placeholder holds one digit from 1 to 9, so "{10}" is copied as written.
    const bool placeholder =
        p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}';
    const auto index = static_cast<std::size_t>(p[1] - '1');
    // A placeholder with no value, such as "{3}" with two values, stays as written.
    if (placeholder && index < values.size()) {
      out += values[index];
      p += 2;
    } else {
      out += *p;
    }
  }
  return out;
}

std::string Said::In(Language language) const {
  if (words_ == nullptr) return value_;
  std::vector<std::string> values;
  values.reserve(values_.size());
  for (const Said& value : values_) values.push_back(value.In(language));
  return Fill(words_->In(language), values);
}
