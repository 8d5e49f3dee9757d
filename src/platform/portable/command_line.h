#ifndef DRAVONE_PLATFORM_PORTABLE_COMMAND_LINE_H_
#define DRAVONE_PLATFORM_PORTABLE_COMMAND_LINE_H_

#include <string>
#include <vector>

namespace platform {

// Splits a Windows command line into the program name and its arguments the
// way the C runtime does: blanks and tabs separate, quotes group, and
// backslashes escape only before a quote. The program name takes no escapes.
std::vector<std::string> SplitCommandLine(const std::string& line);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PORTABLE_COMMAND_LINE_H_
