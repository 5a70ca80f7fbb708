# shellcheck shell=bash
# Sourced by the runs of the real game on Linux and under Wine: a private
# Xvfb display for one run, so that nothing of the machine's own display or
# desktop reaches the game.
#
#   start_private_display SIZE FOLDER
#       starts Xvfb with one screen of SIZE (WIDTHxHEIGHT), its log in
#       FOLDER/xvfb.log, and sets DISPLAY and xvfb_pid (the caller ends it);
#       returns 1, after printing the log, when no display is ready in 10 s.
#       Xvfb picks a free display and writes its number once it is ready.
start_private_display() {
    local size="$1" folder="$2" display="" fd
    exec {fd}<>"$folder/displayfd"
    Xvfb -displayfd "$fd" -screen 0 "${size}x24" -nolisten tcp -noreset >"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec {fd}>&-
    for _ in $(seq 200); do
        display="$(head -n1 "$folder/displayfd" 2>/dev/null || true)"
        [ -n "$display" ] && break
        sleep 0.05
    done
    [ -n "$display" ] || { echo "Xvfb did not start" >&2; cat "$folder/xvfb.log" >&2; return 1; }
    export DISPLAY=":$display"
}
