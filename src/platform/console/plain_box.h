#ifndef DRAVONE_PLATFORM_CONSOLE_PLAIN_BOX_H_
#define DRAVONE_PLATFORM_CONSOLE_PLAIN_BOX_H_

#include <cstdio>
#include <string>

#include "platform/boxes.h"

namespace platform {

// Boxes as plain text on an output stream, for a start without a display
// or a terminal (autostart without a session, cron, CI): "[caption]", the
// text with each CR as a line end, one line end. The program goes on at
// once. A beep is one BEL byte.
class PlainBox : public Boxes {
 public:
  explicit PlainBox(std::FILE* out) : out_(out) {}

  void Beep() override;
  void ShowMessageBox(const std::string& caption,
                      const std::string& text) override;
  void ShowErrorBox(const std::string& caption,
                    const std::string& text) override;

 private:
  std::FILE* out_;
};

// The box as PlainBox writes it.
std::string PlainBoxText(const std::string& caption, const std::string& text);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_CONSOLE_PLAIN_BOX_H_
