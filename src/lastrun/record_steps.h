#ifndef DRAVONE_LASTRUN_RECORD_STEPS_H_
#define DRAVONE_LASTRUN_RECORD_STEPS_H_

// The record step of a start as one sequence of steps, gone through by the
// start, which performs each (record_last_run.cc), and by the list checker,
// which only asks whether each would go through (ForeseeRecord): the two
// cannot take the steps in different orders.
//
// `Way` gives each step; each gives whether the start goes on after it (a
// start that performs them ends in the error report instead of giving
// false):
//   bool RecordFound()  whether there is a record the start can read;
//   bool Read()         open and read it, and the check after;
//   void Report()       the report of the last run;
//   bool Rewrite()      the new record written over the old one;
//   bool Create()       the first record, where none could be read;
//   void Close()        the close and its check.
template <typename Way>
void GoThroughRecordSteps(Way& way) {
  if (way.RecordFound()) {
    if (!way.Read()) return;
    way.Report();
    if (!way.Rewrite()) return;
  } else if (!way.Create()) {
    return;
  }
  way.Close();
}

#endif  // DRAVONE_LASTRUN_RECORD_STEPS_H_
