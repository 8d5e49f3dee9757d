#ifndef DRAVONE_PLATFORM_ARGUMENTS_H_
#define DRAVONE_PLATFORM_ARGUMENTS_H_

#include <string>
#include <vector>

namespace platform {

// The list checker's arguments after its name, in UTF-8: on POSIX those of
// `main`; on Windows read from the wide command line, so any file name
// comes through (posix/arguments.cc, win32/arguments.cc).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_ARGUMENTS_H_
