#include "lastrun/record_last_run.h"

#include <cstdint>

#include "lastrun/last_run_report.h"
#include "lastrun/record_reading.h"
#include "lastrun/record_steps.h"
#include "run/messages.h"
#include "textio/io_error.h"
#include "textio/text_file.h"

namespace {

constexpr char kRecordName[] = "dravone.tim";

void WriteFields(TextFile& file, std::initializer_list<std::uint16_t> fields) {
  bool first = true;
  for (const std::uint16_t field : fields) {
    if (!first) WriteCharacter(file, ' ');
    WriteNumber(file, field);
    first = false;
  }
  WriteLineEnd(file);
}

// The record steps as the start takes them: each performed, and a failure
// ends the start at the check after it.
class Performing {
 public:
  explicit Performing(Run& run) : run_(run), file_(run.DataFile()) {}

  bool RecordFound() { return ProbeFile(run_.os().files, kRecordName); }
  bool Read() {
    // A failed open shows at the check, as the reads on the closed file
    // store 104.
    OpenForReading(file_, kRecordName);
    record_ = ReadRecord(file_);
    CheckIo();
    return true;
  }
  void Report() {
    if (!run_.FirstParameter().empty()) return;
    const std::string report = ComposeLastRunReport(record_.fields);
    SoundBeepBurst(run_.os().boxes);
    ShowMessage(run_.os(), report);
  }
  bool Rewrite() {
    const platform::ClockReading& now = run_.StartTime();
    CreateForWriting(file_, kRecordName);
    CheckIo();
    WriteFields(file_, {now.year, now.month, now.day, now.hour, now.minute,
                        now.second, now.millisecond});
    CheckIo();
    return true;
  }
  bool Create() {
    const platform::ClockReading& now = run_.StartTime();
    // A failed creation shows at the check after the writes.
    CreateForWriting(file_, kRecordName);
    WriteFields(file_, {now.year, now.month, now.day});
    CheckIo();
    return true;
  }
  void Close() {
    CloseTextFile(file_);
    CheckIo();
  }

 private:
  Run& run_;
  TextFile& file_;
  RecordReading record_;
};

}  // namespace

void RecordLastRun(Run& run) {
  Performing performing(run);
  GoThroughRecordSteps(performing);
}
