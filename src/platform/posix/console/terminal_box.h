#ifndef DRAVONE_PLATFORM_POSIX_CONSOLE_TERMINAL_BOX_H_
#define DRAVONE_PLATFORM_POSIX_CONSOLE_TERMINAL_BOX_H_

#include <string>

#include "platform/boxes.h"
#include "platform/portable/bell_pacer.h"

namespace platform {

// Boxes drawn on the terminal of standard output, for a session without a
// display; each waits for Enter or Escape on standard input. A beep is one
// BEL byte, paced as the desktop's bell is: a terminal sounds or flashes
// each one it gets.
class TerminalBox final : public Boxes {
 public:
  void Beep() override;
  void ShowMessageBox(const std::string& caption,
                      const std::string& text) override;
  void ShowErrorBox(const std::string& caption,
                    const std::string& text) override;

 private:
  BellPacer bell_;
};

}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_CONSOLE_TERMINAL_BOX_H_
