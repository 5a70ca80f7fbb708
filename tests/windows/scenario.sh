#!/usr/bin/env bash
# scenario.sh SCENARIO GAME.exe|SETUP.exe
# The real Windows game under Wine, on a private Xvfb display with no
# window manager, in a Wine prefix and a home folder of its own, played
# with xdotool as a player would: clicks at the designed places, keys on
# the message boxes found by their titles, pixels read from screenshots,
# the installer's questions read by OCR.
#
#   plays      the .exe in a folder of lists: a Windows-1252 ZARMEK.TXT and
#              a list whose name has an umlaut; every button, then Ende, Ja.
#              Wine is shown none of the host's faces, as Windows has no
#              Liberation Sans: the game draws in the face it carries.
#   installer  the installer as a family meets it: installed for the player
#              without rights, the lists in their folder under Documents, a
#              changed list kept by an update, the game started from the
#              Start menu and from the finish page, installed and uninstalled
#              while it runs, the desktop shortcut only when chosen; then
#              for all users, silently
set -euo pipefail
scenario="$1"
program="$(realpath "$2")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

for tool in wine wineserver Xvfb xdotool import tesseract; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

# shellcheck source=wine-session.sh
. "$here/wine-session.sh"
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    wine_session_end
}
trap cleanup EXIT
trap "exit 1" INT TERM
wine_session_folder
work="$wine_session_dir"
# Wine links the user's Documents and Desktop to the home folder: a home
# of the run's own, so that nothing lands in the machine's.
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
if [ "$scenario" = plays ]; then
    # A font configuration that names no font: Wine then has none of the
    # host's faces (and Debian's Wine brings none of its own).
    printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' \
        "$work/fontconfig-cache" >"$work/no-fonts.conf"
    export FONTCONFIG_FILE="$work/no-fonts.conf"
fi
wine_session_prefix
# The screen the placement is checked on.
wine_session_display 1280x1024
unset LANG LANGUAGE LC_MESSAGES
export LC_ALL=C.UTF-8

# Said on standard error, so that it is seen also from inside $(...).
fail() {
    {
        echo "FAIL: $*"
        [ -f "$work/game.log" ] && { echo "--- the game printed:"; tail -n 40 "$work/game.log"; }
    } >&2
    [ -n "${ZARMEK_SCREENSHOTS:-}" ] && import -window root "$ZARMEK_SCREENSHOTS/failed-$scenario.png"
    exit 1
}

# A screenshot for a person to look at, when ZARMEK_SCREENSHOTS names a folder.
keep_screen() {
    [ -n "${ZARMEK_SCREENSHOTS:-}" ] && import -window root "$ZARMEK_SCREENSHOTS/$scenario-$1.png"
    return 0
}

# A cold Wine starts, maps and paints more slowly than Linux.
play_window_tries=400 play_exit_tries=200 play_click_pause=0.3 play_focus_pause=0.2
# shellcheck source=../support/play-window.sh
. "$here/../support/play-window.sh"

# Starts the Windows program $2 in the folder $1 (a Unix path).
start_in() {
    (cd "$1" && exec wine "$2") >"$work/game.log" 2>&1 &
    game_pid=$!
}

# Every file below $1 with its size and time of change.
listing() { (cd "$1" && find . -printf '%p %s %T@\n' | LC_ALL=C sort); }

# The main window's client area stands where the outer frame is placed by
# the formula: a tenth of the free width from the left, a quarter of the
# free height from the top. Windows counts the frame, title bar included,
# as the window's place and size. Wine's standard metrics frame the game's
# window with 4 pixels on three sides and 23 at the top (4 and a title bar
# of 19); the client area is the designed 7005 x 5490 twips, 467 x 366
# pixels. On the 1280 x 1024 screen the outer frame of 475 x 393 goes to
# left (1280 - 475) / 10 = 80.5, a pixel of 81, and top (1024 - 393) / 4 =
# 157.75, a pixel of 158: the client area to 85, 181.
expect_placed() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1")"
    [ "$WIDTH,$HEIGHT" = "467,366" ] || fail "the main window is $WIDTH x $HEIGHT, not 467 x 366"
    [ "$X,$Y" = "85,181" ] || fail "the main window's client area is at $X,$Y, not 85,181"
}

