/*
 * Builds the box caption from the executable's file name, shows message boxes with it and sounds
 * beep bursts. The caption's lower-casing uses its own Windows-1252 rules.
 */
#include "run/messages.h"

namespace {

// Lower case in Windows-1252.
unsigned char ToLower(unsigned char c) {
  // A to Z and 0xC0 to 0xDE move up by 0x20, except 0xD7, which is not a letter.
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
    return static_cast<unsigned char>(c + 0x20);
  }
  switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
      return static_cast<unsigned char>(c + 0x10);
    case 0x9F:
      return 0xFF;
    default:
      return c;
  }
}

}  // namespace

std::string ProgramTitle(const std::string& file_name) {
  // A name without a dot is kept whole, because find then gives npos.
  std::string title = file_name.substr(0, file_name.find('.'));
  for (std::size_t i = 1; i < title.size(); ++i) {
    title[i] = static_cast<char>(ToLower(static_cast<unsigned char>(title[i])));
  }
  return title;
}

void ShowMessage(const platform::Platform& os, const std::string& text) {
  os.boxes.ShowMessageBox(ProgramTitle(os.process.ExecutableFileName()), text);
}

void SoundBeepBurst(platform::Boxes& boxes) {
  for (int i = 0; i < 100; ++i) boxes.Beep();
}
