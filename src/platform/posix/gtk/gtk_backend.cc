#include <gtk/gtk.h>

#include "platform/boxes.h"
#include "platform/portable/display_text.h"
#include "platform/posix/gtk/bell.h"
#include "platform/posix/gtk/gtk_box.h"
#include "platform/posix/gtk/gtk_module.h"

namespace platform::gtk {

namespace {

class GtkBackend final : public Boxes {
 public:
  GtkBackend() : bell_(gdk_display_get_default()) {}

  void Beep() override { bell_.Ring(); }

  void ShowMessageBox(const std::string& caption,
                      const std::string& text) override {
    RunBox(DecodeToUtf8(caption), text, true, nullptr);
  }

  // The system's own error box shows every "&" as it is.
  void ShowErrorBox(const std::string& caption,
                    const std::string& text) override {
    RunBox(DecodeToUtf8(caption), text, false, "dialog-error");
  }

 private:
  Bell bell_;
};

}  // namespace

}  // namespace platform::gtk

extern "C" __attribute__((visibility("default"))) platform::Boxes*
DravoneCreateGtkBackend() {
  // The program's locale is its own business; GTK must not reset it.
  gtk_disable_setlocale();
  // The program came here for the display named in DISPLAY or
  // WAYLAND_DISPLAY; failing those, GTK would try a Broadway server too,
  // and make a folder in the home to look for it.
  gdk_set_allowed_backends("wayland,x11");
  if (!gtk_init_check(nullptr, nullptr)) return nullptr;
  return new platform::gtk::GtkBackend;
}
