#include "app/run_program.h"

#include <exception>
#include <new>

#include "app/integrity_check.h"
#include "app/message_box.h"
#include "app/run_state.h"
#include "lastrun/record_last_run.h"
#include "reminders/reminder_list.h"
#include "textio/error_report.h"
#include "textio/exceptions.h"

namespace {

[[noreturn]] void EndWithErrorReport(const std::string& class_name,
                                     const void* address,
                                     const std::string& message) {
  ShowErrorReport(class_name, address, message);
  EndRun(1);
}

}  // namespace

void RunProgram() {
  if (!ExecutableIsUnaltered()) {
    ShowMessage(" *** Software Quarnel ***\r O programa foi alterado.");
    EndRun(1);
  }
  BeginRun();
  try {
    RecordLastRun();
    RunReminders();
  } catch (const Exception& error) {
    EndWithErrorReport(error.ClassName(), error.Address(), error.what());
  } catch (const std::bad_alloc&) {
    EndWithErrorReport("EOutOfMemory", nullptr, "Out of memory");
  } catch (const std::exception& error) {
    EndWithErrorReport("Exception", nullptr, error.what());
  }
  EndRun(0);
}
