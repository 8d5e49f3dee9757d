#ifndef DRAVONE_TEXTIO_ERROR_REPORT_H_
#define DRAVONE_TEXTIO_ERROR_REPORT_H_

#include <string>

#include "platform/boxes.h"

// The report of an error object that left the run: its class name, the
// program's file name, where it was raised, and its message.
std::string ComposeErrorReport(const std::string& class_name,
                               const std::string& module_name,
                               const void* address, const std::string& message);

// Shows the report in the system's error box and returns when it is closed.
void ShowErrorReport(platform::Boxes& boxes, const std::string& module_name,
                     const std::string& class_name, const void* address,
                     const std::string& message);

#endif  // DRAVONE_TEXTIO_ERROR_REPORT_H_
