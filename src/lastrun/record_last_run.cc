#include "lastrun/record_last_run.h"

#include <cstdint>

#include "lastrun/last_run_report.h"
#include "lastrun/record_reading.h"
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

void RewriteRecord(TextFile& file, const platform::ClockReading& now) {
  CreateForWriting(file, kRecordName);
  CheckIo();
  WriteFields(file, {now.year, now.month, now.day, now.hour, now.minute,
                     now.second, now.millisecond});
  CheckIo();
}

// A failed creation shows at the check after the writes.
void CreateFirstRecord(TextFile& file, const platform::ClockReading& now) {
  CreateForWriting(file, kRecordName);
  WriteFields(file, {now.year, now.month, now.day});
  CheckIo();
}

}  // namespace

void RecordLastRun(Run& run) {
  TextFile& file = run.DataFile();
  if (ProbeFile(run.os().files, kRecordName)) {
    // A failed open shows at the check, as the reads on the closed file
    // store 104.
    OpenForReading(file, kRecordName);
    const RecordReading record = ReadRecord(file);
    CheckIo();
    if (run.FirstParameter().empty()) {
      const std::string report = ComposeLastRunReport(record.fields);
      SoundBeepBurst(run.os().boxes);
      ShowMessage(run.os(), report);
    }
    RewriteRecord(file, run.StartTime());
  } else {
    CreateFirstRecord(file, run.StartTime());
  }
  CloseTextFile(file);
  CheckIo();
}
