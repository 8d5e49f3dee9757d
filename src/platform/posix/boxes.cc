#include "platform/boxes.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/posix/console/plain_box.h"
#include "platform/posix/console/terminal_box.h"
#include "platform/posix/gtk_loader.h"
#include "platform/posix/user_locale.h"

namespace platform {

namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// The best way to show boxes in this session: the desktop's, else the
// terminal's, else plain text.
std::unique_ptr<Boxes> ChooseBoxes() {
  if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) {
    if (auto gtk = LoadGtkBoxes()) return gtk;
  }
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    return std::make_unique<TerminalBox>();
  }
  return std::make_unique<PlainBox>(stdout, isatty(STDOUT_FILENO));
}

// Chooses when the first beep or box is due, never at start, so a start
// that shows nothing pays for no toolkit.
class ChosenOnFirstUse final : public Boxes {
 public:
  void Beep() override { Chosen().Beep(); }
  void ShowMessageBox(const std::string& caption,
                      const std::string& text) override {
    Chosen().ShowMessageBox(caption, text);
  }
  void ShowErrorBox(const std::string& caption,
                    const std::string& text) override {
    Chosen().ShowErrorBox(caption, text);
  }

 private:
  Boxes& Chosen() {
    if (!chosen_) {
      LoadUserLocale();
      chosen_ = ChooseBoxes();
    }
    return *chosen_;
  }

  std::unique_ptr<Boxes> chosen_;
};

}  // namespace

Boxes& SystemBoxes() {
  static ChosenOnFirstUse boxes;
  return boxes;
}

}  // namespace platform
