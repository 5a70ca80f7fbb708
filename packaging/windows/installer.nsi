; The installer of the game for Windows, in German.
;
; It installs for the player who runs it, without administrator rights: the
; game into the user's programs folder (%LOCALAPPDATA%\Programs\Riviridovov),
; the word lists into a folder of the family's own under Documents
; (Dokumente\Riviridovov-Wörterlisten), where a parent adds a list with
; Notepad and the game finds it under Liste, and a Start-menu entry that
; starts the game in that folder. An administrator may choose to install for
; all users instead: the game under Program Files, the lists in the Public
; Documents folder that every user of the computer shares.
;
; The lists in that folder are the family's: an update replaces only a
; shipped list nobody changed, and the uninstaller removes only those,
; keeping what the family added or changed, and says so. The game's
; folder keeps the shipped lists as they came ("Mitgelieferte Listen"),
; which is how either tells a changed list from an unchanged one.
;
; A game that runs is found before anything is replaced or removed, by the
; mutex it holds (src/platform/core/runningmark.cpp) and by its file being
; in use: the player is asked to end it. Nothing reports success while a
; file that should have gone is still there.
;
;   makensis -DVERSION=1.0.0 -DSTAGE=folder -DOUTFILE=setup.exe installer.nsi
;            [-DSIGN=command]
;
; STAGE holds zarmek.exe, the lists (*.TXT), Liesmich.html and
; Schriftlizenz.html. SIGN, when given, is run on the uninstaller and the
; installer with the file's name, to sign them.
;
; On the command line, besides NSIS's own /S (silent) and /D=folder:
;   /ALLUSERS     for all users (needs administrator rights)
;   /CURRENTUSER  for the player alone (the default)
;   /DESKTOP      also a shortcut on the desktop
; A silent run whose game runs does not wait: it ends with exit code 2 and
; changes nothing.

; A 64-bit installer for the 64-bit game: it runs where the game runs.
Target amd64-unicode
SetCompressor /SOLID lzma
; Rights are asked for only when an administrator chooses all users, by
; a second run of this installer (see InstallForAllUsers).
RequestExecutionLevel user
ManifestDPIAware true
; A file that cannot be written stops the installation: it is never
; skipped, which would keep an old game behind a report of success.
AllowSkipFiles off

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "nsDialogs.nsh"

!define NAME "Riviridovov"
!define PUBLISHER "RYF"
; The address the game's information window shows.
!define ADDRESS "https://www.ryf.example.org"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
!define LISTS_FOLDER "Riviridovov-Wörterlisten"
; The shipped lists as they came, in the game's folder.
!define SHIPPED "Mitgelieferte Listen"
; The name of the mutex the running game holds.
!define GAME_MUTEX "RYF-Riviridovov-zarmek"
!define SYNCHRONIZE 0x00100000
!define SEE_MASK_NOCLOSEPROCESS 0x40
!define ERROR_CANCELLED 1223
; The exit code of a run that stopped and changed nothing, or failed.
!define EXIT_STOPPED 2

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1031 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "FileDescription" "Installation von ${NAME}"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "© 2026 ${PUBLISHER}. Freeware."

!ifdef SIGN
    !uninstfinalize '${SIGN} "%1"'
    !finalize '${SIGN} "%1"'
!endif

Var AllUsers        ; 1: for all users
Var GivenFolder     ; the folder of /D=, if any
Var ListsDir        ; the family's lists folder
Var KeptLists       ; the lists an install or uninstall left as they were
Var CheckGameFile   ; 1 where this run may write the game's file
Var ModeMe
Var ModeAll

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "${NAME} jetzt spielen"
!define MUI_FINISHPAGE_RUN_FUNCTION StartGame
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\Liesmich.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Liesmich anzeigen"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
Page custom ModePage ModePageLeave
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; ---------------------------------------------------------------------------
; Shared by the installer and the uninstaller (the uninstaller's functions
; carry the prefix "un.").

!macro SHARED_FUNCTIONS un
!if "${un}" == ""
    !define /redef THIS_RUN "die Installation"
!else
    !define /redef THIS_RUN "die Deinstallation"
!endif
; Sets the shell folders and the registry root for the mode in $AllUsers,
; and the lists folder: the one an earlier installation of this kind used,
; else the Documents folder's.
Function ${un}UseMode
    ${If} $AllUsers == 1
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
    ReadRegStr $ListsDir SHCTX "${UNINSTALL_KEY}" "Listenordner"
    ${If} $ListsDir == ""
        StrCpy $ListsDir "$DOCUMENTS\${LISTS_FOLDER}"
    ${EndIf}
