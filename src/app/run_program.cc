/*
 * Runs one start of the program. It checks the executable's stamp, then records the last run and
 * runs the reminders, and turns any caught exception into an error report and exit code 1.
 */
#include "app/run_program.h"

#include <exception>
#include <new>

#include "app/integrity_check.h"
#include "lastrun/record_last_run.h"
#include "reminders/reminder_list.h"
#include "run/messages.h"
#include "run/run.h"
#include "textio/error_report.h"
#include "textio/exceptions.h"

namespace {

[[noreturn]] void EndWithErrorReport(Run& run, const std::string& class_name,
                                     const void* address,
                                     const std::string& message) {
  ShowErrorReport(run.os().boxes, run.os().process.ExecutableFileName(),
                  class_name, address, message);
  run.EndRun(1);
}

}  // namespace

void RunProgram(const platform::Platform& os) {
  // The check comes before the Run is built, so an altered executable exits with 1 without
  // recording or reading anything.
  if (!ExecutableIsUnaltered(os.process)) {
    ShowMessage(os, " *** Software Quarnel ***\r O programa foi alterado.");
    os.process.Exit(1);
  }
  Run run(os);
  try {
    RecordLastRun(run);
    RunReminders(run);
  } catch (const Exception& error) {
    EndWithErrorReport(run, error.ClassName(), error.Address(), error.what());
  } catch (const std::bad_alloc&) {
    EndWithErrorReport(run, "EOutOfMemory", nullptr, "Out of memory");
  } catch (const std::exception& error) {
    EndWithErrorReport(run, "Exception", nullptr, error.what());
  }
  // Reached only when both stages return normally, because EndWithErrorReport never returns.
  run.EndRun(0);
}
