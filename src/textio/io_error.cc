#include "textio/io_error.h"

#include "textio/exceptions.h"

namespace {
int g_pending_io_error = 0;
}  // namespace

void StoreIoError(int error) { g_pending_io_error = error; }

int TakeIoError() {
  const int error = g_pending_io_error;
  g_pending_io_error = 0;
  return error;
}

// Not inlined, so its return address is the failing check's call site,
// which the error report shows.
__attribute__((noinline)) void CheckIo() {
  if (g_pending_io_error == 0) return;
  const int error = TakeIoError();
  throw EInOutError(error, __builtin_return_address(0));
}
