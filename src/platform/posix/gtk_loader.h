#ifndef DRAVONE_PLATFORM_POSIX_GTK_LOADER_H_
#define DRAVONE_PLATFORM_POSIX_GTK_LOADER_H_

#include <memory>

#include "platform/boxes.h"

namespace platform {

// The GTK boxes, from the module beside the program or in its library
// folder (../lib/dravone). Nullptr when the module cannot be loaded or
// opens no display; the caller then uses another backend.
std::unique_ptr<Boxes> LoadGtkBoxes();

}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_GTK_LOADER_H_
