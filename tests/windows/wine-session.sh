# Sourced: a private Wine session for one run, made of a Wine prefix in a
# temporary folder and, for programs that open windows, a private Xvfb
# display. Nothing of the machine's own Wine set-up or display is used.
#
#   wine_session_prefix     makes WINEPREFIX, a fresh prefix, and boots it
#   wine_session_display    starts Xvfb and sets DISPLAY (SIZE, e.g. 1280x1024)
#   wine_session_fonts      gathers the test faces in one folder, ZARMEK_TEST_FONTS
#   wine_session_end        stops the prefix's Wine server and Xvfb, removes both

export WINEDEBUG=-all
# No prompt to install Mono or Gecko, which nothing here needs, and no
# menu entries and icons of the host's made for the Start menu's.
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
wine_session_dir=""
wine_session_xvfb=""

wine_session_folder() {
    [ -n "$wine_session_dir" ] || wine_session_dir="$(mktemp -d "${TMPDIR:-/tmp}/zarmek-wine-XXXXXX")"
}

wine_session_prefix() {
    wine_session_folder
    export WINEPREFIX="$wine_session_dir/prefix"
    # The prefix is made without a display: wineboot then opens no window.
    DISPLAY="" wineboot --init >"$wine_session_dir/wineboot.log" 2>&1 || {
        cat "$wine_session_dir/wineboot.log" >&2
        return 1
    }
    wineserver --wait
}

wine_session_display() {
    wine_session_folder
    local size="${1:-1280x1024}" display=""
    exec {wine_session_fd}<>"$wine_session_dir/displayfd"
    Xvfb -displayfd "$wine_session_fd" -screen 0 "${size}x24" -nolisten tcp -noreset \
        >"$wine_session_dir/xvfb.log" 2>&1 &
    wine_session_xvfb=$!
    for _ in $(seq 200); do
        display="$(head -n1 "$wine_session_dir/displayfd" 2>/dev/null || true)"
        [ -n "$display" ] && break
        sleep 0.05
    done
    [ -n "$display" ] || { cat "$wine_session_dir/xvfb.log" >&2; return 1; }
    export DISPLAY=":$display"
}

wine_session_fonts() {
    wine_session_folder
    export ZARMEK_TEST_FONTS="$wine_session_dir/fonts"
    mkdir -p "$ZARMEK_TEST_FONTS"
    ln -sf /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf \
        "$ZARMEK_TEST_FONTS/"
}

wine_session_end() {
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver --kill 2>/dev/null || true
        wineserver --wait 2>/dev/null || true
    fi
    if [ -n "$wine_session_xvfb" ]; then
        kill "$wine_session_xvfb" 2>/dev/null || true
        wait "$wine_session_xvfb" 2>/dev/null || true
        wine_session_xvfb=""
    fi
    [ -n "$wine_session_dir" ] && rm -rf "$wine_session_dir"
    wine_session_dir=""
}
