#include "textio/io_error.h"

#include "textio/exceptions.h"

namespace io_error_internal {
int pending = 0;
}  // namespace io_error_internal

using io_error_internal::pending;

void StoreIoError(int error) { pending = error; }

int TakeIoError() {
  const int error = pending;
  pending = 0;
  return error;
}

__attribute__((noinline)) void RaisePendingIoError() {
  const int error = TakeIoError();
  throw EInOutError(error, __builtin_return_address(0));
}
