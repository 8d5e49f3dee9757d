#ifndef DRAVONE_PLATFORM_BOXES_H_
#define DRAVONE_PLATFORM_BOXES_H_

#include <string>

namespace platform {

// How boxes and beeps reach the user. Texts are the program's bytes
// (Windows-1252 for its own messages, whatever the user wrote for
// reminders); a backend decodes them only when it shows them.
class Boxes {
 public:
  virtual ~Boxes() = default;

  // One request for the user's default beep sound; returns at once.
  virtual void Beep() = 0;
  // The program's modal message box: no icon, one OK button; each CR starts
  // a line; "&" underlines the next character and "&&" shows one "&".
  // Returns when the user has closed it.
  virtual void ShowMessageBox(const std::string& caption,
                              const std::string& text) = 0;
  // The system's error box (error icon, OK), for the I/O error report:
  // every "&" shows as it is.
  virtual void ShowErrorBox(const std::string& caption,
                            const std::string& text) = 0;
};

// The system's boxes (posix/boxes.cc, win32/boxes.cc).
Boxes& SystemBoxes();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_BOXES_H_
