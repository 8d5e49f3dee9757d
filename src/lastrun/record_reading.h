#ifndef DRAVONE_LASTRUN_RECORD_READING_H_
#define DRAVONE_LASTRUN_RECORD_READING_H_

#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "textio/text_file.h"

// The last-run record read the one way there is, by the start and by the
// list checker: seven numbers and a line end, checked once after them all.

struct RecordReading {
  // Each number cut to its 16 bits, as the report shows it.
  platform::ClockReading fields;
  // The error the check after the reads finds: the one stored last; 0 when
  // none was.
  int error = 0;
  // The first of the seven numbers, from 1, whose read stored an error; 0
  // when none did.
  int failed_number = 0;
};

// Reads the record from `file`, just opened for reading (or failed to
// open: the reads then fail too), and leaves its error pending for the
// caller's check, as the reads left it.
RecordReading ReadRecord(TextFile& file);

// What the next start will meet in the record `name`, found without
// writing, creating or cutting anything.
struct RecordOutlook {
  enum class Step {
    // The start goes on.
    kNone,
    // Reading the record fails.
    kRead,
    // The record is read; writing the new one over it fails.
    kRewrite,
    // There is no record the start can read, and creating one fails.
    kCreate,
  };
  Step failing = Step::kNone;
  // The error that ends the start, as its report gives it.
  int error = 0;
  // kRewrite and kCreate: why the file cannot be written, as the raw file
  // call gives it.
  int write_error = 0;
  // kCreate: why the start could not read the record (2 when there is
  // none).
  int probe_error = 0;
  // kRead: why it could not open the record it found, or 0.
  int open_error = 0;
  // kRewrite and kCreate: what bars the write, where its number does not
  // tell.
  platform::WriteBar bar = platform::WriteBar::kNone;
  RecordReading reading;
};

RecordOutlook ForeseeRecord(platform::Files& files, const std::string& name);

#endif  // DRAVONE_LASTRUN_RECORD_READING_H_
