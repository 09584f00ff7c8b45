# Sourced by the scripts that run the program in a real X server.

# Starts an X server of WIDTH x HEIGHT on a free display, told through a file
# in FOLDER, and waits until it answers: sets x_server to its process and
# exports DISPLAY. Fails when it does not answer.
start_x_server() { # width height folder
    Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp 3>"$3/display" >/dev/null 2>&1 &
    x_server=$!
    local display=""
    for _ in $(seq 200); do
        display=$(cat "$3/display" 2>/dev/null || true)
        [ -n "$display" ] && DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break
        display=""
        sleep 0.1
    done
    if [ -z "$display" ]; then
        echo "FAIL: no X server"
        return 1
    fi
    export DISPLAY=":$display"
}

# Waits until the window manager on DISPLAY is ready: once it names its
# window on the root window. Fails when it does not within ten seconds.
await_window_manager() {
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    return 1
}
