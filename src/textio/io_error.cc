#include "textio/io_error.h"

#include "textio/exceptions.h"

namespace {

int pending = 0;

// Never inlined: its return address lies in the check that called it, which
// whole-program optimisation inlines into the failing check's caller.
[[noreturn]] __attribute__((noinline, cold)) void RaisePendingIoError() {
  const int error = TakeIoError();
  throw EInOutError(error, __builtin_return_address(0));
}

}  // namespace

void StoreIoError(int error) { pending = error; }

int TakeIoError() {
  const int error = pending;
  pending = 0;
  return error;
}

void CheckIo() {
  if (pending != 0) RaisePendingIoError();
}
