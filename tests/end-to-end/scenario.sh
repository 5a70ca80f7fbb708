#!/usr/bin/env bash
# scenario.sh ZARMEK_BINARY SCENARIO
# Starts the real game on a private Xvfb display in a fresh folder and plays
# it with xdotool, as a player would: clicks at the designed places, keys on
# message boxes found by their titles, pixels read from screenshots.
set -euo pipefail
binary="$1"
scenario="$2"

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
helper_pids=()   # a window manager, buses: started here, ended here, last first
cleanup() {
    disown -a 2>/dev/null || true # what ends here is not reported as killed
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    local i left
    left="$(left_running)"
    [ -n "$left" ] && kill $left 2>/dev/null || true
    for ((i = ${#helper_pids[@]} - 1; i >= 0; i--)); do
        kill "${helper_pids[i]}" 2>/dev/null || true
    done
    # One that has not ended a moment later (Orca, when its buses go first)
    # is ended hard.
    for pid in "${helper_pids[@]}"; do
        for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$pid" 2>/dev/null || true
    done
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own; Xvfb writes its number once it is ready.
exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    display="$(head -n1 "$work/displayfd" 2>/dev/null || true)"
    [ -n "$display" ] && break
    sleep 0.05
done
[ -n "$display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display"
# Nothing of the machine's desktop set-up reaches the game: a home of its
# own, no scaling, theme or style chosen outside, one locale.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI \
    QT_ENABLE_HIGHDPI_SCALING QT_AUTO_SCREEN_SCALE_FACTOR QT_SCALE_FACTOR_ROUNDING_POLICY \
    QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_IM_MODULE XMODIFIERS QT_ACCESSIBILITY \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON XDG_CONFIG_DIRS XDG_DATA_DIRS XDG_CURRENT_DESKTOP
export LC_ALL=C.UTF-8
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
mkdir "$HOME"
# No session bus or accessibility bus of the machine: a scenario that wants
# one starts its own.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "FAIL: $*"
    [ -f "$work/game.log" ] && { echo "--- the game printed:"; tail -n 60 "$work/game.log"; }
    exit 1
}

# The visible window whose title is exactly $1, waiting up to 10 s.
window() {
    local id=""
    for _ in $(seq 200); do
        id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}
visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
gone() {
    for _ in $(seq 100); do visible "$1" || return 0; sleep 0.05; done
    return 1
}

# Closes the message box titled $1 with the key $2; $3, when given, is a
# window of the same title that is not the box (the main window's title is
# also the new-word message's).
answer() {
    local box="" id
    for _ in $(seq 200); do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
            [ "$id" != "${3:-}" ] && box="$id"
        done
        [ -n "$box" ] && break
        sleep 0.05
    done
    [ -n "$box" ] || fail "no message box titled '$1'"
    xdotool windowfocus --sync "$box"
    sleep 0.1
    xdotool key --clearmodifiers "$2"
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$box" || return 0
        sleep 0.05
    done
    fail "the box '$1' stayed open"
}

main_window() { window "RYF-Riviridovov" || fail "the main window is not shown"; }

# Clicks at client coordinates of a window.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.15
}

# The colour (#RRGGBB) at client coordinates of the main window.
colour_at() {
    local x y
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "1x1+$((X + $2))+$((Y + $3))" -depth 8 txt:- 2>/dev/null \
        | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr a-f A-F
}

# Board letter i (0-29): columns of 26 pixels, rows of 23, inside a 1-pixel frame.
letter_x() { echo $((64 + 1 + ($1 / 2) * 26 + 13)); }
letter_y() { echo $((288 + 1 + ($1 % 2) * 23 + 11)); }
declare -A board_index=(
    [A]=0 [P]=1 [B]=2 [Q]=3 [C]=4 [R]=5 [D]=6 [S]=7 [E]=8 [T]=9 [F]=10 [U]=11
    [G]=12 [V]=13 [H]=14 [W]=15 [I]=16 [X]=17 [J]=18 [Y]=19 [K]=20 [Z]=21 [L]=22
    [Ä]=23 [M]=24 [Ö]=25 [N]=26 [Ü]=27 [O]=28 [ß]=29
)
click_letter() {
    local i="${board_index[$2]}"
    click "$1" "$(letter_x "$i")" "$(letter_y "$i")"
}

start_game() {
    (cd "$work/play" && exec "$binary") >"$work/game.log" 2>&1 &
    game_pid=$!
}

expect_exit() {
    for _ in $(seq 100); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid" && { game_pid=""; return 0; }
            fail "the game ended with an error"
        fi
        sleep 0.05
    done
    fail "the game did not end"
}

# A session bus of our own, for this run only.
start_session_bus() {
    command -v dbus-daemon >/dev/null || { echo "SKIP: dbus-daemon is not installed"; exit 77; }
    dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$work/bus.address" \
        >"$work/bus.log" 2>&1 &
    helper_pids+=($!)
    for _ in $(seq 100); do [ -s "$work/bus.address" ] && break; sleep 0.05; done
    [ -s "$work/bus.address" ] || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus.address")"
    export DBUS_SESSION_BUS_ADDRESS
}

# Processes that the game left running: whatever still carries the mark
# that only the game's environment has. Any such is ended with the run.
run_mark="ZARMEK_END_TO_END_RUN=$work"
left_running() {
    grep -lszxF "$run_mark" /proc/[0-9]*/environ | sed 's|^/proc/\([0-9]*\)/environ$|\1|' || true
}

# A real window manager, which frames a window only when it maps it.
start_openbox() {
    command -v openbox >/dev/null || { echo "SKIP: openbox is not installed"; exit 77; }
    mkdir -p "$work/wm-home"
    HOME="$work/wm-home" openbox --sm-disable >"$work/openbox.log" 2>&1 &
    helper_pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
        sleep 0.05
    done
    fail "openbox did not start"
}

# A Python that has the AT-SPI bindings, as $python.
find_pyatspi_python() {
    python=""
    for candidate in /usr/bin/python3 python3; do
        if "$candidate" -c "import pyatspi" 2>/dev/null; then python="$candidate"; break; fi
    done
    [ -n "$python" ] || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
}

# An accessibility bus of this display, which the session bus names.
start_accessibility_bus() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    [ -x "$launcher" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
    "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
    helper_pids+=($!)
    for _ in $(seq 100); do
        xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix: && return 0
        sleep 0.05
    done
    fail "no accessibility bus"
}

# The outer frame that the window manager put around the window $1, as
# "left top width height".
frame_of() {
    local frame
    frame="$(xwininfo -tree -id "$1" | awk '/Parent window id/ {print $4}')"
    xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}

# $2 within a pixel of $3; $1 says what it is.
near() {
    local d=$(($2 - $3))
    [ "${d#-}" -le 1 ] || fail "$1 is $2 instead of $3"
}

# The box $1 has the keyboard focus and stands in front of the window $2,
# when one is given.
in_front_with_focus() {
    local focus="" id position=0 box_at=-1 window_at=-1
    for _ in $(seq 100); do
        focus="$(xdotool getwindowfocus 2>/dev/null || true)"
        [ "$focus" = "$1" ] && break
        sleep 0.05
    done
    [ "$focus" = "$1" ] || fail "the box $1 has no keyboard focus; $focus has"
    [ -n "${2:-}" ] || return 0
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'); do
        [ "$((id))" = "$1" ] && box_at=$position
        [ "$((id))" = "$2" ] && window_at=$position
        position=$((position + 1))
    done
    [ "$box_at" -gt "$window_at" ] || fail "the box $1 stands behind the window $2"
}

mkdir "$work/play"
case "$scenario" in
startup-win-quit)
    # No word list: the player is told before the window appears.
    start_game
    window "Ladefehler" >/dev/null || fail "no 'Ladefehler' message"
    visible "RYF-Riviridovov" && fail "the main window appeared before the message was closed"
    answer "Ladefehler" Return
    win="$(main_window)"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    [ "$X,$Y" = "56,101" ] || fail "the window stands at $X,$Y instead of 56,101"

    # This order uncovers any of the ten built-in words with at most nine misses.
    won=""
    for letter in I O U N E C H T V A R L D B F S M Ü K P; do
        click_letter "$win" "$letter"
        if visible "Riviridovov"; then won=yes; break; fi
    done
    [ -n "$won" ] || fail "no word was won"
    [ "$(colour_at "$win" 160 220)" = "#FF0000" ] || fail "the freed figure is not shown"
    answer "Riviridovov" Return
    [ "$(colour_at "$win" 160 220)" = "#C0FFFF" ] || fail "the next game did not start empty"

    click "$win" 24 24
    answer "Programmende" alt+j
    expect_exit
    ;;
quit-answered-no)
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    start_game
    win="$(main_window)"
    click_letter "$win" X
    click "$win" 24 24
    answer "Programmende" Return   # Nein is preselected
    click "$win" 24 24
    answer "Programmende" Escape
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended although the answer was no"
    [ "$(colour_at "$win" 72 200)" = "#C04000" ] || fail "the game in progress was lost"
    click "$win" 24 24
    answer "Programmende" alt+j
    expect_exit
    ;;
info-window-during-play)
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    start_game
    win="$(main_window)"
    click "$win" 24 96
    info="$(window "Programm-Info")" || fail "the information window did not open"
    eval "$(xdotool getwindowgeometry --shell "$info")"
    [ "$X,$Y" = "395,135" ] || fail "the information window stands at $X,$Y instead of 395,135"
    # The game goes on meanwhile: a miss shows the post.
    click_letter "$win" X
    [ "$(colour_at "$win" 72 200)" = "#C04000" ] || fail "the miss was not shown"
    visible "Programm-Info" || fail "the information window closed by itself"
    # The tick closes it; the info button brings back the same window.
    click "$info" 185 180
    gone "Programm-Info" || fail "the tick did not close the information window"
    click "$win" 24 96
    again="$(window "Programm-Info")" || fail "the information window did not open again"
    [ "$again" = "$info" ] || fail "a second information window was made"
    click "$info" 60 180     # "O k a y"
    gone "Programm-Info" || fail "'O k a y' did not close the information window"
    click "$win" 24 24
    answer "Programmende" alt+j
    expect_exit
    ;;
