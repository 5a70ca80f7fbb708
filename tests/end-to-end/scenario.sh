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
mounts=()        # file systems of the run's own, taken away before its folder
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
    for mount in "${mounts[@]}"; do
        fusermount3 -u -z "$mount" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

support="$(dirname "${BASH_SOURCE[0]}")/../support"
# shellcheck source=../support/private-display.sh
. "$support/private-display.sh"
# A display of our own; a screen smaller than the window for the scenarios
# that want one.
screen_size=1024x768
case "$scenario" in small-screen-*) screen_size=320x240 ;; esac
read -r screen_width screen_height <<<"${screen_size/x/ }"
start_private_display "$screen_size" "$work" || exit 1
# Nothing of the machine's desktop set-up reaches the game: a home of its
# own, the platform Qt picks for the display, no scaling, theme or style
# chosen outside, one locale.
unset QT_QPA_PLATFORM
# shellcheck disable=SC2046
unset $(grep -v '^#' "$support/desktop-variables.txt")
export LC_ALL=C.UTF-8
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
mkdir "$HOME"
# No session bus or accessibility bus of the machine: a scenario that wants
# one starts its own.
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "FAIL: $*"
    [ -f "$work/game.log" ] && { echo "--- the game printed:"; tail -n 60 "$work/game.log"; }
    exit 1
}

# shellcheck source=../support/play-window.sh
. "$support/play-window.sh"

start_game() {
    (cd "$work/play" && exec "$binary") >"$work/game.log" 2>&1 &
    game_pid=$!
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

# A real window manager of the kind $1, which frames a window only when it
# maps it; in a home of its own, and without a session bus, so that it
# starts no helpers of its own. Any further arguments go to the manager.
start_wm() {
    local wm="$1"
    command -v "$wm" >/dev/null || { echo "SKIP: $wm is not installed"; exit 77; }
    mkdir -p "$work/wm-home"
    local -a command=("$@")
    case "$wm" in
    openbox) command+=(--sm-disable) ;;
    metacity) command+=(--replace) ;;
    esac
    # KWin draws without compositing, as on a machine without 3D drivers.
    HOME="$work/wm-home" KWIN_COMPOSE=N DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1 \
        GSETTINGS_BACKEND=memory "${command[@]}" >"$work/wm.log" 2>&1 &
    helper_pids+=($!)
    # twm speaks no EWMH; it marks the root window with colours of its own.
    local mark=_NET_SUPPORTING_WM_CHECK
    [ "$wm" = twm ] && mark=_MIT_PRIORITY_COLORS
    for _ in $(seq 200); do
        xprop -root "$mark" 2>/dev/null | grep -q "$mark(" && return 0
        sleep 0.05
    done
    fail "$wm did not start"
}
start_openbox() { start_wm openbox; }

# speech-dispatcher for this run's session, on the socket its clients look
# for: the system's configuration (its punctuation and symbol dictionaries
# included), with one output module of the run's own, whose synthesizer
# logs every message's final text to $1 (logging-synthesizer.py), speaking
# $2 times as fast as the sound it makes (1: in real time).
speech_dispatcher_logging_to() {
    local said="$1" pace="$2" config="$XDG_CONFIG_HOME/speech-dispatcher" synthesizer
    synthesizer="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/logging-synthesizer.py"
    mkdir -p "$config/modules" "$XDG_RUNTIME_DIR/speech-dispatcher"
    cp -r /etc/speech-dispatcher/clients "$config/" 2>/dev/null || true
    {
        cat /etc/speech-dispatcher/speechd.conf
        cat <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "logged" "sd_generic" "logged.conf"
DefaultModule logged
DefaultLanguage "de"
CONF
    } >"$config/speechd.conf"
    # The rate as sd_espeak-ng sets it: 170 words a minute at the normal
    # rate, which Orca asks for by default.
    cat >"$config/modules/logged.conf" <<CONF
GenericExecuteSynth "printf %s \'\$DATA\' | \"$python\" \"$synthesizer\" \"$said\" \$RATE \$LANGUAGE $pace"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "de-DE" "de" "utf-8"
AddVoice "de" "MALE1" "de"
DefaultVoice "de"
GenericRateAdd 170
GenericRateMultiply 170
GenericRateForceInteger 1
CONF
    : >"$said"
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
    # Under the sanitizers, whole stacks for every allocation: the leak
    # suppression for Qt's accessibility bridge (tests/sanitizers/lsan.supp)
    # knows its copies of key events by the frame they were made below,
    # which the quick unwinding does not reach through Qt's own code.
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
    fi
    "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
    helper_pids+=($!)
    for _ in $(seq 100); do
        xprop -root AT_SPI_BUS 2>/dev/null | grep -q unix: && return 0
        sleep 0.05
    done
    fail "no accessibility bus"
}

# The outer frame that the window manager put around the window $1, as
# "left top width height": the client area grown by the frame extents the
# manager set on it, else the frame window the manager put it in (with
# that window's border).
frame_of() {
    local extents x y w h
    extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)"
    if [ -n "$extents" ]; then
        read -r left right top bottom <<<"$extents"
        read -r x y w h <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4}
            /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
            END {print x, y, w, h}')"
        echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
        return
    fi
    local frame="$1" parent root
    for _ in $(seq 10); do
        parent="$(xwininfo -tree -id "$frame" | awk '/Parent window id/ {print $4}')"
        root="$(xwininfo -tree -id "$frame" | awk '/Root window id/ {print $4}')"
        [ "$parent" = "$root" ] && break
        frame="$parent"
    done
    # xwininfo gives the corner outside the border, the size inside it.
    xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} /Border width:/ {b = $3}
        END {print x, y, w + 2 * b, h + 2 * b}'
}

