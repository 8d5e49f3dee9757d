#include <string>
#include <vector>

#include "check/run_check.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return RunCheck(arguments,
                  {platform::SystemFiles(), platform::SystemClock(),
                   platform::SystemLanguage(), platform::SystemStandardOutput(),
                   platform::SystemStandardError()});
}
