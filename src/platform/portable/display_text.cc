/*
 * Turns a box's raw bytes into UTF-8 it can show, and splits that text into plain and underlined
 * runs by the "&" rule. StripAmpersands joins those runs back into plain text.
 */
#include "platform/portable/display_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/portable/utf8.h"

namespace platform {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0 marks the five that are unassigned.
const char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

std::string DecodeToUtf8(const std::string& bytes) {
  // The choice is made for the whole text: one bad sequence makes every byte read as Windows-1252.
  if (IsValidUtf8(bytes)) return bytes;
  return DecodeWindows1252(bytes);
}

std::uint32_t Windows1252Code(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F && kCp1252High[byte - 0x80] != 0) {
    return kCp1252High[byte - 0x80];
  }
  return byte;
}

std::string DecodeWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    AppendUtf8(Windows1252Code(static_cast<unsigned char>(c)), &out);
  }
  return out;
}

std::vector<TextRun> ApplyAmpersandRule(const std::string& utf8) {
  std::vector<TextRun> runs;
  const auto plain = [&]() -> std::string& {
    // Plain text goes onto the last run while that run is plain, so "&File && Exit" gives an
    // underlined "F" and one plain run "ile & Exit".
    if (runs.empty() || runs.back().underlined) runs.push_back({});
    return runs.back().text;
  };
  for (std::size_t i = 0; i < utf8.size();) {
    // The bytes up to the next "&" in one go.
    const std::size_t ampersand = std::min(utf8.find('&', i), utf8.size());
    if (ampersand != i) {
      plain().append(utf8, i, ampersand - i);
      i = ampersand;
      continue;
    }
    ++i;
    // A lone "&" at the very end of the text is dropped.
    if (i == utf8.size()) break;
    if (utf8[i] == '&') {
      plain().push_back('&');
      ++i;
      continue;
    }
    std::size_t length = Utf8SequenceLength(utf8, i);
    // A byte that starts no valid sequence is underlined on its own.
    if (length == 0) length = 1;
    runs.push_back({utf8.substr(i, length), true});
    i += length;
  }
  return runs;
}

std::string StripAmpersands(const std::string& utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const TextRun& run : ApplyAmpersandRule(utf8)) out += run.text;
  return out;
}

}  // namespace platform
