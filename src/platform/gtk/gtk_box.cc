#include "platform/gtk/gtk_box.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace platform::gtk {

namespace {

constexpr int kSpacing = 12;

int HalfMonitorWidth(GdkDisplay* display) {
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
  if (monitor == nullptr) return G_MAXINT;
  GdkRectangle area;
  gdk_monitor_get_geometry(monitor, &area);
  return area.width / 2;
}

GtkWidget* NewTextLabel(const std::string& markup) {
  GtkWidget* widget = gtk_label_new(nullptr);
  GtkLabel* label = GTK_LABEL(widget);
  gtk_label_set_markup(label, markup.c_str());
  gtk_label_set_line_wrap(label, TRUE);
  gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD);
  gtk_label_set_xalign(label, 0);
  gtk_label_set_yalign(label, 0);

  // A wrapping label only takes the width it is asked for: the text's own
  // width, up to half the monitor.
  PangoLayout* layout = gtk_widget_create_pango_layout(widget, nullptr);
  pango_layout_set_markup(layout, markup.c_str(), -1);
  int natural_width = 0;
  pango_layout_get_pixel_size(layout, &natural_width, nullptr);
  g_object_unref(layout);
  const int half = HalfMonitorWidth(gtk_widget_get_display(widget));
  gtk_label_set_max_width_chars(label, 1);
  gtk_widget_set_size_request(widget, std::min(natural_width, half), -1);
  return widget;
}

}  // namespace

void RunBox(const std::string& caption, const std::string& markup,
            const char* icon_name) {
  GtkWidget* widget = GTK_WIDGET(
      g_object_new(GTK_TYPE_DIALOG, "use-header-bar", FALSE, nullptr));
  GtkDialog* dialog = GTK_DIALOG(widget);
  GtkWindow* window = GTK_WINDOW(widget);
  gtk_window_set_title(window, caption.c_str());
  gtk_window_set_modal(window, TRUE);
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);

  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, kSpacing);
  gtk_container_set_border_width(GTK_CONTAINER(row), kSpacing);
  if (icon_name != nullptr) {
    GtkWidget* icon =
        gtk_image_new_from_icon_name(icon_name, GTK_ICON_SIZE_DIALOG);
    gtk_widget_set_valign(icon, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(row), NewTextLabel(markup), TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(dialog)), row, TRUE,
                     TRUE, 0);

  GtkWidget* ok = gtk_dialog_add_button(dialog, "OK", GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(dialog, GTK_RESPONSE_OK);
  gtk_widget_grab_focus(ok);
  gtk_widget_show_all(widget);
  gtk_window_present(window);

  // Return gives OK; Escape and the close button give a delete event. The
  // box only has to close, whichever it was.
  gtk_dialog_run(dialog);
  gtk_widget_destroy(widget);
  gdk_display_sync(gdk_display_get_default());
}

}  // namespace platform::gtk
