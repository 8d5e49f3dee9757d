/*
 * Calls setlocale(LC_ALL, "") on the first call only; later calls return at once.
 */
#include "platform/posix/user_locale.h"

#include <clocale>

namespace platform {

void LoadUserLocale() {
  static bool loaded = false;
  if (loaded) return;
  std::setlocale(LC_ALL, "");
  loaded = true;
}

}  // namespace platform
