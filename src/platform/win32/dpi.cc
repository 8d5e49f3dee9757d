/*
 * Gives a window's DPI, and the message font, scroll bar width and frame size for a given DPI.
 * Each per-DPI user32 function is looked up by name once and used where present. Where it is
 * absent, the system-wide value is scaled from the screen's DPI to the one asked for; for the
 * dialog behaviour, the call is skipped.
 */
#include "platform/win32/dpi.h"

namespace platform::win32 {

namespace {

// A user32 function by name, or nullptr where the system lacks it.
template <typename Function>
Function* User32Function(const char* name) {
  // Looked up at run time, so the program still starts on systems whose user32 lacks the function.
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(found));
}

UINT SystemDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  // With no screen or a zero answer, 96 (USER_DEFAULT_SCREEN_DPI) is assumed.
  return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

int ScaleFromSystemDpi(int pixels, UINT dpi) {
  // On a 96 DPI screen, a height of -12 asked for at 144 becomes MulDiv(-12, 144, 96) = -18; the
  // sign is kept.
  return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

}  // namespace

UINT DpiOfWindow(HWND window) {
  static const auto get_dpi_for_window =
      User32Function<decltype(::GetDpiForWindow)>("GetDpiForWindow");
  const UINT dpi =
      get_dpi_for_window != nullptr ? get_dpi_for_window(window) : 0;
  // A zero answer, as for a window that is not valid, also falls back to the screen's DPI.
  return dpi != 0 ? dpi : SystemDpi();
}

int ScaleForDpi(int pixels_at_96, UINT dpi) {
  // For example, 10 pixels at 144 DPI give 15.
  return MulDiv(pixels_at_96, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

HFONT CreateMessageFont(UINT dpi) {
  static const auto system_parameters_info_for_dpi =
      User32Function<decltype(::SystemParametersInfoForDpi)>(
          "SystemParametersInfoForDpi");
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof(metrics);
  if (system_parameters_info_for_dpi != nullptr &&
      system_parameters_info_for_dpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics),
                                     &metrics, 0, dpi)) {
    return CreateFontIndirectW(&metrics.lfMessageFont);
  }
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics,
                             0)) {
    return nullptr;
  }
  metrics.lfMessageFont.lfHeight =
      ScaleFromSystemDpi(metrics.lfMessageFont.lfHeight, dpi);
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

int ScrollBarWidth(UINT dpi) {
  static const auto get_system_metrics_for_dpi =
      User32Function<decltype(::GetSystemMetricsForDpi)>(
          "GetSystemMetricsForDpi");
  if (get_system_metrics_for_dpi != nullptr) {
    return get_system_metrics_for_dpi(SM_CXVSCROLL, dpi);
  }
  return ScaleFromSystemDpi(GetSystemMetrics(SM_CXVSCROLL), dpi);
}

Extent FrameSize(DWORD style, DWORD ex_style, UINT dpi) {
  static const auto adjust_window_rect_ex_for_dpi =
      User32Function<decltype(::AdjustWindowRectExForDpi)>(
          "AdjustWindowRectExForDpi");
  RECT frame = {0, 0, 0, 0};
  if (adjust_window_rect_ex_for_dpi == nullptr ||
      !adjust_window_rect_ex_for_dpi(&frame, style, FALSE, ex_style, dpi)) {
    // Cleared again because a failed call may have left it changed; a zero rectangle grown by the
    // frame gives the frame's own width and height.
    frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, ex_style);
  }
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void LeaveDpiChangesToTheBox(HWND dialog) {
  static const auto set_dialog_dpi_change_behavior =
      User32Function<decltype(::SetDialogDpiChangeBehavior)>(
          "SetDialogDpiChangeBehavior");
  if (set_dialog_dpi_change_behavior != nullptr) {
    set_dialog_dpi_change_behavior(dialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
  }
}

}  // namespace platform::win32
