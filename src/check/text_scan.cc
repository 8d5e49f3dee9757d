/*
 * Feeds a text into TextScan one byte at a time. A small state machine tracks whether the UTF-8 so
 * far holds, and counts are kept of NUL bytes, single "&"s and characters, with the first place of
 * each. When a sequence breaks, its held bytes are replayed as stray bytes. Finish settles what
 * the last piece left pending.
 */
#include "check/text_scan.h"

#include "platform/portable/utf8.h"

namespace {

bool UnassignedInWindows1252(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
         byte == 0x9D;
}

}  // namespace

void TextScan::Add(std::string_view bytes) {
  for (const char c : bytes) AddByte(static_cast<unsigned char>(c));
}

// Without this, a sequence cut at the text's end or a trailing lone "&" would never be noted.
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
  // Only the first single "&" keeps its place; the count goes on.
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
  // size_ grows first, so Here() inside this call gives this byte's own place.
  if (size_++ < kExcerptSize) excerpt_.push_back(static_cast<char>(byte));
  if (!platform::IsUtf8Continuation(byte)) ++characters_;
  if (byte == 0 && nul_count_++ == 0) nul_at_ = Here();
  if (byte == '&') {
    // Each "&" flips the pending state, so "&&" pairs off, while in "&&&x" the third "&" stays
    // pending and is noted at "x".
    ampersand_pending_ = !ampersand_pending_;
    if (ampersand_pending_) pending_ampersand_at_ = Here();
  } else if (ampersand_pending_) {
    NoteSingleAmpersand();
    ampersand_pending_ = false;
  }
  if (continuation_needed_ > 0) {
    // The first continuation byte must fall in the lead's own range, and the later ones in the
    // general continuation range.
    if (byte >= next_low_ && byte <= next_high_) {
      sequence_.push_back(static_cast<char>(byte));
      next_low_ = platform::kUtf8ContinuationLow;
      next_high_ = platform::kUtf8ContinuationHigh;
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
  // A byte that broke a sequence is read again here as a possible lead.
  StartSequence(byte);
}

// By the boxes' rule (Utf8LeadOf), read a byte at a time.
void TextScan::StartSequence(unsigned char byte) {
  const platform::Utf8Lead lead = platform::Utf8LeadOf(byte);
  // A length of 1 is a plain ASCII byte, and 0 is a byte that can lead no sequence.
  if (lead.length == 1) return;
  if (lead.length == 0) {
    valid_utf8_ = false;
    NoteStrayByte(byte, Here());
    return;
  }
  continuation_needed_ = static_cast<int>(lead.length) - 1;
  next_low_ = lead.second_low;
  next_high_ = lead.second_high;
  sequence_.assign(1, static_cast<char>(byte));
  sequence_start_ = Here();
}

void TextScan::NoteStrayByte(unsigned char byte, const Place& place) {
  if (first_unassigned_byte_ < 0 && UnassignedInWindows1252(byte)) {
    first_unassigned_byte_ = byte;
    unassigned_at_ = place;
  }
}
