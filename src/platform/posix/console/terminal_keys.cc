#include "platform/posix/console/terminal_keys.h"

#include <algorithm>

namespace platform {

namespace {

constexpr char kEsc = '\x1b';
// Longer parameters than any key's are kept no longer: the sequence is
// then one the box ignores, and a stream of junk cannot grow memory.
constexpr std::size_t kLongestParameters = 8;

bool IsFinalByte(char c) { return c >= 0x40 && c <= 0x7E; }
bool IsParameterByte(char c) { return c >= 0x20 && c <= 0x3F; }

TerminalKey PlainKey(char c) {
  switch (c) {
    case '\r':
    case '\n':
      return TerminalKey::kEnter;
    case 'k':
      return TerminalKey::kLineUp;
    case 'j':
      return TerminalKey::kLineDown;
    case 'b':
      return TerminalKey::kPageUp;
    case ' ':
      return TerminalKey::kPageDown;
    case 'g':
      return TerminalKey::kTop;
    case 'G':
      return TerminalKey::kBottom;
    default:
      return TerminalKey::kOther;
  }
}

// ESC [ or ESC O, `parameters`, then `final`; a modifier (Shift, Ctrl)
// makes another key.
TerminalKey SequenceKey(const std::string& parameters, char final) {
  if (parameters.empty() || parameters == "1") {
    switch (final) {
      case 'A':
        return TerminalKey::kLineUp;
      case 'B':
        return TerminalKey::kLineDown;
      case 'H':
        return TerminalKey::kTop;
      case 'F':
        return TerminalKey::kBottom;
      default:
        break;
    }
  }
  if (final != '~' || parameters.size() != 1) return TerminalKey::kOther;
  switch (parameters[0]) {
    case '5':
      return TerminalKey::kPageUp;
    case '6':
      return TerminalKey::kPageDown;
    case '1':
    case '7':
      return TerminalKey::kTop;
    case '4':
    case '8':
      return TerminalKey::kBottom;
    default:
      return TerminalKey::kOther;
  }
}

}  // namespace

void TerminalKeyParser::Emit(TerminalKey key,
                             std::vector<TerminalKeyPress>* keys) {
  keys->push_back({key, started_ms_});
  state_ = State::kGround;
}

void TerminalKeyParser::Feed(std::string_view bytes, long long now_ms,
                             std::vector<TerminalKeyPress>* keys) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    switch (state_) {
      case State::kGround:
        started_ms_ = now_ms;
        if (c == kEsc) {
          state_ = State::kEscape;
        } else {
          Emit(PlainKey(c), keys);
        }
        continue;
      case State::kEscape:
        if (c == '[' || c == 'O') {
          state_ = c == '[' ? State::kCsi : State::kSs3;
          parameters_.clear();
        } else if (c == kEsc) {
          // Escape pressed twice, or held: each press is one.
          Emit(TerminalKey::kEscape, keys);
          started_ms_ = now_ms;
          state_ = State::kEscape;
        } else {
          Emit(TerminalKey::kOther, keys);  // Alt and a key
        }
        continue;
      case State::kCsi:
      case State::kSs3:
        // The Linux console's F1 to F5: ESC [ [ and a letter.
        if (state_ == State::kCsi && parameters_.empty() && c == '[') {
          state_ = State::kLinuxFunction;
        } else if (IsParameterByte(c)) {
          if (parameters_.size() <= kLongestParameters) parameters_ += c;
        } else if (IsFinalByte(c)) {
          Emit(SequenceKey(parameters_, c), keys);
        } else {
          break;
        }
        continue;
      case State::kLinuxFunction:
        if (IsFinalByte(c)) {
          Emit(TerminalKey::kOther, keys);
          continue;
        }
        break;
    }
    // A control byte (or any other that no sequence holds) cuts the
    // sequence short; it is a key of its own.
    Emit(TerminalKey::kOther, keys);
    --i;
  }
}

void TerminalKeyParser::Expire(std::vector<TerminalKeyPress>* keys) {
  if (state_ == State::kEscape) {
    Emit(TerminalKey::kEscape, keys);
  } else if (state_ != State::kGround) {
    Emit(TerminalKey::kOther, keys);
  }
}

void DateKeysOfOneRead(std::vector<TerminalKeyPress>* keys, std::size_t first,
                       long long since_ms, long long now_ms) {
  if (first >= keys->size()) return;
  const long long count = static_cast<long long>(keys->size() - first);
  // One key alone came as it was typed, when the program was waiting.
  if (count == 1) return;
  const long long span = std::max(now_ms - since_ms, 0LL);
  for (long long i = 0; i < count; ++i) {
    (*keys)[first + static_cast<std::size_t>(i)].at_ms =
        since_ms + span * (i + 1) / count;
  }
}

std::size_t ScrolledFirstRow(std::size_t first, TerminalKey key,
                             std::size_t shown, std::size_t total) {
  // No text row in sight: nothing to scroll.
  if (shown == 0) return 0;
  const std::size_t last_first = total > shown ? total - shown : 0;
  switch (key) {
    case TerminalKey::kLineUp:
      return first > 0 ? first - 1 : 0;
    case TerminalKey::kLineDown:
      return std::min(first + 1, last_first);
    case TerminalKey::kPageUp:
      return first > shown ? first - shown : 0;
    case TerminalKey::kPageDown:
      return std::min(first + shown, last_first);
    case TerminalKey::kTop:
      return 0;
    case TerminalKey::kBottom:
      return last_first;
    default:
      return std::min(first, last_first);
  }
}

}  // namespace platform
