#ifndef DRAVONE_CHECK_LIST_CHECK_H_
#define DRAVONE_CHECK_LIST_CHECK_H_

#include <string>

#include "check/check_context.h"

// Reads the list and the last-run record beside it as the program does,
// prints a line for each finding and a summary, and gives the exit code.
int CheckList(const CheckContext& context, const std::string& list);

#endif  // DRAVONE_CHECK_LIST_CHECK_H_
