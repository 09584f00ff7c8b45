#!/usr/bin/env bash
# The program's command line as desktop programs have it: --help and
# --version on standard output with status 0, an unknown option or a second
# lesson refused on standard error with status 1 and no window opened, and
# the manual page naming the same options and argument as --help.
set -euo pipefail
program="$1"
manual="$2"
version="$3"
XDG_RUNTIME_DIR=$(mktemp -d)
XDG_CONFIG_HOME="$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR XDG_CONFIG_HOME
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run ARGS...: sets out, err and status; a program that does not end within
# ten seconds has opened its windows instead.
run() {
    status=0
    timeout 10 "$program" "$@" >"$XDG_RUNTIME_DIR/out" 2>"$XDG_RUNTIME_DIR/err" || status=$?
    out=$(cat "$XDG_RUNTIME_DIR/out")
    err=$(cat "$XDG_RUNTIME_DIR/err")
}

for option in --version -v; do
    run "$option"
    [ "$status" -eq 0 ] || fail "$option ended with status $status"
    [ "$out" = "Tallivo $version" ] || fail "$option printed '$out', not 'Tallivo $version'"
    [ -z "$err" ] || fail "$option wrote to standard error: $err"
done

# The command line is read before any window system is asked for: on a
# terminal with no display at all, --version still answers.
status=0
bare=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$program" --version 2>&1) || status=$?
[ "$status" -eq 0 ] && [ "$bare" = "Tallivo $version" ] \
    || fail "--version with no display ended with status $status and said '$bare'"

run --help
[ "$status" -eq 0 ] || fail "--help ended with status $status"
[ -z "$err" ] || fail "--help wrote to standard error: $err"
usage=$(head -n 1 <<<"$out")
[[ "$usage" == "Usage: "*"tallivo [options] [lesson]" ]] || fail "--help's first line is '$usage'"
help=$out

run -h
[ "$out" = "$help" ] || fail "-h and --help differ"

# The options --help lists, one a line, sorted: "-h, --help  Displays..." gives -h and --help.
help_options=$(sed -n '/^Options:/,/^$/p' <<<"$help" | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort)
[ -n "$help_options" ] || fail "--help lists no option"
# The manual's options: the lines that follow .TP in its OPTIONS section.
page=$(sed 's/\\-/-/g' "$manual")
manual_options=$(awk '/^\.SH /{section=$2} section=="OPTIONS" && tagged {print} {tagged=($0==".TP")}' <<<"$page" \
    | grep -oE '(^|[ "])--?[a-z][a-z-]*' | tr -d ' "' | sort)
[ "$help_options" = "$manual_options" ] \
    || fail "--help lists $(echo $help_options), the manual $(echo $manual_options)"
grep -q '^lesson ' <<<"$(sed -n '/^Arguments:/,$p' <<<"$help" | sed 's/^ *//')" || fail "--help names no lesson argument"
awk '/^\.SH /{section=$2} section=="ARGUMENTS" && tagged {print} {tagged=($0==".TP")}' <<<"$page" | grep -qx '\.I lesson' \
    || fail "the manual names no lesson argument"
grep -q "^\.TH TALLIVO 1 .*\"Tallivo $version\"" <<<"$page" || fail "the manual is not of version $version"

run --no-such-option
[ "$status" -eq 1 ] || fail "an unknown option ended with status $status"
[ -z "$out" ] || fail "an unknown option wrote to standard output: $out"
grep -qF "Unknown option 'no-such-option'." <<<"$err" || fail "an unknown option was told as: $err"

run first.tallivo second.tallivo
[ "$status" -eq 1 ] || fail "two lessons ended with status $status"
grep -qF "Tallivo: one lesson opens at a time, and 2 were given." <<<"$err" || fail "two lessons were told as: $err"

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "PASS: --help, --version, an unknown option, two lessons and the manual page"
