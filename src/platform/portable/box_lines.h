#ifndef DRAVONE_PLATFORM_PORTABLE_BOX_LINES_H_
#define DRAVONE_PLATFORM_PORTABLE_BOX_LINES_H_

#include <cstddef>
#include <string>
#include <vector>

// How the Windows box's text breaks into lines at a given width. It makes no
// system call, so its rules are tested on every system.

namespace platform {

// The widths of runs of text in the box's font.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Sets ends[k] to the width of chars[0] to chars[k], for `count`
  // characters that hold no tab and no line end.
  virtual void Extents(const wchar_t* chars, std::size_t count, int* ends) = 0;
  // The distance between two tab stops.
  virtual int TabWidth() = 0;
};

struct TextLine {
  std::size_t start = 0;
  std::size_t length = 0;
  int width = 0;
};

// Each CR LF, CR or LF ends a line; a line end at the very end of the text
// starts no empty line. A line wider than `width` breaks after the last
// blank that fits, the blanks at the break shown on neither line; a word
// wider than `width` on its own breaks inside the word, never inside a
// surrogate pair. Tabs stop at multiples of the tab width from the line's
// start.
std::vector<TextLine> BreakLines(const std::wstring& text, int width,
                                 TextMeasure& measure);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_PORTABLE_BOX_LINES_H_