# The window that stands for the window $1 among the root window's children:
# the frame the manager put it in, or itself.
top_level_of() {
    local window="$1" parent root
    for _ in $(seq 10); do
        parent="$(xwininfo -tree -id "$window" | awk '/Parent window id/ {print $4}')"
        root="$(xwininfo -tree -id "$window" | awk '/Root window id/ {print $4}')"
        [ "$parent" = "$root" ] && break
        window="$parent"
    done
    echo $((window))
}
# The stacking order of the screen itself, bottom first, as decimal ids of
# the root window's children (as the X server holds it: not every manager
# keeps _NET_CLIENT_LIST_STACKING up to date). xwininfo lists the top first.
stacking() {
    local id
    for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}' | tac); do echo $((id)); done
}
# The window $1 stands in front of the window $2, within 2 s.
comes_in_front() {
    local order front back
    front="$(top_level_of "$1")"
    back="$(top_level_of "$2")"
    for _ in $(seq 40); do
        order="$(stacking | grep -x -e "$front" -e "$back" | tr '\n' ' ')"
        [ "$order" = "$back $front " ] && return 0
        sleep 0.05
    done
    return 1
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

# The window $2 (described as $1) stands where the placement rule puts it
# by its outer frame, its corner kept on the screen ($3 is the free width's
# divisor: 10 for the main window, 2 for the information window), within
# 5 s, and stays there.
placed_by_rule() {
    local what="$1" x="" y w h want_x want_y d_x d_y
    for _ in $(seq 100); do
        read -r x y w h <<<"$(frame_of "$2")"
        want_x=$(((screen_width - w) / $3))
        want_y=$(((screen_height - h) / 4))
        [ "$want_x" -lt 0 ] && want_x=0
        [ "$want_y" -lt 0 ] && want_y=0
        d_x=$((x - want_x)) d_y=$((y - want_y))
        [ "${d_x#-}" -le 1 ] && [ "${d_y#-}" -le 1 ] && break
        sleep 0.05
    done
    near "$what's outer left (frame ${w}x$h)" "$x" "$want_x"
    near "$what's outer top (frame ${w}x$h)" "$y" "$want_y"
    sleep 0.5
    [ "$(frame_of "$2")" = "$x $y $w $h" ] || fail "$what moved after it settled"
}

# Maximised through the manager (as a title bar's button or a key asks,
# where the manager offers one whatever the window asks for), the window $2
# (described as $1) goes back to its designed size $3 and names no
# maximised state.
maximised_and_back() {
    local size=""
    wmctrl -i -r "$2" -b add,maximized_vert,maximized_horz
    # Until the manager has answered: the state named, or the window resized
    # (the game may undo both before they are seen, then this waits 0.5 s).
    for _ in $(seq 10); do
        size="$(xwininfo -id "$2" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')"
        [ "$size" != "$3" ] && break
        xprop -id "$2" _NET_WM_STATE | grep -q MAXIMIZED && break
        sleep 0.05
    done
    for _ in $(seq 60); do
        size="$(xwininfo -id "$2" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')"
        if [ "$size" = "$3" ] && ! xprop -id "$2" _NET_WM_STATE | grep -q MAXIMIZED; then
            return 0
        fi
        sleep 0.05
    done
    fail "$1 is $size after it was maximised, not $3 ($(xprop -id "$2" _NET_WM_STATE))"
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

    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    ;;
quit-answered-no)
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    start_game
    win="$(main_window)"
    click_letter "$win" X
    click_quit "$win"
    answer "Programmende" Return   # Nein is preselected
    click_quit "$win"
    answer "Programmende" Escape
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended although the answer was no"
    [ "$(colour_at "$win" 72 200)" = "#C04000" ] || fail "the game in progress was lost"
    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    ;;
info-window-during-play)
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    start_game
    win="$(main_window)"
    click_info "$win"
    info="$(window "Programm-Info")" || fail "the information window did not open"
    eval "$(xdotool getwindowgeometry --shell "$info")"
    [ "$X,$Y" = "395,135" ] || fail "the information window stands at $X,$Y instead of 395,135"
    # The game goes on meanwhile: a miss shows the post.
    click_letter "$win" X
    [ "$(colour_at "$win" 72 200)" = "#C04000" ] || fail "the miss was not shown"
    visible "Programm-Info" || fail "the information window closed by itself"
    # The tick closes it; the info button brings back the same window.
    click_tick "$info"
    gone "Programm-Info" || fail "the tick did not close the information window"
    click_info "$win"
    again="$(window "Programm-Info")" || fail "the information window did not open again"
    [ "$again" = "$info" ] || fail "a second information window was made"
    click_okay "$info"
    gone "Programm-Info" || fail "'O k a y' did not close the information window"
    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    ;;
starts-and-quits)
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    start_game
    win="$(main_window)"
    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    ;;
