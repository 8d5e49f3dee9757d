#ifndef DRAVONE_TEXTIO_IO_ERROR_H_
#define DRAVONE_TEXTIO_IO_ERROR_H_

// The one pending I/O error of the whole program: 0 when nothing is
// pending, else the number stored by the last failing file operation.

void StoreIoError(int error);

// Gives the pending I/O error and resets it to 0.
int TakeIoError();

// Raises an EInOutError when an I/O error is pending, and resets it. The
// error carries the address of the failing check's call site, which the
// error report shows.
void CheckIo();

#endif  // DRAVONE_TEXTIO_IO_ERROR_H_
