#include "platform/posix/box_choice.h"

#include <cstdio>

#include "platform/console/plain_box.h"

namespace platform {

std::unique_ptr<BoxBackend> ChooseBoxBackend() {
  return std::make_unique<PlainBox>(stdout);
}

}  // namespace platform