case "$scenario" in
plays)
    play="$work/play"
    mkdir "$play"
    # A classic list in Windows-1252: "Bär" with the byte E4 for ä.
    printf 'B\xe4r\r\n' >"$play/ZARMEK.TXT"
    # A list whose name has an umlaut (UTF-8 here, UTF-16 on Windows).
    printf 'Uhu\r\n' >"$play/ÄPFEL.TXT"
    before="$(listing "$play")"

    start_in "$play" "$program"
    win="$(main_window)"
    expect_placed "$win"
    shows "$win" 200 300 "#00C000" || fail "the letter board is not shown"
    keep_screen started

    # B and R leave the ä hidden; Ä, guessed, uncovers it and wins.
    click_letter "$win" B
    click_letter "$win" R
    visible "Riviridovov" && fail "the word was won before its ä was guessed"
    click_letter "$win" Ä
    box="$(window "Riviridovov")" || fail "guessing B, R and Ä did not win 'Bär'"
    shows "$win" 160 220 "#FF0000" || fail "the freed figure is not shown"
    # The box stands beside the window: the freed figure is seen whole while
    # it is open, its head, its body and its feet on the board.
    stands_clear_of "$box" "$win" || fail "the win box covers the game's window"
    shows "$win" 160 188 "#FFC080" || fail "the freed figure's head is hidden"
    shows "$win" 145 280 "#0000C0" || fail "the freed figure's legs are hidden"
    keep_screen won
    # Every character shows, and bold stays bold, in the carried face: the
    # box's "Du hast gewonnen!" ends in its exclamation mark; the tallies'
    # captions (8.25 pt bold, 11 pixels) are bold.
    import -window root "$work/won.png"
    eval "$(xdotool getwindowgeometry --shell "$box")"
    why="$(python3 "$here/text-pixels.py" ends-in-exclamation "$work/won.png" \
        "$X" "$Y" "$WIDTH" "$((HEIGHT / 2))")" || fail "the win box's text has no '!': $why"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    # Bezeichnung11, 12 and 13 of the main window, in pixels.
    why="$(python3 "$here/text-pixels.py" bold "$work/won.png" \
        "$((X + 64))" "$((Y + 344))" 73 17 "$((X + 216))" "$((Y + 344))" 57 17 \
        "$((X + 352))" "$((Y + 344))" 89 17)" || fail "the tallies' captions are not bold: $why"
    answer "Riviridovov" Return
    # The list's one word has had its turn: it starts over.
    answer "Wörterliste" Return

    # A miss shows the post of the gallows.
    click_letter "$win" X
    shows "$win" 72 200 "#C04000" || fail "the miss was not shown"

    click_hint "$win"
    keep_screen hint
    answer "T i p p" Return

    click_info "$win"
    info="$(window "Programm-Info")" || fail "the information window did not open"
    # No taskbar button for it: Windows gives none to a window with an
    # owner, and Wine tells the X desktop so. The main window has one.
    xprop -id "$info" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR \
        || fail "the information window has a taskbar button"
    xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR \
        && fail "the main window has no taskbar button"
    keep_screen info
    # Its client area of 234 x 229 in Wine's frame is 242 x 256 outside,
    # centred across at left (1280 - 242) / 2 = 519 with a quarter of the
    # free height, (1024 - 256) / 4 = 192, above it: the client area at
    # 523, 215. Moved away by the player, then covered by the main window
    # and uncovered with the keyboard focus where it was, it is shown again
    # without a paint, and goes back there all the same.
    info_at() {
        local X Y WIDTH HEIGHT
        for _ in $(seq 60); do
            eval "$(xdotool getwindowgeometry --shell "$info")"
            [ "$X,$Y" = "$1" ] && return 0
            sleep 0.05
        done
        echo "$X,$Y"
        return 1
    }
    at="$(info_at 523,215)" || fail "the information window's client area is at $at, not 523,215"
    # (Moved, Wine may draw it anew at once, and then it goes back at once.)
    xdotool windowmove "$info" 150 200
    sleep 0.5
    focus="$(xdotool getwindowfocus)"
    xdotool windowraise "$win"
    sleep 0.3
    xdotool windowraise "$info"
    sleep 0.3
    [ "$(xdotool getwindowfocus)" = "$focus" ] || fail "the keyboard focus moved as the windows were raised"
    at="$(info_at 523,215)" \
        || fail "moved away, covered and uncovered, the information window stays at $at, not 523,215"
    click_tick "$info"
    gone "Programm-Info" || fail "the tick did not close the information window"

    # The file list offers ÄPFEL.TXT before ZARMEK.TXT; choosing it loads
    # its one word, which U and H then win.
    click_lists "$win"
    sleep 0.5
    keep_screen lists
    click "$win" 70 122
    sleep 0.5
    click_letter "$win" U
    click_letter "$win" H
    window "Riviridovov" >/dev/null || fail "the list ÄPFEL.TXT was not loaded: U and H did not win"
    answer "Riviridovov" Return
    answer "Wörterliste" Return

    click_quit "$win"
    keep_screen quit
    answer "Programmende" alt+j
    expect_exit
    [ "$(listing "$play")" = "$before" ] || fail "the game wrote beside its lists:
