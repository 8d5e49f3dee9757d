/*
 * Writes each box to a stream as plain text and goes on at once: PlainBoxText builds "[caption]",
 * the decoded text after StripAmpersands, and a line end; when writing to a terminal, controls are
 * shown in caret form. Error boxes take the message box's path.
 */
#include "platform/console/plain_box.h"

#include "platform/console/caret_form.h"
#include "platform/display/display_text.h"

namespace platform {

std::string PlainBoxText(const std::string& caption, const std::string& text,
                         bool to_terminal) {
  std::string box = "[" + DecodeToUtf8(caption) + "]\n" +
                    StripAmpersands(DecodeToUtf8(text)) + "\n";
  // Each CR becomes LF on its own, so a CR LF pair in the text gives two line ends.
  for (char& c : box) {
    if (c == '\r') c = '\n';
  }
  return to_terminal ? WithControlsInCaretForm(box) : box;
}

void PlainBox::Beep() {
  std::fputc('\a', out_);
  // Flushed so the BEL goes out now, even when the stream is buffered.
  std::fflush(out_);
}

void PlainBox::ShowMessageBox(const std::string& caption,
                              const std::string& text) {
  const std::string box = PlainBoxText(caption, text, to_terminal_);
  std::fwrite(box.data(), 1, box.size(), out_);
  std::fflush(out_);
}

void PlainBox::ShowErrorBox(const std::string& caption,
                            const std::string& text) {
  ShowMessageBox(caption, text);
}

}  // namespace platform
