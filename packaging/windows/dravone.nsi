; The Windows installer: the program once for the whole machine, and for the
; user who installs it a Startup shortcut that starts it at every login in
; their Documents folder, where their reminder list lives, and a Start menu
; folder with entries to start it now, to edit the list in Notepad and to
; check the list. In European Portuguese, as the program. The source is UTF-8.
; makensis -INPUTCHARSET UTF8 -DVERSION=... -DPROGRAM=dravone.exe
;          -DCHECKER=dravone-check.exe -DEXAMPLE_LIST=dravone.txt
;          -DOUTFILE=dravone-setup.exe dravone.nsi

!ifndef VERSION | PROGRAM | CHECKER | EXAMPLE_LIST | OUTFILE
  !error "define VERSION, PROGRAM, CHECKER, EXAMPLE_LIST and OUTFILE"
!endif

Unicode true
; The program is x86-64 only; a 64-bit installer also sees the 64-bit
; Program Files folder and registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestSupportedOS all

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dravone"
!define LIST "$DOCUMENTS\dravone.txt"
!define NOTEPAD "$WINDIR\notepad.exe"

Name "Dravone"
Caption "Instalação do Dravone"
UninstallCaption "Desinstalação do Dravone"
; No line naming the installer's maker.
BrandingText " "
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Dravone"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

!include MUI2.nsh

!insertmacro MUI_PAGE_DIRECTORY

!define MUI_PAGE_HEADER_TEXT "A instalar"
!define MUI_PAGE_HEADER_SUBTEXT "Aguarde enquanto o Dravone é instalado."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Instalação concluída"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "O Dravone foi instalado."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Instalação interrompida"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "O Dravone não foi instalado."
; What was done stays in view until the user goes on.
!define MUI_FINISHPAGE_NOAUTOCLOSE
!insertmacro MUI_PAGE_INSTFILES
; The page leaves these two defined, unlike the others.
!undef MUI_INSTFILESPAGE_ABORTHEADER_TEXT
!undef MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT

!define MUI_FINISHPAGE_TITLE "O Dravone está instalado"
!define MUI_FINISHPAGE_TEXT "A partir de agora, o Dravone começa sempre que \
inicia sessão no Windows.$\r$\n$\r$\nA sua lista de lembretes é o \
ficheiro$\r$\n${LIST}"
!define MUI_FINISHPAGE_TEXT_LARGE
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Abrir agora a lista no Bloco de Notas"
!define MUI_FINISHPAGE_RUN_FUNCTION OpenList
!define MUI_FINISHPAGE_BUTTON "&Concluir"
!insertmacro MUI_PAGE_FINISH

!define MUI_UNCONFIRMPAGE_TEXT_TOP "O Dravone será removido desta pasta. A \
sua lista de lembretes e o registo do último arranque ficam nos Documentos."
!define MUI_PAGE_HEADER_TEXT "Desinstalar o Dravone"
!define MUI_PAGE_HEADER_SUBTEXT "Remover o Dravone deste computador."
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_TEXT "A desinstalar"
!define MUI_PAGE_HEADER_SUBTEXT "Aguarde enquanto o Dravone é removido."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Desinstalação concluída"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "O Dravone foi removido."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Desinstalação interrompida"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "O Dravone não foi removido."
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Portuguese"

; What the installer says as it works, in the Portuguese of Portugal where
; the language file has Brazil's.
LangString ^DirSubCaption ${LANG_PORTUGUESE} ": Pasta de instalação"
LangString ^InstallingSubCaption ${LANG_PORTUGUESE} ": A instalar ficheiros"
LangString ^UninstallingSubCaption ${LANG_PORTUGUESE} ": A desinstalar"
LangString ^UninstallingSubText ${LANG_PORTUGUESE} "A desinstalar de:"
LangString ^Registering ${LANG_PORTUGUESE} "A registar: "
LangString ^Unregistering ${LANG_PORTUGUESE} "A anular o registo: "
LangString ^CreateFolder ${LANG_PORTUGUESE} "A criar pasta: "
LangString ^CreateShortcut ${LANG_PORTUGUESE} "A criar atalho: "
LangString ^CreatedUninstaller ${LANG_PORTUGUESE} "A criar desinstalador: "
LangString ^Delete ${LANG_PORTUGUESE} "A apagar ficheiro: "
LangString ^ExecShell ${LANG_PORTUGUESE} "A abrir: "
LangString ^Exec ${LANG_PORTUGUESE} "A executar: "
LangString ^Extract ${LANG_PORTUGUESE} "A extrair: "
LangString ^ErrorWriting ${LANG_PORTUGUESE} "A extrair: erro ao escrever o ficheiro "
LangString ^RemoveFolder ${LANG_PORTUGUESE} "A remover pasta: "
LangString ^Rename ${LANG_PORTUGUESE} "A mudar o nome: "
LangString ^CopyDetails ${LANG_PORTUGUESE} "Copiar os detalhes para a Área de Transferência"

Function OpenList
  Exec '"${NOTEPAD}" "${LIST}"'
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  ; Copied as built: the program checks that its own bytes are unchanged.
  File "/oname=dravone.exe" "${PROGRAM}"
  File "/oname=dravone-check.exe" "${CHECKER}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Documents, as the output folder, becomes the shortcuts' working folder.
  ; A list already there is the user's and is never replaced.
  SetOutPath "$DOCUMENTS"
  SetOverwrite off
  File "/oname=dravone.txt" "${EXAMPLE_LIST}"
  SetOverwrite on
  CreateShortCut "$SMSTARTUP\Dravone.lnk" "$INSTDIR\dravone.exe"
  CreateDirectory "$SMPROGRAMS\Dravone"
  CreateShortCut "$SMPROGRAMS\Dravone\Dravone.lnk" "$INSTDIR\dravone.exe" \
    "" "" "" SW_SHOWNORMAL "" "Mostrar os lembretes de hoje"
  CreateShortCut "$SMPROGRAMS\Dravone\Editar lembretes.lnk" "${NOTEPAD}" \
    '"${LIST}"' "" "" SW_SHOWNORMAL "" \
    "Abrir a lista de lembretes no Bloco de Notas"
  ; A console that stays open until a key is pressed, so the report can be
  ; read.
  CreateShortCut "$SMPROGRAMS\Dravone\Verificar lembretes.lnk" \
    "$SYSDIR\cmd.exe" '/c ""$INSTDIR\dravone-check.exe" dravone.txt & pause"' \
    "" "" SW_SHOWNORMAL "" "Ver como o Dravone lê a lista e o que lhe falta"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Dravone"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Software Quarnel"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dravone.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The uninstaller may run under another account than the installer: it
  ; removes the shortcuts recorded here, not its own user's.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "StartupShortcut" "$SMSTARTUP\Dravone.lnk"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "StartMenuFolder" "$SMPROGRAMS\Dravone"
SectionEnd

; The user's list and last-run record in Documents stay: they are the user's
; data. A record beside the program, left by a start from its folder, goes.
Section "Uninstall"
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "StartupShortcut"
  StrCmp $0 "" +2
    Delete "$0"
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "StartMenuFolder"
  StrCmp $0 "" start_menu_done
    Delete "$0\Dravone.lnk"
    Delete "$0\Editar lembretes.lnk"
    Delete "$0\Verificar lembretes.lnk"
    RMDir "$0"
  start_menu_done:
  Delete "$INSTDIR\dravone.exe"
  Delete "$INSTDIR\dravone-check.exe"
  Delete "$INSTDIR\dravone.tim"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
