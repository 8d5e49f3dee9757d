#ifndef DRAVONE_PLATFORM_TEXT_OUTPUT_H_
#define DRAVONE_PLATFORM_TEXT_OUTPUT_H_

#include <string_view>

namespace platform {

// A stream of text for the user, such as standard output.
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  // UTF-8 text, lines ended by LF.
  virtual void Write(std::string_view utf8) = 0;
};

TextOutput& SystemStandardOutput();
TextOutput& SystemStandardError();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_TEXT_OUTPUT_H_
