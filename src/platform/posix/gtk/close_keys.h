#ifndef DRAVONE_PLATFORM_POSIX_GTK_CLOSE_KEYS_H_
#define DRAVONE_PLATFORM_POSIX_GTK_CLOSE_KEYS_H_

#include <gtk/gtk.h>

namespace platform::gtk {

// Keeps the keys that close `window` (Return, Escape, space on OK) from
// acting unseen: feeds CloseKeyGuard every key of the window, the keys found
// down as it maps or gets the focus, and the moment its first frame is on
// screen. Call before the window is shown.
void GuardCloseKeys(GtkWidget* window);

}  // namespace platform::gtk

#endif  // DRAVONE_PLATFORM_POSIX_GTK_CLOSE_KEYS_H_
