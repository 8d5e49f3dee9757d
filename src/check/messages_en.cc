/*
 * Builds the English wording of every checker message as one MessageTexts value and hands out a
 * single shared instance of it. Each text is a template: {1}, {2} and on mark numbered slots, and
 * a text may use them out of order or more than once. Members ending in _one pair with a plain or
 * _many form, splitting a count of one from other counts.
 */
#include "check/message_texts.h"

namespace {

// Fills a default-constructed value member by member; a MessageTexts member not set here would
// keep its default in English.
MessageTexts MakeEnglishTexts() {
  MessageTexts texts;
  // The count of one is spelled out in the words, so this form has no slot; too_short takes the
  // count as {1}.
  texts.too_short_one = "line too short to be read (1 character): never shown";
  texts.too_short = "line too short to be read ({1} characters): never shown";
  texts.not_a_date =
      "shown every day: \"{1}\" is not a date, it is read as 0000-00-00; "
      "text \"{2}\"";
  // {3} follows {2} with no space, and each outcome_ text below opens with a comma and a space, so
  // one of them fits straight into that slot.
  texts.misread_date = "date \"{1}\" is read as {2}{3}; text \"{4}\"";
  texts.outcome_never = ", which is never shown: {1}";
  texts.outcome_every_day = ", shown every day";
  texts.outcome_leap_years = ", shown only in leap years";
  texts.outcome_no_more = ", whose last day, {1}, is past";
  texts.never_shown = "never shown: {1}";
  texts.no_such_month = "there is no month {1}";
  texts.no_such_day = "there is no day {1}";
  texts.no_such_day_in_month = "month {1} has no day {2}";
  texts.not_leap_year = "{1} is not a leap year, it has no 29 February";
  texts.leap_years_only = "29 February: shown only in leap years, next on {1}";
  texts.no_more = "never shown again: its last day, {1}, is past";
  texts.first_character_lost =
      "character 11 is \"{1}\", not a blank: it is lost, and the text "
      "reads \"{2}\"";
  texts.no_text = "no text after the date: the box shows an empty reminder";
  texts.single_ampersand =
      "a single \"&\" is hidden and underlines the next character (write "
      "\"&&\" for \"&\"): the box shows \"{1}\"";
  texts.mixed_encoding =
      "the text mixes UTF-8 with other bytes, so the box reads it all as "
      "Windows-1252: \"{1}\"";
  texts.not_windows_1252 =
      "byte {1} is neither UTF-8 nor Windows-1252: the box shows \"{2}\"";
  texts.nul_byte =
      "a NUL byte (byte 0) in the text: a desktop box shows the text only "
      "up to it";
  texts.nul_bytes =
      "{1} NUL bytes (byte 0) in the text: a desktop box shows the text "
      "only up to the first";
  texts.end_marker_line =
      "byte 26 ends the list here: the line after it is never read";
  texts.end_marker_lines =
      "byte 26 ends the list here: the {1} lines after it are never read";
  texts.utf16_without_mark =
      "the list looks like UTF-16 (Windows' \"Unicode\") saved without its "
      "byte-order mark, so the program reads it byte by byte and finds no "
      "dates: save it again as \"Unicode\" or \"UTF-8 with BOM\" (in "
      "Notepad: Save As, Encoding)";
  // Slots come as 1, 3, 2, 1: the record's name opens and closes the sentence, {3} is the failing
  // number's position and {2} the error report's text.
  texts.record_bad_number =
      "{1}: number {3} is not a valid number (letters, or out of range): "
      "the next start will end in the error report \"{2}\" instead of "
      "showing any reminder; deleting {1} clears it";
  texts.record_unreadable =
      "{1}: cannot be read (error {3}): the next start will end in the "
      "error report \"{2}\" instead of showing any reminder; deleting {1} "
      "clears it";
  // {3} is shaped for one of the record_ reasons below and {4} for one of the fix_ texts, each
  // reading as a clause after the colon or semicolon.
  texts.record_unwritable =
      "{1}: {3}: the next start will end in the error report \"{2}\" "
      "instead of showing any reminder; {4}";
  texts.record_read_only = "it is read-only, or you may not write it";
  texts.record_in_use = "another program holds it open";
  texts.record_read_only_disk = "it lies on a read-only disk";
  texts.record_read_only_folder =
      "it cannot be created there: the folder is read-only for you";
  texts.record_not_a_file =
      "it is not an ordinary file (a folder, a FIFO or a device), or you "
      "may neither read nor write it";
  texts.record_loop = "it is a loop of symbolic links";
  texts.record_write_error = "it cannot be written (error {1})";
  texts.fix_make_writable = "make it writable, or delete it";
  texts.fix_close_program = "close that program";
  texts.fix_writable_place =
      "keep the list in a folder you may write, or make this one writable";
  texts.fix_delete = "delete it: the next start creates a new one";
  // The three count slots are for whole phrases such as lines_many, which already carry their own
  // number, so summary has no words of its own.
  texts.summary = "{1}: {2}, {3}, {4}";
  texts.lines_one = "1 line read";
  texts.lines_many = "{1} lines read";
  texts.reminders_one = "1 reminder";
  texts.reminders_many = "{1} reminders";
  texts.findings_one = "1 finding";
  texts.findings_many = "{1} findings";
  texts.cannot_read =
      "dravone-check: {1}: cannot read the list: {2} (error {3})";
  // Unlike cannot_read, this form has no error number, and its {2} reads like one of the
  // not_a_file_ texts below.
  texts.cannot_read_not_a_file =
      "dravone-check: {1}: cannot read the list: {2}";
  texts.not_a_file_folder = "it is a folder; the list in it is {1}";
  texts.not_a_file_other =
      "it is a device or a FIFO, not a file; a list is a text file";
  texts.reason_no_file = "no such file";
  texts.reason_no_folder = "a folder in its name does not exist";
  texts.reason_too_many_open = "too many open files";
  texts.reason_access_denied =
      "access denied, or not an ordinary file (a folder, a FIFO or a "
      "device)";
  texts.reason_in_use = "another program is using it";
  texts.reason_name_too_long = "the name is too long";
  texts.reason_device_error = "the device failed to read it";
  texts.reason_unresolved_name =
      "the system cannot resolve its name (a loop of symbolic links?)";
  texts.reason_other = "a system error";
  texts.list_in_documents =
      "dravone-check: at login Dravone starts in your Documents folder, "
      "whose list is {1}; to check it: dravone-check \"{1}\"";
  texts.nothing_shown = "{1}: nothing shown";
  // usage has no line end while help ends with one: RunCheck writes usage, a newline, then help,
  // so help must close its own last line.
  texts.usage =
      "usage: dravone-check [FILE] [--on DATE | --from DATE --to DATE | "
      "--days N]";
  texts.help =
      "Reads a Dravone reminder list (FILE, dravone.txt by default) as the "
      "program\n"
      "reads it, and reports the lines that will not do what they look "
      "like, and a\n"
      "dravone.tim beside it that would stop the next start.\n"
      "  --on DATE              the reminders shown on DATE (YYYY-MM-DD)\n"
      "  --from DATE --to DATE  the reminders shown on each day of that "
      "range\n"
      "  --days N               the reminders shown on each of N days "
      "from today\n"
      "  --version              the version of dravone-check\n"
      "Exit status: 0 nothing to report, 1 findings, 2 the list cannot be "
      "read or\n"
      "an argument is wrong.\n";
  texts.usage_error = "dravone-check: {1}; {2}";
  texts.unknown_option = "unknown option \"{1}\"";
  texts.missing_value = "{1} needs a value";
  texts.not_a_date_argument = "\"{1}\" is not a date (YYYY-MM-DD)";
  // {2} comes before {1}, so slot numbers follow the values given, not their order in the
  // sentence.
  texts.days_out_of_range = "--days takes a number from 1 to {2}, not \"{1}\"";
  texts.last_before_first = "--to {1} comes before --from {2}";
  texts.from_without_to = "--from and --to go together";
  texts.conflicting = "give only one of --on, --from and --to, --days";
  texts.second_list = "one list at a time, not also \"{1}\"";
  return texts;
}

}  // namespace

// The function-local static is built on the first call only, and C++ makes that first build safe
// against concurrent callers; every call returns the same object, which lives until the program
// ends.
const MessageTexts& EnglishTexts() {
  static const MessageTexts texts = MakeEnglishTexts();
  return texts;
}
