#ifndef DRAVONE_APP_INTEGRITY_CHECK_H_
#define DRAVONE_APP_INTEGRITY_CHECK_H_

#include <string>

#include "platform/process.h"

// The build appends "DRVSTAMP" and the hex SHA-256 of the executable's
// bytes before it; this is that trailer for a digest.
std::string StampTrailer(const platform::Sha256Digest& digest);

// True when the program's own executable still carries a trailer that
// matches its bytes.
bool ExecutableIsUnaltered(platform::Process& process);

#endif  // DRAVONE_APP_INTEGRITY_CHECK_H_
