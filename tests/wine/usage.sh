#!/bin/sh
# "?" shows the usage message, after the record has been rewritten without
# a report.
. "$(dirname "$0")/lib.sh"

printf '0000-00-00 Todos os dias\r\n' >dravone.txt
printf '2024 5 17 8 0 0 0\r\n' >dravone.tim
start_dravone '2024-05-18 09:05:03' '?'
close_box dravone
expect_text "********* Software Quarnel *********
 Nao pode abrir o ficheiro: dravone.txt.
 Deve criar este ficheiro com o processador NOTEPAD ou WORDPAD para controlo das mensagens, com o seguinte formato: 
 Linha de texto com o formato AAAA-MM-DD imediatamente seguido de um espaço e o texto que será exibido.
 A mensagem será exibida se a data fôr igual à data do computador.
 Se AAAA = 0000 não será testado o ano, se MM = 00 não será testado o mês e se DD = 00 não será testado o dia.
 Se o programa for chamado com o 1º parâmetro = ? sairá esta mensagem.
 Se o 1º parâmetro for = n não será indicada a última execução feita do programa."
expect_exit 1
expect_file dravone.tim '2024 5 18 9 5 3 0\r\n'
