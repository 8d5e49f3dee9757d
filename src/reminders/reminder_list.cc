/*
 * Runs the reminder stage: it opens the list or shows the usage message and ends the run, then
 * reads the list with a visitor. The visitor passes over the lines its day pattern rules out and
 * checks each remaining line against the start date. It keeps a due flag and the taken text from
 * Line until LineRead, so each due line is alerted only after its line end was read and checked.
 */
#include "reminders/reminder_list.h"

#include <string>
#include <utility>

#include "reminders/alert.h"
#include "reminders/day_pattern.h"
#include "reminders/list_reading.h"
#include "reminders/reminder_line.h"
#include "run/messages.h"
#include "textio/io_error.h"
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
void OpenOrShowUsage(Run& run) {
  // The usage message also appears when the list did open but the first parameter is "?". A failed
  // open's error was already taken, so none stays pending.
  if (OpenReminderList(run.DataFile(), "dravone.txt") == 0 &&
      run.FirstParameter() != "?") {
    return;
  }
  ShowMessage(run.os(), kUsageMessage);
  run.EndRun(1);
}

// Alerts the lines due on the day, passing over the others.
class DueLines {
 public:
  static constexpr bool kReadsEveryLine = false;

  DueLines(Run& run, const platform::ClockReading& today)
      : run_(run), today_(today), day_(today.year, today.month, today.day) {}

  bool RulesOut(const char* head) const { return day_.RulesOut(head); }
  void Line(ListLine& line) {
    due_ = MatchesToday(line.reminder(), today_.year, today_.month, today_.day);
    // Only a due line is read whole; the rest of any other line is skipped unread by the reader.
    if (due_) text_ = line.TakeText();
  }
  void Check() { CheckIo(); }
  void LineRead() {
    // LineRead comes after the reader's Check, so a failed read raises before any alert for that
    // line.
    if (due_) ShowAlert(run_.os(), std::move(text_));
  }

 private:
  Run& run_;
  const platform::ClockReading& today_;
  const DayPattern day_;
  bool due_ = false;
  std::string text_;
};

}  // namespace

void RunReminders(Run& run) {
  OpenOrShowUsage(run);
  TextFile& list = run.DataFile();
  DueLines due(run, run.StartTime());
  ReminderListReader<DueLines>(list).Read(due);
  CloseTextFile(list);
  CheckIo();
}
