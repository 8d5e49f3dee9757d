/*
 * Reduces a run's event log to the strings tests compare: one summary line with each run of beeps
 * counted, and the list of message-box texts.
 */
#include "support/event_summary.h"

namespace testing_support {

std::string Summarize(const std::vector<Event>& events) {
  std::string summary;
  int beeps = 0;
  const auto add = [&](const std::string& word) {
    if (!summary.empty()) summary += ' ';
    summary += word;
  };
  // Flushes the beeps counted so far as one word, so the log beep, beep, box, beep yields "b2 box
  // b1".
  const auto end_beeps = [&] {
    if (beeps > 0) add("b" + std::to_string(beeps));
    beeps = 0;
  };
  for (const Event& event : events) {
    if (event.kind == Event::Kind::kBeep) {
      ++beeps;
      continue;
    }
    end_beeps();
    switch (event.kind) {
      case Event::Kind::kClockRead:
        add("clock");
        break;
      case Event::Kind::kMessageBox:
        add("box");
        break;
      case Event::Kind::kErrorBox:
        add("error");
        break;
      case Event::Kind::kFileOpened:
        add("open:" + event.text);
        break;
      case Event::Kind::kFileClosed:
        add("close:" + event.text);
        break;
      // Beeps never reach the switch, since the loop continues on them; the case keeps every kind
      // covered.
      case Event::Kind::kBeep:
        break;
    }
  }
  end_beeps();
  return summary;
}

std::vector<std::string> BoxTexts(const std::vector<Event>& events) {
  std::vector<std::string> texts;
  for (const Event& event : events) {
    if (event.kind == Event::Kind::kMessageBox) texts.push_back(event.text);
  }
  return texts;
}

}  // namespace testing_support
