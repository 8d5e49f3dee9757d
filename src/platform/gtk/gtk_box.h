#ifndef DRAVONE_PLATFORM_GTK_GTK_BOX_H_
#define DRAVONE_PLATFORM_GTK_GTK_BOX_H_

#include <string>

namespace platform::gtk {

// Shows a modal dialog with the UTF-8 `caption` as its title, the Pango
// `markup` as its text and one "OK" button, and returns once it is closed
// by any means. `icon_name` is a themed icon shown beside the text, or
// nullptr for none.
void RunBox(const std::string& caption, const std::string& markup,
            const char* icon_name);

}  // namespace platform::gtk

#endif  // DRAVONE_PLATFORM_GTK_GTK_BOX_H_
