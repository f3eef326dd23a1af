#!/bin/sh
# The page export writes a 950 x 713 PNG of an entry and refuses entries the file lacks.
# usage: png_export_test.sh PROGRAM JOBFILE
set -u
program=$1
jobs=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

"$program" --png "$out/page.png" --entry 3 --pyramid --detailed "$jobs" || fail "export failed"
# The PNG signature, then the IHDR chunk's width and height, big-endian.
[ "$(od -An -tx1 -N8 "$out/page.png" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG"
[ "$(od -An -tu1 -j16 -N8 "$out/page.png" | tr -s ' ' | sed 's/^ //;s/ $//')" = "0 0 3 182 0 0 2 201" ] ||
    fail "not 950 x 713"

"$program" --png "$out/none.png" --entry 99 "$jobs" 2> "$out/err" && fail "entry 99: exit 0"
[ -e "$out/none.png" ] && fail "entry 99: wrote an image"
grep -q "99" "$out/err" || fail "entry 99: the error does not name the entry"
"$program" --png "$out/x.png" --entry 0 "$jobs" 2> /dev/null && fail "entry 0 accepted"
echo "page export as expected"
