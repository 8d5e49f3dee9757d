; The Windows installer. By default it installs Dravone for the user who runs
; it, with no administrator: the program in their own programs folder, an
; uninstall entry in their own registry hive, a Startup shortcut that starts
; it at every login in their Documents folder, where their reminder list
; lives, and a Start menu folder with entries to start it now, to edit the
; list in Notepad and to check the list. For all users (/AllUsers, or its
; choice on the first page) it installs under Program Files with the
; shortcuts in the common folders, once Windows has an administrator's
; approval. Every shortcut starts dravone-start.exe, which finds the
; account's Documents as Windows knows it at that moment (OneDrive or a
; redirection may move it at any time) and starts there. In European
; Portuguese, as the program. The source is UTF-8.
; makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DVERSION_QUAD=1.0.0.0
;          -DCOPYRIGHT="© 2026 Software Quarnel" -DPROGRAM=dravone.exe
;          -DCHECKER=dravone-check.exe -DSTARTER=dravone-start.exe
;          -DICON=dravone.ico -DSIDE_PICTURE=side.bmp
;          -DMANIFEST=dravone-setup.exe.manifest -DOUTFILE=dravone-setup.exe
;          dravone.nsi
;
; Exit codes besides NSIS's own (0 installed, 1 cancelled): 2 for this user
; alone over an install for all users; 3 an older version over a newer one,
; silently; 4 for all users without an administrator's approval.

!ifndef VERSION | VERSION_QUAD | COPYRIGHT | PROGRAM | CHECKER | STARTER \
    | ICON | SIDE_PICTURE | MANIFEST | OUTFILE
  !error "define VERSION, VERSION_QUAD, COPYRIGHT, PROGRAM, CHECKER, STARTER, \
ICON, SIDE_PICTURE, MANIFEST and OUTFILE"
!endif

Unicode true
; The program is x86-64 only; a 64-bit installer also sees the 64-bit
; Program Files folder and registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dravone"
!define ACTIVE_SETUP_KEY "Software\Microsoft\Active Setup\Installed Components\Dravone"
!define STARTER_NAME "dravone-start.exe"
; Codes this setup ends with, and the switch that marks the setup run again
; for an administrator's approval.
!define EXIT_ALL_USERS_THERE 2
!define EXIT_NEWER_THERE 3
!define EXIT_NO_APPROVAL 4
!define RELAUNCHED "/RunAs"

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh
!include nsDialogs.nsh

; The setup's own manifest (packaging/windows/dravone-setup.exe.manifest.in)
; in place of the one makensis writes, which names the installer's maker:
; makensis writes none when it is asked for nothing. It asks for asInvoker:
; the setup runs as the user who starts it, and asks Windows for an
; administrator only to install for all users (RunElevated).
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

; "CurrentUser" or "AllUsers"; whether the token holds an administrator's
; rights now (1), /D= gave the folder (1), this is the setup run again for
; the approval (1).
Var Mode
Var Elevated
Var FolderGiven
Var Relaunched
; The installing user's list, the first lines of the last page, the folder
; of an install in the other mode ("" if none), the version of the install
; this one replaces ("" if none), and what the folder page and the last
; page say of it.
Var List
Var StartsWhen
Var OtherInstall
Var OldVersion
Var Updating
Var Updated
; The mode page's two choices.
Var CurrentUserChoice
Var AllUsersChoice

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${SIDE_PICTURE}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Quer mesmo cancelar a instalação do Dravone?"
!define MUI_ABORTWARNING_CANCEL_DEFAULT
!define MUI_UNABORTWARNING
!define MUI_UNABORTWARNING_TEXT \
  "Quer mesmo cancelar a desinstalação do Dravone?"
!define MUI_UNABORTWARNING_CANCEL_DEFAULT

Page custom ModePage ModePageLeave

!define MUI_DIRECTORYPAGE_TEXT_TOP "$Updating"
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
; now), the programs with a record a start from their folder left beside
; them, and the entry. The user's list and record in Documents stay: they
; are the user's data.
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
  Delete "${FOLDER}\${STARTER_NAME}"
  Delete "${FOLDER}\dravone.tim"
  ; Left by the setups before dravone-start.exe wrote the first list.
  Delete "${FOLDER}\exemplo.txt"
  Delete "${FOLDER}\uninstall.exe"
  RMDir "${FOLDER}"
  DeleteRegKey ${ROOT} "${UNINSTALL_KEY}"
  DeleteRegKey ${ROOT} "${ACTIVE_SETUP_KEY}"
