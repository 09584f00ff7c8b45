#!/usr/bin/env bash
# Opens a lesson from the command line in a real X server of a projector's
# 1280 × 720, with a window manager and without, several times (the window
# manager maximizes the window while the lesson is laid out, so a fault shows
# only in some runs): each time the main window must take the whole screen,
# and no more.
set -euo pipefail
program="$1"
lesson="$2"
width=1280
height=720

run_once() { # window manager or "none"
    local manager="$1"
    local config
    config=$(mktemp -d)
    # In English, as the window is found by its English title.
    mkdir -p "$config/Tallivo"
    printf '[ui]\nlanguage=en\n' >"$config/Tallivo/Tallivo.conf"
    # The server takes a free display of its own and tells which.
    Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp 3>"$config/display" >/dev/null 2>&1 &
    local server=$!
    trap 'kill $server 2>/dev/null || true; rm -rf "$config"' RETURN
    local display=""
    for _ in $(seq 200); do
        display=$(cat "$config/display" 2>/dev/null || true)
        [ -n "$display" ] && DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break
        display=""
        sleep 0.1
    done
    if [ -z "$display" ]; then
        echo "FAIL: no X server"
        return 1
    fi
    display=":$display"
    local manager_pid=""
    if [ "$manager" != none ]; then
        DISPLAY="$display" "$manager" >/dev/null 2>&1 &
        manager_pid=$!
        # The manager is ready once it names its window on the root window.
        for _ in $(seq 100); do
            DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
    fi
    DISPLAY="$display" XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb "$program" "$lesson" >"$config/output" 2>&1 &
    local app=$!
    local window=""
    for _ in $(seq 300); do
        window=$(DISPLAY="$display" xdotool search --onlyvisible --name 'Tallivo analysis' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    # The window settles: the lesson laid out, the window manager done.
    sleep 2.5
    local result=0
    if [ -z "$window" ]; then
        echo "FAIL ($manager): no main window"
        cat "$config/output"
        result=1
    else
        local info X Y WIDTH HEIGHT fits=0
        # A loaded machine may take a few more moments; a window that does
        # not fill the screen within them fails.
        for _ in $(seq 10); do
            info=$(DISPLAY="$display" xwininfo -id "$window")
            X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
            Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
            WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
            HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
            if [ "$WIDTH" -eq $width ] && [ $((Y + HEIGHT)) -le $height ] && [ "$HEIGHT" -ge $((height * 9 / 10)) ]; then
                fits=1
                break
            fi
            sleep 0.5
        done
        if [ $fits -eq 0 ]; then
            echo "FAIL ($manager): the window is ${WIDTH} x ${HEIGHT} at ${X}, ${Y} on a ${width} x ${height} screen"
            result=1
        fi
    fi
    kill $app 2>/dev/null || true
    wait $app 2>/dev/null || true
    if [ -n "$manager_pid" ]; then kill "$manager_pid" 2>/dev/null || true; fi
    return $result
}

failures=0
managers=(none)
command -v openbox >/dev/null && managers+=(openbox)
for manager in "${managers[@]}"; do
    for attempt in 1 2 3 4 5; do
        run_once "$manager" || failures=$((failures + 1))
    done
done
[ $failures -eq 0 ] && echo "the lesson's window took the screen in every run"
exit $failures
