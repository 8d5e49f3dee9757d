/*
 * Chooses how boxes are shown in this session. A display that is named gets a GTK backend, a
 * session where standard input and output are both terminals gets a terminal box, and any other
 * gets plain text on standard output.
 */
#include "platform/posix/box_choice.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/console/plain_box.h"
#include "platform/console/terminal_box.h"
#include "platform/posix/gtk_loader.h"

namespace platform {

namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::unique_ptr<BoxBackend> ChooseBoxBackend() {
  if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) {
    // A display whose toolkit fails to load falls through to the console choices.
    if (auto gtk = LoadGtkBackend()) return gtk;
  }
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    return std::make_unique<TerminalBox>();
  }
  return std::make_unique<PlainBox>(stdout, isatty(STDOUT_FILENO));
}

}  // namespace platform