!macroend

!macro ELEVATION UN
; $Elevated: 1 when this process holds an administrator's rights
; (TokenElevation), as writing Program Files and HKLM needs.
Function ${UN}FindElevation
  StrCpy $Elevated 0
  System::Call 'kernel32::GetCurrentProcess() p .r0'
  System::Call 'advapi32::OpenProcessToken(p r0, i 8, *p .r1) i .r2'
  ${If} $2 <> 0
    System::Call 'advapi32::GetTokenInformation(p r1, i 20, *i .r3, i 4, *i .r4) i .r2'
    ${If} $2 <> 0
    ${AndIf} $3 <> 0
      StrCpy $Elevated 1
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r1)'
  ${EndIf}
FunctionEnd

; Runs this program again with the arguments in $R9 through the "runas"
; verb, which asks Windows for an administrator's approval, and waits for
; it: $R8 is its exit code, or "" when it did not start (the approval was
; refused).
Function ${UN}RunElevated
  StrCpy $R8 ""
  ; SHELLEXECUTEINFOW of 64-bit Windows, SEE_MASK_NOCLOSEPROCESS for its
  ; process. The System plug-in packs a structure: the padding is written.
  System::Call '*(i 112, i 0x40, p $HWNDPARENT, w "runas", w "$EXEPATH", \
w "$R9", p 0, i ${SW_SHOWNORMAL}, i 0, p 0, p 0, p 0, p 0, i 0, i 0, p 0, \
p 0) p .r0'
  System::Call 'shell32::ShellExecuteExW(p r0) i .r1'
  ${If} $1 <> 0
    System::Call '*$0(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .r2)'
    System::Call 'kernel32::WaitForSingleObject(p r2, i -1)'
    System::Call 'kernel32::GetExitCodeProcess(p r2, *i .R8)'
    System::Call 'kernel32::CloseHandle(p r2)'
  ${EndIf}
  System::Free $0
FunctionEnd
!macroend
!insertmacro ELEVATION ""
!insertmacro ELEVATION "un."

; The mode's shell folders and registry hive, and its folder unless /D=
; gave one: the folder of the install there is in that mode, else the
; mode's own.
Function SetMode
  ${If} $Mode == "AllUsers"
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  ${If} $FolderGiven == 1
    Return
  ${EndIf}
  ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $INSTDIR != ""
    Return
  ${EndIf}
  ${If} $Mode == "AllUsers"
    StrCpy $INSTDIR "$PROGRAMFILES64\Dravone"
  ${Else}
    ; FOLDERID_UserProgramFiles.
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Dravone"
  ${EndIf}
FunctionEnd

; For all users without an administrator's rights: runs the setup again
; through "runas", with the same switches and /RunAs, and ends as it
; ends. $R8 is "no" when the approval was not had: Windows refused it, or
; the setup run again still has no rights (no UAC to ask), which then ends
; with EXIT_NO_APPROVAL and says nothing: the first one says it.
Function GetApproval
  StrCpy $R8 ""
  ${If} $Mode != "AllUsers"
  ${OrIf} $Elevated == 1
    Return
  ${EndIf}
  ${If} $Relaunched == 1
    SetErrorLevel ${EXIT_NO_APPROVAL}
    Quit
  ${EndIf}
  StrCpy $R9 "/AllUsers ${RELAUNCHED}"
  ${If} ${Silent}
    StrCpy $R9 "$R9 /S"
  ${EndIf}
  ; Last, as NSIS reads it.
  ${If} $FolderGiven == 1
    StrCpy $R9 "$R9 /D=$INSTDIR"
  ${EndIf}
  HideWindow
  Call RunElevated
  ${If} $R8 != ""
  ${AndIf} $R8 != ${EXIT_NO_APPROVAL}
    SetErrorLevel $R8
    Quit
  ${EndIf}
  ShowWindow $HWNDPARENT ${SW_SHOW}
  MessageBox MB_OK|MB_ICONEXCLAMATION "Para instalar o Dravone para todos \
os utilizadores deste computador, o Windows tem de ter a aprovação de um \
administrador, e não a teve. O Dravone não foi instalado para todos.$\r$\n\
$\r$\nPode instalá-lo só para si, sem essa aprovação." /SD IDOK
  ${If} ${Silent}
    SetErrorLevel ${EXIT_NO_APPROVAL}
    Quit
  ${EndIf}
  StrCpy $R8 "no"
