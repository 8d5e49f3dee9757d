#ifndef DRAVONE_CHECK_LINE_FINDINGS_H_
#define DRAVONE_CHECK_LINE_FINDINGS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "check/calendar.h"
#include "check/date_reading.h"
#include "check/text_scan.h"
#include "check/words.h"
#include "reminders/reminder_line.h"

// One line of the list as the program read it.
struct LineFacts {
  // From the line's first piece: the whole line, or at least its date
  // pattern and the blank.
  LineFacts(std::size_t number, std::string_view first_piece);
  // The pieces that follow, then Finish().
  void AddPiece(std::string_view piece);
  void Finish();

  std::size_t number = 0;
  std::size_t length = 0;
  // The line's first bytes, as many as the rules look at, or the whole
  // line.
  std::string head;
  // The fields the program cut from it; its text is not kept.
  Reminder reminder;
  // The bytes from character 12 on.
  TextScan text;
};

// A line that will not do what it looks like, and how the program reads it.
struct Finding {
  // Its kind: what the checker says of it, in both languages
  // (check/texts.inc).
  const Words* kind = nullptr;
  std::size_t line = 0;
  // The character the finding points at, from 1; 0 for the whole line.
  std::size_t column = 0;
  // The values of the words' {1}, {2}..., in order.
  std::vector<Said> values;
};

struct LineVerdict {
  // In the order they are best read.
  std::vector<Finding> findings;
  // The line is a reminder the program can still show, on `today` or later.
  bool still_shown = false;
};

LineVerdict JudgeLine(const LineFacts& line, const Date& today);

// A byte 26 on line `line`, at `column`, ends the reading, and
// `lines_after` lines that hold anything come after it: a finding unless
// nothing is lost.
std::vector<Finding> JudgeEndMarker(std::size_t line, std::size_t column,
                                    std::size_t lines_after);

// The column just past the end of the line.
std::size_t EndColumn(const LineFacts& line);

#endif  // DRAVONE_CHECK_LINE_FINDINGS_H_