$(diff <(echo "$before") <(listing "$play"))"
    ;;

installer)
    drive="$WINEPREFIX/drive_c"
    user="$(cd "$drive/users" && ls | grep -vx Public | head -n1)"
    profile="$drive/users/$user"
    lists="$(realpath "$profile/Documents")/Riviridovov-Wörterlisten"
    desktop_entry="$(realpath "$profile/Desktop")/Riviridovov.lnk"
    programs="$profile/AppData/Local/Programs/Riviridovov"
    start_entry="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Riviridovov.lnk"
    key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Riviridovov'
    shipped_lists="$here/../../data/lists"
    shipped=(BERUFE.TXT ESSEN.TXT LAENDER.TXT PFLANZEN.TXT SCHULE.TXT SPORT.TXT STAEDTE.TXT
             TIERE.TXT ZARMEK.TXT)
    # Everything outside the player's own folder, Wine's own aside.
    outside() {
        (cd "$drive" && find . -path ./windows -prune -o -path "./users/$user" -prune -o -print \
            | LC_ALL=C sort)
    }
    setup() { (cd "$work" && wine setup.exe "$@") >>"$work/setup.log" 2>&1; }
    # The uninstaller where it is, so that its own exit code is seen (it
    # otherwise goes on in a copy of itself, and cannot remove itself then).
    uninstall_in_place() {
        (cd "$work" && wine "$programs/Deinstallieren.exe" "$@" "_?=$(winepath -w "$programs")") \
            >>"$work/setup.log" 2>&1
    }
    registered() { wine reg query "$1\\$key" >/dev/null 2>&1; }
    # The text of the window $1, read by OCR.
    read_window() {
        import -window "$1" "$work/read.png"
        convert "$work/read.png" -resize 300% -colorspace gray "$work/read-big.png"
        tesseract "$work/read-big.png" - -l deu 2>/dev/null | tr '\n' ' '
    }
    # Waits until the window $1 reads $2, for 15 s.
    reads() {
        local text=""
        for _ in $(seq 30); do
            text="$(read_window "$1")"
            [[ "$text" == *"$2"* ]] && return 0
            sleep 0.5
        done
        echo "$text"
        return 1
    }
    # The window titled $1 that is not $2 (a box over the installer's
    # window). The installer's titles end in a blank on some pages.
    box_over() {
        local id
        for _ in $(seq 200); do
            for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
                [ "$id" != "$2" ] && { echo "$id"; return 0; }
            done
            sleep 0.05
        done
        return 1
    }
    # The button of the installer's page that Return presses (Weiter,
    # Installieren, Fertig stellen ...).
    next_page() {
        xdotool windowfocus --sync "$1"
        sleep "$play_focus_pause"
        xdotool key --clearmodifiers Return
        sleep 0.7
    }
    # The game, in play, reads the family's ZARMEK.TXT ("Ab"): A and B win.
    plays_family_list() {
        win="$(main_window)"
        shows "$win" 200 300 "#00C000" || fail "the letter board is not shown"
        click_letter "$win" A
        click_letter "$win" B
        window "Riviridovov" >/dev/null || fail "$1: the game did not play the lists' folder"
        answer "Riviridovov" Return
        answer "Wörterliste" Return
    }
    end_game() {
        click_quit "$win"
        answer "Programmende" alt+j
        gone "RYF-Riviridovov" || fail "the game did not end"
    }
    cp "$program" "$work/setup.exe"
    before="$(outside)"

    # For the player alone, without rights: the manifest asks for none, and
    # nothing is written outside the player's folder and registry.
    grep -qa 'level="asInvoker"' "$work/setup.exe" || fail "the installer asks for rights"
    setup /S || fail "the silent install failed"
    for file in zarmek.exe Liesmich.html Schriftlizenz.html Deinstallieren.exe; do
        [ -f "$programs/$file" ] || fail "the install has no $file in the user's programs folder"
    done
    for list in "${shipped[@]}"; do
        cmp -s "$lists/$list" "$shipped_lists/$list" || fail "the lists' folder has no $list as shipped"
    done
    [ -f "$start_entry" ] || fail "the install made no Start-menu entry"
    [ ! -e "$desktop_entry" ] || fail "a desktop shortcut was made, unasked"
    registered HKCU || fail "the game is not listed among the player's installed programs"
    registered HKLM && fail "the install for the player alone wrote to the computer's registry"
    [ "$(outside)" = "$before" ] || fail "the install for the player alone wrote elsewhere:
