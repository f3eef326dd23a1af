#!/bin/sh
# Runs a test program on the X11 platform, on an Xvfb server of its own with a free display
# number, so that what the program hands the X server can be read back.
# usage: x11_session.sh PROGRAM [ARGUMENTS...]
set -u
command -v Xvfb > /dev/null || { echo "FAIL: Xvfb is missing (package xvfb)" >&2; exit 1; }
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3> "$dir/display" 2> "$dir/xvfb.log" &
server=$!
trap 'kill "$server" 2> /dev/null; wait "$server" 2> /dev/null; rm -rf "$dir"' EXIT
tries=0
while [ ! -s "$dir/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2> /dev/null; then
        echo "FAIL: Xvfb did not start" >&2
        cat "$dir/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
# In a sanitizer build: the D-Bus library that Qt's X11 platform loads keeps memory to the end.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/x11_leaks.supp"
export LSAN_OPTIONS
DISPLAY=:$(head -n 1 "$dir/display") QT_QPA_PLATFORM=xcb "$@"
