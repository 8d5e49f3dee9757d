#include "reminders/alert.h"

#include "app/message_box.h"
#include "reminders/beep_run.h"

std::string FormatAlertMoment(const platform::ClockReading& reading) {
  platform::Platform& os = platform::CurrentPlatform();
  std::string text = os.FormatShortDate(reading);
  if (reading.hour != 0 || reading.minute != 0 || reading.second != 0) {
    text += ' ';
    text += os.FormatLongTime(reading);
  }
  return text;
}

std::string ComposeAlertText(const std::string& reminder_text,
                             const std::string& date_time_text) {
  return " *** Software Quarnel ***\r Tem a seguinte mensagem:\r\r" +
         reminder_text + "\r\r       Avisado em: \r" + date_time_text + "\r";
}

void ShowAlert(const std::string& reminder_text) {
  SoundBeepRun();
  SoundBeepRun();
  SoundBeepRun();
  const std::string moment =
      FormatAlertMoment(platform::CurrentPlatform().ReadClock());
  const std::string message = ComposeAlertText(reminder_text, moment);
  SoundBeepRun();
  ShowMessage(message);
}
