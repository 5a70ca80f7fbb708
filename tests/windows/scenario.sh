#!/usr/bin/env bash
# scenario.sh SCENARIO GAME.exe|SETUP.exe
# The real Windows game under Wine, on a private Xvfb display with no
# window manager, in a Wine prefix of its own, played with xdotool as a
# player would: clicks at the designed places, keys on the message boxes
# found by their titles, pixels read from screenshots.
#
#   plays      the .exe in a folder of lists: a Windows-1252 ZARMEK.TXT and
#              a list whose name has an umlaut; every button, then Ende, Ja
#   installer  the installer, silently; the game from its Start-menu entry;
#              the uninstaller, silently
set -euo pipefail
scenario="$1"
program="$(realpath "$2")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

for tool in wine wineserver Xvfb xdotool import; do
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
wine_session_prefix
# The screen the placement is checked on.
wine_session_display 1280x1024
work="$wine_session_dir"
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

# The pixel at client coordinates $2,$3 of the window $1 shows the colour
# $4 within 3 s (Wine paints a moment after it maps or a click lands).
shows() {
    for _ in $(seq 30); do
        [ "$(colour_at "$1" "$2" "$3")" = "$4" ] && return 0
        sleep 0.1
    done
    return 1
}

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
    window "Riviridovov" >/dev/null || fail "guessing B, R and Ä did not win 'Bär'"
    shows "$win" 160 220 "#FF0000" || fail "the freed figure is not shown"
    keep_screen won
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
    xdotool windowmove "$info" 150 200
    info_at 150,200 >/dev/null || fail "the information window could not be moved away"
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
    folder="$drive/Program Files/Riviridovov"
    shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Riviridovov.lnk"
    key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Riviridovov'
    # What Wine itself changes as programs run: its registry, its temporary
    # and cache folders.
    snapshot() {
        (cd "$drive" && find . -path ./windows -prune -o -path './users/*/Temp' -prune \
            -o -path './users/*/AppData/Local/Temp' -prune -o -print | LC_ALL=C sort)
    }
    before="$(snapshot)"

    cp "$program" "$work/setup.exe"
    (cd "$work" && wine setup.exe /S) >"$work/setup.log" 2>&1 || fail "the silent install failed"
    wineserver --wait
    for file in zarmek.exe Liesmich.html Deinstallieren.exe ZARMEK.TXT TIERE.TXT; do
        [ -f "$folder/$file" ] || fail "the install has no $file"
    done
    [ -f "$shortcut" ] || fail "the install made no Start-menu entry"
    wine reg query "$key" /v DisplayName 2>/dev/null | grep -q Riviridovov \
        || fail "the game is not listed among the installed programs"

    # The Start-menu entry starts the game in its own folder: ZARMEK.TXT is
    # found there, so no "Ladefehler" box comes before the window.
    (cd "$work" && exec wine start /wait /unix "$shortcut") >"$work/game.log" 2>&1 &
    game_pid=$!
    # Started in another folder, it would say "Ladefehler" before its
    # window shows.
    win=""
    for _ in $(seq 400); do
        visible "Ladefehler" && fail "started from the Start menu, the game did not find its lists"
        win="$(xdotool search --onlyvisible --name "^RYF-Riviridovov\$" 2>/dev/null | head -n1 || true)"
        [ -n "$win" ] && break
        sleep 0.05
    done
    [ -n "$win" ] || fail "the main window is not shown"
    shows "$win" 200 300 "#00C000" || fail "the letter board is not shown"
    keep_screen from-start-menu
    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    wineserver --wait

    (cd "$work" && wine "C:\\Program Files\\Riviridovov\\Deinstallieren.exe" /S) \
        >"$work/uninstall.log" 2>&1 || fail "the silent uninstall failed"
    # The uninstaller runs on from a copy of itself: wait for it.
    wineserver --wait
    [ ! -e "$folder" ] || fail "the uninstall left $(cd "$folder" && ls)"
    [ ! -e "$shortcut" ] || fail "the uninstall left the Start-menu entry"
    wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall left the entry among the installed programs"
    [ "$(snapshot)" = "$before" ] || fail "the uninstall left files behind:
$(diff <(echo "$before") <(snapshot))"
    ;;

*)
    fail "no scenario $scenario"
    ;;
esac
echo "PASS"
