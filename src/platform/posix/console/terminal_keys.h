#ifndef DRAVONE_PLATFORM_POSIX_CONSOLE_TERMINAL_KEYS_H_
#define DRAVONE_PLATFORM_POSIX_CONSOLE_TERMINAL_KEYS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The keys a box on the terminal answers to.
enum class TerminalKey {
  kEnter,
  kEscape,
  kLineUp,
  kLineDown,
  kPageUp,
  kPageDown,
  kTop,
  kBottom,
  kOther,
};

// A key, and the moment (monotonic, in milliseconds) its first byte was
// read.
struct TerminalKeyPress {
  TerminalKey key;
  long long at_ms;
};

// Turns the bytes a terminal sends into keys, however they are cut into
// reads: a sequence split across reads is one key, and every sequence of a
// read acts, however many there are. Arrows, Page Up/Down, Home and End are
// read in their CSI and SS3 forms (xterm, VT220, rxvt, the Linux console,
// tmux and screen); Escape followed at once by a byte that does not end it
// is Alt and that key.
class TerminalKeyParser {
 public:
  // How long an Escape waits for the rest of a sequence before it is a key
  // of its own: longer than any terminal takes to send one sequence, short
  // enough that nobody waits on it.
  static constexpr int kSequenceWaitMilliseconds = 100;

  // The bytes of one read at `now_ms`; each key they complete is appended
  // to `keys`.
  void Feed(std::string_view bytes, long long now_ms,
            std::vector<TerminalKeyPress>* keys);
  // True while the bytes so far may yet become a longer sequence.
  bool Pending() const { return state_ != State::kGround; }
  // Nothing came within the wait: a lone Escape is the Escape key; the
  // start of a sequence is a key the box ignores.
  void Expire(std::vector<TerminalKeyPress>* keys);

 private:
  enum class State { kGround, kEscape, kCsi, kSs3, kLinuxFunction };

  void Emit(TerminalKey key, std::vector<TerminalKeyPress>* keys);

  State state_ = State::kGround;
  std::string parameters_;
  long long started_ms_ = 0;
};

// Dates the keys that one read brought, `keys` from index `first` on: the
// read returned at `now_ms`, the read before it at `since_ms`. A terminal
// tells no moment a key was typed, only that it was there to read: several
// keys in one read were typed while the program was not reading, any time
// since the read before, so they are spread over that time, as a typist's
// keys come. A program kept from reading for a second then never takes the
// keys typed meanwhile for a pause in the typing.
void DateKeysOfOneRead(std::vector<TerminalKeyPress>* keys, std::size_t first,
                       long long since_ms, long long now_ms);

// The first text row shown after `key`, when `shown` rows of `total` are
// shown from row `first` on.
std::size_t ScrolledFirstRow(std::size_t first, TerminalKey key,
                             std::size_t shown, std::size_t total);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_CONSOLE_TERMINAL_KEYS_H_
