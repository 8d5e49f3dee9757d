#ifndef DRAVONE_PLATFORM_CONSOLE_TERMINAL_LAYOUT_H_
#define DRAVONE_PLATFORM_CONSOLE_TERMINAL_LAYOUT_H_

#include <string>
#include <vector>

namespace platform {

// The rows of a box drawn on a terminal `columns` wide: a frame with the
// caption in its top edge, the text, and an "[ OK ]" button. The text is
// decoded (UTF-8, else Windows-1252); CR, LF and CR LF start a line; lines
// wrap between words at half the terminal's width; tabs become spaces;
// other control characters are shown in caret form ("^[", "M-^[" for
// C1) so none reaches the terminal raw. With `ampersand_rule` a single "&"
// underlines the next character (ANSI underline) and "&&" shows one "&".
// Each character counts as one column.
std::vector<std::string> TerminalBoxRows(const std::string& caption,
                                         const std::string& text,
                                         bool ampersand_rule, int columns);

}  // namespace platform

#endif  // DRAVONE_PLATFORM_CONSOLE_TERMINAL_LAYOUT_H_
