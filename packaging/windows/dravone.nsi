; The Windows installer. By default it installs Dravone for the user who runs
; it, with no administrator: the program in their own programs folder, an
; uninstall entry in their own registry hive, a Startup shortcut that starts
; it at every login in their Documents folder, where their reminder list
; lives, and a Start menu folder with entries to start it now, to edit the
; list in Notepad and to check the list. For all users (/AllUsers, or the
; page an administrator sees) it installs under Program Files with the
; shortcuts in the common folders; each account still starts it in its own
; Documents. In European Portuguese, as the program. The source is UTF-8.
; makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DVERSION_QUAD=1.0.0.0
;          -DCOPYRIGHT="© 2026 Software Quarnel" -DPROGRAM=dravone.exe
;          -DCHECKER=dravone-check.exe -DEXAMPLE_LIST=dravone.txt
;          -DMANIFEST=dravone-setup.exe.manifest -DOUTFILE=dravone-setup.exe
;          dravone.nsi

!ifndef VERSION | VERSION_QUAD | COPYRIGHT | PROGRAM | CHECKER | EXAMPLE_LIST \
    | MANIFEST | OUTFILE
  !error "define VERSION, VERSION_QUAD, COPYRIGHT, PROGRAM, CHECKER, \
EXAMPLE_LIST, MANIFEST and OUTFILE"
!endif

Unicode true
; The program is x86-64 only; a 64-bit installer also sees the 64-bit
; Program Files folder and registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dravone"
!define ACTIVE_SETUP_KEY "Software\Microsoft\Active Setup\Installed Components\Dravone"
!define NOTEPAD "$WINDIR\notepad.exe"

; The mode: the current user unless /AllUsers, or the page, asks for all
; users; an administrator too starts from the current user. A setup run
; again finds the folder of the install it replaces in its uninstall entry.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR "Dravone"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_USE_PROGRAMFILES64
; The uninstaller takes its mode from where it is (un.onInit).
!define MULTIUSER_NOUNINSTALL
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "Só um administrador pode \
instalar o Dravone para todos os utilizadores deste computador."
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Só para si, o Dravone começa \
quando inicia sessão. Para todos os utilizadores, começa quando qualquer \
pessoa inicia sessão neste computador, cada uma com a lista de lembretes dos \
seus Documentos."
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS \
  "Instalar para todos os utilizadores"
!define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER "Instalar apenas para si"
!define MULTIUSER_INSTALLMODEPAGE_SHOWUSERNAME
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

; The setup's own manifest (packaging/windows/dravone-setup.exe.manifest.in)
; in place of the one makensis writes, which names the installer's maker:
; makensis writes none when it is asked for nothing. The run level MultiUser
; asks for, "highest", is the manifest's highestAvailable.
RequestExecutionLevel none
ManifestSupportedOS none
PEAddResource "${MANIFEST}" "#24" "#1"

Name "Dravone"
Caption "Instalação do Dravone"
UninstallCaption "Desinstalação do Dravone"
; No line naming the installer's maker.
BrandingText " "
OutFile "${OUTFILE}"
ShowInstDetails show
ShowUninstDetails show

; The installing user's list, the first lines of the last page, and the
; folder of an install in the other mode ("" if none).
Var List
Var StartsWhen
Var OtherInstall

!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Quer mesmo cancelar a instalação do Dravone?"
!define MUI_ABORTWARNING_CANCEL_DEFAULT
!define MUI_UNABORTWARNING
!define MUI_UNABORTWARNING_TEXT \
  "Quer mesmo cancelar a desinstalação do Dravone?"
!define MUI_UNABORTWARNING_CANCEL_DEFAULT

!define MULTIUSER_PAGE_CUSTOMFUNCTION_LEAVE ModeChosen
!insertmacro MULTIUSER_PAGE_INSTALLMODE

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
!define MUI_FINISHPAGE_TEXT "$StartsWhen$\r$\n$\r$\nA sua lista de \
lembretes é o ficheiro$\r$\n$List"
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
; After the pages, which ask for the visual style: the manifest above
; brings it.
XPStyle off

