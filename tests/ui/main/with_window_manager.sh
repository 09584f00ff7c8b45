#!/usr/bin/env bash
# Runs a program in a new X server of a projector's 1280 × 720 under a window
# manager (openbox), which frames each window with its title bar, as a class
# sees it: the arguments are the window manager, the program and its own.
set -euo pipefail
manager="$1"
shift
work=$(mktemp -d)
# The server takes a free display of its own and tells which.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
manager_pid=""
finish() {
    if [ -n "$manager_pid" ]; then kill "$manager_pid" 2>/dev/null || true; fi
    kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
display=""
for _ in $(seq 200); do
    display=$(cat "$work/display" 2>/dev/null || true)
    [ -n "$display" ] && DISPLAY=":$display" xdpyinfo >/dev/null 2>&1 && break
    display=""
    sleep 0.1
done
if [ -z "$display" ]; then
    echo "FAIL: no X server"
    exit 1
fi
export DISPLAY=":$display"
"$manager" >/dev/null 2>&1 &
manager_pid=$!
# The manager is ready once it names its window on the root window.
ready=0
for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        ready=1
        break
    fi
    sleep 0.1
done
if [ $ready -eq 0 ]; then
    echo "FAIL: $manager did not start"
    exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
