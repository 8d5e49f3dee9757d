/*
 * Hands RunCheck the UTF-8 arguments and the system's files, clock, language, output streams and
 * known folders; its result is the exit code.
 */
#include "check/run_check.h"
#include "platform/arguments.h"
#include "platform/known_folders.h"

int main(int argc, char** argv) {
  return RunCheck(
      platform::Utf8Arguments(argc, argv),
      {platform::SystemFiles(), platform::SystemClock(),
       platform::SystemLanguage(), platform::SystemStandardOutput(),
       platform::SystemStandardError(), platform::SystemKnownFolders()});
}
