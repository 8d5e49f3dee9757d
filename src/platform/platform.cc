/*
 * Holds the one Platform the program uses; SetPlatform must come before any CurrentPlatform call,
 * which asserts one is set.
 */
#include "platform/platform.h"

#include <cassert>

namespace platform {

namespace {
Platform* g_platform = nullptr;
}  // namespace

void SetPlatform(Platform* platform) { g_platform = platform; }

Platform& CurrentPlatform() {
  assert(g_platform != nullptr);
  return *g_platform;
}

}  // namespace platform
