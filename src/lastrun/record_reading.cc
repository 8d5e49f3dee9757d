#include "lastrun/record_reading.h"

#include <cstdint>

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
  record.error = TakeIoError();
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

RecordOutlook ForeseeRecord(platform::Files& files, const std::string& name) {
  // The start's own steps (lastrun/record_last_run.cc), each tried without
  // changing anything: the probe, then the read and the rewrite, or the
  // creation.
  RecordOutlook outlook;
  const int probe_error = name.empty() ? 2 : files.ProbeForReading(name);
  if (probe_error == 0) {
    TextFile file(files);
    OpenForReading(file, name);
    // Windows refuses the open while another program writes the file: the
    // reads' own error then hides why.
    outlook.open_error = TakeIoError();
    StoreIoError(outlook.open_error);
    outlook.reading = ReadRecord(file);
    TakeIoError();
    if (StateOf(file) != TextFileState::kClosed) CloseTextFile(file);
    TakeIoError();
    if (outlook.reading.error != 0) {
      outlook.failing = RecordOutlook::Step::kRead;
      outlook.error = outlook.reading.error;
      return outlook;
    }
    outlook.write_error = files.ProbeForWriting(name);
    if (outlook.write_error != 0) {
      outlook.failing = RecordOutlook::Step::kRewrite;
      outlook.error = outlook.write_error;
      outlook.bar = files.WhatBarsWriting(name);
    }
    return outlook;
  }
  outlook.probe_error = probe_error;
  outlook.write_error = files.ProbeForWriting(name);
  if (outlook.write_error != 0) {
    outlook.failing = RecordOutlook::Step::kCreate;
    // A full disk lets the creation through and fails the writes. Else the
    // writes on the file that could not be created fail after it, and the
    // start's check finds theirs.
    outlook.error = outlook.write_error == 112 ? 112 : 103;
    outlook.bar = files.WhatBarsWriting(name);
  }
  return outlook;
}
