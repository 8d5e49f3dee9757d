#include "platform/posix/console/terminal_box.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/portable/close_key_guard.h"
#include "platform/posix/console/terminal_keys.h"
#include "platform/posix/console/terminal_layout.h"

namespace platform {

namespace {

constexpr int kDefaultColumns = 80;
constexpr int kDefaultRows = 24;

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

long long MonotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool InputWithin(int milliseconds) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready;
  do ready = poll(&input, 1, milliseconds);
  while (ready < 0 && errno == EINTR);
  return ready > 0;
}

// The terminal's settings from before the box, and what each signal that
// would end the program did before: a signal that ends it while a box is up
// puts the settings back first, or the shell is left without echo.
termios settings_before_box;
constexpr int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
struct sigaction actions_before_box[std::size(kEndingSignals)];
bool took_signal[std::size(kEndingSignals)];

extern "C" void RestoreTerminalAndEnd(int signal) {
  tcsetattr(STDIN_FILENO, TCSANOW, &settings_before_box);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    if (kEndingSignals[i] == signal) {
      sigaction(signal, &actions_before_box[i], nullptr);
    }
  }
  // Blocked until the handler returns, then ends the program as before.
  raise(signal);
}

// Only signals left to end the program: one it ignores or handles itself
// is none of the box's business.
void TakeEndingSignals() {
  struct sigaction restore = {};
  restore.sa_handler = RestoreTerminalAndEnd;
  sigemptyset(&restore.sa_mask);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    took_signal[i] =
        sigaction(kEndingSignals[i], nullptr, &actions_before_box[i]) == 0 &&
        actions_before_box[i].sa_handler == SIG_DFL &&
        sigaction(kEndingSignals[i], &restore, nullptr) == 0;
  }
}

void GiveBackEndingSignals() {
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    if (took_signal[i]) {
      sigaction(kEndingSignals[i], &actions_before_box[i], nullptr);
    }
  }
}

// Keys are read as the terminal sends them, without echo, while it lives.
// Flow control is off too: with it, Ctrl+S stops the terminal's output and
// the box seems deaf to Enter until Ctrl+Q. IXOFF (the system asking the
// terminal to pause when its input queue fills) stays as it was: the box
// reads every key at once, so that queue never fills.
class KeyReader {
 public:
  KeyReader() : is_terminal_(tcgetattr(STDIN_FILENO, &saved_) == 0) {
    if (!is_terminal_) return;
    settings_before_box = saved_;
    TakeEndingSignals();
    termios keys = saved_;
    keys.c_lflag &= ~(ICANON | ECHO | ISIG);
    keys.c_iflag &= ~IXON;
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &keys);
  }
  KeyReader(const KeyReader&) = delete;
  KeyReader& operator=(const KeyReader&) = delete;
  // The settings go back before the signals: a signal in between restores
  // them once more, harmlessly.
  ~KeyReader() {
    if (!is_terminal_) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    GiveBackEndingSignals();
  }

  // The keys typed before the box was drawn, read at `now_ms`: meant for
  // something else, but they tell that the user was typing.
  void ReadTypedAhead(long long now_ms, std::vector<TerminalKeyPress>* keys) {
    read_ms_ = now_ms;
    char bytes[256];
    while (InputWithin(0)) {
      const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      parser_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)), now_ms,
                   keys);
    }
  }

  // Waits for one or more keys, each dated; false when standard input
  // ends.
  bool Read(std::vector<TerminalKeyPress>* keys) {
    while (keys->empty()) {
      if (parser_.Pending() &&
          !InputWithin(TerminalKeyParser::kSequenceWaitMilliseconds)) {
        parser_.Expire(keys);
        continue;
      }
      char bytes[256];
      const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      const long long now = MonotonicMilliseconds();
      parser_.Feed(std::string_view(bytes, static_cast<std::size_t>(n)), now,
                   keys);
      DateKeysOfOneRead(keys, 0, read_ms_, now);
      read_ms_ = now;
    }
    return true;
  }

 private:
  termios saved_;
  bool is_terminal_;
  TerminalKeyParser parser_;
  long long read_ms_ = 0;  // when the last read returned
};