starts-and-quits)
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    start_game
    win="$(main_window)"
    click "$win" 24 24
    answer "Programmende" alt+j
    expect_exit
    ;;
writes-nothing | writes-nothing-with-bus)
    # A whole session, with every command, in a folder and home of its own
    # that are watched for any file written, created, changed or removed;
    # once with no session bus at all, once with one.
    command -v inotifywait >/dev/null || { echo "SKIP: inotifywait is not installed"; exit 77; }
    [ "$scenario" = writes-nothing-with-bus ] && start_session_bus
    printf 'Lesebuch\r\nOma\r\n' >"$work/play/ZARMEK.TXT"
    printf 'Opa\r\n' >"$work/play/B.TXT"
    inotifywait -m -r -e modify,close_write,create,delete,moved_to,moved_from,attrib \
        --format '%w%f %e' "$work/home" "$work/play" "$XDG_RUNTIME_DIR" >"$work/writes.log" \
        2>"$work/inotify.log" &
    watcher=$!
    for _ in $(seq 100); do grep -q "Watches established" "$work/inotify.log" && break; sleep 0.05; done
    export "$run_mark"
    start_game
    export -n "${run_mark%%=*}"
    win="$(main_window)"
    for letter in X L E S B U C H O M A; do
        click_letter "$win" "$letter"
        if visible "Riviridovov"; then
            answer "Riviridovov" Return
            sleep 0.3   # the win after the last unused word starts the list over
            if visible "Wörterliste"; then answer "Wörterliste" Return; fi
        fi
    done
    click "$win" 24 240          # Tipp
    answer "T i p p" Return
    click "$win" 24 168          # Neu
    sleep 0.3
    if visible "Wörterliste"; then answer "Wörterliste" Return; fi
    answer "RYF-Riviridovov" Return "$win"
    click "$win" 24 96           # Info
    info="$(window "Programm-Info")" || fail "the information window did not open"
    click "$info" 185 180
    click "$win" 24 312          # Liste, then the first file
    click "$win" 60 122
    click "$win" 24 24
    answer "Programmende" alt+j
    expect_exit
    sleep 0.3
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    left="$(left_running)"
    [ -z "$left" ] || { echo "the game left running:"; ps -o pid=,args= -p "${left//$'\n'/,}"; }
    if [ -s "$work/writes.log" ]; then
        cat "$work/writes.log"
        fail "the game wrote to its folder or the home folder"
    fi
    [ -z "$left" ] || fail "the game left processes running"
    ;;