; What Properties › Details shows for the setup (and the uninstaller).
VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_PORTUGUESE} "ProductName" "Dravone"
VIAddVersionKey /LANG=${LANG_PORTUGUESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_PORTUGUESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_PORTUGUESE} "CompanyName" "Software Quarnel"
VIAddVersionKey /LANG=${LANG_PORTUGUESE} "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=${LANG_PORTUGUESE} "FileDescription" \
  "Instalação do Dravone"
VIAddVersionKey /LANG=${LANG_PORTUGUESE} "OriginalFilename" \
  "dravone-setup.exe"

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

; REMOVE_INSTALL ROOT FOLDER: removes the install that the uninstall entry
; under ROOT records, whose program is in FOLDER: the shortcuts recorded
; there (they may lie in another account's profile than the one running
; now), the program with a record a start from its folder left beside it,
; and the entry. The user's list and record in Documents stay: they are the
; user's data.
!macro REMOVE_INSTALL ROOT FOLDER
  ReadRegStr $0 ${ROOT} "${UNINSTALL_KEY}" "StartupShortcut"
  ${If} $0 != ""
    Delete "$0"
  ${EndIf}
  ReadRegStr $0 ${ROOT} "${UNINSTALL_KEY}" "StartMenuFolder"
  ${If} $0 != ""
    Delete "$0\Dravone.lnk"
    Delete "$0\Editar lembretes.lnk"
    Delete "$0\Verificar lembretes.lnk"
    RMDir "$0"
  ${EndIf}
  Delete "${FOLDER}\dravone.exe"
  Delete "${FOLDER}\dravone-check.exe"
  Delete "${FOLDER}\dravone.tim"
  Delete "${FOLDER}\exemplo.txt"
  Delete "${FOLDER}\uninstall.exe"
  RMDir "${FOLDER}"
  DeleteRegKey ${ROOT} "${UNINSTALL_KEY}"
  DeleteRegKey ${ROOT} "${ACTIVE_SETUP_KEY}"
!macroend

Function .onInit
  !insertmacro MULTIUSER_INIT
  ; An administrator settles the mode on the page (ModeChosen); without
  ; it, silent or not an administrator, it is settled now.
  ${IfNot} ${Silent}
    ${If} $MultiUser.Privileges == "Admin"
    ${OrIf} $MultiUser.Privileges == "Power"
      Return
    ${EndIf}
  ${EndIf}
  Call FindOtherInstall
  ${If} $MultiUser.InstallMode == "CurrentUser"
  ${AndIf} $OtherInstall != ""
    Call ExplainInstallForAll
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

; Sets $OtherInstall to the folder of an install in the other mode.
Function FindOtherInstall
  ${If} $MultiUser.InstallMode == "AllUsers"
    ReadRegStr $OtherInstall HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${Else}
    ReadRegStr $OtherInstall HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${EndIf}
FunctionEnd

; An install for all users already starts Dravone for this user too: a
; second one of their own would start it twice at each login.
Function ExplainInstallForAll
  MessageBox MB_OK|MB_ICONINFORMATION "O Dravone já está instalado para \
todos os utilizadores deste computador, em$\r$\n$OtherInstall$\r$\n$\r$\n\
Já começa quando inicia sessão. Para o atualizar, um administrador instala-o \
de novo para todos os utilizadores." /SD IDOK
FunctionEnd

; Leaving the page: an install for all users replaces this user's own, once
; they agree; an install for this user alone next to one for all users is
; refused, and the page stays.
Function ModeChosen
  Call FindOtherInstall
  ${If} $OtherInstall == ""
    Return
  ${EndIf}
  ${If} $MultiUser.InstallMode == "AllUsers"
    MessageBox MB_OKCANCEL|MB_ICONINFORMATION "Já tem o Dravone instalado \
só para si, em$\r$\n$OtherInstall$\r$\n$\r$\nEssa instalação será removida \
e substituída pela instalação para todos os utilizadores. A sua lista de \
lembretes fica nos Documentos." /SD IDOK IDOK done
    Abort
  ${Else}
    Call ExplainInstallForAll
    Abort
  ${EndIf}
  done:
FunctionEnd

Function OpenList
  Exec '"${NOTEPAD}" "$List"'
FunctionEnd