std::string Drawing(const std::vector<std::string>& rows) {
  std::string drawing;
  for (const std::string& row : rows) drawing += row + "\n";
  return drawing;
}

// Sounds the bell put off for this box once it is due, unless a key comes
// first; true when one did.
bool KeyBeforeOwedBell(BellPacer* bell) {
  if (!bell->Owed()) return true;
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
      bell->LaterAt() - BellPacer::Clock::now());
  if (InputWithin(static_cast<int>(std::max<long long>(wait.count(), 0))))
    return true;
  if (bell->RingLaterDue(BellPacer::Clock::now())) WriteAll("\a");
  return false;
}

// Draws the box, then waits for Enter or Escape. A text taller than the
// terminal shows as much of it as fits, and the keys scroll it: the box is
// drawn again in place, so the caption and the button never leave the
// screen. Enter and Escape close it only once it has been seen and the
// typing has paused (CloseKeyGuard): keys typed ahead, or in a run of
// typing that began before the box, never do.
void ShowBox(const std::string& caption, const std::string& text,
             bool ampersand_rule, BellPacer* bell) {
  const winsize size = TerminalSize();
  const TerminalBoxLayout layout =
      LayOutTerminalBox(caption, text, ampersand_rule, size.ws_col);
  const std::size_t total = layout.text_rows.size();
  // One row is kept for the cursor below the box.
  const std::size_t height = size.ws_row - 1u;
  const std::size_t shown = TerminalBoxTextRows(layout, height);

  KeyReader reader;
  std::size_t first = 0;
  std::vector<std::string> rows = TerminalBoxRows(layout, first, height);
  WriteAll(Drawing(rows));
  // On screen once the terminal has taken the drawing.
  tcdrain(STDOUT_FILENO);
  const long long shown_ms = MonotonicMilliseconds();
  // No key up ever comes from a terminal: a held key is its repeats.
  CloseKeyGuard guard(CloseKeyGuard::KeyUps::kUnseen);
  guard.Shown(shown_ms);
  std::vector<TerminalKeyPress> keys;
  reader.ReadTypedAhead(shown_ms, &keys);
  for (const TerminalKeyPress& press : keys) {
    guard.KeyDown(static_cast<unsigned>(press.key), press.at_ms);
  }
  for (;;) {
    keys.clear();
    if (!KeyBeforeOwedBell(bell)) continue;
    if (!reader.Read(&keys)) return;
    // Every key of a read acts; the box is drawn once for them all.
    std::size_t scrolled = first;
    for (const TerminalKeyPress& press : keys) {
      const bool may_act =
          guard.KeyDown(static_cast<unsigned>(press.key), press.at_ms);
      if (press.key == TerminalKey::kEnter ||
          press.key == TerminalKey::kEscape) {
        if (may_act) return;
      } else {
        scrolled = ScrolledFirstRow(scrolled, press.key, shown, total);
      }
    }
    if (scrolled == first) continue;
    first = scrolled;
    // Back to the top row, then each row cleared and drawn anew.
    std::string redraw = "\x1b[" + std::to_string(rows.size()) + "A";
    rows = TerminalBoxRows(layout, first, height);
    for (const std::string& row : rows) redraw += "\x1b[2K" + row + "\n";
    WriteAll(redraw);
  }
}

}  // namespace

void TerminalBox::Beep() {
  if (bell_.Request(BellPacer::Clock::now()) == BellPacer::Verdict::kRing)
    WriteAll("\a");
}

void TerminalBox::ShowMessageBox(const std::string& caption,
                                 const std::string& text) {
  ShowBox(caption, text, true, &bell_);
}

// The system's own error box shows every "&" as it is.
void TerminalBox::ShowErrorBox(const std::string& caption,
                               const std::string& text) {
  ShowBox(caption, text, false, &bell_);
}

}  // namespace platform
