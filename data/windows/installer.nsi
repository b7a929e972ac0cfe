; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: a per-user install that needs no administrator,
; with a Start-menu entry and an entry in Apps and features. The standard
; Modern UI pages, kept plain, since screen readers read them well.
; Built by scripts/windows.sh:
;   makensis -DVERSION=1.0.0 -DFILES=folder -DOUTFILE=setup.exe installer.nsi
; where folder holds numora-game.exe, numora.exe, README.txt and LICENSE.txt.
; The game is 64-bit only, and so is the installer: it runs where the game does.
Target amd64-unicode
SetCompressor /SOLID lzma
!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Numora"

Name "Numora"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Numora"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Numora ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey ProductName "Numora"
VIAddVersionKey CompanyName "Orvane"
VIAddVersionKey FileDescription "Numora installer"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey LegalCopyright "GPL-3.0-or-later"

!define MUI_FINISHPAGE_RUN "$INSTDIR\numora-game.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Numora"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${FILES}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Numora"
  SetOutPath "$INSTDIR"
  File "${FILES}\numora-game.exe"
  File "${FILES}\numora.exe"
  File "${FILES}\README.txt"
  File "${FILES}\LICENSE.txt"
  SetOutPath "$INSTDIR\sounds"
  File "${FILES}\sounds\blank.wav"
  File "${FILES}\sounds\clue.wav"
  File "${FILES}\sounds\edge.wav"
  File "${FILES}\sounds\hint.wav"
  File "${FILES}\sounds\run_done.wav"
  File "${FILES}\sounds\solved.wav"
  File "${FILES}\sounds\warning.wav"
  SetOutPath "$INSTDIR\es"
  File "${FILES}\es\numora.mo"
  SetOutPath "$INSTDIR\de"
  File "${FILES}\de\numora.mo"
  SetOutPath "$INSTDIR\fr"
  File "${FILES}\fr\numora.mo"
  SetOutPath "$INSTDIR\pt_BR"
  File "${FILES}\pt_BR\numora.mo"
  SetOutPath "$INSTDIR\lessons"
  File "${FILES}\lessons\01-board.json"
  File "${FILES}\lessons\02-runs.json"
  File "${FILES}\lessons\03-digits.json"
  File "${FILES}\lessons\04-hearing.json"
  File "${FILES}\lessons\05-candidates.json"
  File "${FILES}\lessons\06-check.json"
  File "${FILES}\lessons\07-puzzle.json"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Numora.lnk" "$INSTDIR\numora-game.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Numora"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Orvane"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\numora-game.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only the files the installer put there: the folder may have been one the
; player chose, holding their own files. The player's games and settings in
; %APPDATA%\Numora stay for a later install.
Section "Uninstall"
  Delete "$INSTDIR\numora-game.exe"
  Delete "$INSTDIR\numora.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\sounds\blank.wav"
  Delete "$INSTDIR\sounds\clue.wav"
  Delete "$INSTDIR\sounds\edge.wav"
  Delete "$INSTDIR\sounds\hint.wav"
  Delete "$INSTDIR\sounds\run_done.wav"
  Delete "$INSTDIR\sounds\solved.wav"
  Delete "$INSTDIR\sounds\warning.wav"
  RMDir "$INSTDIR\sounds"
  Delete "$INSTDIR\es\numora.mo"
  RMDir "$INSTDIR\es"
  Delete "$INSTDIR\de\numora.mo"
  RMDir "$INSTDIR\de"
  Delete "$INSTDIR\fr\numora.mo"
  RMDir "$INSTDIR\fr"
  Delete "$INSTDIR\pt_BR\numora.mo"
  RMDir "$INSTDIR\pt_BR"
  Delete "$INSTDIR\lessons\01-board.json"
  Delete "$INSTDIR\lessons\02-runs.json"
  Delete "$INSTDIR\lessons\03-digits.json"
  Delete "$INSTDIR\lessons\04-hearing.json"
  Delete "$INSTDIR\lessons\05-candidates.json"
  Delete "$INSTDIR\lessons\06-check.json"
  Delete "$INSTDIR\lessons\07-puzzle.json"
  RMDir "$INSTDIR\lessons"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Numora.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
