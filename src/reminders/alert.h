#ifndef DRAVONE_REMINDERS_ALERT_H_
#define DRAVONE_REMINDERS_ALERT_H_

#include <string>

#include "platform/platform.h"

// The moment of an alert: the short date, then one blank and the long time
// unless the reading is exactly midnight. Milliseconds never show.
std::string FormatAlertMoment(platform::Clock& clock,
                              const platform::ClockReading& reading);

// The alert's message for a reminder text and the moment of the alert,
// in the reminder text's own buffer when it is handed over.
std::string ComposeAlertText(std::string reminder_text,
                             const std::string& date_time_text);

// Beeps, then shows the reminder with the present moment in a modal box;
// returns when the user has closed it.
void ShowAlert(const platform::Platform& os, std::string reminder_text);

#endif  // DRAVONE_REMINDERS_ALERT_H_