FunctionEnd

; $R0: 0 where the game does not run, 1 where it runs in this session (its
; mutex), 2 where its file is in use (another user of the computer plays
; it). The file is tried only where this run may write it ($CheckGameFile).
Function ${un}FindGame
    StrCpy $R0 0
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${GAME_MUTEX}") p .r1'
    ${If} $1 P<> 0
        System::Call 'kernel32::CloseHandle(p r1)'
        StrCpy $R0 1
        Return
    ${EndIf}
    ${If} $CheckGameFile == 1
    ${AndIf} ${FileExists} "$INSTDIR\zarmek.exe"
        ClearErrors
        FileOpen $1 "$INSTDIR\zarmek.exe" a
        ${If} ${Errors}
            StrCpy $R0 2
        ${Else}
            FileClose $1
        ${EndIf}
    ${EndIf}
FunctionEnd

; Returns once the game does not run. While it runs, asks the player to end
; it and waits for "Wiederholen"; "Abbrechen", or a silent run, stops the
; whole run before anything was changed.
Function ${un}WaitForGame
    ${Do}
        Call ${un}FindGame
        ${If} $R0 == 0
            Return
        ${EndIf}
        ${If} $R0 == 1
            StrCpy $R1 "${NAME} läuft noch."
        ${Else}
            StrCpy $R1 "Die Datei zarmek.exe wird noch benutzt: Vielleicht spielt gerade ein anderer Benutzer dieses Computers ${NAME}."
        ${EndIf}
        DetailPrint "$R1"
        ${If} ${Silent}
            DetailPrint "Es wurde nichts verändert."
            SetErrorLevel ${EXIT_STOPPED}
            Abort
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R1$\r$\n$\r$\nBitte beenden Sie das Spiel (Knopf „Ende“, dann „Ja“) und klicken Sie dann auf „Wiederholen“.$\r$\n„Abbrechen“ beendet ${THIS_RUN} hier, ohne etwas zu verändern." IDRETRY again
        DetailPrint "Abgebrochen. Es wurde nichts verändert."
        SetErrorLevel ${EXIT_STOPPED}
        Abort
        again:
    ${Loop}
FunctionEnd

; $R2: 1 where the files $R0 and $R1 hold the same bytes, else 0.
Function ${un}SameFiles
    StrCpy $R2 0
    ClearErrors
    FileOpen $3 "$R0" r
    ${If} ${Errors}
        Return
    ${EndIf}
    FileOpen $4 "$R1" r
    ${If} ${Errors}
        FileClose $3
        Return
    ${EndIf}
    FileSeek $3 0 END $5
    FileSeek $4 0 END $6
    ${If} $5 == $6
        FileSeek $3 0 SET
        FileSeek $4 0 SET
        StrCpy $R2 1
        ${Do}
            ClearErrors
            FileReadByte $3 $5
            ${If} ${Errors}
                ${Break}
            ${EndIf}
            FileReadByte $4 $6
            ${If} $5 != $6
                StrCpy $R2 0
                ${Break}
            ${EndIf}
        ${Loop}
    ${EndIf}
    FileClose $3
    FileClose $4
FunctionEnd
!macroend
!insertmacro SHARED_FUNCTIONS ""
!insertmacro SHARED_FUNCTIONS "un."

!macro APPEND_NAME var name
    ${If} ${var} == ""
        StrCpy ${var} "${name}"
    ${Else}
        StrCpy ${var} "${var}, ${name}"
    ${EndIf}
!macroend

; ---------------------------------------------------------------------------
; The installer.

Section "Spiel und Wörterlisten" SectionGame
    SectionIn RO
    ; The files are put by functions, which NSIS does not count.
    AddSize ${SIZE_KB}
    ${If} $AllUsers == 1
    ${AndIfNot} ${Silent}
        Call InstallForAllUsers
    ${Else}
        Call Install
    ${EndIf}
SectionEnd

; Made by the section above, which knows whether it is chosen.
Section /o "Verknüpfung auf dem Desktop" SectionDesktop
SectionEnd

Function .onInit
    SetRegView 64
    StrCpy $GivenFolder "$INSTDIR"
    ${GetParameters} $R0
    ; An installation for all users, and no installation for the player
    ; alone, makes all users the first choice.
    SetShellVarContext all
    ReadRegStr $R1 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    SetShellVarContext current
    ReadRegStr $R2 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $AllUsers 0
    ${If} $R1 != ""
    ${AndIf} $R2 == ""
    ${AndIfNot} ${Silent}
        StrCpy $AllUsers 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/ALLUSERS" $R1
    ${IfNot} ${Errors}
        StrCpy $AllUsers 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/CURRENTUSER" $R1
    ${IfNot} ${Errors}
        StrCpy $AllUsers 0
    ${EndIf}
    Call UseMode
    Call ChooseFolder
    ClearErrors
    ${GetOptions} $R0 "/DESKTOP" $R1
    ${IfNot} ${Errors}
    ${OrIf} ${FileExists} "$DESKTOP\${NAME}.lnk"
        SectionSetFlags ${SectionDesktop} ${SF_SELECTED}
    ${EndIf}
