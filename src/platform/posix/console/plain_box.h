#ifndef DRAVONE_PLATFORM_POSIX_CONSOLE_PLAIN_BOX_H_
#define DRAVONE_PLATFORM_POSIX_CONSOLE_PLAIN_BOX_H_

#include <cstdio>
#include <string>

#include "platform/boxes.h"

namespace platform {

// Boxes as plain text on an output stream, for a start without a display
// or a terminal to answer them (autostart without a session, cron, CI):
// "[caption]", the text with each CR as a line end, one line end. The
// program goes on at once. A beep is one BEL byte.
class PlainBox : public Boxes {
 public:
  // `to_terminal`: the stream is a terminal, which must show control
  // characters instead of obeying them.
  PlainBox(std::FILE* out, bool to_terminal)
      : out_(out), to_terminal_(to_terminal) {}

  void Beep() override;
  void ShowMessageBox(const std::string& caption,
                      const std::string& text) override;
  void ShowErrorBox(const std::string& caption,
                    const std::string& text) override;

 private:
  std::FILE* out_;
  bool to_terminal_;
};

// The box as PlainBox writes it. With `to_terminal`, control characters
// other than the line ends and tabs are in caret form ("^["); otherwise
// every byte of the text is kept, for the program or file that reads it.
std::string PlainBoxText(const std::string& caption, const std::string& text,
                         bool to_terminal);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_CONSOLE_PLAIN_BOX_H_
