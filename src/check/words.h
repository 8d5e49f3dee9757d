#ifndef DRAVONE_CHECK_WORDS_H_
#define DRAVONE_CHECK_WORDS_H_

#include <string>
#include <utility>
#include <vector>

// The languages dravone-check speaks.
enum class Language { kEnglish, kPortuguese };

// One text of the checker in both its languages, UTF-8. "{1}", "{2}"...
// stand for the values said with it.
struct Words {
  const char* english;
  const char* portuguese;

  const char* In(Language language) const {
    return language == Language::kPortuguese ? portuguese : english;
  }
};

// "{1}", "{2}"... of `pattern` replaced by the values, in order.
std::string Fill(const char* pattern, const std::vector<std::string>& values);

// Something the checker says: words with the values of their placeholders,
// each said in the same language, or a value alone that reads the same in
// both (a date, a number, a quoted text).
class Said {
 public:
  // Not explicit, so a list of values reads as one: {text, date}.
  Said(std::string value) : value_(std::move(value)) {}
  Said(const char* value) : value_(value) {}
  Said(const Words& words, std::vector<Said> values = {})
      : words_(&words), values_(std::move(values)) {}

  std::string In(Language language) const;

 private:
  const Words* words_ = nullptr;
  std::string value_;
  std::vector<Said> values_;
};

// Every text of the checker, each declared once in check/texts.inc.
namespace texts {

#define TEXT(name, english, portuguese) \
  inline constexpr Words name{english, portuguese};
#include "check/texts.inc"
#undef TEXT

// All of them, for the tests that hold the two languages to each other.
inline constexpr const Words* kAll[] = {
#define TEXT(name, english, portuguese) &name,
#include "check/texts.inc"
#undef TEXT
};

}  // namespace texts

#endif  // DRAVONE_CHECK_WORDS_H_
