#include "platform/win32/text_view.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "platform/portable/box_lines.h"

namespace platform::win32 {

namespace {

struct TextView {
  const ShownText* text = nullptr;
  HFONT font = nullptr;
  int line_height = 1;
  int tab_width = 8;
  std::vector<TextLine> lines;
  int top = 0;    // the first line shown
  int wheel = 0;  // wheel movement not yet a whole line
};

// Kept where the application's data goes on any window: the static control
// has no use for it.
TextView& StateOf(HWND view) {
  return *reinterpret_cast<TextView*>(GetWindowLongPtrW(view, GWLP_USERDATA));
}

class DcMeasure final : public TextMeasure {
 public:
  DcMeasure(HDC dc, int tab_width) : dc_(dc), tab_width_(tab_width) {}
  void Extents(const wchar_t* chars, std::size_t count, int* ends) override {
    SIZE size;
    if (!GetTextExtentExPointW(dc_, chars, static_cast<int>(count), 0, nullptr,
                               ends, &size)) {
      std::fill(ends, ends + count, 0);
    }
  }
  int TabWidth() override { return tab_width_; }

 private:
  HDC dc_;
  int tab_width_;
};

int PageLines(HWND view, const TextView& state) {
  RECT client;
  GetClientRect(view, &client);
  return std::max(static_cast<int>(client.bottom / state.line_height), 1);
}

void UpdateScrollBar(HWND view, const TextView& state) {
  SCROLLINFO info = {};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = static_cast<int>(state.lines.size()) - 1;
  info.nPage = static_cast<UINT>(PageLines(view, state));
  info.nPos = state.top;
  SetScrollInfo(view, SB_VERT, &info, TRUE);
}

void ScrollTo(HWND view, TextView& state, long long top) {
  const long long last_top = std::max<long long>(
      static_cast<long long>(state.lines.size()) - PageLines(view, state), 0);
  top = std::clamp<long long>(top, 0, last_top);
  if (top == state.top) return;
  state.top = static_cast<int>(top);
  UpdateScrollBar(view, state);
  InvalidateRect(view, nullptr, FALSE);
}

void Scroll(HWND view, TextView& state, int request) {
  const int page = PageLines(view, state);
  switch (request) {
    case SB_LINEUP:
      return ScrollTo(view, state, state.top - 1LL);
    case SB_LINEDOWN:
      return ScrollTo(view, state, state.top + 1LL);
    case SB_PAGEUP:
      return ScrollTo(view, state, state.top - static_cast<long long>(page));
    case SB_PAGEDOWN:
      return ScrollTo(view, state, state.top + static_cast<long long>(page));
    case SB_TOP:
      return ScrollTo(view, state, 0);
    case SB_BOTTOM:
      return ScrollTo(view, state, static_cast<long long>(state.lines.size()));
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // The 32-bit position: the one in the message stops at 65535.
      SCROLLINFO info = {};
      info.cbSize = sizeof(info);
      info.fMask = SIF_TRACKPOS;
      GetScrollInfo(view, SB_VERT, &info);
      return ScrollTo(view, state, info.nTrackPos);
    }
    default:
      return;
  }
}

void TurnWheel(HWND view, TextView& state, int delta) {
  UINT lines_a_notch = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines_a_notch, 0);
  const long long lines = lines_a_notch == WHEEL_PAGESCROLL
                              ? PageLines(view, state)
                              : static_cast<long long>(lines_a_notch);
  state.wheel += delta;
  const int notches = state.wheel / WHEEL_DELTA;
  state.wheel -= notches * WHEEL_DELTA;
  ScrollTo(view, state, state.top - notches * lines);
}

// The line as DrawTextW takes it: "&" before each underlined character and
// each "&" doubled.
void PrefixLine(const ShownText& text, const TextLine& line,
                std::wstring* drawn) {
  drawn->clear();
  for (std::size_t i = line.start; i < line.start + line.length; ++i) {
    if (text.underlined[i] || text.text[i] == L'&') drawn->push_back(L'&');
    drawn->push_back(text.text[i]);
  }
}

// Draws the part `dirty` of the view: only the lines in it.
void Paint(HWND view, const TextView& state, HDC dc, const RECT& dirty) {
  // The dialog's colours, as a static text control takes them.
  auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      GetParent(view), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
      reinterpret_cast<LPARAM>(view)));
  if (brush == nullptr) brush = GetSysColorBrush(COLOR_3DFACE);
  RECT client;
  GetClientRect(view, &client);
  // A static control draws with its dialog's clipping (CS_PARENTDC): the
  // last line, cut by the bottom edge, stays inside the view.
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, 0, 0, client.right, client.bottom);
  FillRect(dc, &dirty, brush);
  if (state.font != nullptr) {
    const HGDIOBJ old_font = SelectObject(dc, state.font);
    SetBkMode(dc, TRANSPARENT);
    const std::size_t first =
        state.top + static_cast<std::size_t>(dirty.top) /
                        static_cast<std::size_t>(state.line_height);
    const std::size_t end = std::min(
        state.lines.size(),
        state.top +
            static_cast<std::size_t>(dirty.bottom + state.line_height - 1) /
                static_cast<std::size_t>(state.line_height));
    std::wstring drawn;
    for (std::size_t i = first; i < end; ++i) {
      PrefixLine(*state.text, state.lines[i], &drawn);
      const int top = static_cast<int>(i - state.top) * state.line_height;
      RECT line = {0, top, client.right, top + state.line_height};
      DrawTextW(dc, drawn.data(), static_cast<int>(drawn.size()), &line,
                DT_LEFT | DT_TOP | DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP);
    }
    SelectObject(dc, old_font);
  }
  RestoreDC(dc, saved);
}

