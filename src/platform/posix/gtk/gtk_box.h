#ifndef DRAVONE_PLATFORM_POSIX_GTK_GTK_BOX_H_
#define DRAVONE_PLATFORM_POSIX_GTK_GTK_BOX_H_

#include <string>

namespace platform::gtk {

// Shows a modal dialog with `caption` as its title, `text` (the program's
// bytes, see BoxTextMarkup) and one "OK" button, and returns once it is
// closed by any means. `icon_name` is a themed icon shown beside the text,
// or nullptr for none. The box fits the monitor's work area: a text taller
// than that scrolls.
void RunBox(const std::string& caption, const std::string& text,
            bool ampersand_rule, const char* icon_name);

}  // namespace platform::gtk

#endif  // DRAVONE_PLATFORM_POSIX_GTK_GTK_BOX_H_
