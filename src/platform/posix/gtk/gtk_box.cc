#include "platform/posix/gtk/gtk_box.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstddef>

#include "platform/posix/gtk/box_markup.h"
#include "platform/posix/gtk/close_keys.h"
#include "platform/posix/gtk/screen_reader_bus.h"
#include "platform/posix/gtk/typing_pause.h"

namespace platform::gtk {

namespace {

constexpr int kSpacing = 12;
// Kept free on every side of the box, room for the window manager's frame.
constexpr int kScreenMargin = 48;
// A label is laid out whole at every measure, about a second a megabyte
// here, and Pango gets a paragraph of some hundred kilobytes wrong; a
// longer text goes in a text view, which lays out only the paragraphs in
// sight, cut into paragraphs of its own.
constexpr std::size_t kLabelTextLimit = 16 * 1024;
constexpr std::size_t kLongTextParagraph = 4 * 1024;

struct MonitorAreas {
  GdkRectangle whole;
  GdkRectangle work;  // without panels and docks
};

// The primary monitor's areas; the whole plane when the display names none.
MonitorAreas PrimaryMonitorAreas(GdkDisplay* display) {
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
  MonitorAreas areas;
  areas.whole = {0, 0, G_MAXINT / 4, G_MAXINT / 4};
  areas.work = areas.whole;
  if (monitor != nullptr) {
    gdk_monitor_get_geometry(monitor, &areas.whole);
    gdk_monitor_get_workarea(monitor, &areas.work);
  }
  return areas;
}

// The width of the text's widest line, unwrapped.
int NaturalTextWidth(GtkWidget* label) {
  int width = 0;
  pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(label)), &width,
                              nullptr);
  return width;
}

// The width of a character in the label's font, as GtkLabel counts it.
int CharacterWidth(GtkWidget* label) {
  PangoFontMetrics* metrics = pango_context_get_metrics(
      gtk_widget_get_pango_context(label), nullptr, nullptr);
  const int width =
      std::max(pango_font_metrics_get_approximate_char_width(metrics),
               pango_font_metrics_get_approximate_digit_width(metrics));
  pango_font_metrics_unref(metrics);
  return std::max(PANGO_PIXELS_CEIL(width), 1);
}

// The whole text in one label, wrapped between words, or inside a word
// wider than the line, when it is wider than `max_width`.
GtkWidget* NewTextLabel(const std::string& markup, int max_width) {
  GtkWidget* widget = gtk_label_new(nullptr);
  GtkLabel* label = GTK_LABEL(widget);
  gtk_label_set_markup(label, markup.c_str());
  gtk_label_set_xalign(label, 0);
  gtk_label_set_yalign(label, 0);
  if (NaturalTextWidth(widget) <= max_width) return widget;
  // A wrapping label is measured at a width of whole characters: asked
  // for any other, it takes its height at the narrowest it could be, a
  // letter a line once a word may be broken.
  gtk_label_set_line_wrap(label, TRUE);
  gtk_label_set_line_wrap_mode(label, PANGO_WRAP_WORD_CHAR);
  const int characters = std::max(max_width / CharacterWidth(widget), 1);
  gtk_label_set_width_chars(label, characters);
  gtk_label_set_max_width_chars(label, characters);
  return widget;
}

