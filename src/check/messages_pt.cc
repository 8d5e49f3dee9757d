/*
 * Builds the Portuguese wording of the checker's messages as one MessageTexts value, built on
 * first use and shared, in the same way as the English texts. Every member the English file sets
 * is set here as well, with the same slot numbers in each text, so either language can be filled
 * from the same values. Only the words change: file names, option names, the program name and the
 * summary layout stay as they are in English.
 */
#include "check/message_texts.h"

namespace {

// Same fill as the English builder; a member left out here would keep its default and show in
// Portuguese output as that default.
MessageTexts MakePortugueseTexts() {
  MessageTexts texts;
  // The count of one is written into the words, so, as in English, this form has no slot and
  // too_short takes the count as {1}.
  texts.too_short_one =
      "linha curta demais para ser lida (1 carácter): nunca é mostrada";
  texts.too_short =
      "linha curta demais para ser lida ({1} caracteres): nunca é mostrada";
  texts.not_a_date =
      "mostrada todos os dias: \"{1}\" não é uma data, é lida como "
      "0000-00-00; texto \"{2}\"";
  // {3} follows {2} directly, and each outcome_ text below begins with a comma and a space so that
  // one of them fits there.
  texts.misread_date = "a data \"{1}\" é lida como {2}{3}; texto \"{4}\"";
  texts.outcome_never = ", que nunca é mostrada: {1}";
  texts.outcome_every_day = ", mostrada todos os dias";
  texts.outcome_leap_years = ", mostrada só nos anos bissextos";
  texts.outcome_no_more = ", cujo último dia, {1}, já passou";
  texts.never_shown = "nunca é mostrada: {1}";
  texts.no_such_month = "não há mês {1}";
  texts.no_such_day = "não há dia {1}";
  texts.no_such_day_in_month = "o mês {1} não tem dia {2}";
  texts.not_leap_year = "{1} não é bissexto, não tem 29 de fevereiro";
  texts.leap_years_only =
      "29 de fevereiro: mostrada só nos anos bissextos, a próxima vez em {1}";
  texts.no_more = "não volta a ser mostrada: o seu último dia, {1}, já passou";
  texts.first_character_lost =
      "o carácter 11 é \"{1}\", não um espaço: perde-se, e o texto fica "
      "\"{2}\"";
  texts.no_text = "sem texto depois da data: a caixa mostra um lembrete vazio";
  texts.single_ampersand =
      "um \"&\" sozinho não aparece e sublinha o carácter seguinte "
      "(escreva \"&&\" para \"&\"): a caixa mostra \"{1}\"";
  texts.mixed_encoding =
      "o texto mistura UTF-8 com outros bytes, por isso a caixa lê tudo "
      "como Windows-1252: \"{1}\"";
  texts.not_windows_1252 =
      "o byte {1} não é UTF-8 nem Windows-1252: a caixa mostra \"{2}\"";
  texts.nul_byte =
      "um byte NUL (byte 0) no texto: uma caixa do ambiente gráfico só "
      "mostra o texto até ele";
  texts.nul_bytes =
      "{1} bytes NUL (byte 0) no texto: uma caixa do ambiente gráfico só "
      "mostra o texto até ao primeiro";
  texts.end_marker_line =
      "o byte 26 termina a lista aqui: a linha depois dele nunca é lida";
  texts.end_marker_lines =
      "o byte 26 termina a lista aqui: as {1} linhas depois dele nunca são "
      "lidas";
  texts.utf16_without_mark =
      "a lista parece UTF-16 (o \"Unicode\" do Windows) guardada sem a "
      "marca de ordem dos bytes, por isso o programa lê-a byte a byte e não "
      "encontra datas: guarde-a de novo como \"Unicode\" ou \"UTF-8 com "
      "BOM\" (no Bloco de Notas: Guardar como, Codificação)";
  // Slot order stays 1, 3, 2, 1 as in English, even though the sentence is rebuilt around it: {3}
  // is the number's position and {2} the report's text.
  texts.record_bad_number =
      "{1}: o número {3} não é um número válido (letras, ou fora dos "
      "limites): o próximo arranque acaba no relatório de erro \"{2}\" sem "
      "mostrar nenhum lembrete; apagar {1} resolve";
  texts.record_unreadable =
      "{1}: não se consegue ler (erro {3}): o próximo arranque acaba no "
      "relatório de erro \"{2}\" sem mostrar nenhum lembrete; apagar {1} "
      "resolve";
  // {3} is for one of the record_ reasons below and {4} for one of the fix_ texts, so each is
  // phrased to stand alone as a clause.
  texts.record_unwritable =
      "{1}: {3}: o próximo arranque acaba no relatório de erro \"{2}\" sem "
      "mostrar nenhum lembrete; {4}";
  texts.record_read_only =
      "é só de leitura, ou não tem permissão para o escrever";
  texts.record_in_use = "outro programa tem-no aberto";
  texts.record_read_only_disk = "está num disco só de leitura";
  texts.record_read_only_folder =
      "não se pode criar ali: a pasta é só de leitura para si";
  texts.record_not_a_file =
      "não é um ficheiro comum (uma pasta, um FIFO ou um dispositivo), ou "
      "não o pode ler nem escrever";
  texts.record_loop = "é um ciclo de ligações simbólicas";
  texts.record_write_error = "não se consegue escrever (erro {1})";
  texts.fix_make_writable = "permita a escrita nele, ou apague-o";
  texts.fix_close_program = "feche esse programa";
  texts.fix_writable_place =
      "guarde a lista numa pasta onde possa escrever, ou permita a escrita "
      "nesta";
  texts.fix_delete = "apague-o: o próximo arranque cria um novo";
  // Kept identical to the English layout: the slots take whole count phrases such as linhas lidas,
  // which carry their own number.
  texts.summary = "{1}: {2}, {3}, {4}";
  texts.lines_one = "1 linha lida";
  texts.lines_many = "{1} linhas lidas";
  texts.reminders_one = "1 lembrete";
  texts.reminders_many = "{1} lembretes";
  texts.findings_one = "1 problema";
  texts.findings_many = "{1} problemas";
  texts.cannot_read =
      "dravone-check: {1}: não é possível ler a lista: {2} (erro {3})";
  texts.cannot_read_not_a_file =
      "dravone-check: {1}: não se consegue ler a lista: {2}";
  texts.not_a_file_folder = "é uma pasta; a lista que está nela é {1}";
  texts.not_a_file_other =
      "é um dispositivo ou um FIFO, não um ficheiro; uma lista é um ficheiro "
      "de texto";
  texts.reason_no_file = "o ficheiro não existe";
  texts.reason_no_folder = "uma pasta do nome não existe";
  texts.reason_too_many_open = "demasiados ficheiros abertos";
  texts.reason_access_denied =
      "acesso negado, ou não é um ficheiro normal (uma pasta, um FIFO ou "
      "um dispositivo)";
  texts.reason_in_use = "outro programa está a usá-lo";
  texts.reason_name_too_long = "o nome é demasiado longo";
  texts.reason_device_error = "o dispositivo não o conseguiu ler";
  texts.reason_unresolved_name =
      "o sistema não consegue resolver o nome (um ciclo de ligações "
      "simbólicas?)";
  texts.reason_other = "um erro do sistema";
  texts.list_in_documents =
      "dravone-check: ao iniciar sessão, o Dravone começa na pasta "
      "Documentos, cuja lista é {1}; para a verificar: dravone-check \"{1}\"";
  texts.nothing_shown = "{1}: nada a mostrar";
  // Only the placeholders FICHEIRO, DATA and AAAA-MM-DD are translated; the option names stay
  // exactly as in the English usage text.
  texts.usage =
      "uso: dravone-check [FICHEIRO] [--on DATA | --from DATA --to DATA | "
      "--days N]";
  // Ends with its own line end, as the English help does, because RunCheck writes usage, a newline
  // and then help with nothing after it.
  texts.help =
      "Lê uma lista de lembretes do Dravone (FICHEIRO, por omissão "
      "dravone.txt) como\n"
      "o programa a lê, e indica as linhas que não fazem o que parecem, e "
      "um\n"
      "dravone.tim ao lado dela que faria parar o próximo arranque.\n"
      "  --on DATA              os lembretes mostrados em DATA "
      "(AAAA-MM-DD)\n"
      "  --from DATA --to DATA  os lembretes mostrados em cada dia desse "
      "intervalo\n"
      "  --days N               os lembretes mostrados em cada um de N "
      "dias a partir de hoje\n"
      "  --version              a versão do dravone-check\n"
      "Código de saída: 0 nada a indicar, 1 problemas, 2 a lista não se "
      "lê ou um\n"
      "argumento está errado.\n";
  texts.usage_error = "dravone-check: {1}; {2}";
  texts.unknown_option = "opção desconhecida \"{1}\"";
  texts.missing_value = "{1} precisa de um valor";
  texts.not_a_date_argument = "\"{1}\" não é uma data (AAAA-MM-DD)";
  // {2} appears before {1} here too: slot numbers match the values given, not where they fall in
  // the sentence.
  texts.days_out_of_range = "--days aceita um número de 1 a {2}, não \"{1}\"";
  texts.last_before_first = "--to {1} vem antes de --from {2}";
  texts.from_without_to = "--from e --to vão juntos";
  texts.conflicting = "indique só um de --on, --from e --to, --days";
  texts.second_list = "uma lista de cada vez, não também \"{1}\"";
  return texts;
}

}  // namespace

// Built on the first call only, with the language making that first build safe against concurrent
// callers; every call returns the same object, which lives until the program ends.
const MessageTexts& PortugueseTexts() {
  static const MessageTexts texts = MakePortugueseTexts();
  return texts;
}