writes-nothing | writes-nothing-with-bus | writes-nothing-without-runtime-folder)
    # A whole session, with every command, in a folder and home of its own
    # that are watched for any file written, created, changed or removed;
    # once with no session bus at all, once with one, and once in a shell
    # without a runtime folder (as su, ssh and cron give), where the
    # temporary folder is watched too, and the root and /tmp for a runtime
    # folder made there. The game prints nothing.
    command -v inotifywait >/dev/null || { echo "SKIP: inotifywait is not installed"; exit 77; }
    [ "$scenario" = writes-nothing-with-bus ] && start_session_bus
    watched=("$work/home" "$work/play")
    if [ "$scenario" = writes-nothing-without-runtime-folder ]; then
        rmdir "$XDG_RUNTIME_DIR"
        unset XDG_RUNTIME_DIR
        export TMPDIR="$work/tmp"
        mkdir "$TMPDIR"
        watched+=("$TMPDIR")
        inotifywait -m -e create,moved_to --format '%w%f %e' / /tmp 2>"$work/inotify-root.log" \
            | grep --line-buffered '/runtime-' >"$work/writes-root.log" &
        helper_pids+=($!)
        for _ in $(seq 100); do grep -q "Watches established" "$work/inotify-root.log" && break; sleep 0.05; done
    else
        watched+=("$XDG_RUNTIME_DIR")
    fi
    printf 'Lesebuch\r\nOma\r\n' >"$work/play/ZARMEK.TXT"
    printf 'Opa\r\n' >"$work/play/B.TXT"
    inotifywait -m -r -e modify,close_write,create,delete,moved_to,moved_from,attrib \
        --format '%w%f %e' "${watched[@]}" >"$work/writes.log" \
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
    click_hint "$win"
    answer "T i p p" Return
    click_new_word "$win"
    sleep 0.3
    if visible "Wörterliste"; then answer "Wörterliste" Return; fi
    answer "RYF-Riviridovov" Return "$win"
    click_info "$win"
    info="$(window "Programm-Info")" || fail "the information window did not open"
    click_tick "$info"
    click_lists "$win"          # then the first file
    click "$win" 60 122
    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    sleep 0.3
    kill "$watcher" 2>/dev/null || true
    wait "$watcher" 2>/dev/null || true
    left="$(left_running)"
    [ -z "$left" ] || { echo "the game left running:"; ps -o pid=,args= -p "${left//$'\n'/,}"; }
    if [ -s "$work/writes.log" ]; then
        cat "$work/writes.log"
        fail "the game wrote to its folder, the home folder or the temporary folder"
    fi
    if [ -s "$work/writes-root.log" ]; then
        cat "$work/writes-root.log"
        fail "the game made a runtime folder"
    fi
    [ -z "$left" ] || fail "the game left processes running"
    [ ! -s "$work/game.log" ] || fail "the game printed something"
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

    click_info "$win"
    info="$(window "Programm-Info")" || fail "the information window did not open"
    read -r x y w h <<<"$(frame_of "$info")"
    near "the information window's left" "$x" $(((1024 - w) / 2))
    near "the information window's top" "$y" $(((768 - h) / 4))
    sleep 0.5
    [ "$(frame_of "$info")" = "$x $y $w $h" ] || fail "the information window moved"
    # Moved away by the player, then covered by the main window and
    # uncovered with the keyboard focus where it was, it is shown again
    # from the toolkit's stored image, nothing of it painted anew: it goes
    # back to its place all the same.
    placed="$x $y $w $h"
    xdotool windowmove "$info" 120 160
    for _ in $(seq 40); do [ "$(frame_of "$info")" != "$placed" ] && break; sleep 0.05; done
    [ "$(frame_of "$info")" != "$placed" ] || fail "the information window could not be moved away"
    focus="$(xdotool getwindowfocus)"
    xdotool windowraise "$win"
    comes_in_front "$win" "$info" || fail "the main window did not come in front of the information window"
    xdotool windowraise "$info"
    comes_in_front "$info" "$win" || fail "the information window was not uncovered"
    [ "$(xdotool getwindowfocus)" = "$focus" ] || fail "the keyboard focus moved as the windows were raised"
    placed_by_rule "the information window, moved away, covered and uncovered" "$info" 2
    click_tick "$info"
    gone "Programm-Info" || fail "the tick did not close the information window"

    click_hint "$win"
    box="$(window "T i p p")" || fail "no hint"
    in_front_with_focus "$box" "$win"
    xdotool key Return
    gone "T i p p" || fail "Return did not close the hint"
    click_quit "$win"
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
xwayland-under-weston)
    # A Wayland desktop with its X server, as a GNOME Wayland session has
    # it: both WAYLAND_DISPLAY and DISPLAY are set, and the player chose no
    # window system. The game runs on the X server (XWayland) of the
    # compositor (weston, headless, on a socket of this run's runtime
    # folder), at its designed size, and plays and ends as anywhere.
    for tool in weston Xwayland; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    (unset DISPLAY; exec weston --backend=headless-backend.so --use-pixman --width=1024 \
        --height=768 --socket=zarmek-wayland --xwayland --idle-time=0 --debug) \
        >"$work/weston.log" 2>&1 &
    helper_pids+=($!)
    x_display=""
    for _ in $(seq 200); do
        x_display="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")"
        [ -S "$XDG_RUNTIME_DIR/zarmek-wayland" ] && [ -n "$x_display" ] && break
        sleep 0.05
    done
    [ -n "$x_display" ] || { cat "$work/weston.log"; fail "weston did not start with its X server"; }
    export WAYLAND_DISPLAY=zarmek-wayland DISPLAY="$x_display"
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    start_game
    win="$(main_window)"
    eval "$(xdotool getwindowgeometry --shell "$win")"
    [ "${WIDTH}x$HEIGHT" = 467x366 ] || fail "the window is ${WIDTH}x$HEIGHT on the X server"
    # The headless compositor has no pointer or keyboard of its own (its X
    # server breaks on pointer input made up for it): keys go to the window.
    xdotool key --window "$win" x
    sleep 0.3
    post="$(import -window "$win" -crop 1x1+72+200 -depth 8 txt:- 2>/dev/null \
        | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr a-f A-F)"
    [ "$post" = "#C04000" ] || fail "a miss did not show the post (the pixel is '$post')"
    xdotool key --window "$win" Tab Return      # from the board to Ende
    box="$(window "Programmende")" || fail "no quit question"
    xdotool key --window "$box" alt+j
    expect_exit

    # Asked for, native Wayland: the window is the compositor's, none on its
    # X server, and it shows the game (its background and its board, in the
    # compositor's picture of the screen).
    command -v weston-screenshooter >/dev/null || { echo "SKIP: weston-screenshooter is not installed"; exit 77; }
    QT_QPA_PLATFORM=wayland start_game
    shot=""
    for _ in $(seq 40); do
        sleep 0.25
        (cd "$work" && weston-screenshooter >/dev/null 2>&1) || true
        shot="$(ls "$work"/wayland-screenshot*.png 2>/dev/null | tail -n1)"
        [ -n "$shot" ] || continue
        colours="$(convert "$shot" -unique-colors txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | tr a-f A-F)"
        grep -qx '#C0FFFF' <<<"$colours" && grep -qx '#00C000' <<<"$colours" && break
        rm -f "$shot"
        shot=""
    done
    [ -n "$shot" ] || fail "the game did not show on the compositor natively"
    visible "RYF-Riviridovov" && fail "the game asked for Wayland ran on the X server"
    kill -0 "$game_pid" || fail "the game on native Wayland ended by itself"
    ;;
