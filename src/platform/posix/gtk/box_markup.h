#ifndef DRAVONE_PLATFORM_POSIX_GTK_BOX_MARKUP_H_
#define DRAVONE_PLATFORM_POSIX_GTK_BOX_MARKUP_H_

#include <cstddef>
#include <string>

namespace platform::gtk {

// Pango markup for a box text given as the program's bytes: decoded, each
// CR, LF or CR LF one line break, escaped so nothing in it is read as markup.
// With `ampersand_rule`, a single "&" underlines the next character and
// "&&" shows one "&"; without it every "&" is shown. With
// `max_paragraph` > 0, a longer paragraph is cut into paragraphs of about
// that many bytes, at blanks, or inside a word that has none.
std::string BoxTextMarkup(const std::string& bytes, bool ampersand_rule,
                          std::size_t max_paragraph = 0);

// The same text as it reads, without markup: what a screen reader is given.
std::string BoxPlainText(const std::string& bytes, bool ampersand_rule);

}  // namespace platform::gtk

#endif  // DRAVONE_PLATFORM_POSIX_GTK_BOX_MARKUP_H_
