#include "platform/gtk/gtk_box.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace platform::gtk {

namespace {

constexpr int kSpacing = 12;

// The primary monitor's area; the whole plane when the display names none.
GdkRectangle PrimaryMonitorArea(GdkDisplay* display) {
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle area = {0, 0, G_MAXINT / 2, G_MAXINT / 2};
  if (monitor != nullptr) gdk_monitor_get_geometry(monitor, &area);
  return area;
}

GtkWidget* NewTextLabel(const std::string& markup, int max_width) {
  GtkWidget* widget = gtk_label_new(nullptr);
  GtkLabel* label = GTK_LABEL(widget);
  gtk_label_set_markup(label, markup.c_str());
  gtk_label_set_line_wrap(label, TRUE);
  gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD);
  gtk_label_set_xalign(label, 0);
  gtk_label_set_yalign(label, 0);

  // A wrapping label only takes the width it is asked for: the text's own
  // width, up to `max_width`.
  PangoLayout* layout = gtk_widget_create_pango_layout(widget, nullptr);
  pango_layout_set_markup(layout, markup.c_str(), -1);
  int natural_width = 0;
  pango_layout_get_pixel_size(layout, &natural_width, nullptr);
  g_object_unref(layout);
  gtk_label_set_max_width_chars(label, 1);
  gtk_widget_set_size_request(widget, std::min(natural_width, max_width), -1);
  return widget;
}

// Places the window at the centre of `area` (a window manager may still
// place it itself, and Wayland always does).
void CentreIn(GtkWindow* window, const GdkRectangle& area) {
  GtkRequisition size;
  gtk_widget_get_preferred_size(GTK_WIDGET(window), nullptr, &size);
  gtk_window_move(window, area.x + (area.width - size.width) / 2,
                  area.y + (area.height - size.height) / 2);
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
  const GdkRectangle screen =
      PrimaryMonitorArea(gtk_widget_get_display(widget));

  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, kSpacing);
  gtk_container_set_border_width(GTK_CONTAINER(row), kSpacing);
  if (icon_name != nullptr) {
    GtkWidget* icon =
        gtk_image_new_from_icon_name(icon_name, GTK_ICON_SIZE_DIALOG);
    gtk_widget_set_valign(icon, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
  }
  gtk_box_pack_start(GTK_BOX(row), NewTextLabel(markup, screen.width / 2), TRUE,
                     TRUE, 0);
  gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(dialog)), row, TRUE,
                     TRUE, 0);
  gtk_widget_show_all(row);

  GtkWidget* ok = gtk_dialog_add_button(dialog, "OK", GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(dialog, GTK_RESPONSE_OK);
  gtk_widget_grab_focus(ok);
  CentreIn(window, screen);
  gtk_window_present(window);

  // Return gives OK; Escape and the close button give a delete event. The
  // box only has to close, whichever it was.
  gtk_dialog_run(dialog);
  gtk_widget_destroy(widget);
  gdk_display_sync(gdk_display_get_default());
}

}  // namespace platform::gtk