native-wayland-under-weston)
    # Native Wayland, asked for: weston shows its screen in a window of this
    # run's display (its X11 back end) and takes the pointer that enters
    # that window as its own, so the game is played through it. The toolkit
    # draws the title bars itself; the information window's title,
    # "Programm-Info", is seen whole, read off the screen by OCR.
    for tool in weston tesseract; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    printf '[core]\nidle-time=0\n[shell]\npanel-position=none\n' >"$work/weston.ini"
    weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --width=1000 \
        --height=740 --socket=zarmek-wayland >"$work/weston.log" 2>&1 &
    helper_pids+=($!)
    for _ in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/zarmek-wayland" ] && break; sleep 0.05; done
    [ -S "$XDG_RUNTIME_DIR/zarmek-wayland" ] || { cat "$work/weston.log"; fail "weston did not start"; }
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    WAYLAND_DISPLAY=zarmek-wayland QT_QPA_PLATFORM=wayland start_game
    # The main window's client area begins where its left strip's cyan
    # does; the compositor places the window where it likes.
    strip=""
    for _ in $(seq 100); do
        sleep 0.1
        strip="$(import -window root -crop 1000x740+0+0 png:- 2>/dev/null \
            | convert - -fill black +opaque '#00FFFF' -fill white -opaque '#00FFFF' -trim info:- 2>/dev/null \
            | awk '{print $3, $4}')"
        [[ "$strip" == 47x366\ * ]] && break
    done
    [[ "$strip" == 47x366\ * ]] || fail "the game's window did not show on the compositor ($strip)"
    IFS=+ read -r _ left top <<<"${strip#* }"
    visible "RYF-Riviridovov" && fail "the game asked for Wayland ran on the X server"
    # The compositor's pointer follows this display's once it enters its window.
    xdotool mousemove 1010 750
    sleep 0.2
    xdotool mousemove $((left + 20)) $((top + 90))
    sleep 0.2
    xdotool mousemove $((left + 24)) $((top + 96)) click 1
    # The title as the screen shows it: the word OCR reads where it begins,
    # as "left top word" in the compositor's pixels.
    read_title() {
        import -window root -crop 1000x740+0+0 png:- 2>/dev/null \
            | convert - -colorspace Gray -scale 200% png:- | tesseract - - tsv 2>/dev/null \
            | awk -F'\t' '$12 ~ /^Programm-Inf/ {print int($7 / 2), int($8 / 2), $12; exit}'
    }
    title=""
    for _ in $(seq 30); do
        sleep 0.2
        title="$(read_title)"
        [ -n "$title" ] && break
    done
    [ -n "$title" ] || fail "the information window did not open on the compositor"
    # The toolkit places its first drawing of a title otherwise than every
    # later one: the bar is drawn anew, by a click on the main window and
    # one back on the information window's panel, before it is read.
    read -r title_left title_top _ <<<"$title"
    xdotool mousemove $((left + 400)) $((top + 200)) click 1
    sleep 0.5
    xdotool mousemove $((title_left + 10)) $((title_top + 60)) click 1
    sleep 0.5
    title="$(read_title)"
    [ "${title##* }" = Programm-Info ] \
        || fail "the information window's title bar reads '${title##* }', not 'Programm-Info'"
    kill -0 "$game_pid" || fail "the game on native Wayland ended"
    ;;
