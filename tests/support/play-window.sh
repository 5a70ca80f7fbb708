# shellcheck shell=bash
# Sourced by the end-to-end runs of the real game, on Linux and under Wine:
# how a test plays the game's windows with xdotool, as a player would:
# windows and message boxes found by their titles, clicks at the designed
# places, pixels read from the screen.
#
# The sourcing script defines `fail` (says why and exits) and keeps the
# game's process in `game_pid`. It may say, before sourcing, how patient to
# be (a cold Wine starts, maps and paints more slowly than Linux):
#   play_window_tries  looks for a window this often, 0.05 s apart (200: 10 s)
#   play_exit_tries    looks for the game's end this often, 0.05 s apart (100)
#   play_click_pause   seconds after a click before the next step (0.15)
#   play_focus_pause   seconds between focusing a box and its key (0.1)
: "${play_window_tries:=200}" "${play_exit_tries:=100}"
: "${play_click_pause:=0.15}" "${play_focus_pause:=0.1}"

# The visible window whose title is exactly $1.
window() {
    local id=""
    for _ in $(seq "$play_window_tries"); do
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
    sleep "$play_focus_pause"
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
    sleep "$play_click_pause"
}

# The colour (#RRGGBB) at client coordinates of a window, as the screen
# shows it there (a window in front of it included). Taken from the window
# itself: under a manager that reparents it, the window's place as xdotool
# tells it may count the title bar twice.
colour_at() {
    import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null \
        | grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr a-f A-F
}

# The pixel at client coordinates $2,$3 of the window $1 shows the colour
# $4 within 3 s (a window paints a moment after it maps or a click lands).
shows() {
    for _ in $(seq 30); do
        [ "$(colour_at "$1" "$2" "$3")" = "$4" ] && return 0
        sleep 0.1
    done
    return 1
}

# Whether window $1 (a box) stands clear of window $2 (the game's), their
# client areas apart by at least the frames between them: what the box is
# about stays in sight while it is open.
stands_clear_of() {
    local X Y WIDTH HEIGHT bx by bw bh
    eval "$(xdotool getwindowgeometry --shell "$1")"
    bx=$X by=$Y bw=$WIDTH bh=$HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$2")"
    [ $((bx + bw)) -le "$X" ] || [ "$bx" -ge $((X + WIDTH)) ] ||
        [ $((by + bh)) -le "$Y" ] || [ "$by" -ge $((Y + HEIGHT)) ]
}

# Whether the area of window $1 at client $2,$3 of $4 x $5 pixels shows
# ink: a pixel darker than a third of full brightness (the black of a text).
shows_ink() {
    local colour
    for colour in $(import -window "$1" -crop "$4x$5+$2+$3" -depth 8 txt:- \
        2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | sort -u); do
        [ $((16#${colour:1:2} + 16#${colour:3:2} + 16#${colour:5:2})) -lt 256 ] && return 0
    done
    return 1
}

# The board's cells counted down each column of two, then on to the next
# (A, P, B, Q ...), which is not the reading order (A-O, then P-ß) the game
# holds its letters in: cell i (0-29) stands in column i / 2 of 26 pixels
# and row i % 2 of 23, inside a 1-pixel frame.
letter_x() { echo $((64 + 1 + ($1 / 2) * 26 + 13)); }
letter_y() { echo $((288 + 1 + ($1 % 2) * 23 + 11)); }
declare -A cell_down_the_columns=(
    [A]=0 [P]=1 [B]=2 [Q]=3 [C]=4 [R]=5 [D]=6 [S]=7 [E]=8 [T]=9 [F]=10 [U]=11
    [G]=12 [V]=13 [H]=14 [W]=15 [I]=16 [X]=17 [J]=18 [Y]=19 [K]=20 [Z]=21 [L]=22
    [Ä]=23 [M]=24 [Ö]=25 [N]=26 [Ü]=27 [O]=28 [ß]=29
)
click_letter() {
    local i="${cell_down_the_columns[$2]}"
    click "$1" "$(letter_x "$i")" "$(letter_y "$i")"
}
# The buttons of the left strip, at the centres of their 32-pixel pictures.
click_quit() { click "$1" 24 24; }
click_info() { click "$1" 24 96; }
click_new_word() { click "$1" 24 168; }
click_hint() { click "$1" 24 240; }
click_lists() { click "$1" 24 312; }
# The information window's tick picture and its "O k a y" button.
click_tick() { click "$1" 185 180; }
click_okay() { click "$1" 60 180; }

# The game ends, and without an error.
expect_exit() {
    for _ in $(seq "$play_exit_tries"); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid" && { game_pid=""; return 0; }
            fail "the game ended with an error"
        fi
        sleep 0.05
    done
    fail "the game did not end"
}