// The static text control's own drawing would lay out the whole text on
// every paint: the view draws, sizes and scrolls it instead, and leaves the
// rest (its text, what it tells screen readers) to the control.
LRESULT CALLBACK TextViewProcedure(HWND view, UINT message, WPARAM wparam,
                                   LPARAM lparam, UINT_PTR,
                                   DWORD_PTR state_pointer) {
  TextView& state = *reinterpret_cast<TextView*>(state_pointer);
  switch (message) {
    case WM_NCDESTROY:
      RemoveWindowSubclass(view, TextViewProcedure, 0);
      SetWindowLongPtrW(view, GWLP_USERDATA, 0);
      delete &state;
      break;
    case WM_NCHITTEST:
      // A static control lets the mouse through to the dialog: the view
      // keeps it, for its scroll bar.
      return DefWindowProcW(view, message, wparam, lparam);
    case WM_SIZE:
      ScrollTo(view, state, state.top);
      UpdateScrollBar(view, state);
      return 0;
    case WM_VSCROLL:
      Scroll(view, state, LOWORD(wparam));
      return 0;
    case WM_MOUSEWHEEL:
      TurnWheel(view, state, GET_WHEEL_DELTA_WPARAM(wparam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painted whole in WM_PAINT
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(view, &paint);
      Paint(view, state, dc, paint.rcPaint);
      EndPaint(view, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: {
      RECT client;
      GetClientRect(view, &client);
      Paint(view, state, reinterpret_cast<HDC>(wparam), client);
      return 0;
    }
    default:
      break;
  }
  return DefSubclassProc(view, message, wparam, lparam);
}

}  // namespace

HWND CreateTextView(HWND parent, const ShownText* text,
                    const std::wstring& window_text) {
  // A static text control, where screen readers read a dialog's message:
  // its window text is the whole text, "&" counting as the view draws it.
  // Made empty and given its text after: Wine makes no window whose name
  // is a million characters long, and takes four times that through
  // WM_SETTEXT.
  const HWND view = CreateWindowExW(
      0, L"Static", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | SS_LEFT, 0, 0, 0,
      0, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (view == nullptr) return nullptr;
  auto* state = new TextView;
  state->text = text;
  SetWindowLongPtrW(view, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  if (!SetWindowSubclass(view, TextViewProcedure, 0,
                         reinterpret_cast<DWORD_PTR>(state))) {
    delete state;
    DestroyWindow(view);
    return nullptr;
  }
  // After the subclass, which keeps the control from laying the text out
  // itself. A text the control cannot hold leaves no view: the box would
  // show less than the whole.
  if (SendMessageW(view, WM_SETTEXT, 0,
                   reinterpret_cast<LPARAM>(window_text.c_str())) != TRUE) {
    DestroyWindow(view);  // the subclass frees the state
    return nullptr;
  }
  return view;
}

int SetTextViewFont(HWND view, HFONT font) {
  TextView& state = StateOf(view);
  state.font = font;
  // Also the control's own, for whoever asks it.
  SendMessageW(view, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  const HDC dc = GetDC(view);
  const HGDIOBJ old_font = SelectObject(dc, font);
  TEXTMETRICW metrics;
  if (GetTextMetricsW(dc, &metrics)) {
    state.line_height = std::max(static_cast<int>(metrics.tmHeight), 1);
    // DrawTextW's tab stops: every eight average characters.
    state.tab_width = std::max(8 * static_cast<int>(metrics.tmAveCharWidth), 1);
  }
  SelectObject(dc, old_font);
  ReleaseDC(view, dc);
  return state.line_height;
}

Extent LayOutTextView(HWND view, int wrap_width) {
  TextView& state = StateOf(view);
  // The line shown first stays first, as near as the new lines allow.
  const std::size_t first_shown =
      state.lines.empty() ? 0 : state.lines[state.top].start;
  const HDC dc = GetDC(view);
  const HGDIOBJ old_font = SelectObject(dc, state.font);
  DcMeasure measure(dc, state.tab_width);
  state.lines = BreakLines(state.text->text, wrap_width, measure);
  SelectObject(dc, old_font);
  ReleaseDC(view, dc);
  const auto after =
      std::upper_bound(state.lines.begin(), state.lines.end(), first_shown,
                       [](std::size_t start, const TextLine& line) {
                         return start < line.start;
                       });
  state.top = after == state.lines.begin()
                  ? 0
                  : static_cast<int>(after - state.lines.begin() - 1);
  UpdateScrollBar(view, state);
  InvalidateRect(view, nullptr, FALSE);
  int widest = 0;
  for (const TextLine& line : state.lines)
    widest = std::max(widest, line.width);
  return {widest, static_cast<int>(state.lines.size()) * state.line_height};
}

}  // namespace platform::win32