two-monitors-under-mutter)
    # Two monitors side by side, the second one the primary (made so with
    # xrandr, as a player does in the display settings): both windows stand
    # on the primary monitor, placed by its size, whichever one lies at the
    # top left. GNOME's window manager and compositor, mutter, runs headless
    # with two virtual monitors of different sizes, the game on its X server.
    for tool in mutter Xwayland xrandr; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    start_session_bus
    kill "$xvfb_pid"
    xvfb_pid=""
    mkdir -p "$work/wm-home"
    (unset DISPLAY; HOME="$work/wm-home" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 exec mutter \
        --wayland --headless --wayland-display=zarmek-mutter \
        --virtual-monitor 1280x1024 --virtual-monitor 1024x768) >"$work/wm.log" 2>&1 &
    helper_pids+=($!)
    x_display=""
    for _ in $(seq 200); do
        x_display="$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/wm.log")"
        auth="$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n1)"
        [ -n "$x_display" ] && [ -n "$auth" ] && DISPLAY="$x_display" XAUTHORITY="$auth" \
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    [ -n "$x_display" ] || { cat "$work/wm.log"; fail "mutter did not start with its X server"; }
    export DISPLAY="$x_display" XAUTHORITY="$auth"
    read -r second second_width second_height <<<"$(xrandr | awk '/ connected/ {n++}
        / connected/ && n == 2 {split($3 == "primary" ? $4 : $3, g, "[x+]"); print $1, g[1], g[2]}')"
    [ "$second_width" = 1024 ] || fail "mutter's second monitor is $second ${second_width}x$second_height"
    xrandr --output "$second" --primary
    xrandr --listmonitors | grep -q "\*$second" || fail "the second monitor did not become the primary one"
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    start_game
    win="$(main_window)"
    # The place of a window on the primary monitor, at 1280,0, by the rule
    # ($3 the width's divisor), as the rule rounds it: twips to whole pixels.
    on_primary_by_rule() {
        local x y w h
        for _ in $(seq 40); do
            read -r x y w h <<<"$(frame_of "$2")"
            [ "$x" -ge 1280 ] && break
            sleep 0.05
        done
        near "$1's outer left (frame ${w}x$h)" "$x" $((1280 + (1024 - w) / $3))
        near "$1's outer top (frame ${w}x$h)" "$y" $(((768 - h) / 4))
    }
    on_primary_by_rule "the main window" "$win" 10
    click_info "$win"
    info="$(window "Programm-Info")" || fail "the information window did not open"
    sleep 0.3
    on_primary_by_rule "the information window" "$info" 2
    xdotool key Escape
    gone "Programm-Info" || fail "Escape did not close the information window"
    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    ;;
desktop-identity)
    # scenario.sh BINARY desktop-identity BUILD_DIR: installed, and started
    # as its desktop entry starts it, the game's windows carry the class the
    # entry names (StartupWMClass), so that a dock or taskbar ties them to
    # the entry and its icon; the entry's name is the application id.
    start_wm openbox
    prefix=/opt/riviridovov-identity
    DESTDIR="$work/root" cmake --install "$3" --prefix "$prefix" >"$work/install.log" 2>&1 \
        || { cat "$work/install.log"; fail "the install failed"; }
    entry="$work/root$prefix/share/applications/org.example.Riviridovov.desktop"
    [ -f "$entry" ] || fail "no desktop entry org.example.Riviridovov.desktop"
    key() { sed -n "s/^$1=//p" "$entry"; }
    [ "$(key Icon)" = org.example.Riviridovov ] || fail "the entry's icon is $(key Icon)"
    [ -n "$(key StartupWMClass)" ] || fail "the entry names no window class"
    (cd "$work/root$(key Path)" && exec "$work/root$(key Exec)") >"$work/game.log" 2>&1 &
    game_pid=$!
    win="$(main_window)"
    click_info "$win"
    info="$(window "Programm-Info")" || fail "the information window did not open"
    for w in "$win" "$info"; do
        class="$(xprop -id "$w" WM_CLASS | sed -n 's/.* = "\(.*\)", "\(.*\)"$/\2/p')"
        [ "$class" = "$(key StartupWMClass)" ] \
            || fail "a window's class is '$class', the entry names '$(key StartupWMClass)'"
    done
    click_tick "$info"
    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    ;;
user-bus-without-address)
    # A shell of the login whose environment names no session bus (su, ssh):
    # the bus of the login, at the runtime folder's "bus" socket, is the one
    # the game connects to, and none of its own is started.
    command -v dbus-daemon >/dev/null || { echo "SKIP: dbus-daemon is not installed"; exit 77; }
    cat >"$work/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$XDG_RUNTIME_DIR/bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile >"$work/bus.log" 2>&1 &
    helper_pids+=($!)
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/bus" ] && break; sleep 0.05; done
    [ -S "$XDG_RUNTIME_DIR/bus" ] || fail "the login's bus did not start"
    user_bus="unix:path=$XDG_RUNTIME_DIR/bus"
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    export "$run_mark"
    start_game
    export -n "${run_mark%%=*}"
    win="$(main_window)"
    connected=""
    for _ in $(seq 40); do
        for name in $(dbus-send --bus="$user_bus" --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"' || true); do
            pid="$(dbus-send --bus="$user_bus" --print-reply --dest=org.freedesktop.DBus / \
                org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null \
                | awk '/uint32/ {print $2}' || true)"
            [ "$pid" = "$game_pid" ] && connected=yes
        done
        [ -n "$connected" ] && break
        sleep 0.05
    done
    [ -n "$connected" ] || fail "the game did not connect to the login's bus"
    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    left="$(left_running)"
    [ -z "$left" ] || fail "the game left processes running: $left"
    ;;
maximise-requests-under-openbox)
    # Every maximise request is undone: the window goes back to its
    # designed size and place each time, and stays there. openbox answers a
    # request and the game's undoing of it in either order, so one request
    # alone shows a wrong answer only now and then.
    # Once the put-back is over, a frame that changes (another theme) moves
    # the window to the rule's place by the new frame; and the window is
    # the player's again: moved, it stays where moved.
    command -v wmctrl >/dev/null || { echo "SKIP: wmctrl is not installed"; exit 77; }
    cp /etc/xdg/openbox/rc.xml "$work/openbox.xml"
    grep -q '<name>Clearlooks</name>' "$work/openbox.xml" || fail "openbox's configuration names no Clearlooks theme"
    start_wm openbox --config-file "$work/openbox.xml"
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    start_game
    win="$(main_window)"
    placed_by_rule "the main window" "$win" 10
    for request in $(seq 25); do
        maximised_and_back "the main window after request $request" "$win" 467x366
    done
    placed_by_rule "the main window, maximised and back 25 times" "$win" 10
    # The information window, of a fixed size, likewise (openbox offers
    # maximising it too, whatever it allows).
    click_info "$win"
    info="$(window "Programm-Info")" || fail "the information window did not open"
    placed_by_rule "the information window" "$info" 2
    for request in $(seq 15); do
        maximised_and_back "the information window after request $request" "$info" 234x229
    done
    placed_by_rule "the information window, maximised and back 15 times" "$info" 2
    click_tick "$info"
    gone "Programm-Info" || fail "the tick did not close the information window"
    read -r _ _ w h <<<"$(frame_of "$win")"
    sed -i 's|<name>Clearlooks</name>|<name>Nightmare</name>|' "$work/openbox.xml"
    openbox --reconfigure
    for _ in $(seq 40); do
        read -r _ _ new_w new_h <<<"$(frame_of "$win")"
        [ "${new_w}x$new_h" != "${w}x$h" ] && break
        sleep 0.05
    done
    [ "${new_w}x$new_h" != "${w}x$h" ] || fail "another theme left the frame at ${w}x$h"
    placed_by_rule "the main window in a frame of another theme" "$win" 10
    read -r x y _ _ <<<"$(frame_of "$win")"
    xdotool windowmove "$win" 200 150
    for _ in $(seq 40); do [ "$(frame_of "$win")" != "$x $y $new_w $new_h" ] && break; sleep 0.05; done
    moved="$(frame_of "$win")"
    [ "$moved" != "$x $y $new_w $new_h" ] || fail "the main window moved by the player did not move, or went back at once"
    sleep 1
    [ "$(frame_of "$win")" = "$moved" ] || fail "the main window moved by the player went back to $(frame_of "$win")"
    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    ;;
