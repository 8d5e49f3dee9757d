/*
 * Builds the error text "Exception <class> in module <module> at <address>." with the address
 * written as at least eight upper-case hex digits. A new line and the message follow, and the
 * message gets a final stop when it lacks one, while an empty message gets none. The text is then
 * shown in an error box titled "Application Error".
 */
#include "textio/error_report.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

std::string ComposeErrorReport(const std::string& class_name,
                               const std::string& module_name,
                               const void* address,
                               const std::string& message) {
  char written_address[32];
  std::snprintf(written_address, sizeof written_address, "%08" PRIXPTR,
                reinterpret_cast<std::uintptr_t>(address));
  const bool needs_stop = !message.empty() && message.back() != '.';
  return "Exception " + class_name + " in module " + module_name + " at " +
         written_address + ".\n" + message + (needs_stop ? "." : "");
}

void ShowErrorReport(platform::Boxes& boxes, const std::string& module_name,
                     const std::string& class_name, const void* address,
                     const std::string& message) {
  boxes.ShowErrorBox(
      "Application Error",
      ComposeErrorReport(class_name, module_name, address, message));
}
