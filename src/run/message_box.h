#ifndef DRAVONE_RUN_MESSAGE_BOX_H_
#define DRAVONE_RUN_MESSAGE_BOX_H_

#include <string>

#include "platform/platform.h"

// Shows the program's modal message box, captioned with the program title,
// and returns when the user has closed it.
void ShowMessage(const platform::Platform& os, const std::string& text);

#endif  // DRAVONE_RUN_MESSAGE_BOX_H_
