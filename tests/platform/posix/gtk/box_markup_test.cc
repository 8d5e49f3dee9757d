#include "platform/posix/gtk/box_markup.h"

#include <gtest/gtest.h>
#include <pango/pango.h>

#include <string>
#include <utility>
#include <vector>

namespace platform::gtk {
namespace {

// What Pango makes of the markup: the text shown, and the byte ranges of
// that text drawn underlined. Any other attribute fails the test.
struct Shown {
  std::string text;
  std::vector<std::pair<int, int>> underlined;
};

Shown Parse(const std::string& markup) {
  PangoAttrList* attributes = nullptr;
  char* text = nullptr;
  GError* error = nullptr;
  const bool parsed = pango_parse_markup(markup.c_str(), -1, 0, &attributes,
                                         &text, nullptr, &error);
  EXPECT_TRUE(parsed) << markup << ": " << (error ? error->message : "");
  Shown shown;
  if (!parsed) {
    g_clear_error(&error);
    return shown;
  }
  shown.text = text;
  GSList* list = pango_attr_list_get_attributes(attributes);
  for (GSList* item = list; item != nullptr; item = item->next) {
    const auto* attribute = static_cast<PangoAttribute*>(item->data);
    EXPECT_EQ(attribute->klass->type, PANGO_ATTR_UNDERLINE) << markup;
    shown.underlined.emplace_back(attribute->start_index, attribute->end_index);
  }
  g_slist_free_full(list,
                    reinterpret_cast<GDestroyNotify>(pango_attribute_destroy));
  pango_attr_list_unref(attributes);
  g_free(text);
  return shown;
}

using Ranges = std::vector<std::pair<int, int>>;

TEST(BoxMarkupTest, TheProgramsBoxesShowTheTextAndUnderlineAfterAnAmpersand) {
  struct Case {
    std::string bytes;
    std::string text;
    Ranges underlined;
  };
  const Case cases[] = {
      {"<b>bold</b> &x", "<b>bold</b> x", {{12, 13}}},
      {"Tom && Jerry", "Tom & Jerry", {}},
      {"a &<i> \"q\" 'r'", "a <i> \"q\" 'r'", {{2, 3}}},
      {"trailing &", "trailing ", {}},
      // Windows-1252 text, its accented letter underlined whole.
      {"caf\xE9 &\xE9", "caf\xC3\xA9 \xC3\xA9", {{6, 8}}},
      // UTF-8 text stays UTF-8.
      {"&\xE2\x82\xAC 5", "\xE2\x82\xAC 5", {{0, 3}}},
      {"l1\rl2\r\nl3\nl4\r", "l1\nl2\nl3\nl4\n", {}},
      {"bell\x07 esc\x1B", "bell\x07 esc\x1B", {}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    const Shown shown = Parse(BoxTextMarkup(c.bytes, true));
    EXPECT_EQ(shown.text, c.text) << c.bytes;
    EXPECT_EQ(shown.underlined, c.underlined) << c.bytes;
    // A screen reader is given the text shown.
    EXPECT_EQ(BoxPlainText(c.bytes, true), c.text) << c.bytes;
  }
}

TEST(BoxMarkupTest, TheErrorBoxShowsEveryAmpersand) {
  const std::string bytes =
      "Exception EInOutError in module a&b at 00401000.\nI/O error 5 <&&>.";
  const Shown shown = Parse(BoxTextMarkup(bytes, false));
  EXPECT_EQ(shown.text, bytes);
  EXPECT_TRUE(shown.underlined.empty());
  EXPECT_EQ(BoxPlainText(bytes, false), bytes);
}

// A text too long for one paragraph is cut into paragraphs: at a blank
// once a paragraph is long enough, inside a word that goes on for twice
// that, never inside a character or an underline.
TEST(BoxMarkupTest, LongParagraphsAreCutAtBlanksOrInsideLongWords) {
  struct Case {
    std::string bytes;
    std::string text;
    Ranges underlined;
  };
  const Case cases[] = {
      {"aaa bbb ccc ddd", "aaa bbb\nccc ddd", {}},
      {"a\rbbb ccc ddd", "a\nbbb ccc\nddd", {}},
      {"abcdefghij", "abcdefgh\nij", {}},
      // Two bytes a character: cut between two.
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
       "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\n\xC3\xA9",
       {}},
      {"abcd& efgh", "abcd efg\nh", {{4, 5}}},
      {"abcdefg&hij", "abcdefgh\nij", {{7, 8}}},
  };
  for (const Case& c : cases) {
    const Shown shown = Parse(BoxTextMarkup(c.bytes, true, 4));
    EXPECT_EQ(shown.text, c.text) << c.bytes;
    EXPECT_EQ(shown.underlined, c.underlined) << c.bytes;
  }
}

}  // namespace
}  // namespace platform::gtk
