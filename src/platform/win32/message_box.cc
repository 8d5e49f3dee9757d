#include "platform/win32/message_box.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/win32/box_text.h"

namespace platform::win32 {

namespace {

constexpr WORD kTextId = 100;
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kStaticClass = 0x0082;

struct BoxContent {
  std::wstring text;
  HFONT font;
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

HFONT CreateMessageFont() {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof(metrics);
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics,
                             0)) {
    return nullptr;
  }
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

// Sizes the text to at most half the primary screen's width (a single word
// longer than that widens the box rather than being cut), puts the button
// under it and centres the box on the primary screen.
void LayOut(HWND dialog, const BoxContent& content) {
  const HWND text = GetDlgItem(dialog, kTextId);
  const HWND button = GetDlgItem(dialog, IDOK);
  const HFONT font = content.font != nullptr
                         ? content.font
                         : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

  const int screen_width = GetSystemMetrics(SM_CXSCREEN);
  const int screen_height = GetSystemMetrics(SM_CYSCREEN);
  const HDC dc = GetDC(dialog);
  const HGDIOBJ old_font = SelectObject(dc, font);
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);
  RECT text_rect = {0, 0, std::max(screen_width / 2, 1), 0};
  DrawTextW(dc, content.text.c_str(), static_cast<int>(content.text.size()),
            &text_rect, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
  SelectObject(dc, old_font);
  ReleaseDC(dialog, dc);

  const int margin = metrics.tmHeight;
  const int button_width = metrics.tmAveCharWidth * 12;
  const int button_height = metrics.tmHeight * 7 / 4;
  const int text_width = text_rect.right - text_rect.left;
  const int text_height = text_rect.bottom - text_rect.top;
  const int client_width = std::max(text_width, button_width) + 2 * margin;
  const int client_height = 3 * margin + text_height + button_height;
  MoveWindow(text, margin, margin, text_width, text_height, FALSE);
  MoveWindow(button, (client_width - button_width) / 2,
             2 * margin + text_height, button_width, button_height, FALSE);

  RECT frame = {0, 0, client_width, client_height};
  AdjustWindowRectEx(&frame, GetWindowLongW(dialog, GWL_STYLE), FALSE,
                     GetWindowLongW(dialog, GWL_EXSTYLE));
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  SetWindowPos(dialog, nullptr, (screen_width - width) / 2,
               (screen_height - height) / 2, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK BoxProcedure(HWND dialog, UINT message, WPARAM wparam,
                              LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      LayOut(dialog, *reinterpret_cast<const BoxContent*>(lparam));
      // Underlines show at once, not only after the user presses Alt.
      SendMessageW(dialog, WM_CHANGEUISTATE,
                   MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL), 0);
      // In front and active, with the keyboard, as a message box is.
      SetForegroundWindow(dialog);
      return TRUE;  // the focus goes to OK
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
  BoxContent content = {ToBoxText(text), CreateMessageFont()};
  TemplateWriter box;
  // Owned by no window and an app window: one taskbar entry while it is up.
  box.Header(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
             WS_EX_APPWINDOW, 2, ToBoxText(caption));
  // No SS_NOPREFIX: "&" underlines the next character and "&&" shows one.
  box.Item(WS_CHILD | WS_VISIBLE | SS_LEFT, kTextId, kStaticClass,
           content.text);
  box.Item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK,
           kButtonClass, L"OK");
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), box.Get(), nullptr,
                          BoxProcedure, reinterpret_cast<LPARAM>(&content));
  if (content.font != nullptr) DeleteObject(content.font);
}

}  // namespace platform::win32
