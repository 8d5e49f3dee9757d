#include "platform/text_output.h"

#include <cstdio>

namespace platform {

namespace {

// Through the C library's buffer, written out when the process ends.
class StreamOutput : public TextOutput {
 public:
  explicit StreamOutput(std::FILE* stream) : stream_(stream) {}
  void Write(std::string_view utf8) override {
    std::fwrite(utf8.data(), 1, utf8.size(), stream_);
  }

 private:
  std::FILE* stream_;
};

}  // namespace

TextOutput& SystemStandardOutput() {
  static StreamOutput output(stdout);
  return output;
}

TextOutput& SystemStandardError() {
  static StreamOutput output(stderr);
  return output;
}

}  // namespace platform
