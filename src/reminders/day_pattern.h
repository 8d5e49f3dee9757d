#ifndef DRAVONE_REMINDERS_DAY_PATTERN_H_
#define DRAVONE_REMINDERS_DAY_PATTERN_H_

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace day_pattern_internal {

// Bit i for the line's byte i: the positions of each date field, and all
// the bits from the first field's to the last one's.
constexpr unsigned kYearPositions = 0x00F;
constexpr unsigned kMonthPositions = 0x060;
constexpr unsigned kDayPositions = 0x300;
constexpr unsigned kDigitPositions =
    kYearPositions | kMonthPositions | kDayPositions;
constexpr unsigned kFieldBits = 0x3FF;
constexpr unsigned kAllFields = 7;

// A field fits the day when all its bytes are the day's, or all zeros. For
// a set of positions, bit 0, 1 or 2 when all the year's, the month's or
// the day's positions are in it.
struct FieldTable {
  unsigned char bits[kFieldBits + 1];
};

constexpr FieldTable MakeFieldTable() {
  FieldTable table = {};
  for (unsigned set = 0; set <= kFieldBits; ++set) {
    table.bits[set] = static_cast<unsigned char>(
        ((set & kYearPositions) == kYearPositions ? 1 : 0) |
        ((set & kMonthPositions) == kMonthPositions ? 2 : 0) |
        ((set & kDayPositions) == kDayPositions ? 4 : 0));
  }
  return table;
}

inline constexpr FieldTable kFieldsAllOnes = MakeFieldTable();

}  // namespace day_pattern_internal

// A day as a well-formed line writes it, "AAAA-MM-DD", to rule out most
// lines of a list from their first 16 bytes at once: every digit position
// checked and the three fields compared with the day in one go. Inline, as
// it runs for every line.
class DayPattern {
 public:
  DayPattern(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    // A part of the day too big for its field matches no digits: only the
    // field of zeros matches it, as a field's value then never equals it.
    PutDigits(year, 0, 4);
    PutDigits(month, 5, 2);
    PutDigits(day, 8, 2);
  }

  // True when the line that starts at `head` is not due on the day: its
  // date fields are plain digits, one of them neither zeros nor that part
  // of the day. The line is at least ten bytes long and 16 bytes from
  // `head` can be read. False for any other line, due or not: such lines go
  // by ParseReminderLine and MatchesToday.
  bool RulesOut(const char* head) const {
    const Look look = LookAt(head);
    // No branch: with the dates of a real list, which fields fit is
    // anyone's guess, and a wrong guess costs more than the whole test.
    const unsigned fields =
        day_pattern_internal::kFieldsAllOnes
            .bits[look.today & day_pattern_internal::kFieldBits] |
        day_pattern_internal::kFieldsAllOnes
            .bits[look.zeros & day_pattern_internal::kFieldBits];
    return ((look.digits & day_pattern_internal::kDigitPositions) ==
            day_pattern_internal::kDigitPositions) &
           (fields != day_pattern_internal::kAllFields);
  }

 private:
  // Bit i of each for the line's byte i: a digit, the day's byte, a zero.
  struct Look {
    unsigned digits;
    unsigned today;
    unsigned zeros;
  };

  void PutDigits(unsigned value, int at, int count) {
    unsigned limit = 1;
    for (int i = 0; i < count; ++i) limit *= 10;
    const bool fits = value < limit;
    for (int i = count - 1; i >= 0; --i, value /= 10) {
      bytes_[at + i] =
          fits ? static_cast<char>('0' + value % 10) : static_cast<char>(0xFF);
    }
  }

#if defined(__SSE2__)
  Look LookAt(const char* head) const {
    const __m128i line =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(head));
    const __m128i day =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes_));
    // Moved by 0x50, a digit lands on -128 to -119, below every other byte.
    const __m128i moved = _mm_add_epi8(line, _mm_set1_epi8(0x50));
    const __m128i digits = _mm_cmplt_epi8(moved, _mm_set1_epi8(-118));
    return {static_cast<unsigned>(_mm_movemask_epi8(digits)),
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(line, day))),
            static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(line, _mm_set1_epi8('0'))))};
  }
#else
  Look LookAt(const char* head) const {
    Look look = {0, 0, 0};
    for (int i = 0; i < 10; ++i) {
      const char c = head[i];
      look.digits |= unsigned{c >= '0' && c <= '9'} << i;
      look.today |= unsigned{c == bytes_[i]} << i;
      look.zeros |= unsigned{c == '0'} << i;
    }
    return look;
  }
#endif

  char bytes_[16] = {};
};

#endif  // DRAVONE_REMINDERS_DAY_PATTERN_H_