openbox-desktop)
    # Under a real window manager: each window's frame stands where the
    # placement rule puts it by the outer size, from the moment it appears;
    # every message box comes up in front with the keyboard focus, so keys
    # go to it unaimed; the close box ends the program.
    start_openbox
    start_game
    box="$(window "Ladefehler")" || fail "no 'Ladefehler' message"
    in_front_with_focus "$box"
    xdotool key Return
    gone "Ladefehler" || fail "Return did not close the box"
    win="$(main_window)"
    read -r x y w h <<<"$(frame_of "$win")"
    [ "$w" -gt 467 ] && [ "$h" -gt 366 ] || fail "openbox framed the window as ${w}x$h"
    near "the main window's left" "$x" $(((1024 - w) / 10))
    near "the main window's top" "$y" $(((768 - h) / 4))
    sleep 0.5
    [ "$(frame_of "$win")" = "$x $y $w $h" ] || fail "the main window moved after it appeared"

    click "$win" 24 96           # Info
    info="$(window "Programm-Info")" || fail "the information window did not open"
    read -r x y w h <<<"$(frame_of "$info")"
    near "the information window's left" "$x" $(((1024 - w) / 2))
    near "the information window's top" "$y" $(((768 - h) / 4))
    sleep 0.5
    [ "$(frame_of "$info")" = "$x $y $w $h" ] || fail "the information window moved"
    click "$info" 185 180
    gone "Programm-Info" || fail "the tick did not close the information window"

    click "$win" 24 240          # Tipp
    box="$(window "T i p p")" || fail "no hint"
    in_front_with_focus "$box" "$win"
    xdotool key Return
    gone "T i p p" || fail "Return did not close the hint"
    click "$win" 24 24           # Ende
    box="$(window "Programmende")" || fail "no quit question"
    in_front_with_focus "$box" "$win"
    xdotool key Escape
    gone "Programmende" || fail "Escape did not answer the quit question"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended although the answer was no"

    # The close box is the last button of the title bar.
    read -r x y w h <<<"$(frame_of "$win")"
    xdotool mousemove $((x + w - 11)) $((y + 10)) click 1
    expect_exit
    ;;
