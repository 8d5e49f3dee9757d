#include "platform/portable/box_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using platform::Area;
using platform::BoxLayout;
using platform::BoxSetting;
using platform::CentreIn;
using platform::Extent;
using platform::KeepInside;
using platform::PlanBox;

// A text of `characters` characters, each `advance` wide, that wraps
// anywhere; it keeps the wrap widths it was laid out at.
struct FakeText {
  int characters;
  int advance;
  int line_height;
  std::vector<int> wraps;

  Extent operator()(int wrap) {
    wraps.push_back(wrap);
    const int per_line = std::max(wrap / advance, 1);
    const int lines = (characters + per_line - 1) / per_line;
    return {std::min(characters, per_line) * advance, lines * line_height};
  }
};

BoxSetting Screen(Area work_area, int monitor_width, int dpi) {
  const auto scale = [dpi](int pixels) { return pixels * dpi / 96; };
  return {work_area, monitor_width,          dpi,      {scale(16), scale(39)},
          scale(17), {scale(75), scale(23)}, scale(16)};
}

BoxLayout Plan(const BoxSetting& setting, FakeText& text) {
  return PlanBox(setting, [&text](int wrap) { return text(wrap); });
}

// What holds for every box: inside the work area less a margin, the text
// above the button, both inside the client area, the text in whole lines.
void ExpectSound(const BoxSetting& setting, const BoxLayout& box,
                 const FakeText& text) {
  const int screen_margin = 16 * setting.dpi / 96;
  EXPECT_LE(box.window.width, setting.work_area.Width() - 2 * screen_margin);
  EXPECT_LE(box.window.height, setting.work_area.Height() - 2 * screen_margin);
  const int client_width = box.window.width - setting.frame.width;
  const int client_height = box.window.height - setting.frame.height;
  EXPECT_GT(box.text.left, 0);
  EXPECT_LT(box.text.right, client_width);
  EXPECT_LT(box.text.bottom, box.button.top);
  EXPECT_GT(box.button.left, 0);
  EXPECT_LT(box.button.right, client_width);
  EXPECT_LT(box.button.bottom, client_height);
  EXPECT_EQ(box.button.Width(), setting.button.width);
  EXPECT_EQ(box.button.Height(), setting.button.height);
  EXPECT_EQ(box.text.Height() % setting.line_height, 0);
  ASSERT_FALSE(text.wraps.empty());
  EXPECT_LE(text.wraps.back(), setting.monitor_width / 2);
}

TEST(BoxLayoutTest, AShortTextMakesASmallBoxWithTheButtonCentredUnder) {
  const BoxSetting setting = Screen({0, 0, 1024, 768}, 1024, 96);
  FakeText text{20, 10, 16, {}};
  const BoxLayout box = Plan(setting, text);
  ExpectSound(setting, box, text);
  EXPECT_FALSE(box.scrolls);
  EXPECT_EQ(box.text.Width(), 200);
  EXPECT_EQ(box.text.Height(), 16);
  EXPECT_EQ(box.window.width, 200 + 2 * 11 + 16);
  EXPECT_EQ(box.window.height, 16 + 23 + 3 * 11 + 39);
  EXPECT_LE(std::abs(box.button.left + box.button.right - 222), 1);
}

TEST(BoxLayoutTest, ATallTextScrollsInsideTheWorkArea) {
  struct Case {
    const char* what;
    Area work_area;
    int monitor_width;
    int dpi;
    int characters;
    int wraps;  // layouts made
  };
  const Case cases[] = {
      {"3,000 characters on 1024x768", {0, 0, 1024, 768}, 1024, 96, 3000, 1},
      {"a megabyte", {0, 0, 1024, 768}, 1024, 96, 1000000, 1},
      {"at 150 %", {0, 0, 1024, 768}, 1024, 144, 3000, 1},
      {"a second monitor with a taskbar on top",
       {1920, 40, 3200, 1024},
       1280,
       96,
       5000,
       1},
      // No room for half the monitor and the scroll bar: the text is laid
      // out again, narrower.
      {"a work area narrower than half the monitor",
       {0, 0, 400, 300},
       1024,
       96,
       3000,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BoxSetting setting = Screen(c.work_area, c.monitor_width, c.dpi);
    FakeText text{c.characters, 10 * c.dpi / 96, setting.line_height, {}};
    const BoxLayout box = Plan(setting, text);
    ExpectSound(setting, box, text);
    EXPECT_TRUE(box.scrolls);
    EXPECT_EQ(static_cast<int>(text.wraps.size()), c.wraps);
    // The scroll bar beside the text, not over it.
    const int wrap = text.wraps.back();
    EXPECT_GE(box.text.Width(),
              wrap / text.advance * text.advance + setting.scroll_bar_width);
    // Every line of room is used.
    const int screen_margin = 16 * c.dpi / 96;
    EXPECT_GT(box.window.height + setting.line_height,
              c.work_area.bottom - c.work_area.top - 2 * screen_margin);
  }
}

// A text that needs no wrapping; half the monitor is the same at any DPI.
TEST(BoxLayoutTest, At150PercentEverythingIsLarger) {
  const Area work_area = {0, 0, 1920, 1080};
  FakeText small{40, 10, 16, {}};
  FakeText large{40, 15, 24, {}};
  const BoxSetting at96 = Screen(work_area, 1920, 96);
  const BoxSetting at144 = Screen(work_area, 1920, 144);
  const BoxLayout before = Plan(at96, small);
  const BoxLayout after = Plan(at144, large);
  ExpectSound(at144, after, large);
  const auto about_half_more = [](int small_size, int large_size) {
    return std::abs(2 * large_size - 3 * small_size) <= 4;
  };
  EXPECT_TRUE(about_half_more(before.window.width, after.window.width));
  EXPECT_TRUE(about_half_more(before.window.height, after.window.height));
  EXPECT_TRUE(about_half_more(before.text.left, after.text.left));
  EXPECT_TRUE(about_half_more(before.button.top, after.button.top));
}

TEST(BoxLayoutTest, PlacesTheWindowInsideTheWorkArea) {
  const Area work = {1920, 40, 3200, 1024};
  const Extent window = {400, 300};
  const Area centred = CentreIn(window, work);
  EXPECT_EQ(centred.left, 1920 + 440);
  EXPECT_EQ(centred.top, 40 + 342);
  struct Case {
    int left, top;
    int expected_left, expected_top;
  };
  const Case cases[] = {
      {2000, 100, 2000, 100},  // already inside
      {1800, 0, 1920, 40},     // over the left and top edges
      {3000, 900, 2800, 724},  // over the right and bottom edges
  };
  for (const Case& c : cases) {
    const Area kept = KeepInside(window, c.left, c.top, work);
    EXPECT_EQ(kept.left, c.expected_left);
    EXPECT_EQ(kept.top, c.expected_top);
    EXPECT_EQ(kept.Width(), 400);
    EXPECT_EQ(kept.Height(), 300);
  }
}

}  // namespace
