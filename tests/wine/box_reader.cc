// Prints what a box on screen shows, for the end-to-end tests: waits up to
// ten seconds for a visible top-level window with the caption given (a "*"
// in it stands for any text: Wine passes on no byte above 127 in a C
// locale), then
// writes, in UTF-8:
//   frame LEFT TOP RIGHT BOTTOM
//   screen WIDTH HEIGHT
//   icons N
//   buttons TEXT...
//   button LEFT TOP RIGHT BOTTOM       the last button, when it is visible
//   view LEFT TOP RIGHT BOTTOM BAR     the window that holds the text, and
//                                      the width of its scroll bar (0: none)
//   frame_style modal|plain            DS_MODALFRAME or not
//   window_icon own|none               an icon of the window's or its
//                                      class's, which the taskbar would show
//                                      instead of the program file's
//   default_button TEXT                the dialog's default button, when it
//                                      is one of style BS_DEFPUSHBUTTON
//   text_window CLASS                  the window that holds the text
//   text
// followed by the text of its text window, each CR LF written as LF.
// Positions are on the screen.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
  std::wstring caption;
  HWND found = nullptr;
};

// Generous: a text of millions of characters crosses between processes.
constexpr UINT kReplyTimeout = 60000;

std::wstring TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK,
                           kReplyTimeout, &length)) {
    return std::wstring();
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(),
                      reinterpret_cast<LPARAM>(text.data()), SMTO_BLOCK,
                      kReplyTimeout, &copied);
  text.resize(copied);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64];
  const int length = GetClassNameW(window, name, 64);
  return std::wstring(name, length > 0 ? length : 0);
}

bool Matches(const wchar_t* text, const wchar_t* pattern) {
  if (*pattern == L'*') {
    for (;; ++text) {
      if (Matches(text, pattern + 1)) return true;
      if (*text == L'\0') return false;
    }
  }
  if (*pattern == L'\0' || *text != *pattern) return *pattern == *text;
  return Matches(text + 1, pattern + 1);
}

BOOL CALLBACK FindBox(HWND window, LPARAM search_pointer) {
  auto* search = reinterpret_cast<Search*>(search_pointer);
  wchar_t caption[256];
  const int length = GetWindowTextW(window, caption, 256);
  if (IsWindowVisible(window) &&
      Matches(std::wstring(caption, length > 0 ? length : 0).c_str(),
              search->caption.c_str())) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK CollectChild(HWND child, LPARAM children) {
  reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
  return TRUE;
}

std::string Utf8(const std::wstring& text) {
  std::wstring lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'\r' || i + 1 == text.size() || text[i + 1] != L'\n') {
      lines.push_back(text[i]);
    }
  }
  const int size = WideCharToMultiByte(CP_UTF8, 0, lines.data(),
                                       static_cast<int>(lines.size()), nullptr,
                                       0, nullptr, nullptr);
  std::string out(size > 0 ? size : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, lines.data(), static_cast<int>(lines.size()),
                      out.data(), size, nullptr, nullptr);
  return out;
}

std::string Place(const RECT& rect) {
  return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
         std::to_string(rect.right) + " " + std::to_string(rect.bottom);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: box_reader CAPTION\n", stderr);
    return 2;
  }
  _setmode(_fileno(stdout), _O_BINARY);
  Search search;
  search.caption = argv[1];
  for (int tries = 0; search.found == nullptr; ++tries) {
    if (tries == 100) return 1;
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) Sleep(100);
  }
  RECT frame;
  GetWindowRect(search.found, &frame);
  std::vector<HWND> children;
  EnumChildWindows(search.found, CollectChild,
                   reinterpret_cast<LPARAM>(&children));
  int icons = 0;
  std::string buttons;
  std::string places;
  std::wstring text;
  std::string text_window;
  for (const HWND child : children) {
    const std::wstring kind = ClassOf(child);
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    RECT place;
    GetWindowRect(child, &place);
    if (_wcsicmp(kind.c_str(), L"Button") == 0) {
      buttons += " " + Utf8(TextOf(child));
      if (IsWindowVisible(child)) {
        places += "button " + Place(place) + "\n";
      }
    } else if (_wcsicmp(kind.c_str(), L"Static") == 0 &&
               (style & SS_TYPEMASK) == SS_ICON) {
      ++icons;
    } else {
      text += TextOf(child);
      text_window += "text_window " + Utf8(kind) + "\n";
      RECT client;
      GetClientRect(child, &client);
      const long bar = (place.right - place.left) - client.right;
      places += "view " + Place(place) + " " + std::to_string(bar) + "\n";
    }
  }
  std::printf("frame %s\n", Place(frame).c_str());
  std::printf("screen %d %d\n", GetSystemMetrics(SM_CXSCREEN),
              GetSystemMetrics(SM_CYSCREEN));
  std::printf("icons %d\n", icons);
  std::printf("buttons%s\n", buttons.c_str());
  std::printf("%s", places.c_str());
  const LONG box_style = GetWindowLongW(search.found, GWL_STYLE);
  std::printf("frame_style %s\n",
              (box_style & DS_MODALFRAME) != 0 ? "modal" : "plain");
  const bool own_icon =
      SendMessageW(search.found, WM_GETICON, ICON_BIG, 0) != 0 ||
      SendMessageW(search.found, WM_GETICON, ICON_SMALL, 0) != 0 ||
      GetClassLongPtrW(search.found, GCLP_HICON) != 0 ||
      GetClassLongPtrW(search.found, GCLP_HICONSM) != 0;
  std::printf("window_icon %s\n", own_icon ? "own" : "none");
  const LRESULT default_id = SendMessageW(search.found, DM_GETDEFID, 0, 0);
  const HWND default_button = HIWORD(default_id) == DC_HASDEFID
                                  ? GetDlgItem(search.found, LOWORD(default_id))
                                  : nullptr;
  const bool default_push =
      default_button != nullptr && (GetWindowLongW(default_button, GWL_STYLE) &
                                    BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  std::printf("default_button %s\n",
              default_push ? Utf8(TextOf(default_button)).c_str() : "none");
  std::printf("%s", text_window.c_str());
  std::printf("text\n%s\n", Utf8(text).c_str());
  return 0;
}
