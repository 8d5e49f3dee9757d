#ifndef DRAVONE_PLATFORM_POSIX_BOX_CHOICE_H_
#define DRAVONE_PLATFORM_POSIX_BOX_CHOICE_H_

#include <memory>

#include "platform/box_backend.h"

namespace platform {

// The best way to show boxes in this session. Called when the first beep
// or box is due, never at start, so a start that shows nothing pays for no
// toolkit.
std::unique_ptr<BoxBackend> ChooseBoxBackend();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_BOX_CHOICE_H_
