#include "platform/console/terminal_box.h"

#include <errno.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/console/terminal_keys.h"
#include "platform/console/terminal_layout.h"

namespace platform {

namespace {

constexpr int kDefaultColumns = 80;
constexpr int kDefaultRows = 24;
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

winsize TerminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) size = {};
  if (size.ws_col == 0) size.ws_col = kDefaultColumns;
  if (size.ws_row == 0) size.ws_row = kDefaultRows;
  return size;
}

bool InputWithin(int milliseconds) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, milliseconds) > 0;
}

// Keys are read one at a time, without echo, while it lives.
class KeyReader {
 public:
  KeyReader() : is_terminal_(tcgetattr(STDIN_FILENO, &saved_) == 0) {
    if (!is_terminal_) return;
    termios keys = saved_;
    keys.c_lflag &= ~(ICANON | ECHO | ISIG);
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &keys);
  }
  KeyReader(const KeyReader&) = delete;
  KeyReader& operator=(const KeyReader&) = delete;
  ~KeyReader() {
    if (is_terminal_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  }

  // The next key; kClose too when standard input ends.
  TerminalKey Next() {
    std::string bytes;
    if (!ReadByte(&bytes)) return TerminalKey::kClose;
    if (bytes[0] == '\x1b') {
      while (InputWithin(kKeySequenceMilliseconds) && ReadByte(&bytes)) {
      }
    }
    return DecodeTerminalKey(bytes);
  }

 private:
  static bool ReadByte(std::string* bytes) {
    for (;;) {
      char byte;
      const ssize_t n = read(STDIN_FILENO, &byte, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      bytes->push_back(byte);
      return true;
    }
  }

  termios saved_;
  bool is_terminal_;
};

std::string Drawing(const std::vector<std::string>& rows) {
  std::string drawing;
  for (const std::string& row : rows) drawing += row + "\n";
  return drawing;
}

// Draws the box, then waits for Enter or Escape. A text taller than the
// terminal shows as much of it as fits, and the keys scroll it: the box is
// drawn again in place, so the frame and the button never leave the
// screen.
void ShowBox(const std::string& caption, const std::string& text,
             bool ampersand_rule) {
  const winsize size = TerminalSize();
  const TerminalBoxLayout layout =
      LayOutTerminalBox(caption, text, ampersand_rule, size.ws_col);
  const std::size_t total = layout.text_rows.size();
  // One row is kept for the cursor below the box.
  const std::size_t room = size.ws_row > kTerminalBoxRowsBesideText + 1
                               ? size.ws_row - kTerminalBoxRowsBesideText - 1
                               : 1;
  const std::size_t shown = std::min(total, room);

  KeyReader keys;
  std::size_t first = 0;
  std::vector<std::string> rows = TerminalBoxRows(layout, first, shown);
  WriteAll(Drawing(rows));
  for (;;) {
    const TerminalKey key = keys.Next();
    if (key == TerminalKey::kClose) return;
    const std::size_t scrolled = ScrolledFirstRow(first, key, shown, total);
    if (scrolled == first) continue;
    first = scrolled;
    // Back to the top row, then each row cleared and drawn anew.
    std::string redraw = "\x1b[" + std::to_string(rows.size()) + "A";
    rows = TerminalBoxRows(layout, first, shown);
    for (const std::string& row : rows) redraw += "\x1b[2K" + row + "\n";
    WriteAll(redraw);
  }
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
