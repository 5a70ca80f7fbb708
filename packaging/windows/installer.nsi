; The installer of the game for Windows, in German: installs the game, its
; word lists and the read-me into one folder under Program Files, with a
; Start-menu entry that starts the game in that folder (where its lists
; are), an entry in the list of installed programs and an uninstaller that
; removes exactly what was installed.
;
;   makensis -DVERSION=1.0.0 -DSTAGE=folder -DOUTFILE=setup.exe installer.nsi
;
; STAGE holds zarmek.exe, the lists (*.TXT) and Liesmich.html.

; A 64-bit installer for the 64-bit game: it runs where the game runs.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"

!define NAME "Riviridovov"
!define PUBLISHER "RYF"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "FileDescription" "Installation von ${NAME}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "© 2026 ${PUBLISHER}. Freeware."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "${NAME} jetzt spielen"
!define MUI_FINISHPAGE_RUN_FUNCTION StartGame
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\Liesmich.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Liesmich anzeigen"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; The lists, named one by one so that the uninstaller removes these and
; nothing else: a list the player put into the folder stays.
!include "${LISTS}"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

; The game plays in the folder it is started in: the folder of its lists.
Function StartGame
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\zarmek.exe"'
FunctionEnd

Section "Spiel"
    SetOutPath "$INSTDIR"
    File "${STAGE}\zarmek.exe"
    File "${STAGE}\Liesmich.html"
    !insertmacro InstallLists
    WriteUninstaller "$INSTDIR\Deinstallieren.exe"

    ; The shortcut's working folder is the output path: the lists' folder.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\zarmek.exe" "" \
        "$INSTDIR\zarmek.exe" 0 SW_SHOWNORMAL "" "Errate das verborgene Wort"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\zarmek.exe",0'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$INSTDIR\zarmek.exe"
    Delete "$INSTDIR\Liesmich.html"
    !insertmacro RemoveLists
    Delete "$INSTDIR\Deinstallieren.exe"
    ; Only when empty: whatever the player added stays, and so its folder.
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