FunctionEnd

; The game's folder: the one of /D=, else the one of an earlier
; installation of this kind, else the programs folder of the mode.
Function ChooseFolder
    ${If} $GivenFolder != ""
        StrCpy $INSTDIR "$GivenFolder"
        Return
    ${EndIf}
    ReadRegStr $INSTDIR SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $INSTDIR != ""
        Return
    ${EndIf}
    ${If} $AllUsers == 1
        StrCpy $INSTDIR "$PROGRAMFILES64\${NAME}"
    ${Else}
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${NAME}"
    ${EndIf}
FunctionEnd

Function ModePage
    !insertmacro MUI_HEADER_TEXT "Installationsart" "Für wen soll ${NAME} installiert werden?"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateRadioButton} 0 0 100% 12u "Nur für mich (empfohlen)"
    Pop $ModeMe
    ${NSD_CreateLabel} 12u 14u -12u 30u "Ohne Administratorrechte. Die Wörterlisten kommen in Ihren Ordner Dokumente\${LISTS_FOLDER}; dort finden Sie auch die Listen, die Sie selbst schreiben."
    Pop $0
    ${NSD_CreateRadioButton} 0 52u 100% 12u "Für alle Benutzer dieses Computers"
    Pop $ModeAll
    ${NSD_CreateLabel} 12u 66u -12u 30u "Dafür sind Administratorrechte nötig. Die Wörterlisten liegen dann für alle gemeinsam im Ordner Öffentliche Dokumente\${LISTS_FOLDER}."
    Pop $0
    ${If} $AllUsers == 1
        ${NSD_Check} $ModeAll
    ${Else}
        ${NSD_Check} $ModeMe
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function ModePageLeave
    ${NSD_GetState} $ModeAll $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $AllUsers 1
    ${Else}
        StrCpy $AllUsers 0
    ${EndIf}
    Call UseMode
    Call ChooseFolder
    ${If} ${FileExists} "$DESKTOP\${NAME}.lnk"
        SectionSetFlags ${SectionDesktop} ${SF_SELECTED}
    ${EndIf}
FunctionEnd

; For all users, this installer runs again with administrator rights,
; silently, and this run waits for it: the player's own run stays without
; rights, so that its finish page starts the game as the player, also
; where an administrator's password was typed for the rights.
Function InstallForAllUsers
    StrCpy $CheckGameFile 0
    Call WaitForGame
    StrCpy $0 "/S /ALLUSERS"
    ${If} ${SectionIsSelected} ${SectionDesktop}
        StrCpy $0 "$0 /DESKTOP"
    ${EndIf}
    ; /D= comes last, unquoted, as NSIS reads it.
    StrCpy $0 "$0 /D=$INSTDIR"
    DetailPrint "${NAME} wird für alle Benutzer installiert …"
    ; SHELLEXECUTEINFOW, as 64-bit Windows lays it out.
    System::Call '*(i 112, i ${SEE_MASK_NOCLOSEPROCESS}, p $HWNDPARENT, w "runas", w "$EXEPATH", w "$0", p 0, i ${SW_SHOWNORMAL}, i 0, p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0) p .r1'
    System::Call 'shell32::ShellExecuteExW(p r1) i .r2 ?e'
    Pop $3
    System::Call '*$1(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .r4)'
    System::Free $1
    ${If} $2 == 0
        ${If} $3 == ${ERROR_CANCELLED}
            StrCpy $R1 "Ohne Administratorrechte kann ${NAME} nicht für alle Benutzer installiert werden."
        ${Else}
            StrCpy $R1 "Die Installation für alle Benutzer konnte nicht gestartet werden (Fehler $3)."
        ${EndIf}
        DetailPrint "$R1"
        MessageBox MB_OK|MB_ICONSTOP "$R1$\r$\nEs wurde nichts verändert."
        SetErrorLevel ${EXIT_STOPPED}
        Abort
    ${EndIf}
    System::Call 'kernel32::WaitForSingleObject(p r4, i -1)'
    System::Call 'kernel32::GetExitCodeProcess(p r4, *i .r5)'
    System::Call 'kernel32::CloseHandle(p r4)'
    ${If} $5 != 0
        StrCpy $R1 "Die Installation für alle Benutzer ist nicht gelungen (Fehler $5)."
        ${If} $5 == ${EXIT_STOPPED}
            StrCpy $R1 "Die Installation für alle Benutzer wurde abgebrochen: ${NAME} läuft noch, oder seine Dateien werden benutzt."
        ${EndIf}
        DetailPrint "$R1"
        MessageBox MB_OK|MB_ICONSTOP "$R1"
        SetErrorLevel ${EXIT_STOPPED}
        Abort
    ${EndIf}
    DetailPrint "Fertig. Geänderte und eigene Wörterlisten in $ListsDir sind geblieben, wie sie waren."
