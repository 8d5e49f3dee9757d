#ifndef DRAVONE_PLATFORM_POSIX_CONSOLE_TERMINAL_LAYOUT_H_
#define DRAVONE_PLATFORM_POSIX_CONSOLE_TERMINAL_LAYOUT_H_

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
// Each character takes the columns the terminal gives it (CJK and emoji 2,
// combining marks 0), so the frame stays straight. The box is never wider
// than the terminal, down to a terminal of 12 columns.
struct TerminalBoxLayout {
  std::string top_edge;
  std::vector<std::string> text_rows;  // framed
  std::size_t inner_width = 0;         // between the frame's paddings
};

TerminalBoxLayout LayOutTerminalBox(const std::string& caption,
                                    const std::string& text,
                                    bool ampersand_rule, int columns);

// How many text rows a box of at most `height` rows shows: the caption's
// row, the button's row and the bottom edge always, and as much of the text
// as fits between them. The blank rows around the text are shown only when
// the whole text fits with them.
std::size_t TerminalBoxTextRows(const TerminalBoxLayout& layout,
                                std::size_t height);

// The box's rows in `height` rows, its text from row `first` on. When some
// text rows are left out, the bottom edge tells which are shown.
std::vector<std::string> TerminalBoxRows(const TerminalBoxLayout& layout,
                                         std::size_t first, std::size_t height);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_POSIX_CONSOLE_TERMINAL_LAYOUT_H_
