#ifndef DRAVONE_PLATFORM_BOX_BACKEND_H_
#define DRAVONE_PLATFORM_BOX_BACKEND_H_

#include <string>

namespace platform {

// How boxes and beeps reach the user on a system with several ways to show
// them (a desktop toolkit, a terminal, plain output). The operations mean
// what the Platform operations of the same names mean.
class BoxBackend {
 public:
  virtual ~BoxBackend() = default;
  virtual void Beep() = 0;
  virtual void ShowMessageBox(const std::string& caption,
                              const std::string& text) = 0;
  virtual void ShowErrorBox(const std::string& caption,
                            const std::string& text) = 0;
};

}  // namespace platform

#endif  // DRAVONE_PLATFORM_BOX_BACKEND_H_
