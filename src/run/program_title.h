#ifndef DRAVONE_RUN_PROGRAM_TITLE_H_
#define DRAVONE_RUN_PROGRAM_TITLE_H_

#include <string>

// The caption of the program's boxes, from its file name: everything from
// the first dot cut off, the first character kept, the others in lower case
// ("DRAVONE.EXE" gives "Dravone").
std::string ProgramTitle(const std::string& file_name);

#endif  // DRAVONE_RUN_PROGRAM_TITLE_H_
