#ifndef DRAVONE_CHECK_SHOWN_TEXT_H_
#define DRAVONE_CHECK_SHOWN_TEXT_H_

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "check/text_scan.h"

// Texts as a box shows them, made fit to print on one line of a terminal:
// UTF-8, each control character but the tab in caret form ("^@").

// A whole reminder text: decoded as the box decodes it, the "&" rule
// applied.
std::string ShownText(std::string_view bytes);

// The same appended to `out`, with `flush` called whenever `out` holds
// `piece` bytes or more, to write it out and empty it: a text of gigabytes
// goes out in pieces of whole characters and is never copied whole.
void AppendShownText(std::string_view bytes, std::string& out,
                     std::size_t piece, const std::function<void()>& flush);

// The beginning of a scanned text, decoded as the box decodes the whole
// text, the "&" rule applied when asked; "..." marks a cut.
std::string ShownExcerpt(const TextScan& text, bool ampersand_rule);

// A few bytes of a line as written: UTF-8 when they are, bar a character
// cut at their end; else Windows-1252.
std::string ShownBytes(std::string_view bytes);

// The character that starts at `at` in a line: a UTF-8 sequence when one
// stands there whole, else one Windows-1252 byte.
std::string ShownCharacter(std::string_view line, std::size_t at);

#endif  // DRAVONE_CHECK_SHOWN_TEXT_H_