maximise-requests-under-fluxbox)
    # The same for the information window under fluxbox, which sizes it as
    # maximised now and then after the game has undone the request.
    command -v wmctrl >/dev/null || { echo "SKIP: wmctrl is not installed"; exit 77; }
    start_wm fluxbox
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    start_game
    win="$(main_window)"
    click_info "$win"
    info="$(window "Programm-Info")" || fail "the information window did not open"
    placed_by_rule "the information window" "$info" 2
    for request in $(seq 25); do
        maximised_and_back "the information window after request $request" "$info" 234x229
    done
    placed_by_rule "the information window, maximised and back 25 times" "$info" 2
    click_tick "$info"
    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    ;;
boxes-beside-under-*)
    # A game's box stands beside the window where the manager lets the game
    # place it: what the box is about stays in sight while it is open, the
    # solution after a loss, the freed figure after a win.
    start_wm "${scenario#boxes-beside-under-}"
    printf 'Oma\r\nOma\r\n' >"$work/play/ZARMEK.TXT"
    start_game
    win="$(main_window)"
    sleep 0.3
    for letter in B C D E F G H I J K; do click_letter "$win" "$letter"; done
    box="$(window "Riviridovov")" || fail "ten misses did not lose"
    stands_clear_of "$box" "$win" || fail "the loss box covers the game's window"
    # "Oma" in the solution field, black on light cyan, from its start.
    shows_ink "$win" 128 250 60 22 || fail "the solution is hidden while the loss box is open"
    answer "Riviridovov" Return
    answer "RYF-Riviridovov" Return "$win"
    for letter in O M A; do click_letter "$win" "$letter"; done
    box="$(window "Riviridovov")" || fail "O, M and A did not win 'Oma'"
    stands_clear_of "$box" "$win" || fail "the win box covers the game's window"
    shows "$win" 160 188 "#FFC080" || fail "the freed figure's head is hidden"
    shows "$win" 145 280 "#0000C0" || fail "the freed figure's legs are hidden"
    answer "Riviridovov" Return
    ;;
stalled-share | stalled-share-at-start)
    # Lists on a file system that stops answering (a dead network share):
    # the window keeps painting and takes no command while a list is read;
    # after a few seconds the player is told that the file does not answer
    # and plays on with the list in force, nothing of the load used later.
    # At start, with the folder's listing and ZARMEK.TXT stalled too, the
    # window shows all the same, with the built-in words.
    [ -e /dev/fuse ] && command -v fusermount3 >/dev/null \
        && /usr/bin/python3 -c 'import fusepy' 2>/dev/null \
        || { echo "SKIP: FUSE is not there to stand in for a stalled share"; exit 77; }
    release="$work/release"
    stalls=(--stall SLOW.TXT)
    [ "$scenario" = stalled-share-at-start ] && stalls+=(--stall ZARMEK.TXT --stall-listing)
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/stalling-share.py" "$work/play" "$release" \
        "${stalls[@]}" 'ZARMEK.TXT=Lesebuch\r\n' 'SLOW.TXT=Baum\r\n' >"$work/share.log" 2>&1 &
    helper_pids+=($!)
    mounts+=("$work/play")
    for _ in $(seq 100); do grep -qs " $work/play " /proc/mounts && break; sleep 0.05; done
    grep -qs " $work/play " /proc/mounts || { echo "SKIP: the stalled share cannot be mounted here: $(cat "$work/share.log")"; exit 77; }
    start_game
    started=$SECONDS
    if [ "$scenario" = stalled-share-at-start ]; then
        for _ in $(seq 100); do visible "Ladefehler" && break; sleep 0.1; done
        visible "Ladefehler" || fail "a start-up list that does not answer was not told"
        [ $((SECONDS - started)) -ge 3 ] || fail "the start-up list was given up at once"
        answer "Ladefehler" Return
        win="$(main_window)"
        touch "$release"
        click_quit "$win"
        answer "Programmende" alt+j
        expect_exit
        echo "PASS: $scenario"
        exit 0
    fi
    win="$(main_window)"
    click_lists "$win"
    sleep 0.5
    click "$win" 70 122 # the first list, SLOW.TXT
    started=$SECONDS
    sleep 0.5
    # The window paints what another window uncovered, and takes no command.
    xmessage -geometry 150x60+"$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^X=//p')"+"$(xdotool getwindowgeometry --shell "$win" | sed -n 's/^Y=//p')" \
        "over the window" >/dev/null 2>&1 &
    cover=$!
    sleep 0.5
    kill "$cover"
    shows "$win" 100 10 "#C0FFFF" || fail "the window did not paint while the list was read"
    click_quit "$win"
    for _ in $(seq 100); do visible "Ladefehler" && break; sleep 0.1; done
    visible "Ladefehler" || fail "a list that does not answer was not told"
    [ $((SECONDS - started)) -ge 3 ] || fail "the list was given up before the few seconds were over"
    answer "Ladefehler" Return
    touch "$release"
    sleep 1
    visible "Programmende" && fail "a click on Ende while the list was read asked later"
    # The list in force plays on: Lesebuch, never the late Baum.
    for letter in L E S B U C H; do click_letter "$win" "$letter"; done
    window "Riviridovov" >/dev/null || fail "the list in force did not play on"
    answer "Riviridovov" Return
    ;;
