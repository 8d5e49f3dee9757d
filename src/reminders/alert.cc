/*
 * Builds and shows a reminder's alert. FormatAlertMoment turns a clock reading into text,
 * ComposeAlertText wraps the reminder between a fixed heading and a closing line holding that
 * moment, and ShowAlert beeps, reads the clock, composes the message and shows it.
 */
#include "reminders/alert.h"

#include <utility>

#include "run/messages.h"

std::string FormatAlertMoment(platform::Clock& clock,
                              const platform::ClockReading& reading) {
  std::string text = clock.FormatShortDate(reading);
  // A reading of 00:00:00 gives the date alone; 00:00:01 adds a blank and then the time.
  if (reading.hour != 0 || reading.minute != 0 || reading.second != 0) {
    text += ' ';
    text += clock.FormatLongTime(reading);
  }
  return text;
}

std::string ComposeAlertText(std::string reminder_text,
                             const std::string& date_time_text) {
  // Built around the reminder's own bytes: a reminder of any length is
  // then held once.
  static const char kHead[] =
      " *** Software Quarnel ***\r Tem a seguinte mensagem:\r\r";
  static const char kTail[] = "\r\r       Avisado em: \r";
  std::string text = std::move(reminder_text);
  // Each sizeof counts the array's terminating zero, so the reserve covers the final "\r" with a
  // byte to spare and no append reallocates.
  text.reserve(text.size() + sizeof kHead + sizeof kTail +
               date_time_text.size());
  text.insert(0, kHead, sizeof kHead - 1);
  text.append(kTail, sizeof kTail - 1).append(date_time_text).append("\r");
  return text;
}

void ShowAlert(const platform::Platform& os, std::string reminder_text) {
  // Three bursts before the clock is read, one more after the message is built, then the box.
  SoundBeepBurst(os.boxes);
  SoundBeepBurst(os.boxes);
  SoundBeepBurst(os.boxes);
  const std::string moment = FormatAlertMoment(os.clock, os.clock.ReadClock());
  const std::string message =
      ComposeAlertText(std::move(reminder_text), moment);
  SoundBeepBurst(os.boxes);
  ShowMessage(os, message);
}
