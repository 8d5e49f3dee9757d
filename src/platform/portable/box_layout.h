#ifndef DRAVONE_PLATFORM_PORTABLE_BOX_LAYOUT_H_
#define DRAVONE_PLATFORM_PORTABLE_BOX_LAYOUT_H_

#include <functional>

// Where the parts of the Windows box go, in pixels at the monitor's DPI. It
// makes no system call, so its rules are tested on every system.

namespace platform {

struct Extent {
  int width = 0;
  int height = 0;
};

struct Area {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// What the layout starts from.
struct BoxSetting {
  Area work_area;     // of the monitor the box is on
  int monitor_width;  // the text wraps at half of it
  int dpi;            // 96 is 100 %
  Extent frame;       // what the caption and borders add to the client area
  int scroll_bar_width;
  Extent button;
  int line_height;
};

struct BoxLayout {
  Extent window;
  Area text;    // the text with its scroll bar, in client coordinates
  Area button;  // in client coordinates
  bool scrolls = false;
};

// Lays the text out at a wrap width and gives the width of its widest line
// and its height. Its last call is the layout that the box shows.
using TextLayout = std::function<Extent(int wrap_width)>;

// The text wraps at half the monitor's width and the button sits centred
// under it. The window never exceeds the work area less a margin: when the
// text is taller than that leaves, the text scrolls in a height of whole
// lines and the button stays under it.
BoxLayout PlanBox(const BoxSetting& setting, const TextLayout& lay_out_text);

// The window centred on the work area.
Area CentreIn(Extent window, const Area& work_area);
// The window at (left, top), moved as little as it takes to lie inside the
// work area.
Area KeepInside(Extent window, int left, int top, const Area& work_area);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PORTABLE_BOX_LAYOUT_H_
