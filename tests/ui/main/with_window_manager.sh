#!/usr/bin/env bash
# Runs a program in a new X server of a projector's 1280 × 720 under a window
# manager (openbox), which frames each window with its title bar, as a class
# sees it: the arguments are the window manager, the program and its own.
set -euo pipefail
manager="$1"
shift
source "$(dirname "$0")/../x_server.sh"
work=$(mktemp -d)
x_server=""
manager_pid=""
finish() {
    if [ -n "$manager_pid" ]; then kill "$manager_pid" 2>/dev/null || true; fi
    if [ -n "$x_server" ]; then kill "$x_server" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap finish EXIT
start_x_server 1280 720 "$work"
"$manager" >/dev/null 2>&1 &
manager_pid=$!
if ! await_window_manager; then
    echo "FAIL: $manager did not start"
    exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
