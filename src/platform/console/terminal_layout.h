#ifndef DRAVONE_PLATFORM_CONSOLE_TERMINAL_LAYOUT_H_
#define DRAVONE_PLATFORM_CONSOLE_TERMINAL_LAYOUT_H_

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// A box laid out for a terminal `columns` wide: a frame with the caption in
// its top edge, the text, and an "[ OK ]" button. The text is decoded
// (UTF-8, else Windows-1252); CR, LF and CR LF start a line; lines wrap
// between words at half the terminal's width, inside a word longer than
// that; tabs become spaces; other control characters are shown in caret
// form so none reaches the terminal raw. With `ampersand_rule` a single "&"
// underlines the next character (ANSI underline) and "&&" shows one "&".
// Each character counts as one column. The box is never wider than the
// terminal, down to a terminal of 12 columns.
struct TerminalBoxLayout {
  std::string top_edge;
  std::vector<std::string> text_rows;  // framed
  std::size_t inner_width = 0;         // between the frame's paddings
};

TerminalBoxLayout LayOutTerminalBox(const std::string& caption,
                                    const std::string& text,
                                    bool ampersand_rule, int columns);

// The rows of the box besides those of the text.
inline constexpr std::size_t kTerminalBoxRowsBesideText = 5;

// The box's rows with `count` text rows from row `first` on. When some
// text rows are left out, the bottom edge tells which are shown.
std::vector<std::string> TerminalBoxRows(const TerminalBoxLayout& layout,
                                         std::size_t first, std::size_t count);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_CONSOLE_TERMINAL_LAYOUT_H_
