#ifndef DRAVONE_REMINDERS_LIST_READING_H_
#define DRAVONE_REMINDERS_LIST_READING_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "reminders/reminder_line.h"
#include "textio/pass_over_lines.h"
#include "textio/text_file.h"

// The reminder list read the one way there is: by its byte-order mark, in
// lines ended by CR, LF or CR LF, up to a byte 26 or the end of the file.
// The program's stage reads it through here, and so does the list checker,
// so the checker sees exactly the lines and texts the program sees.

// Opens the list for reading; 0 or the error number.
int OpenReminderList(TextFile& list, const std::string& name);

// The line being read, as a reader's visitor gets it.
class ListLine {
 public:
  // A piece of the rest of a line holds at least this many bytes, or the
  // whole rest.
  static constexpr std::size_t kPieceSize = 64 * 1024;

  ListLine(TextFile& list, std::string& gathered, std::size_t number)
      : list_(list),
        gathered_(gathered),
        number_(number),
        head_(ReadTextLine(list, gathered, kPatternAndBlankLength)),
        reminder_(ParseReminderLine(head_)) {}

  // From 1, among the lines not passed over.
  std::size_t number() const { return number_; }
  // The line's first bytes: the whole line, or at least its date pattern
  // and the blank after it; valid until the next piece is read.
  std::string_view head() const { return head_; }
  // The fields cut from the line; its text points into the head.
  const Reminder& reminder() const { return reminder_; }
  // The reminder text whole, as the alert shows it. Read once, instead of
  // the pieces.
  std::string TakeText() {
    std::string text(reminder_.text);
    ReadRestOfLine(list_, text);
    return text;
  }
  // The next piece of the line after the head; empty at its end.
  std::string_view NextPiece() {
    return ReadTextLine(list_, gathered_, kPieceSize);
  }

 private:
  TextFile& list_;
  std::string& gathered_;
  std::size_t number_;
  std::string_view head_;
  Reminder reminder_;
};

// Reads a list opened by OpenReminderList to its end, calling on
// `visitor`:
// - `static constexpr bool kReadsEveryLine`: false lets it pass over the
//   lines that `RulesOut(head)` is true of where they lie, unread and
//   uncounted (textio/pass_over_lines.h); true gives every line its call
//   and its true number, and needs no RulesOut.
// - `Line(ListLine&)` for each line read, while it is read.
// - `LineRead()` once the line and its line end were read and checked.
// - `Check()` where the program checks for a failed read: the program
//   raises the error there, and the reading must stop.
template <typename Visitor>
class ReminderListReader {
 public:
  explicit ReminderListReader(TextFile& list) : list_(list) {}

  void Read(Visitor& visitor) {
    // Editors that save "UTF-8 with BOM" put it before the first date;
    // Windows tools that save "Unicode" write UTF-16.
    ReadByByteOrderMark(list_);
    for (;;) {
      if constexpr (!Visitor::kReadsEveryLine) {
        // Most lines are not due and say so in their first bytes: they are
        // passed over where they lie, the others go line by line below. No
        // check is skipped that could fail: passing over reads nothing.
        PassOverLines(list_, kPatternLength, [&visitor](const char* head) {
          return visitor.RulesOut(head);
        });
      }
      const bool at_end = AtEndOfFile(list_);
      visitor.Check();
      if (at_end) break;
      {
        // A line is held whole only by a visitor that takes its text; the
        // line end is found past the rest, unread.
        ListLine line(list_, gathered_, ++lines_read_);
        visitor.Line(line);
        if constexpr (Visitor::kReadsEveryLine) {
          while (!line.NextPiece().empty()) {
          }
          last_line_unended_ = AtEndOfFile(list_);
        }
      }
      SkipLineEnd(list_);
      visitor.Check();
      visitor.LineRead();
    }
  }

  // The lines read one by one.
  std::size_t lines_read() const { return lines_read_; }

  struct EndMarker {
    // The line where a byte 26 ended the reading; 0 when the file ended.
    std::size_t line = 0;
    // It came after bytes of the last line read, not at a line's start.
    bool within_last_line = false;
    // The lines after it that hold anything: the rest of its own line
    // counts as one.
    std::size_t lines_after = 0;
  };
  // After a Read of every line that met no error: what a byte 26 that ended
  // the reading left unread. Leaves the error of a failed read pending.
  EndMarker FindEndMarker() {
    EndMarker marker;
    if (!PassEndMarker(list_)) return marker;
    marker.within_last_line = lines_read_ != 0 && last_line_unended_;
    marker.line = marker.within_last_line ? lines_read_ : lines_read_ + 1;
    bool line_holds_bytes = false;
    for (;;) {
      while (!ReadTextLine(list_, gathered_, ListLine::kPieceSize).empty()) {
        line_holds_bytes = true;
      }
      if (AtEndOfFile(list_)) {
        // Another byte 26 is one more byte of the line.
        if (PassEndMarker(list_)) {
          line_holds_bytes = true;
          continue;
        }
        break;
      }
      SkipLineEnd(list_);
      if (line_holds_bytes) ++marker.lines_after;
      line_holds_bytes = false;
    }
    if (line_holds_bytes) ++marker.lines_after;
    return marker;
  }

 private:
  TextFile& list_;
  std::string gathered_;
  std::size_t lines_read_ = 0;
  // The last line ended at the end marker rather than at a line end.
  bool last_line_unended_ = false;
};

#endif  // DRAVONE_REMINDERS_LIST_READING_H_
