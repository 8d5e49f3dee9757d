#include "platform/win32/message_box.h"

#include <windows.h>
// After windows.h.
#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/portable/box_layout.h"
#include "platform/portable/close_key_guard.h"
#include "platform/win32/box_text.h"
#include "platform/win32/dpi.h"
#include "platform/win32/text_view.h"

namespace platform::win32 {

namespace {

constexpr WORD kButtonClass = 0x0080;
// Owned by no window and an app window: one taskbar entry while it is up.
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kBoxExStyle = WS_EX_APPWINDOW;

struct Box {
  ShownText shown;
  std::wstring text;  // as given, the text view's window text
  HWND view = nullptr;
  HFONT font = nullptr;  // made for the box's DPI
  UINT dpi = USER_DEFAULT_SCREEN_DPI;
  std::optional<CloseKeyGuard> keys;  // from the moment the box is shown
};

// A DLGTEMPLATE and its items, written as the WORDs the dialog manager
// reads. Positions are left at 0: the box is laid out in pixels once its
// font is known.
class TemplateWriter {
 public:
  void Word(WORD value) { words_.push_back(value); }
  void Dword(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }
  void String(const std::wstring& text) {
    words_.insert(words_.end(), text.begin(), text.end());
    Word(0);
  }
  void Header(DWORD style, DWORD ex_style, WORD items,
              const std::wstring& caption) {
    Dword(style);
    Dword(ex_style);
    Word(items);
    for (int i = 0; i < 4; ++i) Word(0);  // x, y, cx, cy
    Word(0);                              // no menu
    Word(0);                              // the standard dialog class
    String(caption);
  }
  void Item(DWORD style, WORD id, WORD class_atom, const std::wstring& text) {
    if (words_.size() % 2 != 0) Word(0);  // items start on a DWORD
    Dword(style);
    Dword(0);
    for (int i = 0; i < 4; ++i) Word(0);
    Word(id);
    Word(0xFFFF);
    Word(class_atom);
    String(text);
    Word(0);  // no creation data
  }
  const DLGTEMPLATE* Get() const {
    return reinterpret_cast<const DLGTEMPLATE*>(words_.data());
  }

