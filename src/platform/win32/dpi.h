#ifndef DRAVONE_PLATFORM_WIN32_DPI_H_
#define DRAVONE_PLATFORM_WIN32_DPI_H_

#include <windows.h>

#include "platform/portable/box_layout.h"

// Sizes for a monitor's DPI. The calls for a given DPI came with Windows 10
// 1607 and are looked up when first needed; on an older system the
// system-wide sizes are scaled instead.

namespace platform::win32 {

UINT DpiOfWindow(HWND window);
int ScaleForDpi(int pixels_at_96, UINT dpi);
// The user's message-box font at that DPI; nullptr when there is none.
HFONT CreateMessageFont(UINT dpi);
int ScrollBarWidth(UINT dpi);
// What the caption and borders of a window of these styles add to its
// client area.
Extent FrameSize(DWORD style, DWORD ex_style, UINT dpi);
// Keeps the dialog manager of Windows 10 1703 and later from scaling the
// dialog on a DPI change: the box lays itself out again.
void LeaveDpiChangesToTheBox(HWND dialog);

}  // namespace platform::win32

#endif  // DRAVONE_PLATFORM_WIN32_DPI_H_
