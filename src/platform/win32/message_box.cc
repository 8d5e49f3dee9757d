#include "platform/win32/message_box.h"

#include <windows.h>
// After windows.h.
#include <commctrl.h>

#include <algorithm>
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

// Polls, while the box waits for the user to pause their typing.
constexpr UINT_PTR kPauseTimer = 1;
constexpr UINT kPausePollMilliseconds = 100;

struct Box {
  ShownText shown;
  std::wstring text;  // as given, the text view's window text
  HWND dialog = nullptr;
  HWND view = nullptr;
  HFONT font = nullptr;  // made for the box's DPI
  UINT dpi = USER_DEFAULT_SCREEN_DPI;
  CloseKeyGuard keys{CloseKeyGuard::KeyUps::kSeen};
  bool painted = false;
  bool waiting_for_pause = false;
};

// The box on screen, whose keys KeyHook judges; one shows at a time.
Box* keyed_box = nullptr;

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

// When a message was posted, on GetTickCount64's clock: the moment a key
// was typed, however late the box reads it.
long long MessageMilliseconds(DWORD time) {
  const ULONGLONG now = GetTickCount64();
  return static_cast<long long>(
      now - static_cast<DWORD>(static_cast<DWORD>(now) - time));
}

bool ClosesBox(UINT message, WPARAM key) {
  return key == VK_RETURN || key == VK_ESCAPE || key == VK_SPACE ||
         (message == WM_SYSKEYDOWN && key == VK_F4);  // Alt+F4
}

// Sees every key message of the box as the dialog's loop takes it, before
// the dialog manager turns Enter and Escape into IDOK and IDCANCEL or OK
// takes the space bar, and hands each to the guard: a key that may not
// close the box goes no further.
LRESULT CALLBACK KeyHook(int code, WPARAM removed, LPARAM message_pointer) {
  auto* message = reinterpret_cast<MSG*>(message_pointer);
  Box* box = keyed_box;
  if (code == HC_ACTION && removed == PM_REMOVE && box != nullptr &&
      box->dialog != nullptr &&
      (message->hwnd == box->dialog || IsChild(box->dialog, message->hwnd))) {
    const auto key = static_cast<unsigned>(message->wParam);
    const long long at = MessageMilliseconds(message->time);
    switch (message->message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN: {
        // lParam bit 30: the key was down before this message; an
        // auto-repeat, or a key pressed before the box had the keyboard
        // (so, unlike X, Windows needs no asking which keys are down).
        const bool already_down = (message->lParam & (1 << 30)) != 0;
        if (!box->keys.KeyDown(key, at, already_down) &&
            ClosesBox(message->message, message->wParam)) {
          message->message = WM_NULL;
        }
        break;
      }
      case WM_KEYUP:
      case WM_SYSKEYUP:
        box->keys.KeyUp(key, at);
        break;
      default:
        break;
    }
  }
  return CallNextHookEx(nullptr, code, removed, message_pointer);
}

// How long ago the user last gave any input, to any program.
long long IdleMilliseconds() {
  LASTINPUTINFO input = {sizeof(input), 0};
  if (!GetLastInputInfo(&input)) return CloseKeyGuard::kRestMilliseconds;
  return static_cast<DWORD>(GetTickCount() - input.dwTime);
}

// The user typed in the last second, in another program: the box shows in
// front of the other windows without taking the keyboard, flashing for
// attention, until they pause.
void ShowWithoutKeyboard(HWND dialog, Box& box) {
  box.waiting_for_pause = true;
  SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  FLASHWINFO flash = {sizeof(flash), dialog, FLASHW_ALL | FLASHW_TIMERNOFG, 0,
                      0};
  FlashWindowEx(&flash);
  SetTimer(dialog, kPauseTimer, kPausePollMilliseconds, nullptr);
}

void StopWaiting(HWND dialog, Box& box) {
  if (!box.waiting_for_pause) return;
  box.waiting_for_pause = false;
  KillTimer(dialog, kPauseTimer);
  FLASHWINFO flash = {sizeof(flash), dialog, FLASHW_STOP, 0, 0};
  FlashWindowEx(&flash);
  SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The typing paused: the box takes the keyboard, as it does when it comes
// up with the user at rest. Windows lets only the program that had the
// user's last input bring a window to the front; joined to that program's
// input for the moment, the box is let.
void TakeKeyboard(HWND dialog, Box& box) {
  StopWaiting(dialog, box);
  const HWND front = GetForegroundWindow();
  const DWORD front_thread =
      front != nullptr ? GetWindowThreadProcessId(front, nullptr) : 0;
  const DWORD own_thread = GetCurrentThreadId();
  const bool joined = front_thread != 0 && front_thread != own_thread &&
                      AttachThreadInput(own_thread, front_thread, TRUE);
  SetForegroundWindow(dialog);
  if (joined) AttachThreadInput(own_thread, front_thread, FALSE);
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

// The arrow and page keys scroll the text; OK keeps the focus.
LRESULT CALLBACK ButtonProcedure(HWND button, UINT message, WPARAM wparam,
                                 LPARAM lparam, UINT_PTR,
                                 DWORD_PTR box_pointer) {
  Box& box = *reinterpret_cast<Box*>(box_pointer);
  switch (message) {
    case WM_GETDLGCODE:
      return DefSubclassProc(button, message, wparam, lparam) | DLGC_WANTARROWS;
    case WM_KEYDOWN: {
      const int request = ScrollRequest(wparam);
      if (request >= 0) {
        SendMessageW(box.view, WM_VSCROLL, MAKEWPARAM(request, 0), 0);
        return 0;
      }
      break;
    }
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
      box->dialog = dialog;
      if (!CloseKeyGuard::AtRest(IdleMilliseconds())) {
        ShowWithoutKeyboard(dialog, *box);
        return FALSE;  // OK gets the focus as the box gets the keyboard
      }
      // In front and active, with the keyboard, as a message box is.
      SetForegroundWindow(dialog);
      return TRUE;  // the focus goes to OK
    }
    case WM_PAINT:
      // Windows tells no later moment when a window reaches the screen
      // than its first paint; the quiet time counts from there (a long
      // text may take a while to lay out first).
      if (box != nullptr && !box->painted) {
        box->painted = true;
        box->keys.Shown(static_cast<long long>(GetTickCount64()));
      }
      return FALSE;
    case WM_TIMER:
      if (wparam == kPauseTimer && box != nullptr &&
          CloseKeyGuard::AtRest(IdleMilliseconds())) {
        TakeKeyboard(dialog, *box);
      }
      return TRUE;
    case WM_ACTIVATE:
      // Given the keyboard by the user (a click): nothing left to wait for.
      if (box != nullptr && LOWORD(wparam) != WA_INACTIVE) {
        StopWaiting(dialog, *box);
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
  keyed_box = &box;
  const HHOOK key_hook =
      SetWindowsHookExW(WH_GETMESSAGE, KeyHook, nullptr, GetCurrentThreadId());
  const INT_PTR shown =
      DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), nullptr,
                              BoxProcedure, reinterpret_cast<LPARAM>(&box));
  if (key_hook != nullptr) UnhookWindowsHookEx(key_hook);
  keyed_box = nullptr;
  if (box.font != nullptr) DeleteObject(box.font);
  // Out of window resources: the system's own box still shows the text.
  if (shown == -1 || shown == IDABORT) {
    MessageBoxW(nullptr, box.text.c_str(), ToBoxText(caption).c_str(), MB_OK);
  }
}

}  // namespace platform::win32
