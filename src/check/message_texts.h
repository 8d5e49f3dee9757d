#ifndef DRAVONE_CHECK_MESSAGE_TEXTS_H_
#define DRAVONE_CHECK_MESSAGE_TEXTS_H_

#include <string_view>

// The checker's words in one language, UTF-8. "{1}", "{2}"... stand for the
// values each text names.
struct MessageTexts {
  // Findings of a line.
  const char* too_short_one = nullptr;
  const char* too_short = nullptr;   // {1} characters
  const char* not_a_date = nullptr;  // {1} as written, {2} text
  const char* misread_date =
      nullptr;  // {1} as written, {2} as read, {3} outcome, {4} text
  const char* outcome_never = nullptr;  // {1} reason
  const char* outcome_every_day = nullptr;
  const char* outcome_leap_years = nullptr;
  const char* outcome_no_more = nullptr;       // {1} last day
  const char* never_shown = nullptr;           // {1} reason
  const char* no_such_month = nullptr;         // {1} month
  const char* no_such_day = nullptr;           // {1} day
  const char* no_such_day_in_month = nullptr;  // {1} month, {2} day
  const char* not_leap_year = nullptr;         // {1} year
  const char* leap_years_only = nullptr;       // {1} next day
  const char* no_more = nullptr;               // {1} last day
  const char* first_character_lost = nullptr;  // {1} character, {2} text
  const char* no_text = nullptr;
  const char* single_ampersand = nullptr;  // {1} text
  const char* mixed_encoding = nullptr;    // {1} text
  const char* not_windows_1252 = nullptr;  // {1} byte, {2} text
  const char* nul_byte = nullptr;
  const char* nul_bytes = nullptr;  // {1} count
  const char* end_marker_line = nullptr;
  const char* end_marker_lines = nullptr;  // {1} count
  const char* utf16_without_mark = nullptr;

  // dravone.tim. {1} its name, {2} the report's message.
  const char* record_bad_number = nullptr;  // {3} which number
  const char* record_unreadable = nullptr;  // {3} error number
  // The start cannot write it: {3} why, {4} what to do.
  const char* record_unwritable = nullptr;
  const char* record_read_only = nullptr;
  const char* record_in_use = nullptr;
  const char* record_read_only_disk = nullptr;
  const char* record_read_only_folder = nullptr;
  const char* record_not_a_file = nullptr;
  const char* record_loop = nullptr;
  const char* record_write_error = nullptr;  // {1} error number
  const char* fix_make_writable = nullptr;
  const char* fix_close_program = nullptr;
  const char* fix_writable_place = nullptr;
  const char* fix_delete = nullptr;

  // {1} list, {2} lines read, {3} reminders, {4} findings.
  const char* summary = nullptr;
  const char* lines_one = nullptr;
  const char* lines_many = nullptr;  // {1}
  const char* reminders_one = nullptr;
  const char* reminders_many = nullptr;  // {1}
  const char* findings_one = nullptr;
  const char* findings_many = nullptr;  // {1}

  const char* cannot_read = nullptr;  // {1} list, {2} reason, {3} error number
  // A name that is no file: {1} list, {2} what it is.
  const char* cannot_read_not_a_file = nullptr;
  const char* not_a_file_folder = nullptr;  // {1} the folder's list
  const char* not_a_file_other = nullptr;
  const char* reason_no_file = nullptr;
  const char* reason_no_folder = nullptr;
  const char* reason_too_many_open = nullptr;
  const char* reason_access_denied = nullptr;
  const char* reason_in_use = nullptr;
  const char* reason_name_too_long = nullptr;
  const char* reason_device_error = nullptr;
  const char* reason_unresolved_name = nullptr;
  const char* reason_other = nullptr;
  // No list here, one in Documents: {1} that list.
  const char* list_in_documents = nullptr;

  const char* nothing_shown = nullptr;  // {1} day

  const char* usage = nullptr;
  // Lines after the usage for --help.
  const char* help = nullptr;
  const char* usage_error = nullptr;          // {1} what is wrong, {2} usage
  const char* unknown_option = nullptr;       // {1}
  const char* missing_value = nullptr;        // {1}
  const char* not_a_date_argument = nullptr;  // {1}
  const char* days_out_of_range = nullptr;    // {1} given, {2} most
  const char* last_before_first = nullptr;    // {1} --to, {2} --from
  const char* from_without_to = nullptr;
  const char* conflicting = nullptr;
  const char* second_list = nullptr;  // {1}
};

const MessageTexts& EnglishTexts();
const MessageTexts& PortugueseTexts();

// Portuguese for a language tag that names it ("pt", "pt_BR.UTF-8",
// "pt-PT"), English for any other; of a list by preference ("fr:pt:en"),
// the first tag that names either.
const MessageTexts& TextsForLanguage(std::string_view tags);

#endif  // DRAVONE_CHECK_MESSAGE_TEXTS_H_