// A read-only view of a text too long for a label, wrapped at `width`.
GtkWidget* NewLongTextView(const std::string& markup, int width) {
  GtkTextBuffer* buffer = gtk_text_buffer_new(nullptr);
  GtkTextIter start;
  gtk_text_buffer_get_start_iter(buffer, &start);
  gtk_text_buffer_insert_markup(buffer, &start, markup.data(),
                                static_cast<int>(markup.size()));
  GtkWidget* widget = gtk_text_view_new_with_buffer(buffer);
  g_object_unref(buffer);
  GtkTextView* view = GTK_TEXT_VIEW(widget);
  gtk_text_view_set_editable(view, FALSE);
  gtk_text_view_set_cursor_visible(view, FALSE);
  gtk_text_view_set_wrap_mode(view, GTK_WRAP_WORD_CHAR);
  // OK keeps the focus; the keys scroll the text all the same.
  gtk_widget_set_can_focus(widget, FALSE);
  gtk_widget_set_size_request(widget, width, -1);
  // On the dialog's own background, as a label is.
  GtkCssProvider* style = gtk_css_provider_new();
  gtk_css_provider_load_from_data(
      style, "textview, text { background-color: transparent; }", -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                 GTK_STYLE_PROVIDER(style),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(style);
  return widget;
}

GtkWidget* NewText(const std::string& text, bool ampersand_rule, int width) {
  if (text.size() > kLabelTextLimit) {
    return NewLongTextView(
        BoxTextMarkup(text, ampersand_rule, kLongTextParagraph), width);
  }
  return NewTextLabel(BoxTextMarkup(text, ampersand_rule), width);
}

// The text in a pane of its own, as tall as the text until FitHeight
// limits it, beyond which the text alone scrolls.
GtkWidget* NewTextPane(GtkWidget* text) {
  GtkWidget* pane = gtk_scrolled_window_new(nullptr, nullptr);
  GtkScrolledWindow* scrolled = GTK_SCROLLED_WINDOW(pane);
  gtk_scrolled_window_set_policy(scrolled, GTK_POLICY_NEVER,
                                 GTK_POLICY_AUTOMATIC);
  gtk_scrolled_window_set_propagate_natural_width(scrolled, TRUE);
  gtk_scrolled_window_set_propagate_natural_height(scrolled, TRUE);
  // A scroll bar in sight tells that there is more text.
  gtk_scrolled_window_set_overlay_scrolling(scrolled, FALSE);
  gtk_widget_set_margin_end(text, kSpacing / 2);
  gtk_container_add(GTK_CONTAINER(pane), text);
  GtkWidget* viewport = gtk_bin_get_child(GTK_BIN(pane));
  if (GTK_IS_VIEWPORT(viewport)) {
    gtk_viewport_set_shadow_type(GTK_VIEWPORT(viewport), GTK_SHADOW_NONE);
  }
  return pane;
}

// Limits the text pane so that the whole window is at most `max_height`.
// A text view measures its text later, as it lays it out, and a text that
// long fills the room anyway: it gets the whole room from the start, so the
// box never grows once placed.
void FitHeight(GtkWindow* window, GtkWidget* pane, GtkWidget* text,
               int max_height) {
  GtkRequisition window_size;
  gtk_widget_get_preferred_size(GTK_WIDGET(window), nullptr, &window_size);
  int text_height = 0;
  gtk_widget_get_preferred_height(text, nullptr, &text_height);
  const int room = std::max(max_height - (window_size.height - text_height), 1);
  GtkScrolledWindow* scrolled = GTK_SCROLLED_WINDOW(pane);
  gtk_scrolled_window_set_max_content_height(scrolled, room);
  if (GTK_IS_TEXT_VIEW(text)) {
    gtk_scrolled_window_set_min_content_height(scrolled, room);
  }
}

// OK keeps the focus, so keys that move through a text scroll it instead;
// Return and Escape still reach the dialog.
gboolean ScrollTextByKey(GtkWidget*, GdkEventKey* event, gpointer pane) {
  GtkScrollType scroll;
  switch (event->keyval) {
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
      scroll = GTK_SCROLL_STEP_UP;
      break;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
      scroll = GTK_SCROLL_STEP_DOWN;
      break;
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up:
      scroll = GTK_SCROLL_PAGE_UP;
      break;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down:
      scroll = GTK_SCROLL_PAGE_DOWN;
      break;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home:
      scroll = GTK_SCROLL_START;
      break;
    case GDK_KEY_End:
    case GDK_KEY_KP_End:
      scroll = GTK_SCROLL_END;
      break;
    default:
      return FALSE;
  }
  gboolean scrolled = FALSE;
  g_signal_emit_by_name(pane, "scroll-child", scroll, FALSE, &scrolled);
  return TRUE;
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

void RunBox(const std::string& caption, const std::string& text,
            bool ampersand_rule, const char* icon_name) {
  static bool screen_readers_know_us = false;
  if (!screen_readers_know_us) {
    WaitUntilScreenReadersKnowUs();
    screen_readers_know_us = true;
  }
  GtkWidget* widget = GTK_WIDGET(
      g_object_new(GTK_TYPE_DIALOG, "use-header-bar", FALSE, nullptr));
  GtkDialog* dialog = GTK_DIALOG(widget);
  GtkWindow* window = GTK_WINDOW(widget);
  gtk_window_set_title(window, caption.c_str());
  gtk_window_set_modal(window, TRUE);
  gtk_window_set_resizable(window, FALSE);
  // What a screen reader reads whole as it appears, as it does a
  // GtkMessageDialog. Orca reads an alert's labels, but none inside a
  // scrolled pane, where the text is; failing those, the description.
  AtkObject* accessible = gtk_widget_get_accessible(widget);
  atk_object_set_role(accessible, ATK_ROLE_ALERT);
  atk_object_set_description(accessible,
                             BoxPlainText(text, ampersand_rule).c_str());
  const MonitorAreas monitor =
      PrimaryMonitorAreas(gtk_widget_get_display(widget));
  const int max_width = monitor.work.width - 2 * kScreenMargin;
  const int max_height = monitor.work.height - 2 * kScreenMargin;

  GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, kSpacing);
  gtk_container_set_border_width(GTK_CONTAINER(row), kSpacing);
  int beside_text = 2 * kSpacing;
  if (icon_name != nullptr) {
    GtkWidget* icon =
        gtk_image_new_from_icon_name(icon_name, GTK_ICON_SIZE_DIALOG);
    gtk_widget_set_valign(icon, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
    int icon_width = 0;
    gtk_widget_get_preferred_width(icon, nullptr, &icon_width);
    beside_text += icon_width + kSpacing;
  }
  GtkWidget* shown = NewText(
      text, ampersand_rule,
      std::max(std::min(monitor.whole.width / 2, max_width - beside_text), 1));
  GtkWidget* pane = NewTextPane(shown);
  gtk_box_pack_start(GTK_BOX(row), pane, TRUE, TRUE, 0);
  gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(dialog)), row, TRUE,
                     TRUE, 0);
  gtk_widget_show_all(row);

  GtkWidget* ok = gtk_dialog_add_button(dialog, "OK", GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(dialog, GTK_RESPONSE_OK);
  gtk_widget_grab_focus(ok);
  GuardCloseKeys(widget);
  g_signal_connect(widget, "key-press-event", G_CALLBACK(ScrollTextByKey),
                   pane);
  FitHeight(window, pane, shown, max_height);
  CentreIn(window, monitor.work);
  PresentAtTypingPause(window);

  // Return gives OK; Escape and the close button give a delete event. The
  // box only has to close, whichever it was.
  gtk_dialog_run(dialog);
  gtk_widget_destroy(widget);
  gdk_display_sync(gdk_display_get_default());
}

}  // namespace platform::gtk
