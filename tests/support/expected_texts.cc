/*
 * Spells out the program's user-facing texts apart from the program so tests can compare them byte
 * for byte: the alert and last-run reports are put together from fixed pieces, and the help text
 * is written as UTF-8 and narrowed to one byte per character.
 */
#include "support/expected_texts.h"

#include "platform/portable/utf8.h"

namespace testing_support {

const char kAlertHead[] =
    " *** Software Quarnel ***\r Tem a seguinte mensagem:\r\r";

std::string AlertText(const std::string& reminder, const std::string& moment) {
  // Lines are separated by carriage returns alone, with no line feed, and the text ends in one
  // more after the moment.
  return kAlertHead + reminder + "\r\r       Avisado em: \r" + moment + "\r";
}

std::string LastRunText(const std::string& when) {
  return " *** Software Quarnel ***\r Este programa foi antes executado em: " +
         when;
}

std::string UsageText() {
  // Its lines as a reader sees them, then in Windows-1252, where these
  // letters are Latin-1's.
  const char* lines[] = {
      "********* Software Quarnel *********",
      " Nao pode abrir o ficheiro: dravone.txt.",
      " Deve criar este ficheiro com o processador NOTEPAD ou WORDPAD para "
      "controlo das mensagens, com o seguinte formato: ",
      " Linha de texto com o formato AAAA-MM-DD imediatamente seguido de um "
      "espa\u00e7o e o texto que ser\u00e1 exibido.",
      " A mensagem ser\u00e1 exibida se a data f\u00f4r igual \u00e0 data do "
      "computador.",
      " Se AAAA = 0000 n\u00e3o ser\u00e1 testado o ano, se MM = 00 n\u00e3o "
      "ser\u00e1 testado o m\u00eas e se DD = 00 n\u00e3o ser\u00e1 testado o "
      "dia.",
      " Se o programa for chamado com o 1\u00ba par\u00e2metro = ? sair\u00e1 "
      "esta mensagem.",
      " Se o 1\u00ba par\u00e2metro for = n n\u00e3o ser\u00e1 indicada a "
      "\u00faltima execu\u00e7\u00e3o feita do programa.",
  };
  std::string utf8;
  for (const char* line : lines) {
    if (!utf8.empty()) utf8 += '\r';
    utf8 += line;
  }
  // Each character, U+00FF at most, as the byte of its code point.
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size();) {
    const platform::Utf8Character character =
        platform::Utf8CharacterAt(utf8, i);
    latin1 += static_cast<char>(character.code);
    i += character.length;
  }
  return latin1;
}

}  // namespace testing_support