$(diff <(echo "$before") <(outside))"

    # The family changes ZARMEK.TXT and writes a list; TIERE.TXT is as an
    # earlier version shipped it. An update with a desktop shortcut keeps
    # the family's lists and brings the new TIERE.TXT.
    printf 'Ab\r\n' >"$lists/ZARMEK.TXT"
    printf 'Oma\r\nOpa\r\n' >"$lists/MEINE.TXT"
    printf 'Igel\r\n' | tee "$lists/TIERE.TXT" "$programs/Mitgelieferte Listen/TIERE.TXT" >/dev/null
    family="$(listing "$lists" | grep -E '/(ZARMEK|MEINE)\.TXT ')"
    setup /S /DESKTOP || fail "the silent update failed"
    [ "$(listing "$lists" | grep -E '/(ZARMEK|MEINE)\.TXT ')" = "$family" ] \
        || fail "the update changed the family's lists"
    cmp -s "$lists/TIERE.TXT" "$shipped_lists/TIERE.TXT" || fail "the update kept an old shipped list"
    [ -f "$desktop_entry" ] || fail "the desktop shortcut asked for was not made"

    # The Start-menu entry starts the game in the lists' folder.
    (cd "$work" && exec wine start /wait /unix "$start_entry") >"$work/game.log" 2>&1 &
    game_pid=$!
    plays_family_list "started from the Start menu"
    keep_screen from-start-menu

    # While it runs, a silent install or uninstall stops and changes nothing.
    game_file="$(cksum <"$programs/zarmek.exe")"
    status=0
    setup /S || status=$?
    [ "$status" = 2 ] || fail "a silent install while the game runs ended with $status, not 2"
    status=0
    uninstall_in_place /S || status=$?
    [ "$status" = 2 ] || fail "a silent uninstall while the game runs ended with $status, not 2"
    [ "$(cksum <"$programs/zarmek.exe")" = "$game_file" ] && [ -f "$start_entry" ] \
        || fail "the game's files changed while it ran"

    # Installed by hand while it runs, the installer asks to end the game
    # and goes on once it has ended; its finish page starts the game in the
    # lists' folder.
    (cd "$work" && exec wine setup.exe) >>"$work/setup.log" 2>&1 &
    setup_pid=$!
    setup_window="$(window "Installation von Riviridovov *")" || fail "the installer's window is not shown"
    for _ in welcome mode parts folder; do next_page "$setup_window"; done
    box="$(box_over "Installation von Riviridovov *" "$setup_window")" || fail "the installer did not ask"
    text="$(reads "$box" "läuft noch")" || fail "the installer's question reads: $text"
    keep_screen install-asks
    [ "$(cksum <"$programs/zarmek.exe")" = "$game_file" ] || fail "the installer replaced the running game"
    end_game
    expect_exit
    answer "Installation von Riviridovov *" Return "$setup_window"
    text="$(reads "$setup_window" "abgeschlossen")" || fail "the installer did not finish: $text"
    next_page "$setup_window"
    wait "$setup_pid" || fail "the installer ended with an error"
    plays_family_list "started from the finish page"

    # Uninstalled by hand while it runs, the uninstaller asks too; then it
    # removes what was installed and keeps the family's lists, and says so.
    (cd "$work" && exec wine "$programs/Deinstallieren.exe") >>"$work/setup.log" 2>&1 &
    uninstall_window="$(window "Deinstallation von Riviridovov *")" \
        || fail "the uninstaller's window is not shown"
    next_page "$uninstall_window"
    box="$(box_over "Deinstallation von Riviridovov *" "$uninstall_window")" \
        || fail "the uninstaller did not ask"
    text="$(reads "$box" "läuft noch")" || fail "the uninstaller's question reads: $text"
    [ -f "$programs/zarmek.exe" ] && [ -f "$start_entry" ] || fail "the uninstaller removed the running game"
    end_game
    answer "Deinstallation von Riviridovov *" Return "$uninstall_window"
    box="$(box_over "Deinstallation von Riviridovov *" "$uninstall_window")" \
        || fail "the uninstaller did not say what it kept"
    text="$(reads "$box" "bleiben")" || fail "the uninstaller's last word reads: $text"
    keep_screen uninstall-kept
    answer "Deinstallation von Riviridovov *" Return "$uninstall_window"
    next_page "$uninstall_window"
    wineserver --wait
    [ ! -e "$programs" ] || fail "the uninstall left $(cd "$programs" && find . -type f)"
    [ ! -e "$start_entry" ] || fail "the uninstall left the Start-menu entry"
    [ ! -e "$desktop_entry" ] || fail "the uninstall left the desktop shortcut"
    registered HKCU && fail "the uninstall left the entry among the installed programs"
    [ "$(cd "$lists" && ls | tr '\n' ' ')" = "MEINE.TXT ZARMEK.TXT " ] \
        || fail "the lists' folder holds $(cd "$lists" && ls | tr '\n' ' '), not the family's two"
    [ "$(listing "$lists" | grep -E '/(ZARMEK|MEINE)\.TXT ')" = "$family" ] \
        || fail "the uninstall changed the family's lists"

    # For all users, silently: the game under Program Files, the lists in
    # the Public Documents, the entries the computer's; all gone again.
    public_lists="$drive/users/Public/Documents/Riviridovov-Wörterlisten"
    setup /S /ALLUSERS || fail "the silent install for all users failed"
    [ -f "$drive/Program Files/Riviridovov/zarmek.exe" ] || fail "no game under Program Files"
    cmp -s "$public_lists/ZARMEK.TXT" "$shipped_lists/ZARMEK.TXT" \
        || fail "no ZARMEK.TXT in the Public Documents' lists folder"
    [ -f "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Riviridovov.lnk" ] \
        || fail "no Start-menu entry for all users"
    registered HKLM || fail "the game is not listed among the computer's installed programs"
    (cd "$work" && wine "C:\\Program Files\\Riviridovov\\Deinstallieren.exe" /S) \
        >>"$work/setup.log" 2>&1 || fail "the silent uninstall for all users failed"
    # The uninstaller runs on from a copy of itself: wait for it.
    wineserver --wait
    registered HKLM && fail "the uninstall left the computer's entry among the installed programs"
    [ "$(outside)" = "$before" ] || fail "the uninstall for all users left files behind:
$(diff <(echo "$before") <(outside))"
    ;;

*)
    fail "no scenario $scenario"
    ;;
esac
echo "PASS"