screen-reader)
    # A real accessibility client listens while the game is played, on an
    # accessibility bus of this display that the session bus names.
    find_pyatspi_python
    printf 'Oma\r\n' >"$work/play/ZARMEK.TXT"
    start_session_bus
    start_accessibility_bus
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    start_game
    win="$(main_window)"
    "$python" "$(dirname "${BASH_SOURCE[0]}")/screenreader.py" "$win" \
        || fail "a screen reader did not hear the game as designed"
    click "$win" 24 24
    answer "Programmende" alt+j
    expect_exit
    ;;
screen-reader-orca)
    # The real screen reader, Orca, on the session's accessibility bus under
    # openbox, speaking through speech-dispatcher and espeak-ng into a null
    # sound device, listens to one game played by keyboard; its debug log
    # records every utterance (heard-by-orca.py). The game finds the screen reader
    # as any program of the session does: nothing tells it to listen.
    for tool in orca speech-dispatcher espeak-ng; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    [ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] \
        || { echo "SKIP: speech-dispatcher-espeak-ng is not installed"; exit 77; }
    find_pyatspi_python
    printf 'Oma\r\n' >"$work/play/ZARMEK.TXT"
    printf 'Haus\r\n' >"$work/play/TIERE.TXT"
    start_session_bus
    start_accessibility_bus
    start_openbox
    # espeak-ng speaks into ALSA's null device, so no sound card is needed.
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR/speech-dispatcher"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "de"
CONF
    speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
        --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
        >"$work/speechd.log" 2>&1 &
    helper_pids+=($!)
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
        sleep 0.05
    done
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] \
        || { cat "$work/speechd.log"; fail "speech-dispatcher did not start"; }
    # Orca's settings of this run: its debug log written line by line, so
    # each utterance can be waited for; no settings of the machine.
    mkdir -p "$work/orca"
    printf 'import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n' \
        >"$work/orca/orca-customizations.py"
    GSETTINGS_BACKEND=memory "$python" "$(dirname "${BASH_SOURCE[0]}")/orca-in-session.py" \
        --user-prefs="$work/orca" --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
    orca_pid=$!
    helper_pids+=($orca_pid)
    for _ in $(seq 300); do
        grep -q "SPEECH OUTPUT" "$work/orca.log" 2>/dev/null && break
        sleep 0.1
    done
    if ! grep -q "SPEECH OUTPUT" "$work/orca.log" 2>/dev/null; then
        tail -n 20 "$work/orca.out" "$work/orca.log" 2>/dev/null
        fail "Orca started but said nothing within 30 s"
    fi
    start_game
    win="$(main_window)"
    if ! "$python" "$(dirname "${BASH_SOURCE[0]}")/heard-by-orca.py" "$work/orca.log" "$win"; then
        echo "--- Orca said:"
        grep -o "SPEECH OUTPUT: .*" "$work/orca.log" | tail -n 40
        fail "Orca did not tell the game as a blind player needs it"
    fi
    # Orca goes before the game ends: the toolkit holds each key for a
    # listening screen reader's answer, and keys still held when the game
    # ends are never freed.
    kill "$orca_pid"
    for _ in $(seq 100); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$orca_pid" 2>/dev/null || true
    sleep 0.5
    click "$win" 24 24
    answer "Programmende" alt+j
    expect_exit
    ;;
