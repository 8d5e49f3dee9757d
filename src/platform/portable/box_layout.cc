/*
 * Works out the box's window size and its text and button rectangles from a BoxSetting, calling
 * back to lay the text out at a chosen wrap width. PlanBox wraps first at the lesser of half the
 * monitor and the width the work area leaves, and scrolls only when that text is too tall.
 * CentreIn and KeepInside then place the window on the work area.
 */
#include "platform/portable/box_layout.h"

#include <algorithm>

namespace platform {

namespace {

// Pixels at 96 DPI.
constexpr int kScreenMargin = 16;
constexpr int kMargin = 11;
constexpr int kScrollBarGap = 4;

// Rounds to the nearest pixel: 11 px at 144 DPI is (1584 + 48) / 96 = 17.
int Scale(int pixels, int dpi) { return (pixels * dpi + 48) / 96; }

}  // namespace

BoxLayout PlanBox(const BoxSetting& setting, const TextLayout& lay_out_text) {
  const int dpi = setting.dpi;
  const int margin = Scale(kMargin, dpi);
  const int screen_margin = Scale(kScreenMargin, dpi);
  const int line_height = std::max(setting.line_height, 1);
  const Extent button = setting.button;

  const int room_width =
      std::max(setting.work_area.Width() - 2 * screen_margin -
                   setting.frame.width - 2 * margin,
               1);
  // Three margins (above the text, between it and the button, and below the button); at least one
  // line's height stays.
  const int room_height =
      std::max(setting.work_area.Height() - 2 * screen_margin -
                   setting.frame.height - 3 * margin - button.height,
               line_height);
  const int half_monitor = std::max(setting.monitor_width / 2, 1);

  BoxLayout layout;
  int wrap = std::min(half_monitor, room_width);
  Extent text = lay_out_text(wrap);
  Extent shown = {std::min(text.width, wrap), text.height};
  if (text.height > room_height) {
    layout.scrolls = true;
    const int bar = setting.scroll_bar_width + Scale(kScrollBarGap, dpi);
    const int narrower = std::max(std::min(half_monitor, room_width - bar), 1);
    // Lays the text out again only when the wrap changed, so the callback's last call always
    // matches the wrap that is shown.
    if (narrower != wrap) {
      wrap = narrower;
      text = lay_out_text(wrap);
    }
    // The bar sits to the right of the text, and the height keeps whole lines: 500 px of room at
    // 16 px lines shows 31 lines, 496 px.
    shown = {std::min(text.width, wrap) + bar,
             std::max(room_height / line_height, 1) * line_height};
  }

  const int client_width = std::max(shown.width, button.width) + 2 * margin;
  const int client_height = 3 * margin + shown.height + button.height;
  layout.text = {margin, margin, margin + shown.width, margin + shown.height};
  const int button_left = (client_width - button.width) / 2;
  const int button_top = layout.text.bottom + margin;
  layout.button = {button_left, button_top, button_left + button.width,
                   button_top + button.height};
  layout.window = {client_width + setting.frame.width,
                   client_height + setting.frame.height};
  return layout;
}

Area CentreIn(Extent window, const Area& work_area) {
  const int left = work_area.left + (work_area.Width() - window.width) / 2;
  const int top = work_area.top + (work_area.Height() - window.height) / 2;
  return {left, top, left + window.width, top + window.height};
}

// The max comes after the min, so a window larger than the work area keeps its top-left corner on
// it.
Area KeepInside(Extent window, int left, int top, const Area& work_area) {
  left =
      std::max(std::min(left, work_area.right - window.width), work_area.left);
  top =
      std::max(std::min(top, work_area.bottom - window.height), work_area.top);
  return {left, top, left + window.width, top + window.height};
}

}  // namespace platform
