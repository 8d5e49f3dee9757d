#ifndef DRAVONE_TESTS_SUPPORT_EVENTS_H_
#define DRAVONE_TESTS_SUPPORT_EVENTS_H_

#include <string>
#include <vector>

namespace testing_support {

// What the program did through the platform, in order.
struct Event {
  enum class Kind {
    kBeep,
    kClockRead,
    kMessageBox,
    kErrorBox,
    kFileOpened,
    kFileClosed
  };
  Kind kind;
  std::string caption;
  // The box's text, or the file's name.
  std::string text;
};

using EventLog = std::vector<Event>;

}  // namespace testing_support

#endif  // DRAVONE_TESTS_SUPPORT_EVENTS_H_