placed-under-* | small-screen-*)
    # Under a real window manager of each kind, each window's outer frame
    # stands where the placement rule puts it by the outer size: the main
    # window a tenth of the free width from the left and a quarter of the
    # free height from the top, the information window centred across with
    # a quarter of the free height above it; on a screen smaller than the
    # window, its corner stays on the screen. Managers that do not tell the
    # frame before the window maps get it moved once, at once, and never
    # again.
    wm="${scenario#placed-under-}"
    wm="${wm#small-screen-}"
    start_wm "$wm"
    printf 'Lesebuch\r\n' >"$work/play/ZARMEK.TXT"
    start_game
    win="$(main_window)"
    sleep 0.3
    placed_by_rule "the main window" "$win" 10
    if [ "$wm" != twm ] && [ "$scenario" = "placed-under-$wm" ]; then
        command -v wmctrl >/dev/null || { echo "SKIP: wmctrl is not installed"; exit 77; }
        maximised_and_back "the main window" "$win" 467x366
        placed_by_rule "the main window, maximised and back" "$win" 10
    fi

    # The information window: an ordinary window without owner, kept off
    # the taskbar.
    click_info "$win"
    info="$(window "Programm-Info")" || fail "the information window did not open"
    sleep 0.3
    placed_by_rule "the information window" "$info" 2
    xprop -id "$info" WM_TRANSIENT_FOR | grep -q "not found" \
        || fail "the information window is owned: $(xprop -id "$info" WM_TRANSIENT_FOR)"
    xprop -id "$info" _NET_WM_WINDOW_TYPE | grep -q UTILITY && fail "the information window is a tool window"
    xprop -id "$info" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR \
        || fail "the information window does not ask to stay off the taskbar"
    # It shows no icon: the one it names (so that the manager puts none of
    # its own there) is wholly transparent.
    icon="$(xprop -id "$info" -notype 32c _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ')"
    [ -n "$icon" ] && [ -z "$(tr ',' '\n' <<<"$icon" | tail -n +3 | grep -vx 0)" ] \
        || fail "the information window shows an icon: $(xprop -id "$info" _NET_WM_ICON | head -n 3)"
    if [ "$wm" != twm ] && [ "$scenario" = "placed-under-$wm" ]; then
        # A click on the main window brings it in front of the information
        # window; the info button brings that back to the front.
        comes_in_front "$info" "$win" || fail "the information window did not open in front"
        click "$win" 200 350
        comes_in_front "$win" "$info" || fail "a click on the main window left it behind the information window"
        click_info "$win"
        comes_in_front "$info" "$win" || fail "the info button did not bring the information window back to the front"
        [ "$(window "Programm-Info")" = "$info" ] || fail "a second information window was made"
    fi
    if [ "$wm" != twm ] && [ "$scenario" = "placed-under-$wm" ]; then
        maximised_and_back "the information window" "$info" 234x229
        placed_by_rule "the information window, maximised and back" "$info" 2
        # Minimised through the manager, where it allows that whatever the
        # window asks for (icewm does not), it has no taskbar entry to come
        # back by: the info button brings it back, in front, at its place.
        xdotool windowminimize "$info"
        for _ in $(seq 40); do
            xprop -id "$info" WM_STATE | grep -q Iconic && break
            sleep 0.05
        done
        click_info "$win"
        for _ in $(seq 40); do
            xwininfo -id "$info" | grep -q IsViewable && break
            sleep 0.05
        done
        xwininfo -id "$info" | grep -q IsViewable || fail "the info button left the minimised information window unmapped"
        comes_in_front "$info" "$win" || fail "the information window came back behind the main window"
        placed_by_rule "the information window, minimised and back" "$info" 2
    fi
    # Shown again, it stands where the rule puts it, and takes the keys at
    # once (twm gives the keys to the window under the pointer).
    click_tick "$info"
    gone "Programm-Info" || fail "the tick did not close the information window"
    click_info "$win"
    window "Programm-Info" >/dev/null || fail "the information window did not open again"
    sleep 0.3
    placed_by_rule "the information window shown again" "$info" 2
    if [ "$wm" = twm ]; then
        click_tick "$info"
    else
        xdotool key Escape
    fi
    gone "Programm-Info" || fail "the information window did not close"
    click_quit "$win"
    answer "Programmende" alt+j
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
    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    ;;
