/*
 * Finds the GTK module beside the executable, then in ../lib/dravone, and returns what its factory
 * builds. The first module that dlopen opens decides, even when it lacks the factory.
 */
#include "platform/posix/gtk_loader.h"

#include <dlfcn.h>

#include <string>

#include "platform/posix/gtk/gtk_module.h"
#include "platform/posix/own_executable_path.h"

namespace platform {

std::unique_ptr<Boxes> LoadGtkBoxes() {
  const std::string program = OwnExecutablePath();
  if (program.empty()) return nullptr;
  // With no slash in the path, rfind gives npos and substr keeps the whole path.
  const std::string directory = program.substr(0, program.rfind('/'));
  for (const char* folder : {"/", "/../lib/dravone/"}) {
    const std::string path = directory + folder + gtk::kModuleFileName;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) continue;
    const auto create =
        reinterpret_cast<gtk::BoxesFactory>(dlsym(module, gtk::kFactoryName));
    if (create == nullptr) return nullptr;
    return std::unique_ptr<Boxes>(create());
  }
  return nullptr;
}

}  // namespace platform
