#ifndef DRAVONE_PLATFORM_POSIX_POSIX_FILES_H_
#define DRAVONE_PLATFORM_POSIX_POSIX_FILES_H_

#include <cstddef>
#include <string>

#include "platform/platform.h"

// The raw file calls on POSIX. POSIX has no sharing modes, so others may
// always read and write a file the program holds open.
namespace platform::posix_files {

int OpenForReading(const std::string& name, FileHandle* file);
int CreateForWriting(const std::string& name, FileHandle* file);
int ProbeForReading(const std::string& name);
int Read(FileHandle file, char* buffer, std::size_t size, std::size_t* got);
int Write(FileHandle file, const char* data, std::size_t size);
int Close(FileHandle file);

}  // namespace platform::posix_files

#endif  // DRAVONE_PLATFORM_POSIX_POSIX_FILES_H_
