#include "platform/arguments.h"

namespace platform {

// File names are bytes on POSIX: they pass as given.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace platform