opens-into-folder)
    # scenario.sh BINARY opens-into-folder FOLDER: started in a folder of word
    # lists (the installed one), the game finds its list at once, the chooser
    # offers every list of the folder, and each of them loads.
    folder="$3"
    lists=$(find "$folder" -maxdepth 1 -name '[!.]*.TXT' | wc -l)
    [ -f "$folder/ZARMEK.TXT" ] || fail "$folder holds no ZARMEK.TXT"
    (cd "$folder" && exec "$binary") >"$work/game.log" 2>&1 &
    game_pid=$!
    # Any box the game shows comes before its window, so the first titled
    # window must be the main window.
    first=""
    for _ in $(seq 200); do
        first="$(xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | head -n1 || true)"
        [ -n "$first" ] && break
        sleep 0.05
    done
    [ "$first" = "RYF-Riviridovov" ] || fail "the first window shown is '$first', not the main window"
    win="$(main_window)"
    others() { xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | grep -vx "RYF-Riviridovov" || true; }

    # The file list's entries, as bands of white text on its teal, inside
    # its frame (113 by 178 pixels at 40,112).
    click "$win" 24 312
    eval "$(xdotool getwindowgeometry --shell "$win")"
    centres="$(import -window root -crop "109x174+$((X + 42))+$((Y + 114))" -depth 8 txt:- 2>/dev/null \
        | awk -F'[,: ]+' '/^[0-9]/ && $0 !~ /#008080/ { text[$2] = 1 }
            END { for (y = 0; y <= 174; y++) {
                      if (text[y] && !inside) { inside = 1; top = y }
                      if (!text[y] && inside) { inside = 0; print 114 + int((top + y) / 2) } } }')"
    shown=$(wc -w <<<"$centres")
    [ "$shown" -eq "$lists" ] || fail "the file list shows $shown entries, the folder holds $lists lists"
    # Choosing an entry loads it: the file list goes and no box appears
    # (a list that cannot be loaded is reported and keeps the list shown).
    first_entry=yes
    for y in $centres; do
        [ -n "$first_entry" ] || click "$win" 24 312
        first_entry=""
        click "$win" 60 "$y"
        sleep 0.3
        [ -z "$(others)" ] || fail "choosing the entry at $y showed '$(others)'"
        [ "$(colour_at "$win" 60 "$y")" != "#008080" ] || fail "the entry at $y did not load"
    done
    click "$win" 24 24
    answer "Programmende" alt+j
    expect_exit
    ;;
sparse-list-file)
    # A sparse word list of 8 GB: refused by its size before any of it is
    # read, so the player is told at once and the window follows as it does
    # with a small list.
    truncate -s 8G "$work/play/ZARMEK.TXT"
    start_game
    window "Ladefehler" >/dev/null || fail "no 'Ladefehler' message for a list of 8 GB"
    answer "Ladefehler" Return
    win="$(main_window)"
    read_bytes="$(awk '/^rchar:/ { print $2 }' "/proc/$game_pid/io")"
    [ "$read_bytes" -lt $((64 * 1024 * 1024)) ] || fail "the game read $read_bytes bytes at start-up"
    # Chosen from the file list, it is refused at once too, and the game goes on.
    click "$win" 24 312          # Liste
    click "$win" 60 122          # its only file, ZARMEK.TXT
    answer "Ladefehler" Return
    click "$win" 24 312          # Liste again: the file list stayed open and goes
    click_letter "$win" X
    [ "$(colour_at "$win" 72 200)" = "#C04000" ] || fail "the game did not go on after the refusal"
    read_bytes="$(awk '/^rchar:/ { print $2 }' "/proc/$game_pid/io")"
    [ "$read_bytes" -lt $((64 * 1024 * 1024)) ] || fail "the game read $read_bytes bytes in all"
    click "$win" 24 24
    answer "Programmende" alt+j
    expect_exit
    ;;
*)
    fail "unknown scenario $scenario"
    ;;
esac
echo "PASS: $scenario"
