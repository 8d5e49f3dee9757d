#include "reminders/reminder_list.h"

#include <string>
#include <utility>

#include "reminders/alert.h"
#include "reminders/day_pattern.h"
#include "reminders/reminder_line.h"
#include "run/message_box.h"
#include "textio/io_error.h"
#include "textio/pass_over_lines.h"
#include "textio/text_file.h"

const char kUsageMessage[] =
    "********* Software Quarnel *********\r"
    " Nao pode abrir o ficheiro: dravone.txt.\r"
    " Deve criar este ficheiro com o processador NOTEPAD ou WORDPAD para "
    "controlo das mensagens, com o seguinte formato: \r"
    " Linha de texto com o formato AAAA-MM-DD imediatamente seguido de um "
    "espa\xE7o e o texto que ser\xE1 exibido.\r"
    " A mensagem ser\xE1 exibida se a data f\xF4r igual \xE0 data do "
    "computador.\r"
    " Se AAAA = 0000 n\xE3o ser\xE1 testado o ano, se MM = 00 n\xE3o ser\xE1 "
    "testado o m\xEAs e se DD = 00 n\xE3o ser\xE1 testado o dia.\r"
    " Se o programa for chamado com o 1\xBA par\xE2metro = ? sair\xE1 esta "
    "mensagem.\r"
    " Se o 1\xBA par\xE2metro for = n n\xE3o ser\xE1 indicada a \xFAltima "
    "execu\xE7\xE3o feita do programa.";

namespace {

// Returns with the list open, or ends the run after the usage message.
void OpenReminderList(Run& run) {
  OpenForReading(run.DataFile(), "dravone.txt");
  if (TakeIoError() == 0 && run.FirstParameter() != "?") return;
  ShowMessage(run.os(), kUsageMessage);
  run.EndRun(1);
}

}  // namespace

void RunReminders(Run& run) {
  OpenReminderList(run);
  TextFile& list = run.DataFile();
  // Editors that save "UTF-8 with BOM" put it before the first date;
  // Windows tools that save "Unicode" write UTF-16.
  ReadByByteOrderMark(list);
  const platform::ClockReading& today = run.StartTime();
  const DayPattern day(today.year, today.month, today.day);
  const auto ruled_out = [&day](const char* head) {
    return day.RulesOut(head);
  };
  std::string gathered;
  for (;;) {
    // Most lines are not due and say so in their first bytes: they are
    // passed over where they lie, the others go line by line below. No
    // check is skipped that could fail: passing over reads nothing.
    PassOverLines(list, kPatternLength, ruled_out);
    const bool at_end = AtEndOfFile(list);
    CheckIo();
    if (at_end) break;
    // A line is held whole only when it is due, however long it is.
    const std::string_view head =
        ReadTextLine(list, gathered, kPatternAndBlankLength);
    const Reminder reminder = ParseReminderLine(head);
    const bool due = MatchesToday(reminder, today.year, today.month, today.day);
    std::string text;
    if (due) {
      text.assign(reminder.text);
      ReadRestOfLine(list, text);
    }
    SkipLineEnd(list);
    CheckIo();
    if (due) ShowAlert(run.os(), std::move(text));
  }
  CloseTextFile(list);
  CheckIo();
}
