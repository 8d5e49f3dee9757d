; The Windows installer: the program once for the whole machine, and for the
; user who installs it a Startup shortcut that starts it at every login in
; their Documents folder, where their reminder list lives.
; makensis -DVERSION=... -DPROGRAM=dravone.exe -DEXAMPLE_LIST=dravone.txt
;          -DOUTFILE=dravone-setup.exe dravone.nsi

!ifndef VERSION | PROGRAM | EXAMPLE_LIST | OUTFILE
  !error "define VERSION, PROGRAM, EXAMPLE_LIST and OUTFILE"
!endif

Unicode true
; The program is x86-64 only; a 64-bit installer also sees the 64-bit
; Program Files folder and registry without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestSupportedOS all

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dravone"

Name "Dravone"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Dravone"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Portuguese.nlf"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetOutPath "$INSTDIR"
  ; Copied as built: the program checks that its own bytes are unchanged.
  File "/oname=dravone.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; Documents, as the output folder, becomes the shortcut's working folder.
  ; A list already there is the user's and is never replaced.
  SetOutPath "$DOCUMENTS"
  SetOverwrite off
  File "/oname=dravone.txt" "${EXAMPLE_LIST}"
  CreateShortCut "$SMSTARTUP\Dravone.lnk" "$INSTDIR\dravone.exe"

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
  ; The uninstaller may run under another account than the installer:
  ; it removes the shortcut recorded here, not its own user's.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "StartupShortcut" "$SMSTARTUP\Dravone.lnk"
SectionEnd

; The user's list and last-run record stay: they are the user's data.
Section "Uninstall"
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "StartupShortcut"
  StrCmp $0 "" +2
    Delete "$0"
  Delete "$INSTDIR\dravone.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
