/*
 * Turns a box's bytes into Pango markup for a GTK label. The text is decoded to UTF-8, its CRs
 * become line feeds, and each run is escaped; under the ampersand rule, underlined runs are
 * wrapped in <u> tags.
 */
#include "platform/gtk/box_markup.h"

#include <glib.h>

#include "platform/display/display_text.h"

namespace platform::gtk {

namespace {

std::string WithLineFeeds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out.push_back(text[i]);
    } else if (i + 1 == text.size() || text[i + 1] != '\n') {
      out.push_back('\n');
    }
  }
  return out;
}

std::string Escaped(const std::string& text) {
  // Escaping each run on its own keeps the <u> tags as the only markup; the newly allocated result
  // is freed after the copy.
  gchar* escaped = g_markup_escape_text(text.data(), text.size());
  std::string out(escaped);
  g_free(escaped);
  return out;
}

}  // namespace

std::string BoxTextMarkup(const std::string& bytes, bool ampersand_rule) {
  const std::string text = WithLineFeeds(DecodeToUtf8(bytes));
  if (!ampersand_rule) return Escaped(text);
  std::string markup;
  for (const TextRun& run : ApplyAmpersandRule(text)) {
    if (run.underlined) {
      markup += "<u>" + Escaped(run.text) + "</u>";
    } else {
      markup += Escaped(run.text);
    }
  }
  return markup;
}

}  // namespace platform::gtk