screen-reader-orca|orca-plays)
    # The real screen reader, Orca, on the session's accessibility bus under
    # openbox, listens to the game played by keyboard: one game of the list
    # "Oma", beside a list TIERE.TXT holding "Haus" and a line without a
    # word (heard-by-orca.py), or,
    # as orca-plays SCRIPT LIST, what the Python SCRIPT plays on a
    # ZARMEK.TXT copied from LIST (the timing benchmark). Orca speaks
    # through speech-dispatcher as set up on this system, with its
    # punctuation and symbol dictionaries, into an output module of this
    # run's own: sd_generic hands each message's final text to
    # logging-synthesizer.py, which logs what reaches the synthesizer and
    # takes as long as espeak-ng takes to say it. The game finds the screen
    # reader as any program of the session does: nothing tells it to listen.
    for tool in orca speech-dispatcher espeak-ng; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] \
        || { echo "SKIP: speech-dispatcher's generic output module is not installed"; exit 77; }
    [ -f /etc/speech-dispatcher/speechd.conf ] \
        || { echo "SKIP: speech-dispatcher has no system configuration"; exit 77; }
    find_pyatspi_python
    plays="$(dirname "${BASH_SOURCE[0]}")/heard-by-orca.py"
    if [ "$scenario" = orca-plays ]; then
        plays="$3"
        cp "$4" "$work/play/ZARMEK.TXT"
    else
        printf 'Oma\r\n' >"$work/play/ZARMEK.TXT"
        printf 'Haus\r\n123\r\n' >"$work/play/TIERE.TXT"
    fi
    start_session_bus
    start_accessibility_bus
    start_openbox
    # The game's run speaks three times as fast as the sound, as a player
    # who has Orca speak fast, and so takes a third of the time; the
    # benchmark speaks in real time.
    pace=3
    [ "$scenario" = orca-plays ] && pace=1
    speech_dispatcher_logging_to "$work/said.log" "$pace"
    # Orca's settings of this run: its debug log written line by line; no
    # settings of the machine. Orca in German, as a German desktop starts
    # it, in a German locale of the run's own: its own words ("Leerzeichen",
    # "Liste mit 2 Einträgen"), those of the accessibility library that
    # name each kind of element ("Benachrichtigung", "Druckknopf"), and its
    # voice's language.
    mkdir -p "$work/orca" "$work/locale"
    printf 'import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n' \
        >"$work/orca/orca-customizations.py"
    # ORCA_KEY_ECHO=off: as a player who has Orca say no key as it is typed.
    if [ "${ORCA_KEY_ECHO:-on}" = off ]; then
        printf "import orca.settings\\norca.settings.enableKeyEcho = False\\n" \
            >>"$work/orca/orca-customizations.py"
    fi
    localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" >"$work/localedef.log" 2>&1 \
        || { cat "$work/localedef.log"; echo "SKIP: no German locale can be made (locales)"; exit 77; }
    env -u LC_ALL LOCPATH="$work/locale" LANG=de_DE.UTF-8 LANGUAGE=de \
        GSETTINGS_BACKEND=memory "$python" "$(dirname "${BASH_SOURCE[0]}")/orca-in-session.py" \
        --user-prefs="$work/orca" --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
    orca_pid=$!
    helper_pids+=($orca_pid)
    for _ in $(seq 300); do
        [ -s "$work/said.log" ] && break
        sleep 0.1
    done
    if ! [ -s "$work/said.log" ]; then
        tail -n 20 "$work/orca.out" "$work/orca.log" "$work/speechd.log" 2>/dev/null
        fail "Orca started but nothing reached the synthesizer within 30 s"
    fi
    start_game
    win="$(main_window)"
    "$python" "$plays" "$work/said.log" "$win" \
        || fail "Orca did not tell the game as a blind player needs it"
    # Orca goes before the game ends: the toolkit holds each key for a
    # listening screen reader's answer, and keys still held when the game
    # ends are never freed. Ended here, it is not reported as killed.
    disown "$orca_pid" 2>/dev/null || true
    kill "$orca_pid"
    for _ in $(seq 100); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$orca_pid" 2>/dev/null || true
    sleep 0.5
    click_quit "$win"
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
    click_lists "$win"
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
        [ -n "$first_entry" ] || click_lists "$win"
        first_entry=""
        click "$win" 60 "$y"
        sleep 0.3
        [ -z "$(others)" ] || fail "choosing the entry at $y showed '$(others)'"
        [ "$(colour_at "$win" 60 "$y")" != "#008080" ] || fail "the entry at $y did not load"
    done
    click_quit "$win"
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
    click_lists "$win"
    click "$win" 60 122          # its only file, ZARMEK.TXT
    answer "Ladefehler" Return
    click_lists "$win"          # again: the file list stayed open and goes
    click_letter "$win" X
    [ "$(colour_at "$win" 72 200)" = "#C04000" ] || fail "the game did not go on after the refusal"
    read_bytes="$(awk '/^rchar:/ { print $2 }' "/proc/$game_pid/io")"
    [ "$read_bytes" -lt $((64 * 1024 * 1024)) ] || fail "the game read $read_bytes bytes in all"
    click_quit "$win"
    answer "Programmende" alt+j
    expect_exit
    ;;
*)
    fail "unknown scenario $scenario"
    ;;
esac
echo "PASS: $scenario"
