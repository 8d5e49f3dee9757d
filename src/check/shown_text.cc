#include "check/shown_text.h"

#include <cstdio>

#include "platform/portable/display_text.h"
#include "platform/portable/utf8.h"

namespace {

constexpr std::size_t kExcerptCharacters = 60;

// Valid UTF-8 with control characters in caret form, C1 controls as
// "<U+0085>", cut after `most` characters with "..." (also when `cut`).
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
    if ((character.code < 0x20 && character.code != '\t') ||
        character.code == 0x7F) {
      out += '^';
      out += static_cast<char>(character.code ^ 0x40);
    } else if (character.code >= 0x80 && character.code < 0xA0) {
      char code[16];
      std::snprintf(code, sizeof code, "<U+%04X>",
                    static_cast<unsigned>(character.code));
      out += code;
    } else {
      out.append(utf8, i, character.length);
    }
    i += character.length;
  }
  if (cut) out += "...";
  return out;
}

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

std::string ShownText(const std::string& bytes) {
  return Printable(platform::StripAmpersands(platform::DecodeToUtf8(bytes)),
                   std::string::npos, false);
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
