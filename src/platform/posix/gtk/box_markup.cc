#include "platform/posix/gtk/box_markup.h"

#include <glib.h>

#include <utility>
#include <vector>

#include "platform/portable/display_text.h"
#include "platform/portable/utf8.h"

namespace platform::gtk {

namespace {

// In place: a long text is not held twice.
std::string WithLineFeeds(std::string text) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      text[kept++] = text[i];
    } else if (i + 1 == text.size() || text[i + 1] != '\n') {
      text[kept++] = '\n';
    }
  }
  text.resize(kept);
  return text;
}

// The text decoded, each line break one line feed.
std::string BoxLines(const std::string& bytes) {
  return WithLineFeeds(DecodeToUtf8(bytes));
}

void AppendEscaped(const std::string& text, std::string* markup) {
  gchar* escaped = g_markup_escape_text(text.data(), text.size());
  markup->append(escaped);
  g_free(escaped);
}

// Cuts the paragraphs of the plain runs: a blank becomes a line feed once
// the paragraph holds `limit` bytes, and a word still going on at twice that
// is cut before a character. Underlined characters are never cut.
void CutLongParagraphs(std::vector<TextRun>* runs, std::size_t limit) {
  std::size_t length = 0;
  for (TextRun& run : *runs) {
    if (run.underlined) {
      length += run.text.size();
      continue;
    }
    std::string cut;
    cut.reserve(run.text.size() + run.text.size() / limit);
    for (const char c : run.text) {
      if (c == '\n' || (c == ' ' && length >= limit)) {
        cut.push_back('\n');
        length = 0;
        continue;
      }
      if (length >= 2 * limit &&
          !IsUtf8Continuation(static_cast<unsigned char>(c))) {
        cut.push_back('\n');
        length = 0;
      }
      cut.push_back(c);
      ++length;
    }
    run.text = std::move(cut);
  }
}

}  // namespace

std::string BoxTextMarkup(const std::string& bytes, bool ampersand_rule,
                          std::size_t max_paragraph) {
  std::string text = BoxLines(bytes);
  const std::size_t length = text.size();
  std::vector<TextRun> runs;
  if (ampersand_rule) {
    runs = ApplyAmpersandRule(text);
  } else {
    runs.push_back({std::move(text), false});
  }
  std::string().swap(text);
  if (max_paragraph > 0) CutLongParagraphs(&runs, max_paragraph);
  std::string markup;
  markup.reserve(length);
  // Each run is let go once it is in the markup.
  for (TextRun& run : runs) {
    if (run.underlined) markup += "<u>";
    AppendEscaped(run.text, &markup);
    if (run.underlined) markup += "</u>";
    std::string().swap(run.text);
  }
  return markup;
}

std::string BoxPlainText(const std::string& bytes, bool ampersand_rule) {
  const std::string text = BoxLines(bytes);
  return ampersand_rule ? StripAmpersands(text) : text;
}

}  // namespace platform::gtk
