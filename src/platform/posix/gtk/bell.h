#ifndef DRAVONE_PLATFORM_POSIX_GTK_BELL_H_
#define DRAVONE_PLATFORM_POSIX_GTK_BELL_H_

#include <gdk/gdk.h>

#include "platform/portable/bell_pacer.h"
#include "platform/posix/gtk/theme_bell.h"

namespace platform::gtk {

// A beep on a GTK display. X11 and the Wayland desktops that speak GTK's
// shell protocol ring the desktop's own bell, a sound or the visual bell a
// deaf user chose; other Wayland compositors drop it, so there the sound
// theme's bell plays instead. Either way the bell is paced (BellPacer), so
// that requests never pile up into overlapping sounds or a strobing
// visible bell.
class Bell {
 public:
  explicit Bell(GdkDisplay* display);
  Bell(const Bell&) = delete;
  Bell& operator=(const Bell&) = delete;
  ~Bell();

  // Returns at once.
  void Ring();

 private:
  void RingLater();
  void Sound();

  GdkDisplay* display_;
  bool display_rings_;
  BellPacer pacer_;
  guint later_ = 0;  // the main loop's source of a ring put off
  ThemeBell theme_bell_;
};

}  // namespace platform::gtk

#endif  // DRAVONE_PLATFORM_POSIX_GTK_BELL_H_
