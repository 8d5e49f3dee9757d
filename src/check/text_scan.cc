#include "check/text_scan.h"

namespace {

bool UnassignedInWindows1252(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
         byte == 0x9D;
}

}  // namespace

void TextScan::Add(std::string_view bytes) {
  for (const char c : bytes) AddByte(static_cast<unsigned char>(c));
}

void TextScan::Finish() {
  if (continuation_needed_ > 0) {
    valid_utf8_ = false;
    NoteStraySequence();
    continuation_needed_ = 0;
  }
  if (ampersand_pending_) NoteSingleAmpersand();
  ampersand_pending_ = false;
}

void TextScan::NoteSingleAmpersand() {
  if (single_ampersands_++ == 0) single_ampersand_at_ = pending_ampersand_at_;
}

void TextScan::NoteStraySequence() {
  Place place = sequence_start_;
  for (const char c : sequence_) {
    NoteStrayByte(static_cast<unsigned char>(c), place);
    ++place.byte;
    ++place.character;
  }
  sequence_.clear();
}

void TextScan::AddByte(unsigned char byte) {
  if (size_++ < kExcerptSize) excerpt_.push_back(static_cast<char>(byte));
  if ((byte & 0xC0) != 0x80) ++characters_;
  if (byte == 0 && nul_count_++ == 0) nul_at_ = Here();
  if (byte == '&') {
    ampersand_pending_ = !ampersand_pending_;
    if (ampersand_pending_) pending_ampersand_at_ = Here();
  } else if (ampersand_pending_) {
    NoteSingleAmpersand();
    ampersand_pending_ = false;
  }
  if (continuation_needed_ > 0) {
    if (byte >= next_low_ && byte <= next_high_) {
      sequence_.push_back(static_cast<char>(byte));
      next_low_ = 0x80;
      next_high_ = 0xBF;
      if (--continuation_needed_ == 0) {
        ++utf8_sequences_;
        sequence_.clear();
      }
      return;
    }
    // A broken sequence: its bytes are stray, and this byte may start the
    // next one.
    valid_utf8_ = false;
    NoteStraySequence();
    continuation_needed_ = 0;
  }
  StartSequence(byte);
}

// The ranges leave out overlong forms, surrogates and code points above
// U+10FFFF, as the boxes' decoding does.
void TextScan::StartSequence(unsigned char byte) {
  if (byte < 0x80) return;
  next_low_ = 0x80;
  next_high_ = 0xBF;
  if (byte >= 0xC2 && byte <= 0xDF) {
    continuation_needed_ = 1;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    continuation_needed_ = 2;
    if (byte == 0xE0) next_low_ = 0xA0;
    if (byte == 0xED) next_high_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    continuation_needed_ = 3;
    if (byte == 0xF0) next_low_ = 0x90;
    if (byte == 0xF4) next_high_ = 0x8F;
  } else {
    valid_utf8_ = false;
    NoteStrayByte(byte, Here());
    return;
  }
  sequence_.assign(1, static_cast<char>(byte));
  sequence_start_ = Here();
}

void TextScan::NoteStrayByte(unsigned char byte, const Place& place) {
  if (first_unassigned_byte_ < 0 && UnassignedInWindows1252(byte)) {
    first_unassigned_byte_ = byte;
    unassigned_at_ = place;
  }
}