FunctionEnd

; What the chosen mode finds there: an install in the other mode (it
; says so; for this user alone over one for all users it refuses) and the
; version it replaces (older over newer only when the user says so). $R8
; is "stay" when the user is to choose again.
Function CheckInstalls
  StrCpy $R8 ""
  ${If} $Mode == "AllUsers"
    ReadRegStr $OtherInstall HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $OtherInstall != ""
      MessageBox MB_OKCANCEL|MB_ICONINFORMATION "Já tem o Dravone instalado \
só para si, em$\r$\n$OtherInstall$\r$\n$\r$\nEssa instalação será removida \
e substituída pela instalação para todos os utilizadores. A sua lista de \
lembretes fica nos Documentos." /SD IDOK IDOK replace
      StrCpy $R8 "stay"
      Return
      replace:
    ${EndIf}
  ${Else}
    ReadRegStr $OtherInstall HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $OtherInstall != ""
      ; A second install of their own would start Dravone twice at each
      ; login.
      MessageBox MB_OK|MB_ICONINFORMATION "O Dravone já está instalado para \
todos os utilizadores deste computador, em$\r$\n$OtherInstall$\r$\n$\r$\n\
Já começa quando inicia sessão. Para o atualizar, um administrador \
instala-o de novo para todos os utilizadores." /SD IDOK
      ${If} ${Silent}
        SetErrorLevel ${EXIT_ALL_USERS_THERE}
        Quit
      ${EndIf}
      StrCpy $R8 "stay"
      Return
    ${EndIf}
  ${EndIf}

  StrCpy $Updating "O Dravone ${VERSION} será instalado nesta pasta. Para \
o instalar noutra, clique em Procurar e escolha-a."
  StrCpy $Updated ""
  ReadRegStr $OldVersion SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $OldVersion == ""
    Return
  ${EndIf}
  ${VersionCompare} $OldVersion "${VERSION}" $0
  ${If} $0 == 1
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "Está instalada a \
versão $OldVersion do Dravone, mais recente do que a deste instalador, \
${VERSION}.$\r$\n$\r$\nQuer mesmo substituí-la pela versão ${VERSION}?" \
      /SD IDNO IDYES older
    SetErrorLevel ${EXIT_NEWER_THERE}
    Quit
    older:
    StrCpy $Updating "A versão $OldVersion do Dravone, mais recente, será \
substituída pela versão ${VERSION}."
    StrCpy $Updated "A versão $OldVersion do Dravone foi substituída pela \
versão ${VERSION}."
  ${ElseIf} $0 == 2
    StrCpy $Updating "O Dravone será atualizado da versão $OldVersion para a \
versão ${VERSION}."
    StrCpy $Updated "O Dravone foi atualizado da versão $OldVersion para a \
versão ${VERSION}."
  ${Else}
    StrCpy $Updating "O Dravone ${VERSION}, já instalado, será instalado de \
novo."
    StrCpy $Updated "O Dravone ${VERSION} foi instalado de novo."
  ${EndIf}
  StrCpy $Updating "$Updating$\r$\n$\r$\nA sua lista de lembretes e o \
registo do último arranque ficam como estão. Para instalar o Dravone noutra \
pasta, clique em Procurar e escolha-a."
FunctionEnd