Section
  ${If} $MultiUser.InstallMode == "AllUsers"
  ${AndIf} $OtherInstall != ""
    DetailPrint "A remover a instalação só para este utilizador: $OtherInstall"
    !insertmacro REMOVE_INSTALL HKCU "$OtherInstall"
  ${EndIf}
  ; The install this one replaces: same or older, in this mode. Its
  ; shortcuts may be elsewhere than the new ones, its program in another
  ; folder; one uninstall entry is written again below.
  ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 != ""
    !insertmacro REMOVE_INSTALL SHCTX "$1"
  ${EndIf}

  SetOutPath "$INSTDIR"
  ; Copied as built: the program checks that its own bytes are unchanged.
  File "/oname=dravone.exe" "${PROGRAM}"
  File "/oname=dravone-check.exe" "${CHECKER}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The example list goes to the installing user's own Documents, in either
  ; mode. A list already there is the user's and is never replaced.
  SetShellVarContext current
  StrCpy $List "$DOCUMENTS\dravone.txt"
  SetOutPath "$DOCUMENTS"
  SetOverwrite off
  File "/oname=dravone.txt" "${EXAMPLE_LIST}"
  SetOverwrite on

  ; The output folder becomes the shortcuts' working folder. For all users
  ; it is written unexpanded: each account's shell expands it to its own
  ; Documents, and Notepad opens the list there.
  ${If} $MultiUser.InstallMode == "AllUsers"
    SetShellVarContext all
    ; Every other account gets the example list at its next login, before
    ; the Startup folder runs, when its Documents has none: Windows runs an
    ; Active Setup command once per account and version. The version stays
    ; 1: an upgrade has nothing new to do there.
    File "/oname=$INSTDIR\exemplo.txt" "${EXAMPLE_LIST}"
    WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "" "Dravone"
    WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "StubPath" '"$SYSDIR\cmd.exe" /c \
if not exist "%USERPROFILE%\Documents\dravone.txt" copy \
"$INSTDIR\exemplo.txt" "%USERPROFILE%\Documents\dravone.txt"'
    WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "Version" "1"
    WriteRegDWORD HKLM "${ACTIVE_SETUP_KEY}" "IsInstalled" 1
    StrCpy $OUTDIR "%USERPROFILE%\Documents"
    StrCpy $0 "dravone.txt"
    StrCpy $StartsWhen "A partir de agora, o Dravone começa sempre que \
alguém inicia sessão neste computador, com a lista de lembretes dos seus \
Documentos."
  ${Else}
    StrCpy $0 '"$List"'
    StrCpy $StartsWhen "A partir de agora, o Dravone começa sempre que \
inicia sessão no Windows."
  ${EndIf}
  CreateShortCut "$SMSTARTUP\Dravone.lnk" "$INSTDIR\dravone.exe"
  CreateDirectory "$SMPROGRAMS\Dravone"
  CreateShortCut "$SMPROGRAMS\Dravone\Dravone.lnk" "$INSTDIR\dravone.exe" \
    "" "" "" SW_SHOWNORMAL "" "Mostrar os lembretes de hoje"
  CreateShortCut "$SMPROGRAMS\Dravone\Editar lembretes.lnk" "${NOTEPAD}" \
    "$0" "" "" SW_SHOWNORMAL "" "Abrir a lista de lembretes no Bloco de Notas"
  ; A console that stays open until a key is pressed, so the report can be
  ; read.
  CreateShortCut "$SMPROGRAMS\Dravone\Verificar lembretes.lnk" \
    "$SYSDIR\cmd.exe" '/c ""$INSTDIR\dravone-check.exe" dravone.txt & pause"' \
    "" "" SW_SHOWNORMAL "" "Ver como o Dravone lê a lista e o que lhe falta"

  ; SHCTX: HKLM for all users, HKCU for the current user.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Dravone"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Software Quarnel"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dravone.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; In kilobytes, as Settings › Apps shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $1
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "StartupShortcut" "$SMSTARTUP\Dravone.lnk"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "StartMenuFolder" "$SMPROGRAMS\Dravone"
SectionEnd

; The uninstaller under Program Files removes the install for all users,
; and only an administrator may run it; any other removes the user's own.
Function un.onInit
  UserInfo::GetAccountType
  Pop $1
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    ${If} $1 != "Admin"
    ${AndIf} $1 != "Power"
      MessageBox MB_OK|MB_ICONSTOP "O Dravone está instalado para todos os \
utilizadores deste computador: só um administrador o pode remover." /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !insertmacro REMOVE_INSTALL SHCTX "$INSTDIR"
SectionEnd
