#include <gtk/gtk.h>

#include "platform/boxes.h"
#include "platform/display/display_text.h"
#include "platform/gtk/box_markup.h"
#include "platform/gtk/gtk_box.h"
#include "platform/gtk/gtk_module.h"

namespace platform::gtk {

namespace {

class GtkBackend final : public Boxes {
 public:
  void Beep() override {
    GdkDisplay* display = gdk_display_get_default();
    gdk_display_beep(display);
    gdk_display_flush(display);
  }

  void ShowMessageBox(const std::string& caption,
                      const std::string& text) override {
    RunBox(DecodeToUtf8(caption), BoxTextMarkup(text, true), nullptr);
  }

  // The system's own error box shows every "&" as it is.
  void ShowErrorBox(const std::string& caption,
                    const std::string& text) override {
    RunBox(DecodeToUtf8(caption), BoxTextMarkup(text, false), "dialog-error");
  }
};

}  // namespace

}  // namespace platform::gtk

extern "C" __attribute__((visibility("default"))) platform::Boxes*
DravoneCreateGtkBackend() {
  // The program's locale is its own business; GTK must not reset it.
  gtk_disable_setlocale();
  if (!gtk_init_check(nullptr, nullptr)) return nullptr;
  return new platform::gtk::GtkBackend;
}
