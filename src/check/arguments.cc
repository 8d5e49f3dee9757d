/*
 * Turns the command line into a CheckRequest in two passes. ParseArguments walks the arguments
 * once, filling Options and failing at once on an unknown option, a repeated option, a missing
 * value or a second list name. Validate then checks how the options combine and parses their
 * values. Help and version take precedence over every check in Validate, and with no date option
 * the mode stays kCheck.
 */
#include "check/arguments.h"

#include <optional>

namespace {

using Kind = ArgumentError::Kind;

struct Options {
  std::optional<std::string> on, from, to, days;
  std::optional<std::string> list;
  bool help = false;
  bool version = false;
};

// Only options that take a value have a slot; nullptr makes the caller report an unknown option,
// so "--help=x" is unknown too.
std::optional<std::string>* ValueSlot(Options& options,
                                      const std::string& name) {
  if (name == "--on") return &options.on;
  if (name == "--from") return &options.from;
  if (name == "--to") return &options.to;
  if (name == "--days") return &options.days;
  return nullptr;
}

// A number of days in range, written in plain digits.
std::optional<int> ParseDays(const std::string& text) {
  // At most 4 digits keeps the total at 9999 or below, so it cannot overflow; leading zeros pass,
  // and "0007" gives 7.
  if (text.empty() || text.size() > 4) return {};
  int days = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return {};
    days = days * 10 + (c - '0');
  }
  // 0 and anything above kMostPreviewDays are refused.
  if (days < 1 || days > kMostPreviewDays) return {};
  return days;
}

std::variant<CheckRequest, ArgumentError> Validate(const Options& options,
                                                   CheckRequest request) {
  if (options.help) {
    request.mode = CheckRequest::Mode::kHelp;
    return request;
  }
  if (options.version) {
    request.mode = CheckRequest::Mode::kVersion;
    return request;
  }
  // --from and --to together count as one form, so "--on X --days 3" gives 2 and a conflict, while
  // a lone --from is caught just below.
  const int forms = (options.on ? 1 : 0) + (options.from || options.to) +
                    (options.days ? 1 : 0);
  if (forms > 1) return ArgumentError{Kind::kConflicting, "", ""};
  if (options.from.has_value() != options.to.has_value()) {
    return ArgumentError{Kind::kFromWithoutTo, "", ""};
  }
  if (options.on) {
    const auto on = ParseDate(*options.on);
    if (!on) return ArgumentError{Kind::kNotADate, *options.on, ""};
    request.mode = CheckRequest::Mode::kPreview;
    request.first = request.last = *on;
  } else if (options.from) {
    const auto first = ParseDate(*options.from);
    if (!first) return ArgumentError{Kind::kNotADate, *options.from, ""};
    const auto last = ParseDate(*options.to);
    if (!last) return ArgumentError{Kind::kNotADate, *options.to, ""};
    // Equal dates pass, giving a one-day preview.
    if (*last < *first) {
      return ArgumentError{Kind::kLastBeforeFirst, *options.to, *options.from};
    }
    request.mode = CheckRequest::Mode::kPreview;
    request.first = *first;
    request.last = *last;
  } else if (options.days) {
    const auto days = ParseDays(*options.days);
    if (!days) return ArgumentError{Kind::kDaysOutOfRange, *options.days, ""};
    request.mode = CheckRequest::Mode::kPreviewFromToday;
    request.days = *days;
  }
  if (options.list) request.list = *options.list;
  return request;
}

}  // namespace

std::variant<CheckRequest, ArgumentError> ParseArguments(
    const std::vector<std::string>& arguments) {
  Options options;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // "/?" asks for help as Windows commands take it.
    if (!options_ended && argument == "/?") {
      options.help = true;
      continue;
    }
    // A lone "-" is not an option and becomes the list name; after "--" every argument, "-x"
    // included, is taken as a list name.
    const bool is_option =
        !options_ended && argument.size() > 1 && argument[0] == '-';
    if (!is_option) {
      if (options.list) return ArgumentError{Kind::kSecondList, argument, ""};
      options.list = argument;
      continue;
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    if (argument == "-h" || argument == "--help") {
      options.help = true;
      continue;
    }
    if (argument == "--version") {
      options.version = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    std::optional<std::string>* slot = ValueSlot(options, name);
    if (!slot) return ArgumentError{Kind::kUnknownOption, argument, ""};
    // Repeating a value option is reported as a conflict, the same as using two forms.
    if (slot->has_value()) return ArgumentError{Kind::kConflicting, "", ""};
    // "--on=" stores an empty value that ParseDate later refuses; in the spaced form the next
    // argument is taken whatever it is, so "--on --days" makes "--days" the date.
    if (equals != std::string::npos) {
      *slot = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      *slot = arguments[++i];
    } else {
      return ArgumentError{Kind::kMissingValue, name, ""};
    }
  }
  // Errors found above return before Validate runs, so "--help --bogus" still fails as an unknown
  // option.
  return Validate(options, CheckRequest{});
}
