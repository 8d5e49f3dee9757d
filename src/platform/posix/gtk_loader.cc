#include "platform/posix/gtk_loader.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <string>

#include "platform/gtk/gtk_module.h"

namespace platform {

namespace {

std::string ExecutableDirectory() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || length == sizeof path) return {};
  const std::string file(path, static_cast<std::size_t>(length));
  return file.substr(0, file.rfind('/'));
}

}  // namespace

std::unique_ptr<BoxBackend> LoadGtkBackend() {
  const std::string directory = ExecutableDirectory();
  if (directory.empty()) return nullptr;
  for (const char* folder : {"/", "/../lib/dravone/"}) {
    const std::string path = directory + folder + gtk::kModuleFileName;
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) continue;
    const auto create =
        reinterpret_cast<gtk::BackendFactory>(dlsym(module, gtk::kFactoryName));
    if (create == nullptr) return nullptr;
    return std::unique_ptr<BoxBackend>(create());
  }
  return nullptr;
}

}  // namespace platform