Function .onInit
  Call FindElevation
  ${GetParameters} $R0
  ; /D= sets the folder before this runs.
  StrCpy $FolderGiven 0
  ${If} $INSTDIR != ""
    StrCpy $FolderGiven 1
  ${EndIf}
  StrCpy $Relaunched 0
  ClearErrors
  ${GetOptions} $R0 "${RELAUNCHED}" $R1
  ${IfNot} ${Errors}
    StrCpy $Relaunched 1
  ${EndIf}
  ; The mode the switches ask for; else the install there is for all
  ; users, the one to update; else this user's own.
  ReadRegStr $Mode HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $Mode != ""
    StrCpy $Mode "AllUsers"
  ${Else}
    StrCpy $Mode "CurrentUser"
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/CurrentUser" $R1
  ${IfNot} ${Errors}
    StrCpy $Mode "CurrentUser"
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $Mode "AllUsers"
  ${EndIf}
  Call SetMode
  ; By hand the first page settles the mode, unless this is the setup run
  ; again for the approval.
  ${IfNot} ${Silent}
  ${AndIf} $Relaunched == 0
    Return
  ${EndIf}
  Call GetApproval
  Call CheckInstalls
  ${If} $R8 == "stay"
    ; Only by hand, once the choice was made on the first setup's page.
    SetErrorLevel 1
    Quit
  ${EndIf}
FunctionEnd

Function ModePage
  ${If} $Relaunched == 1
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "Escolher utilizadores" \
    "Escolha para quem instalar o Dravone."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 48u "Só para si, o Dravone começa quando \
inicia sessão. Para todos os utilizadores, começa quando qualquer pessoa \
inicia sessão neste computador, cada uma com a lista de lembretes dos seus \
Documentos; para isso, o Windows pede a aprovação de um administrador."
  Pop $0
  ${NSD_CreateRadioButton} 10u 56u -10u 12u "Instalar apenas para si"
  Pop $CurrentUserChoice
  ${NSD_CreateRadioButton} 10u 72u -10u 12u \
    "Instalar para todos os utilizadores"
  Pop $AllUsersChoice
  ${If} $Mode == "AllUsers"
    ${NSD_Check} $AllUsersChoice
  ${Else}
    ${NSD_Check} $CurrentUserChoice
  ${EndIf}
  ${NSD_OnClick} $CurrentUserChoice ShowShield
  ${NSD_OnClick} $AllUsersChoice ShowShield
  Push 0
  Call ShowShield
  nsDialogs::Show
FunctionEnd

; The shield on Next when going on asks for an administrator's approval.
Function ShowShield
  Pop $0  ; the choice clicked
  ${NSD_GetState} $AllUsersChoice $0
  StrCpy $1 0
  ${If} $0 == ${BST_CHECKED}
  ${AndIf} $Elevated == 0
    StrCpy $1 1
  ${EndIf}
  GetDlgItem $0 $HWNDPARENT 1
  ; BCM_SETSHIELD
  SendMessage $0 0x160C 0 $1
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $AllUsersChoice $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $Mode "AllUsers"
  ${Else}
    StrCpy $Mode "CurrentUser"
  ${EndIf}
  Call SetMode
  Call GetApproval
  ${If} $R8 == "no"
    Abort
  ${EndIf}
  Call CheckInstalls
  ${If} $R8 == "stay"
    Abort
  ${EndIf}
  ; The shield is this page's alone.
  GetDlgItem $0 $HWNDPARENT 1
  SendMessage $0 0x160C 0 0
FunctionEnd

; Notepad on the list, in Documents as Windows knows it now.
Function OpenList
  Exec '"$INSTDIR\${STARTER_NAME}" edit'
FunctionEnd