FunctionEnd

; The installation itself, with the rights it needs.
Function Install
    ${If} $AllUsers == 1
        UserInfo::GetAccountType
        Pop $0
        ${If} $0 != "Admin"
            DetailPrint "Für alle Benutzer braucht die Installation Administratorrechte."
            SetErrorLevel ${EXIT_STOPPED}
            Abort
        ${EndIf}
    ${EndIf}
    StrCpy $CheckGameFile 1
    Call WaitForGame

    SetOutPath "$INSTDIR"
    File "${STAGE}\zarmek.exe"
    File "${STAGE}\Liesmich.html"
    File "${STAGE}\Schriftlizenz.html"

    ; The new shipped lists, then each put into the family's folder where
    ; that keeps nothing of theirs.
    InitPluginsDir
    SetOutPath "$PLUGINSDIR\lists"
    File "${STAGE}\*.TXT"
    CreateDirectory "$ListsDir"
    StrCpy $KeptLists ""
    FindFirst $0 $1 "$PLUGINSDIR\lists\*.TXT"
    ${DoWhile} $1 != ""
        Call PlaceList
        FindNext $0 $1
    ${Loop}
    FindClose $0
    ; The shipped lists as they came, for the next update and the
    ; uninstaller to compare with.
    CreateDirectory "$INSTDIR\${SHIPPED}"
    CopyFiles /SILENT "$PLUGINSDIR\lists\*.TXT" "$INSTDIR\${SHIPPED}"
    ${If} $KeptLists != ""
        DetailPrint "Von Ihnen geändert und darum behalten: $KeptLists (die neuen Fassungen liegen in $INSTDIR\${SHIPPED})."
    ${EndIf}

    WriteUninstaller "$INSTDIR\Deinstallieren.exe"

    ; A shortcut's working folder is the output path: the lists' folder,
    ; where the game plays.
    SetOutPath "$ListsDir"
    CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\zarmek.exe" "" \
        "$INSTDIR\zarmek.exe" 0 SW_SHOWNORMAL "" "Errate das verborgene Wort"
    ${If} ${SectionIsSelected} ${SectionDesktop}
        CreateShortcut "$DESKTOP\${NAME}.lnk" "$INSTDIR\zarmek.exe" "" \
            "$INSTDIR\zarmek.exe" 0 SW_SHOWNORMAL "" "Errate das verborgene Wort"
    ${EndIf}

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${ADDRESS}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\zarmek.exe",0'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Listenordner" "$ListsDir"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
FunctionEnd

; The new shipped list $1 goes into the family's folder where no list of
; that name is there, and over one that is still as an earlier version
; shipped it; one the family changed (or wrote) stays.
Function PlaceList
    StrCpy $R1 "$ListsDir\$1"
    ${IfNot} ${FileExists} "$R1"
        CopyFiles /SILENT "$PLUGINSDIR\lists\$1" "$ListsDir"
        Return
    ${EndIf}
    StrCpy $R0 "$PLUGINSDIR\lists\$1"
    Call SameFiles
    ${If} $R2 == 1
        Return
    ${EndIf}
    StrCpy $R0 "$INSTDIR\${SHIPPED}\$1"
    Call SameFiles
    ${If} $R2 == 1
        Delete "$R1"
        CopyFiles /SILENT "$PLUGINSDIR\lists\$1" "$ListsDir"
        Return
    ${EndIf}
    !insertmacro APPEND_NAME $KeptLists $1
FunctionEnd

; "jetzt spielen": the game in the lists' folder, started by this run,
; which has no more rights than the player.
Function StartGame
    SetOutPath "$ListsDir"
    Exec '"$INSTDIR\zarmek.exe"'
FunctionEnd

; ---------------------------------------------------------------------------
; The uninstaller.

