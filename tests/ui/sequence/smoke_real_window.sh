#!/usr/bin/env bash
# Runs the real program in an X server (started by xvfb-run) and walks through
# a whole run by the windows' titles: title, instructions, main window, a
# calculation, the quantity marker, Copy table and Save picture from a chart's
# context menu, File, Exit, and the farewell window ending the program.
set -euo pipefail
program="$1"
# Settings of its own, away from the user's, in English: the windows are
# found by their English titles whatever the desktop's language.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
mkdir -p "$XDG_CONFIG_HOME/Tallivo"
printf '[ui]\nlanguage=en\n' >"$XDG_CONFIG_HOME/Tallivo/Tallivo.conf"

wait_for_window() { # title, seconds
    local deadline=$((SECONDS + $2))
    until xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
        if [ $SECONDS -ge $deadline ]; then
            echo "FAIL: no window titled '$1' after $2 s"
            return 1
        fi
        sleep 0.2
    done
}

click_window() { # title
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
}

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT

wait_for_window "Tallivo" 20
click_window "Tallivo"
wait_for_window "Instructions" 10
xdotool key --window "$(xdotool search --onlyvisible --name '^Instructions$' | head -n 1)" Return
wait_for_window "Tallivo analysis" 10

main=$(xdotool search --onlyvisible --name '^Tallivo analysis$' | head -n 1)
xdotool windowfocus --sync "$main" 2>/dev/null || true
sleep 1
shots=$(mktemp -d)
xwd -silent -id "$main" > "$shots/before.xwd"
# The calculate button holds the focus when the window opens.
xdotool key --window "$main" space
sleep 1.5
xwd -silent -id "$main" > "$shots/after.xwd"
if cmp -s "$shots/before.xwd" "$shots/after.xwd"; then
    echo "FAIL: the main window looks the same after Calculate"
    exit 1
fi

# Pointing at the total-cost chart moves the quantity marker there.
eval "$(xdotool getwindowgeometry --shell "$main")"
# Near the right end of the top chart's plot, whatever the window's size.
xdotool mousemove $((X + WIDTH - 80)) $((Y + HEIGHT / 4))
sleep 0.5
xdotool mousemove $((X + WIDTH - 60)) $((Y + HEIGHT / 4))
sleep 0.8
xwd -silent -id "$main" > "$shots/marker.xwd"
if cmp -s "$shots/after.xwd" "$shots/marker.xwd"; then
    echo "FAIL: pointing at a chart draws no marker"
    exit 1
fi

# The context menu's Copy table puts the table on the clipboard.
xdotool click 3
sleep 0.8
xdotool key c
sleep 0.8
table=$(xclip -o -selection clipboard 2>/dev/null | head -n 2 | tr '\t' '|')
if [ "$table" != $'q|Total cost|Average cost|Marginal cost\n0|500.0000||' ]; then
    echo "FAIL: Copy table gave: $table"
    exit 1
fi

# Save picture writes the charts as a PNG where the student says.
xdotool click 3
sleep 0.8
xdotool key s
wait_for_window "Save picture" 10
sleep 0.5
xdotool type --delay 20 "$shots/charts.png"
xdotool key Return
for _ in $(seq 1 25); do
    [ -s "$shots/charts.png" ] && break
    sleep 0.2
done
if ! head -c 4 "$shots/charts.png" 2>/dev/null | grep -q PNG; then
    echo "FAIL: Save picture wrote no PNG"
    exit 1
fi
rm -rf "$shots"
xdotool windowfocus --sync "$main" 2>/dev/null || true
sleep 0.5
# File, Exit through the access keys.
xdotool key --window "$main" alt+f
sleep 0.5
xdotool key e
wait_for_window "Exit" 10
# The farewell may be mapped a moment before the main window is unmapped.
for _ in $(seq 1 25); do
    xdotool search --onlyvisible --name '^Tallivo analysis$' >/dev/null 2>&1 || break
    sleep 0.2
done
if xdotool search --onlyvisible --name '^Tallivo analysis$' >/dev/null 2>&1; then
    echo "FAIL: the main window is still open 5 s after File, Exit"
    exit 1
fi

# The farewell timer ends the program by itself within eight seconds.
for _ in $(seq 1 100); do
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid
        echo "1 passed, 0 failed"
        exit 0
    fi
    sleep 0.2
done
echo "FAIL: the program did not end after the farewell window"
exit 1
