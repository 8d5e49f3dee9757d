#ifndef DRAVONE_TEXTIO_UTF16_TO_UTF8_H_
#define DRAVONE_TEXTIO_UTF16_TO_UTF8_H_

#include <cstddef>
#include <cstdint>

// Turns UTF-16 bytes into UTF-8 as they come, a block at a time: a code
// unit or a surrogate pair split across blocks is held until its rest comes.
// A surrogate that is not half of a pair, and an odd byte left at the end,
// become U+FFFD.
class Utf16ToUtf8 {
 public:
  enum class ByteOrder { kLittleEndian, kBigEndian };

  explicit Utf16ToUtf8(ByteOrder order)
      : big_endian_(order == ByteOrder::kBigEndian) {}

  // The most bytes Convert writes for `size` bytes of input.
  static constexpr std::size_t MaxOutput(std::size_t size) {
    return (size + 1) / 2 * 3 + 3;
  }
  // The most bytes Finish writes.
  static constexpr std::size_t kMaxFinishOutput = 6;

  // Converts the next `size` bytes of the input into `out`; gives the
  // number of bytes written.
  std::size_t Convert(const char* in, std::size_t size, char* out);
  // At the end of the input: writes what is still held, as U+FFFD.
  std::size_t Finish(char* out);

 private:
  bool big_endian_;
  // A byte whose partner in its code unit has not come yet.
  bool has_odd_byte_ = false;
  std::uint8_t odd_byte_ = 0;
  // A high surrogate waiting for the low one; 0 when none.
  std::uint16_t high_surrogate_ = 0;
};

#endif  // DRAVONE_TEXTIO_UTF16_TO_UTF8_H_