Function un.onInit
    SetRegView 64
    ; The installation this uninstaller belongs to: for all users when the
    ; computer's entry names its folder.
    StrCpy $AllUsers 0
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        StrCpy $AllUsers 1
        UserInfo::GetAccountType
        Pop $1
        ${If} $1 != "Admin"
            ; Again, with the rights it needs; this run ends.
            ${GetParameters} $2
            ExecShell "runas" "$INSTDIR\Deinstallieren.exe" "$2"
            Quit
        ${EndIf}
    ${EndIf}
    Call un.UseMode
FunctionEnd

Section "Uninstall"
    StrCpy $CheckGameFile 1
    Call un.WaitForGame

    ; The game's own file first: while it cannot go, nothing else does.
    Delete "$INSTDIR\zarmek.exe"
    ${If} ${FileExists} "$INSTDIR\zarmek.exe"
        StrCpy $R1 "zarmek.exe lässt sich nicht entfernen: ${NAME} läuft vielleicht noch bei einem anderen Benutzer dieses Computers. Es wurde nichts entfernt."
        DetailPrint "$R1"
        MessageBox MB_OK|MB_ICONSTOP "$R1" /SD IDOK
        SetErrorLevel ${EXIT_STOPPED}
        Abort
    ${EndIf}
    Delete "$INSTDIR\Liesmich.html"
    Delete "$INSTDIR\Schriftlizenz.html"
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$DESKTOP\${NAME}.lnk"

    ; A shipped list goes from the family's folder only as it came.
    StrCpy $KeptLists ""
    FindFirst $0 $1 "$INSTDIR\${SHIPPED}\*.TXT"
    ${DoWhile} $1 != ""
        ${If} ${FileExists} "$ListsDir\$1"
            StrCpy $R0 "$ListsDir\$1"
            StrCpy $R1 "$INSTDIR\${SHIPPED}\$1"
            Call un.SameFiles
            ${If} $R2 == 1
                Delete "$ListsDir\$1"
            ${EndIf}
        ${EndIf}
        Delete "$INSTDIR\${SHIPPED}\$1"
        FindNext $0 $1
    ${Loop}
    FindClose $0
    RMDir "$INSTDIR\${SHIPPED}"
    RMDir "$ListsDir"

    ; What is left of what was installed says the uninstallation failed;
    ; the uninstaller and its entry then stay, for another try.
    StrCpy $R3 ""
    ${If} ${FileExists} "$INSTDIR\Liesmich.html"
        !insertmacro APPEND_NAME $R3 "$INSTDIR\Liesmich.html"
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\Schriftlizenz.html"
        !insertmacro APPEND_NAME $R3 "$INSTDIR\Schriftlizenz.html"
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\${SHIPPED}\*.TXT"
        !insertmacro APPEND_NAME $R3 "$INSTDIR\${SHIPPED}"
    ${EndIf}
    ${If} ${FileExists} "$SMPROGRAMS\${NAME}.lnk"
        !insertmacro APPEND_NAME $R3 "$SMPROGRAMS\${NAME}.lnk"
    ${EndIf}
    ${If} ${FileExists} "$DESKTOP\${NAME}.lnk"
        !insertmacro APPEND_NAME $R3 "$DESKTOP\${NAME}.lnk"
    ${EndIf}
    ${If} $R3 != ""
        StrCpy $R1 "Nicht entfernt werden konnte: $R3. Die Deinstallation ist nicht abgeschlossen; bitte versuchen Sie es noch einmal."
        DetailPrint "$R1"
        MessageBox MB_OK|MB_ICONSTOP "$R1" /SD IDOK
        SetErrorLevel ${EXIT_STOPPED}
        Abort
    ${EndIf}

    Delete "$INSTDIR\Deinstallieren.exe"
    ; Only when empty: whatever else was put there stays, and so its folder.
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"

    ${If} ${FileExists} "$ListsDir\*.*"
        StrCpy $KeptLists ""
        FindFirst $0 $1 "$ListsDir\*.*"
        ${DoWhile} $1 != ""
            ${If} $1 != "."
            ${AndIf} $1 != ".."
                !insertmacro APPEND_NAME $KeptLists $1
            ${EndIf}
            FindNext $0 $1
        ${Loop}
        FindClose $0
        DetailPrint "Behalten: $KeptLists in $ListsDir."
        MessageBox MB_OK|MB_ICONINFORMATION "${NAME} ist entfernt.$\r$\n$\r$\nDie Wörterlisten, die Sie angelegt oder geändert haben, bleiben im Ordner$\r$\n$ListsDir:$\r$\n$KeptLists" /SD IDOK
    ${EndIf}
SectionEnd
