#include "platform/arguments.h"

#include <windows.h>

#include "platform/portable/command_line.h"
#include "platform/win32/wide_text.h"

namespace platform {

// `argv` holds the arguments in the ANSI code page, which loses any
// character outside it: the wide command line has them all. Blanks, quotes
// and backslashes are the same bytes in UTF-8, so it splits the same.
std::vector<std::string> Utf8Arguments(int, char**) {
  std::vector<std::string> arguments =
      SplitCommandLine(win32::WideToUtf8(GetCommandLineW()));
  if (!arguments.empty()) arguments.erase(arguments.begin());
  return arguments;
}

}  // namespace platform
