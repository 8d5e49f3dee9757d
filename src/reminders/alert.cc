#include "reminders/alert.h"

#include "run/messages.h"

std::string FormatAlertMoment(platform::Clock& clock,
                              const platform::ClockReading& reading) {
  std::string text = clock.FormatShortDate(reading);
  if (reading.hour != 0 || reading.minute != 0 || reading.second != 0) {
    text += ' ';
    text += clock.FormatLongTime(reading);
  }
  return text;
}

std::string ComposeAlertText(const std::string& reminder_text,
                             const std::string& date_time_text) {
  return " *** Software Quarnel ***\r Tem a seguinte mensagem:\r\r" +
         reminder_text + "\r\r       Avisado em: \r" + date_time_text + "\r";
}

void ShowAlert(const platform::Platform& os, const std::string& reminder_text) {
  SoundBeepBurst(os.boxes);
  SoundBeepBurst(os.boxes);
  SoundBeepBurst(os.boxes);
  const std::string moment = FormatAlertMoment(os.clock, os.clock.ReadClock());
  const std::string message = ComposeAlertText(reminder_text, moment);
  SoundBeepBurst(os.boxes);
  ShowMessage(os, message);
}
