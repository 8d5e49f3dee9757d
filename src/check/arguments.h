#ifndef DRAVONE_CHECK_ARGUMENTS_H_
#define DRAVONE_CHECK_ARGUMENTS_H_

#include <string>
#include <variant>
#include <vector>

#include "check/calendar.h"

// The list the program reads, in the folder it starts in.
constexpr char kListName[] = "dravone.txt";

// The most days a preview counted from today covers: ten years.
constexpr int kMostPreviewDays = 3660;

// What the command line asks for.
struct CheckRequest {
  enum class Mode {
    // Report the lines that need a look.
    kCheck,
    // List what each day from `first` to `last` shows.
    kPreview,
    // List what each of `days` days from today shows.
    kPreviewFromToday,
    kHelp,
    kVersion,
  };
  Mode mode = Mode::kCheck;
  std::string list = kListName;
  Date first;
  Date last;
  int days = 0;
};

struct ArgumentError {
  enum class Kind {
    kUnknownOption,
    kMissingValue,
    kNotADate,
    kDaysOutOfRange,
    kLastBeforeFirst,
    kFromWithoutTo,
    kConflicting,
    kSecondList,
  };
  Kind kind;
  // The argument at fault.
  std::string argument;
  // kLastBeforeFirst: the --from date, `argument` being the --to one.
  std::string other;
};

// `arguments` are those after the program's name. "--opt VALUE" and
// "--opt=VALUE" both do; "--" ends the options.
std::variant<CheckRequest, ArgumentError> ParseArguments(
    const std::vector<std::string>& arguments);

#endif  // DRAVONE_CHECK_ARGUMENTS_H_
