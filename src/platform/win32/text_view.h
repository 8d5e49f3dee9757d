#ifndef DRAVONE_PLATFORM_WIN32_TEXT_VIEW_H_
#define DRAVONE_PLATFORM_WIN32_TEXT_VIEW_H_

#include <windows.h>

#include <string>

#include "platform/portable/box_layout.h"
#include "platform/win32/box_text.h"

// The box's text: a static text control whose window text is the box's
// text as given, so screen readers read it as a message box's; the view
// draws it wrapped (box_lines.h), each underlined character underlined, and
// scrolls it by whole lines with its scroll bar, the mouse wheel and
// WM_VSCROLL requests.

namespace platform::win32 {

// `text` must outlive the view.
HWND CreateTextView(HWND parent, const ShownText* text,
                    const std::wstring& window_text);
// Draws in `font` from now on (the caller keeps it alive); gives the height
// of a line.
int SetTextViewFont(HWND view, HFONT font);
// Breaks the text into lines at `wrap_width`; gives the width of the widest
// line and the height of all.
Extent LayOutTextView(HWND view, int wrap_width);

}  // namespace platform::win32

#endif  // DRAVONE_PLATFORM_WIN32_TEXT_VIEW_H_
