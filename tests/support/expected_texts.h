#ifndef DRAVONE_TESTS_SUPPORT_EXPECTED_TEXTS_H_
#define DRAVONE_TESTS_SUPPORT_EXPECTED_TEXTS_H_

#include <string>

// The program's own texts as the user must see them, written out here once
// for every test, apart from the code that composes them.
namespace testing_support {

// What every alert starts with, up to the reminder's text.
extern const char kAlertHead[];

// The alert for a reminder text and the moment of the warning.
std::string AlertText(const std::string& reminder, const std::string& moment);

// The report of the last run, `when` as the program writes the moment.
std::string LastRunText(const std::string& when);

// The help on the list, in Windows-1252.
std::string UsageText();

}  // namespace testing_support

#endif  // DRAVONE_TESTS_SUPPORT_EXPECTED_TEXTS_H_
