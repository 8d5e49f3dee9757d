#ifndef DRAVONE_TESTS_SUPPORT_RANDOM_DAYS_H_
#define DRAVONE_TESTS_SUPPORT_RANDOM_DAYS_H_

#include <iterator>
#include <random>

// Days and date fields drawn where the date rule has its edges: years 0 and
// 65535, century years with and without 29 February, February of leap and
// common years, the last days of months, fields no month or day has. The
// calendar here is the tests' own, written apart from the program's.
namespace testing_support {

struct Ymd {
  int year = 0;
  int month = 0;
  int day = 0;
};

inline bool operator<(const Ymd& a, const Ymd& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

inline bool LeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// `month` from 1 to 12.
inline int DaysOfMonth(int year, int month) {
  if (month == 2) return LeapYear(year) ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

inline Ymd DayAfter(Ymd d) {
  if (++d.day > DaysOfMonth(d.year, d.month)) {
    d.day = 1;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return d;
}

class RandomDays {
 public:
  explicit RandomDays(unsigned seed) : random_(seed) {}

  int Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
  }

  // A year the clock reads, half the time one of the edges.
  int Year() {
    static const int kEdges[] = {0,    1,    3,    4,     100,   400,
                                 1900, 2000, 2023, 2024,  2025,  2026,
                                 2100, 2400, 9999, 10000, 65532, 65535};
    if (Between(0, 1) == 0) return kEdges[Between(0, std::size(kEdges) - 1)];
    return Between(0, 65535);
  }

  // A day that exists, often in February or at a month's end.
  Ymd Day() {
    Ymd d{Year(), Between(0, 2) == 0 ? 2 : Between(1, 12), 1};
    const int days = DaysOfMonth(d.year, d.month);
    switch (Between(0, 3)) {
      case 0:
        d.day = days;
        break;
      case 1:
        d.day = days - 1;
        break;
      default:
        d.day = Between(1, days);
    }
    return d;
  }

  // Date fields as the program may cut them from a line: 0 (any) often,
  // February and its 29th often, values no month or day has, and the
  // wrapped values of "-001" and the like.
  Ymd Fields() {
    Ymd f;
    f.year = Between(0, 2) == 0 ? 0 : Year();
    const int month = Between(0, 11);
    f.month = month < 4    ? 0
              : month < 6  ? 2
              : month < 10 ? Between(1, 12)
              : month < 11 ? Between(13, 99)
                           : 65535 - Between(0, 3);
    const int day = Between(0, 11);
    f.day = day < 3    ? 0
            : day < 4  ? 29
            : day < 5  ? Between(28, 31)
            : day < 10 ? Between(1, 31)
            : day < 11 ? Between(32, 99)
                       : 65535 - Between(0, 3);
    return f;
  }

 private:
  std::mt19937 random_;
};

}  // namespace testing_support

#endif  // DRAVONE_TESTS_SUPPORT_RANDOM_DAYS_H_
