#ifndef DRAVONE_CHECK_TEXT_SCAN_H_
#define DRAVONE_CHECK_TEXT_SCAN_H_

#include <cstddef>
#include <string>
#include <string_view>

// What a box would make of a reminder text, learnt piece by piece so a huge
// line is never held whole: whether it is UTF-8 (the box decodes it as
// such only when the whole text is), its NUL bytes and single "&"s, and its
// first bytes to quote.
class TextScan {
 public:
  static constexpr std::size_t kExcerptSize = 240;

  void Add(std::string_view bytes);
  // After the text's last piece.
  void Finish();

  std::size_t size() const { return size_; }
  bool valid_utf8() const { return valid_utf8_; }
  // A UTF-8 sequence of two bytes or more was seen, valid or not as a whole.
  bool has_utf8_sequence() const { return utf8_sequences_ > 0; }
  // The first byte outside a valid UTF-8 sequence that Windows-1252 gives
  // no character (0x81, 0x8D, 0x8F, 0x90, 0x9D); -1 when there is none.
  int first_unassigned_byte() const { return first_unassigned_byte_; }
  std::size_t nul_count() const { return nul_count_; }
  // An "&" not paired with the next byte into "&&".
  std::size_t single_ampersands() const { return single_ampersands_; }
  // The first kExcerptSize bytes.
  const std::string& excerpt() const { return excerpt_; }

  // Where a byte of the text stands: counted in bytes, and in characters
  // as UTF-8 counts them (every byte but a continuation byte).
  struct Place {
    std::size_t byte = 0;
    std::size_t character = 0;
  };
  // The first single "&", NUL byte and byte of first_unassigned_byte().
  const Place& first_single_ampersand() const { return single_ampersand_at_; }
  const Place& first_nul() const { return nul_at_; }
  const Place& first_unassigned() const { return unassigned_at_; }
  // Where the next byte would stand.
  Place end() const { return {size_, characters_}; }

 private:
  void AddByte(unsigned char byte);
  void StartSequence(unsigned char byte);
  void NoteStrayByte(unsigned char byte, const Place& place);
  void NoteStraySequence();

  // Where the byte being added stands.
  Place Here() const { return {size_ - 1, characters_ - 1}; }
  void NoteSingleAmpersand();

  std::size_t size_ = 0;
  std::size_t characters_ = 0;
  Place single_ampersand_at_;
  Place nul_at_;
  Place unassigned_at_;
  Place pending_ampersand_at_;
  std::string excerpt_;
  bool valid_utf8_ = true;
  std::size_t utf8_sequences_ = 0;
  int first_unassigned_byte_ = -1;
  std::size_t nul_count_ = 0;
  std::size_t single_ampersands_ = 0;
  bool ampersand_pending_ = false;
  // The UTF-8 sequence under way: bytes still to come, the range the next
  // one must fall in, and the bytes so far.
  int continuation_needed_ = 0;
  unsigned char next_low_ = 0;
  unsigned char next_high_ = 0;
  std::string sequence_;
  // Where each byte of sequence_ stands.
  Place sequence_start_;
};

#endif  // DRAVONE_CHECK_TEXT_SCAN_H_
