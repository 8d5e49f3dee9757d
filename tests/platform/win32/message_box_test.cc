// The program's box when one of its windows cannot be made: the system's
// own message box shows the text instead, and nothing crashes. A hook on
// window creation refuses one window of the box; a second thread reads the
// box that comes up and closes it. Needs a display (a session of
// tests/wine/session).
#include "platform/win32/message_box.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

namespace {

constexpr wchar_t kCaption[] = L"Caixa de teste";
constexpr char kText[] =
    "Primeira linha\rSegunda linha, com acentos: \xC3\xA1\xC3\xA7";
constexpr wchar_t kShownText[] =
    L"Primeira linha\r\nSegunda linha, com acentos: \u00E1\u00E7";

// The class of window the hook refuses, once; how many it refused.
const wchar_t* refused_class = nullptr;
int refusals = 0;

LRESULT CALLBACK RefuseOneWindow(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_CREATEWND && refusals == 0) {
    wchar_t name[64] = L"";
    GetClassNameW(reinterpret_cast<HWND>(wparam), name, 64);
    if (_wcsicmp(name, refused_class) == 0) {
      ++refusals;
      return 1;  // not made
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

struct Seen {
  std::wstring text;  // of the box's static text, "" if none came up
};

BOOL CALLBACK ReadStatic(HWND child, LPARAM seen_pointer) {
  wchar_t name[64] = L"";
  GetClassNameW(child, name, 64);
  if (_wcsicmp(name, L"Static") != 0) return TRUE;
  const int length = GetWindowTextLengthW(child);
  std::wstring text(length + 1, L'\0');
  text.resize(GetWindowTextW(child, text.data(), length + 1));
  if (!text.empty()) reinterpret_cast<Seen*>(seen_pointer)->text = text;
  return TRUE;
}

// Waits up to a minute for a visible box with the caption, keeps its text
// and closes it.
void ReadAndClose(Seen* seen) {
  for (int tries = 0; tries < 600; ++tries) {
    const HWND box = FindWindowW(nullptr, kCaption);
    if (box != nullptr && IsWindowVisible(box)) {
      EnumChildWindows(box, ReadStatic, reinterpret_cast<LPARAM>(seen));
      PostMessageW(box, WM_COMMAND, IDOK, 0);
      break;
    }
    Sleep(100);
  }
}

TEST(MessageBoxTest, AWindowThatCannotBeMadeLeavesTheSystemsBox) {
  // The dialog itself, its text view, its OK button.
  for (const wchar_t* window_class : {L"#32770", L"Static", L"Button"}) {
    refused_class = window_class;
    refusals = 0;
    const HHOOK hook = SetWindowsHookExW(WH_CBT, RefuseOneWindow, nullptr,
                                         GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    Seen seen;
    std::thread reader(ReadAndClose, &seen);
    platform::win32::ShowMessageBox("Caixa de teste", kText);
    reader.join();
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(refusals, 1) << "refused " << window_class;
    EXPECT_EQ(seen.text, kShownText) << "refused " << window_class;
  }
}

}  // namespace
