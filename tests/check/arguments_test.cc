/*
 * Tests ParseArguments against each command-line form it accepts and each error it reports.
 * Request parses a line that must succeed and hands back the CheckRequest. WhatIsWrong walks a
 * table of bad lines and checks both the error kind and the argument the error names.
 */
#include "check/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using Args = std::vector<std::string>;
using Kind = ArgumentError::Kind;
using Mode = CheckRequest::Mode;

// EXPECT_TRUE marks the test failed when parsing gives an error, but a default request is still
// returned. The caller's expectations then run and fail, instead of std::get throwing.
CheckRequest Request(const Args& arguments) {
  const auto parsed = ParseArguments(arguments);
  EXPECT_TRUE(std::holds_alternative<CheckRequest>(parsed))
      << testing::PrintToString(arguments);
  return std::holds_alternative<CheckRequest>(parsed)
             ? std::get<CheckRequest>(parsed)
             : CheckRequest{};
}

TEST(Arguments, WhatEachFormAsks) {
  // No arguments asks for a plain check of the default list.
  CheckRequest r = Request({});
  EXPECT_EQ(r.mode, Mode::kCheck);
  EXPECT_EQ(r.list, "dravone.txt");

  r = Request({"lista.txt"});
  EXPECT_EQ(r.mode, Mode::kCheck);
  EXPECT_EQ(r.list, "lista.txt");

  // --on sets first and last to the same day. A list name may come after the options, and options
  // may come after it, as the next case shows.
  r = Request({"--on", "2024-05-17", "l.txt"});
  EXPECT_EQ(r.mode, Mode::kPreview);
  EXPECT_EQ(FormatDate(r.first), "2024-05-17");
  EXPECT_EQ(FormatDate(r.last), "2024-05-17");
  EXPECT_EQ(r.list, "l.txt");

  // A value may follow its option after "=" or as the next argument, and a range may cross the end
  // of a year.
  r = Request({"l.txt", "--from=2024-12-30", "--to", "2025-01-02"});
  EXPECT_EQ(r.mode, Mode::kPreview);
  EXPECT_EQ(FormatDate(r.first), "2024-12-30");
  EXPECT_EQ(FormatDate(r.last), "2025-01-02");

  // 3660 is the largest day count accepted; the table below rejects 3661.
  r = Request({"--days", "3660"});
  EXPECT_EQ(r.mode, Mode::kPreviewFromToday);
  EXPECT_EQ(r.days, 3660);

  // After "--" every argument is a list name, even one that looks like an option or a help
  // request.
  r = Request({"--", "--on"});
  EXPECT_EQ(r.mode, Mode::kCheck);
  EXPECT_EQ(r.list, "--on");

  // A lone "-" is a list name, not an option.
  EXPECT_EQ(Request({"-"}).list, "-");
  EXPECT_EQ(Request({"--help"}).mode, Mode::kHelp);
  // Help wins wherever it stands, even after a list name, and even with --version placed before
  // it.
  EXPECT_EQ(Request({"x", "-h"}).mode, Mode::kHelp);
  EXPECT_EQ(Request({"/?"}).mode, Mode::kHelp);
  EXPECT_EQ(Request({"--", "/?"}).list, "/?");
  EXPECT_EQ(Request({"--version"}).mode, Mode::kVersion);
  EXPECT_EQ(Request({"--version", "--help"}).mode, Mode::kHelp);
}

TEST(Arguments, WhatIsWrong) {
  struct {
    Args arguments;
    Kind kind;
    std::string argument;
  } const cases[] = {
      {{"--onn", "2024-05-17"}, Kind::kUnknownOption, "--onn"},
      {{"-x"}, Kind::kUnknownOption, "-x"},
      {{"--on"}, Kind::kMissingValue, "--on"},
      {{"--on", "2024-5-17"}, Kind::kNotADate, "2024-5-17"},
      {{"--on", "2023-02-29"}, Kind::kNotADate, "2023-02-29"},
      {{"--on=tomorrow"}, Kind::kNotADate, "tomorrow"},
      {{"--from", "2024-01-01", "--to", "2024-13-01"},
       Kind::kNotADate,
       "2024-13-01"},
      {{"--from", "2024-01-02", "--to", "2024-01-01"},
       Kind::kLastBeforeFirst,
       "2024-01-01"},
      {{"--from", "2024-01-02"}, Kind::kFromWithoutTo, ""},
      {{"--to", "2024-01-02"}, Kind::kFromWithoutTo, ""},
      {{"--days", "0"}, Kind::kDaysOutOfRange, "0"},
      {{"--days", "3661"}, Kind::kDaysOutOfRange, "3661"},
      {{"--days", "-5"}, Kind::kDaysOutOfRange, "-5"},
      {{"--days", "7x"}, Kind::kDaysOutOfRange, "7x"},
      {{"--days", ""}, Kind::kDaysOutOfRange, ""},
      {{"--on", "2024-05-17", "--days", "3"}, Kind::kConflicting, ""},
      {{"--on", "2024-05-17", "--on", "2024-05-18"}, Kind::kConflicting, ""},
      {{"a.txt", "b.txt"}, Kind::kSecondList, "b.txt"},
  };
  // An error found only in the combination of options, such as --from without --to or two
  // conflicting options, names an empty argument. ASSERT_NE ends the test at a row that parses, so
  // error is never followed when it is null.
  for (const auto& c : cases) {
    const auto parsed = ParseArguments(c.arguments);
    const auto* error = std::get_if<ArgumentError>(&parsed);
    ASSERT_NE(error, nullptr) << testing::PrintToString(c.arguments);
    EXPECT_EQ(error->kind, c.kind) << testing::PrintToString(c.arguments);
    EXPECT_EQ(error->argument, c.argument)
        << testing::PrintToString(c.arguments);
  }
}

}  // namespace
