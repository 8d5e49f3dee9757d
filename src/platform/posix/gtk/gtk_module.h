#ifndef DRAVONE_PLATFORM_POSIX_GTK_GTK_MODULE_H_
#define DRAVONE_PLATFORM_POSIX_GTK_GTK_MODULE_H_

#include "platform/boxes.h"

// What the program finds in the GTK module it loads on first use; the
// module is kept apart so a start that shows nothing never loads GTK.

namespace platform::gtk {

inline constexpr char kModuleFileName[] = "libdravone-gtk.so";
inline constexpr char kFactoryName[] = "DravoneCreateGtkBackend";

// The factory: a new backend, or nullptr when no display can be opened.
using BoxesFactory = Boxes* (*)();

}  // namespace platform::gtk

extern "C" platform::Boxes* DravoneCreateGtkBackend();

#endif  // DRAVONE_PLATFORM_POSIX_GTK_GTK_MODULE_H_
