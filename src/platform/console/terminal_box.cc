#include "platform/console/terminal_box.h"

#include <errno.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/console/terminal_layout.h"

namespace platform {

namespace {

constexpr int kDefaultColumns = 80;
// Bytes that follow Escape this quickly belong to a key's sequence (an
// arrow, a function key), not to a lone Escape.
constexpr int kKeySequenceMilliseconds = 30;

void WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

int TerminalColumns() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    return size.ws_col;
  }
  return kDefaultColumns;
}

bool InputWithin(int milliseconds) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, milliseconds) > 0;
}

// Reads keys without echo until Enter or a lone Escape, or until standard
// input ends.
void WaitForEnterOrEscape() {
  termios saved;
  const bool is_terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
  if (is_terminal) {
    termios keys = saved;
    keys.c_lflag &= ~(ICANON | ECHO | ISIG);
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &keys);
  }
  for (;;) {
    char key;
    const ssize_t n = read(STDIN_FILENO, &key, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || key == '\r' || key == '\n') break;
    if (key == '\x1b') {
      if (!InputWithin(kKeySequenceMilliseconds)) break;
      tcflush(STDIN_FILENO, TCIFLUSH);
    }
  }
  if (is_terminal) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

void ShowBox(const std::string& caption, const std::string& text,
             bool ampersand_rule) {
  std::string drawing;
  for (const std::string& row :
       TerminalBoxRows(caption, text, ampersand_rule, TerminalColumns())) {
    drawing += row + "\n";
  }
  WriteAll(drawing);
  WaitForEnterOrEscape();
}

}  // namespace

void TerminalBox::Beep() { WriteAll("\a"); }

void TerminalBox::ShowMessageBox(const std::string& caption,
                                 const std::string& text) {
  ShowBox(caption, text, true);
}

// The system's own error box shows every "&" as it is.
void TerminalBox::ShowErrorBox(const std::string& caption,
                               const std::string& text) {
  ShowBox(caption, text, false);
}

}  // namespace platform
