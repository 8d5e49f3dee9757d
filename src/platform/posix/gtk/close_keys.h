#ifndef DRAVONE_PLATFORM_POSIX_GTK_CLOSE_KEYS_H_
#define DRAVONE_PLATFORM_POSIX_GTK_CLOSE_KEYS_H_

#include <gtk/gtk.h>

namespace platform::gtk {

// Keeps the keys that close `window` (Return, Escape, space on OK) from
// acting in its first half second or while held from before it came up; see
// CloseKeyGuard. Call before the window is shown.
void GuardCloseKeys(GtkWidget* window);

}  // namespace platform::gtk

#endif  // DRAVONE_PLATFORM_POSIX_GTK_CLOSE_KEYS_H_
