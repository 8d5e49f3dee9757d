#ifndef DRAVONE_CHECK_RUN_CHECK_H_
#define DRAVONE_CHECK_RUN_CHECK_H_

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/known_folders.h"
#include "platform/language.h"
#include "platform/text_output.h"

// The version of the project the checker was built with.
extern const char kDravoneVersion[];

// What the checker needs from the system.
struct CheckPlatform {
  platform::Files& files;
  platform::Clock& clock;
  platform::Language& language;
  platform::TextOutput& out;
  platform::TextOutput& err;
  platform::KnownFolders& folders;
};

// One run of dravone-check on the arguments after its name; gives the exit
// code.
int RunCheck(const std::vector<std::string>& arguments,
             const CheckPlatform& os);

#endif  // DRAVONE_CHECK_RUN_CHECK_H_
