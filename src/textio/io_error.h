#ifndef DRAVONE_TEXTIO_IO_ERROR_H_
#define DRAVONE_TEXTIO_IO_ERROR_H_

// The one pending I/O error of the whole program: 0 when nothing is
// pending, else the number stored by the last failing file operation.

void StoreIoError(int error);

// Gives the pending I/O error and resets it to 0.
int TakeIoError();

// Raises an EInOutError for the pending I/O error, and resets it. Not
// inlined, so its return address is the failing check's call site, which
// the error report shows.
[[noreturn]] void RaisePendingIoError();

namespace io_error_internal {
extern int pending;
}  // namespace io_error_internal

// Raises an EInOutError when an I/O error is pending, and resets it. Inline:
// a check that passes is one comparison in the reading loop.
inline void CheckIo() {
  if (io_error_internal::pending != 0) RaisePendingIoError();
}

#endif  // DRAVONE_TEXTIO_IO_ERROR_H_
