#include "platform/posix/console/plain_box.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/portable/display_text.h"
#include "platform/portable/utf8.h"
#include "platform/posix/console/caret_form.h"

namespace platform {

namespace {

// Writes a box a piece at a time: however long its text, no whole copy of
// it is made on the way out, in the decoded, stripped or caret form. Each
// step carries over what a piece may leave open.
class PlainBoxWriter {
 public:
  using Sink = std::function<void(std::string_view)>;

  PlainBoxWriter(bool to_terminal, Sink sink)
      : to_terminal_(to_terminal), sink_(std::move(sink)) {
    out_.reserve(kPieceSize + 8);
  }

  // Bytes as DecodeToUtf8 shows them, with the "&" rule applied or not.
  void PutText(std::string_view bytes, bool ampersand_rule) {
    const bool utf8 = IsValidUtf8(bytes);
    std::string held_ampersand;
    for (std::size_t at = 0; at < bytes.size(); at += kPieceSize) {
      const std::string_view piece = bytes.substr(at, kPieceSize);
      std::string decoded =
          utf8 ? std::string(piece) : DecodeWindows1252(piece);
      if (!ampersand_rule) {
        PutShown(decoded);
        continue;
      }
      // Each piece starts where the rule has nothing pending: an "&" left
      // open at a piece's end, the last of an odd run, goes with the next.
      decoded.insert(0, held_ampersand);
      const std::size_t run =
          decoded.size() - (decoded.find_last_not_of('&') + 1);
      held_ampersand.assign(run % 2, '&');
      decoded.resize(decoded.size() - run % 2);
      PutShown(StripAmpersands(decoded));
    }
    // A last lone "&" underlines nothing and is not shown.
  }

  // Shown bytes: each CR is a line end.
  void PutShown(std::string_view shown) {
    for (const char c : shown) PutByte(c == '\r' ? '\n' : c);
  }

  void Finish() {
    if (held_c2_) out_.push_back('\xC2');
    held_c2_ = false;
    Flush();
  }

 private:
  static constexpr std::size_t kPieceSize = 64 * 1024;

  // In UTF-8 a C0 control or DEL is one byte below 0x80, and a C1 control
  // is 0xC2 then 0x80 to 0x9F; every other byte of 0x80 or more is part of
  // some other character.
  void PutByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (to_terminal_) {
      if (held_c2_) {
        held_c2_ = false;
        if (byte >= 0x80 && byte < 0xA0) {
          Append(CaretForm(byte));
          return;
        }
        out_.push_back('\xC2');
      }
      if (byte == 0xC2) {
        held_c2_ = true;
        return;
      }
      if (byte < 0x80 && c != '\n' && c != '\t') {
        const std::string caret = CaretForm(byte);
        if (!caret.empty()) {
          Append(caret);
          return;
        }
      }
    }
    out_.push_back(c);
    if (out_.size() >= kPieceSize) Flush();
  }

  void Append(const std::string& s) {
    out_ += s;
    if (out_.size() >= kPieceSize) Flush();
  }

  void Flush() {
    if (!out_.empty()) sink_(out_);
    out_.clear();
  }

  const bool to_terminal_;
  Sink sink_;
  std::string out_;
  bool held_c2_ = false;
};

void WritePlainBox(const std::string& caption, const std::string& text,
                   bool to_terminal, PlainBoxWriter::Sink sink) {
  PlainBoxWriter writer(to_terminal, std::move(sink));
  writer.PutShown("[");
  writer.PutText(caption, false);
  writer.PutShown("]\n");
  writer.PutText(text, true);
  writer.PutShown("\n");
  writer.Finish();
}

}  // namespace

std::string PlainBoxText(const std::string& caption, const std::string& text,
                         bool to_terminal) {
  std::string box;
  WritePlainBox(caption, text, to_terminal,
                [&box](std::string_view piece) { box += piece; });
  return box;
}

// Through the stream's buffer: an alert's four hundred BEL bytes go out
// with its box, a few microseconds later, in one write instead of four
// hundred.
void PlainBox::Beep() { std::fputc('\a', out_); }

void PlainBox::ShowMessageBox(const std::string& caption,
                              const std::string& text) {
  WritePlainBox(caption, text, to_terminal_, [this](std::string_view piece) {
    std::fwrite(piece.data(), 1, piece.size(), out_);
  });
  std::fflush(out_);
}

void PlainBox::ShowErrorBox(const std::string& caption,
                            const std::string& text) {
  ShowMessageBox(caption, text);
}

}  // namespace platform