 private:
  std::vector<WORD> words_;
};

Area ToArea(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// The size of a push button for "OK" in the font: at least the system's
// usual 75 by 23 at 96 DPI.
Extent ButtonSize(HWND button, HFONT font, UINT dpi) {
  const HDC dc = GetDC(button);
  const HGDIOBJ old_font = SelectObject(dc, font);
  SIZE label = {0, 0};
  GetTextExtentPoint32W(dc, L"OK", 2, &label);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old_font);
  ReleaseDC(button, dc);
  return {std::max(ScaleForDpi(75, dpi),
                   static_cast<int>(label.cx) + ScaleForDpi(24, dpi)),
          std::max(ScaleForDpi(23, dpi),
                   static_cast<int>(metrics.tmHeight) + ScaleForDpi(8, dpi))};
}

// Lays the box out for its DPI on `monitor`; gives the window's size.
Extent LayOut(HWND dialog, Box& box, HMONITOR monitor) {
  MONITORINFO monitor_info = {};
  monitor_info.cbSize = sizeof(monitor_info);
  GetMonitorInfoW(monitor, &monitor_info);

  const HFONT made = CreateMessageFont(box.dpi);
  const HFONT font = made != nullptr
                         ? made
                         : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const HWND button = GetDlgItem(dialog, IDOK);
  BoxSetting setting;
  setting.line_height = SetTextViewFont(box.view, font);
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (box.font != nullptr) DeleteObject(box.font);
  box.font = made;

  setting.work_area = ToArea(monitor_info.rcWork);
  setting.monitor_width =
      monitor_info.rcMonitor.right - monitor_info.rcMonitor.left;
  setting.dpi = static_cast<int>(box.dpi);
  setting.frame = FrameSize(kBoxStyle, kBoxExStyle, box.dpi);
  setting.scroll_bar_width = ScrollBarWidth(box.dpi);
  setting.button = ButtonSize(button, font, box.dpi);
  const BoxLayout layout = PlanBox(setting, [&box](int wrap_width) {
    return LayOutTextView(box.view, wrap_width);
  });
  MoveWindow(box.view, layout.text.left, layout.text.top, layout.text.Width(),
             layout.text.Height(), TRUE);
  MoveWindow(button, layout.button.left, layout.button.top,
             layout.button.Width(), layout.button.Height(), TRUE);
  return layout.window;
}

void MoveBox(HWND dialog, const Area& place) {
  SetWindowPos(dialog, nullptr, place.left, place.top, place.Width(),
               place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// Whether a key that would close the box may: none before the box has been
// up for a while, and no repeat of a key held down (lParam bit 30: the key
// was already down), which is how a key held from before the box arrives.
bool KeyMayClose(Box& box, WPARAM key, LPARAM key_data) {
  if (!box.keys) return false;
  const bool fresh = (key_data & (1 << 30)) == 0;
  return box.keys->Press(static_cast<unsigned>(key),
                         static_cast<long long>(GetTickCount64())) &&
         fresh;
}

int ScrollRequest(WPARAM key) {
  switch (key) {
    case VK_UP:
      return SB_LINEUP;
    case VK_DOWN:
      return SB_LINEDOWN;
    case VK_PRIOR:
      return SB_PAGEUP;
    case VK_NEXT:
      return SB_PAGEDOWN;
    case VK_HOME:
      return SB_TOP;
    case VK_END:
      return SB_BOTTOM;
    default:
      return -1;
  }
}

// OK keeps Enter, Escape and the space bar; the arrow and page keys scroll
// the text.
LRESULT CALLBACK ButtonProcedure(HWND button, UINT message, WPARAM wparam,
                                 LPARAM lparam, UINT_PTR,
                                 DWORD_PTR box_pointer) {
  Box& box = *reinterpret_cast<Box*>(box_pointer);
  switch (message) {
    case WM_GETDLGCODE: {
      LRESULT code =
          DefSubclassProc(button, message, wparam, lparam) | DLGC_WANTARROWS;
      // The dialog manager turns Enter and Escape into IDOK and IDCANCEL
      // before OK sees them: one that may not close the box is taken here
      // and dropped below.
      const auto* key = reinterpret_cast<const MSG*>(lparam);
      if (key != nullptr && key->message == WM_KEYDOWN &&
          (key->wParam == VK_RETURN || key->wParam == VK_ESCAPE) &&
          !KeyMayClose(box, key->wParam, key->lParam)) {
        code |= DLGC_WANTMESSAGE;
      }
      return code;
    }
    case WM_KEYDOWN: {
      if (wparam == VK_RETURN || wparam == VK_ESCAPE) return 0;  // held back
      if (wparam == VK_SPACE && !KeyMayClose(box, wparam, lparam)) return 0;
      const int request = ScrollRequest(wparam);
      if (request >= 0) {
        SendMessageW(box.view, WM_VSCROLL, MAKEWPARAM(request, 0), 0);
        return 0;
      }
      break;
    }
    case WM_SYSKEYDOWN:
      // Alt+F4.
      if (wparam == VK_F4 && !KeyMayClose(box, wparam, lparam)) return 0;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (box.keys) box.keys->Release(static_cast<unsigned>(wparam));
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(button, ButtonProcedure, 0);
      break;
    default:
      break;
  }
  return DefSubclassProc(button, message, wparam, lparam);
}

INT_PTR CALLBACK BoxProcedure(HWND dialog, UINT message, WPARAM wparam,
                              LPARAM lparam) {
  auto* box = reinterpret_cast<Box*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      box = reinterpret_cast<Box*>(lparam);
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      LeaveDpiChangesToTheBox(dialog);
      box->view = CreateTextView(dialog, &box->shown, box->text);
      if (box->view == nullptr) {
        EndDialog(dialog, IDABORT);
        return TRUE;
      }
      SetWindowSubclass(GetDlgItem(dialog, IDOK), ButtonProcedure, 0,
                        reinterpret_cast<DWORD_PTR>(box));
      SendMessageW(dialog, DM_SETDEFID, IDOK, 0);
      // Made at (0, 0): on the primary monitor, with its DPI.
      box->dpi = DpiOfWindow(dialog);
      const HMONITOR primary =
          MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
      MONITORINFO primary_info = {};
      primary_info.cbSize = sizeof(primary_info);
      GetMonitorInfoW(primary, &primary_info);
      MoveBox(dialog, CentreIn(LayOut(dialog, *box, primary),
                               ToArea(primary_info.rcWork)));
      // In front and active, with the keyboard, as a message box is.
      SetForegroundWindow(dialog);
      return TRUE;  // the focus goes to OK
    }
    case WM_SHOWWINDOW:
      // The quiet time counts from here: the box may take a while to lay
      // out a long text before it is shown.
      if (box != nullptr && wparam != FALSE && !box->keys) {
        box->keys.emplace(static_cast<long long>(GetTickCount64()));
      }
      return FALSE;
    case WM_DPICHANGED: {
      // Dragged to a monitor of another DPI: laid out anew where the system
      // puts it, inside that monitor's work area.
      box->dpi = HIWORD(wparam);
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      const HMONITOR monitor =
          MonitorFromRect(suggested, MONITOR_DEFAULTTONEAREST);
      MONITORINFO monitor_info = {};
      monitor_info.cbSize = sizeof(monitor_info);
      GetMonitorInfoW(monitor, &monitor_info);
      MoveBox(dialog, KeepInside(LayOut(dialog, *box, monitor), suggested->left,
                                 suggested->top, ToArea(monitor_info.rcWork)));
      return TRUE;
    }
    case WM_MOUSEWHEEL:
      // The wheel turned over OK or the frame scrolls the text too.
      if (box != nullptr && box->view != nullptr) {
        SendMessageW(box->view, message, wparam, lparam);
      }
      return TRUE;
    case WM_COMMAND:
      // Enter, Escape, a click and the close command all end the box.
      if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void ShowMessageBox(const std::string& caption, const std::string& text) {
  // The button and scroll bar of Common Controls 6, which the program's
  // manifest asks for.
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  Box box;
  box.shown = ToShownText(text);
  box.text = ToBoxText(text);
  TemplateWriter dialog;
  dialog.Header(kBoxStyle, kBoxExStyle, 1, ToBoxText(caption));
  dialog.Item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK,
              kButtonClass, L"OK");
  const INT_PTR shown =
      DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), nullptr,
                              BoxProcedure, reinterpret_cast<LPARAM>(&box));
  if (box.font != nullptr) DeleteObject(box.font);
  // Out of window resources: the system's own box still shows the text.
  if (shown == -1 || shown == IDABORT) {
    MessageBoxW(nullptr, box.text.c_str(), ToBoxText(caption).c_str(), MB_OK);
  }
}

}  // namespace platform::win32
