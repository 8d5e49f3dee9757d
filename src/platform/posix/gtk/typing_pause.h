#ifndef DRAVONE_PLATFORM_POSIX_GTK_TYPING_PAUSE_H_
#define DRAVONE_PLATFORM_POSIX_GTK_TYPING_PAUSE_H_

#include <gtk/gtk.h>

namespace platform::gtk {

// Shows `window`, a box, without taking the keyboard from a user who is
// typing in another window: the rest of what they type would go to the box
// and be lost. Where the desktop tells how long the user has been idle,
// and they have typed in the last second, the box takes the keyboard only
// once the typing has paused for a second, so that a screen reader speaks
// it then. On X11 it comes up at once, above the other windows, without
// the keyboard and asking for attention; a Wayland compositor gives a new
// window the keyboard whatever it asks, so there the box comes up at the
// pause (the bell before it has rung). Elsewhere the box takes the keyboard
// as it comes up, and CloseKeyGuard alone keeps the typing from closing it.
void PresentAtTypingPause(GtkWindow* window);

}  // namespace platform::gtk

#endif  // DRAVONE_PLATFORM_POSIX_GTK_TYPING_PAUSE_H_
