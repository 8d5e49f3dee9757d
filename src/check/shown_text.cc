#include "check/shown_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/portable/display_text.h"
#include "platform/portable/utf8.h"

namespace {

constexpr std::size_t kExcerptCharacters = 60;

// One character, `code` written as `utf8`, as a line of the terminal takes
// it: a control character but the tab in caret form, a C1 control as
// "<U+0085>".
void AppendPrintable(std::uint32_t code, std::string_view utf8,
                     std::string& out) {
  if ((code < 0x20 && code != '\t') || code == 0x7F) {
    out += '^';
    out += static_cast<char>(code ^ 0x40);
  } else if (code >= 0x80 && code < 0xA0) {
    char text[16];
    std::snprintf(text, sizeof text, "<U+%04X>", static_cast<unsigned>(code));
    out += text;
  } else {
    out += utf8;
  }
}

// Valid UTF-8 with each character printable, cut after `most` characters
// with "..." (also when `cut`).
std::string Printable(const std::string& utf8, std::size_t most, bool cut) {
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    if (characters++ == most) {
      cut = true;
      break;
    }
    const platform::Utf8Character character =
        platform::Utf8CharacterAt(utf8, i);
    AppendPrintable(character.code,
                    std::string_view(utf8).substr(i, character.length), out);
    i += character.length;
  }
  if (cut) out += "...";
  return out;
}

// Bytes that stand for themselves whichever way the text is decoded, and
// that neither the "&" rule nor the caret form touches.
bool IsPlainAscii(char c) { return c >= 0x20 && c < 0x7F && c != '&'; }

// The bytes of a valid UTF-8 text cut anywhere, without a last character
// the cut left incomplete.
std::string WithoutBrokenEnd(std::string bytes) {
  std::size_t lead = bytes.size();
  while (lead > 0 && bytes.size() - lead < 4 &&
         platform::IsUtf8Continuation(
             static_cast<unsigned char>(bytes[lead - 1]))) {
    --lead;
  }
  if (lead == 0) return bytes;
  const std::size_t length =
      platform::Utf8LeadOf(static_cast<unsigned char>(bytes[lead - 1])).length;
  if (bytes.size() - (lead - 1) < length) bytes.resize(lead - 1);
  return bytes;
}

}  // namespace

std::string ShownText(std::string_view bytes) {
  std::string out;
  AppendShownText(bytes, out, std::string::npos, [] {});
  return out;
}

// A character at a time, as DecodeToUtf8, StripAmpersands and the caret
// form would take the whole text, but without a copy of it.
void AppendShownText(std::string_view bytes, std::string& out,
                     std::size_t piece, const std::function<void()>& flush) {
  // Runs of plain bytes go over at once, a few KiB at a time, so that
  // `out` stays near `piece`.
  constexpr std::size_t kMostRun = 4096;
  const bool utf8 = platform::IsValidUtf8(bytes);
  bool after_ampersand = false;
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t run = i;
    const std::size_t run_end = std::min(bytes.size(), i + kMostRun);
    while (run < run_end && IsPlainAscii(bytes[run])) ++run;
    if (run > i) {
      out.append(bytes, i, run - i);
      after_ampersand = false;
      i = run;
    } else {
      std::uint32_t code;
      std::string decoded;
      std::string_view written;
      if (utf8) {
        const platform::Utf8Character character =
            platform::Utf8CharacterAt(bytes, i);
        code = character.code;
        written = bytes.substr(i, character.length);
        i += character.length;
      } else {
        code = platform::Windows1252Code(static_cast<unsigned char>(bytes[i]));
        platform::AppendUtf8(code, &decoded);
        written = decoded;
        ++i;
      }
      // A single "&" is hidden, and shows the character after it as it
      // is, "&" too.
      if (code == '&' && !after_ampersand) {
        after_ampersand = true;
        continue;
      }
      after_ampersand = false;
      AppendPrintable(code, written, out);
    }
    if (out.size() >= piece) flush();
  }
}

std::string ShownExcerpt(const TextScan& text, bool ampersand_rule) {
  const bool cut = text.size() > text.excerpt().size();
  std::string utf8 = text.valid_utf8()
                         ? WithoutBrokenEnd(text.excerpt())
                         : platform::DecodeWindows1252(text.excerpt());
  if (ampersand_rule) utf8 = platform::StripAmpersands(utf8);
  return Printable(utf8, kExcerptCharacters, cut);
}

std::string ShownBytes(std::string_view bytes) {
  TextScan scan;
  scan.Add(bytes);
  if (scan.valid_utf8()) {
    return Printable(WithoutBrokenEnd(std::string(bytes)), std::string::npos,
                     false);
  }
  return Printable(platform::DecodeWindows1252(std::string(bytes)),
                   std::string::npos, false);
}

std::string ShownCharacter(std::string_view line, std::size_t at) {
  const std::size_t length = platform::Utf8SequenceLength(line, at);
  if (length > 0) {
    return Printable(std::string(line.substr(at, length)), 1, false);
  }
  return Printable(platform::DecodeWindows1252(std::string(line.substr(at, 1))),
                   1, false);
}
