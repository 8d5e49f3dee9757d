#include "lastrun/record_reading.h"

#include <cstdint>

#include "lastrun/record_steps.h"
#include "textio/io_error.h"

namespace {

constexpr int kFieldCount = 7;

}  // namespace

RecordReading ReadRecord(TextFile& file) {
  RecordReading record;
  std::uint16_t* const fields[kFieldCount] = {
      &record.fields.year,       &record.fields.month,  &record.fields.day,
      &record.fields.hour,       &record.fields.minute, &record.fields.second,
      &record.fields.millisecond};
  // A failed open leaves its error to the reads, which store their own.
  record.open_error = TakeIoError();
  record.error = record.open_error;
  for (int number = 1; number <= kFieldCount; ++number) {
    *fields[number - 1] = static_cast<std::uint16_t>(ReadNumber(file));
    if (const int error = TakeIoError(); error != 0) {
      record.error = error;
      if (record.failed_number == 0) record.failed_number = number;
    }
  }
  SkipLineEnd(file);
  if (const int error = TakeIoError(); error != 0) record.error = error;
  StoreIoError(record.error);
  return record;
}

namespace {

// The record steps as the checker asks them: each tried without writing,
// creating or cutting anything, the first that would fail noted where the
// start would stop.
class Asking {
 public:
  Asking(platform::Files& files, const std::string& name)
      : files_(files), name_(name) {}

  bool RecordFound() {
    probe_error_ = name_.empty() ? 2 : files_.ProbeForReading(name_);
    return probe_error_ == 0;
  }
  bool Read() {
    TextFile file(files_);
    OpenForReading(file, name_);
    outlook_.reading = ReadRecord(file);
    // The start's check, which this asking takes in its stead.
    TakeIoError();
    if (StateOf(file) != TextFileState::kClosed) CloseTextFile(file);
    TakeIoError();
    // Windows refuses the open while another program writes the file: the
    // reads' own error then hides why.
    outlook_.open_error = outlook_.reading.open_error;
    return outlook_.reading.error == 0 ||
           Fails(RecordOutlook::Step::kRead, outlook_.reading.error);
  }
  void Report() {}
  bool Rewrite() {
    outlook_.write_error = files_.ProbeForWriting(name_);
    return outlook_.write_error == 0 ||
           Fails(RecordOutlook::Step::kRewrite, outlook_.write_error);
  }
  bool Create() {
    outlook_.probe_error = probe_error_;
    outlook_.write_error = files_.ProbeForWriting(name_);
    // A full disk lets the creation through and fails the writes. Else the
    // writes on the file that could not be created fail after it, and the
    // start's check finds theirs.
    return outlook_.write_error == 0 ||
           Fails(RecordOutlook::Step::kCreate,
                 outlook_.write_error == 112 ? 112 : 103);
  }
  // The close of a file just written cannot be asked about.
  void Close() {}

  const RecordOutlook& outlook() const { return outlook_; }

 private:
  bool Fails(RecordOutlook::Step step, int error) {
    outlook_.failing = step;
    outlook_.error = error;
    if (step != RecordOutlook::Step::kRead) {
      outlook_.bar = files_.WhatBarsWriting(name_);
    }
    return false;
  }

  platform::Files& files_;
  const std::string& name_;
  int probe_error_ = 0;
  RecordOutlook outlook_;
};

}  // namespace

RecordOutlook ForeseeRecord(platform::Files& files, const std::string& name) {
  Asking asking(files, name);
  GoThroughRecordSteps(asking);
  return asking.outlook();
}
