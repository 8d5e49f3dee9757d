#ifndef DRAVONE_REMINDERS_DAY_PATTERN_H_
#define DRAVONE_REMINDERS_DAY_PATTERN_H_

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace day_pattern_internal {

// Bit i for the line's byte i: the positions of each date field.
constexpr unsigned kYearPositions = 0x00F;
constexpr unsigned kMonthPositions = 0x060;
constexpr unsigned kDayPositions = 0x300;
constexpr unsigned kDigitPositions =
    kYearPositions | kMonthPositions | kDayPositions;
constexpr unsigned kAllFields = 7;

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
    // No branch: with the dates of a real list, which fields fit is
    // anyone's guess, and a wrong guess costs more than the whole test.
    const Look look = LookAt(head);
    return ((look.digits & day_pattern_internal::kDigitPositions) ==
            day_pattern_internal::kDigitPositions) &
           (look.fields != day_pattern_internal::kAllFields);
  }

 private:
  // Bit i of `digits` for the line's byte i when it is a digit; bit 0, 1
  // or 2 of `fields` when the year, the month or the day fits the day.
  struct Look {
    unsigned digits;
    unsigned fields;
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
    // Moved by 0x50, a digit lands on -128 to -119, below every other byte.
    const __m128i moved = _mm_add_epi8(line, _mm_set1_epi8(0x50));
    const __m128i digits = _mm_cmplt_epi8(moved, _mm_set1_epi8(-118));
    // Each field alone in a 32-bit lane, the bytes around it cleared, so
    // that one comparison of the lane compares the whole field: the year
    // in bytes 0 to 3, the month in 5 and 6, the day in 8 and 9. The
    // fourth lane, cleared in the line and not in the two others, never
    // fits.
    const __m128i field_bytes =
        _mm_setr_epi8(-1, -1, -1, -1, 0, -1, -1, 0, -1, -1, 0, 0, 0, 0, 0, 0);
    const __m128i zeros = _mm_setr_epi8('0', '0', '0', '0', 0, '0', '0', 0, '0',
                                        '0', 0, 0, 1, 0, 0, 0);
    const __m128i fields = _mm_and_si128(line, field_bytes);
    const __m128i day =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes_));
    const __m128i fit = _mm_or_si128(_mm_cmpeq_epi32(fields, day),
                                     _mm_cmpeq_epi32(fields, zeros));
    return {static_cast<unsigned>(_mm_movemask_epi8(digits)),
            static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(fit)))};
  }
#else
  Look LookAt(const char* head) const {
    unsigned digits = 0;
    unsigned today = 0;
    unsigned zeros = 0;
    for (int i = 0; i < 10; ++i) {
      const char c = head[i];
      digits |= unsigned{c >= '0' && c <= '9'} << i;
      today |= unsigned{c == bytes_[i]} << i;
      zeros |= unsigned{c == '0'} << i;
    }
    // A field fits the day when all its bytes are the day's, or all zeros.
    const auto fits = [today, zeros](unsigned positions) {
      return unsigned{(today & positions) == positions ||
                      (zeros & positions) == positions};
    };
    return {digits, fits(day_pattern_internal::kYearPositions) |
                        fits(day_pattern_internal::kMonthPositions) << 1 |
                        fits(day_pattern_internal::kDayPositions) << 2};
  }
#endif

  // The day's fields in the bytes a line holds them in, the other bytes 0
  // but byte 12, which no field holds.
  char bytes_[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
};

#endif  // DRAVONE_REMINDERS_DAY_PATTERN_H_
