#include "platform/console/plain_box.h"

#include "platform/display/display_text.h"

namespace platform {

std::string PlainBoxText(const std::string& caption, const std::string& text) {
  std::string shown = StripAmpersands(DecodeToUtf8(text));
  for (char& c : shown) {
    if (c == '\r') c = '\n';
  }
  return "[" + DecodeToUtf8(caption) + "]\n" + shown + "\n";
}

void PlainBox::Beep() {
  std::fputc('\a', out_);
  std::fflush(out_);
}

void PlainBox::ShowMessageBox(const std::string& caption,
                              const std::string& text) {
  const std::string box = PlainBoxText(caption, text);
  std::fwrite(box.data(), 1, box.size(), out_);
  std::fflush(out_);
}

void PlainBox::ShowErrorBox(const std::string& caption,
                            const std::string& text) {
  ShowMessageBox(caption, text);
}

}  // namespace platform