Section
  ${If} $Mode == "AllUsers"
  ${AndIf} $OtherInstall != ""
    DetailPrint "A remover a instalação só para este utilizador: $OtherInstall"
    !insertmacro REMOVE_INSTALL HKCU "$OtherInstall"
  ${EndIf}
  ; The install this one replaces, in this mode. Its shortcuts may be
  ; elsewhere than the new ones, its program in another folder; one
  ; uninstall entry is written again below.
  ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $1 != ""
    !insertmacro REMOVE_INSTALL SHCTX "$1"
  ${EndIf}

  SetOutPath "$INSTDIR"
  ; Copied as built: the program checks that its own bytes are unchanged.
  File "/oname=dravone.exe" "${PROGRAM}"
  File "/oname=dravone-check.exe" "${CHECKER}"
  File "/oname=${STARTER_NAME}" "${STARTER}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The installing user's first list, in their Documents as Windows knows
  ; it now, when it has none: a list there is the user's.
  ExecWait '"$INSTDIR\${STARTER_NAME}" welcome' $0
  SetShellVarContext current
  StrCpy $List "$DOCUMENTS\dravone.txt"
  ${If} $0 != 0
    DetailPrint "Não foi possível escrever a lista $List (código $0)."
  ${EndIf}

  ${If} $Mode == "AllUsers"
    SetShellVarContext all
    ; Every other account gets its first list at its next login, before
    ; the Startup folder runs: Windows runs an Active Setup command once
    ; per account and version. The version stays 1: an upgrade has nothing
    ; new to do there.
    WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "" "Dravone"
    WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "StubPath" \
      '"$INSTDIR\${STARTER_NAME}" welcome'
    WriteRegStr HKLM "${ACTIVE_SETUP_KEY}" "Version" "1"
    WriteRegDWORD HKLM "${ACTIVE_SETUP_KEY}" "IsInstalled" 1
    StrCpy $StartsWhen "A partir de agora, o Dravone começa sempre que \
alguém inicia sessão neste computador, com a lista de lembretes dos seus \
Documentos."
  ${Else}
    StrCpy $StartsWhen "A partir de agora, o Dravone começa sempre que \
inicia sessão no Windows."
  ${EndIf}
  ${If} $Updated != ""
    StrCpy $StartsWhen "$Updated $StartsWhen"
  ${EndIf}
  ; No working folder: dravone-start.exe finds Documents at each start.
  StrCpy $OUTDIR ""
  CreateShortCut "$SMSTARTUP\Dravone.lnk" "$INSTDIR\${STARTER_NAME}" "" \
    "$INSTDIR\${STARTER_NAME}" 0
  CreateDirectory "$SMPROGRAMS\Dravone"
  CreateShortCut "$SMPROGRAMS\Dravone\Dravone.lnk" "$INSTDIR\${STARTER_NAME}" \
    "" "$INSTDIR\${STARTER_NAME}" 0 SW_SHOWNORMAL "" \
    "Mostrar os lembretes de hoje"
  CreateShortCut "$SMPROGRAMS\Dravone\Editar lembretes.lnk" \
    "$INSTDIR\${STARTER_NAME}" "edit" "$INSTDIR\${STARTER_NAME}" 0 \
    SW_SHOWNORMAL "" "Abrir a lista de lembretes no Bloco de Notas"
  CreateShortCut "$SMPROGRAMS\Dravone\Verificar lembretes.lnk" \
    "$INSTDIR\${STARTER_NAME}" "check" "$INSTDIR\${STARTER_NAME}" 0 \
    SW_SHOWNORMAL "" "Ver como o Dravone lê a lista e o que lhe falta"

  ; SHCTX: HKLM for all users, HKCU for the current user.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Dravone"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Software Quarnel"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" \
    "$INSTDIR\${STARTER_NAME},0"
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
  ${If} $Updated != ""
    DetailPrint "$Updated"
  ${EndIf}
SectionEnd

; The uninstaller under Program Files removes the install for all users,
; with an administrator's approval, asked for as the setup does; any other
; removes the user's own.
Function un.onInit
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != $INSTDIR
    SetShellVarContext current
    Return
  ${EndIf}
  SetShellVarContext all
  Call un.FindElevation
  ${If} $Elevated == 1
    Return
  ${EndIf}
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "${RELAUNCHED}" $R1
  ${IfNot} ${Errors}
    SetErrorLevel ${EXIT_NO_APPROVAL}
    Quit
  ${EndIf}
  StrCpy $R9 "${RELAUNCHED}"
  ${If} ${Silent}
    StrCpy $R9 "$R9 /S"
  ${EndIf}
  ; The copy of the uninstaller that runs takes its folder from this, last.
  StrCpy $R9 "$R9 _?=$INSTDIR"
  Call un.RunElevated
  ${If} $R8 != ""
  ${AndIf} $R8 != ${EXIT_NO_APPROVAL}
    SetErrorLevel $R8
    Quit
  ${EndIf}
  MessageBox MB_OK|MB_ICONSTOP "O Dravone está instalado para todos os \
utilizadores deste computador: removê-lo precisa da aprovação de um \
administrador, e o Windows não a teve." /SD IDOK
  SetErrorLevel ${EXIT_NO_APPROVAL}
  Quit
FunctionEnd

Section "Uninstall"
  !insertmacro REMOVE_INSTALL SHCTX "$INSTDIR"
SectionEnd
