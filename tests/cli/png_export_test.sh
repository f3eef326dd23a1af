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
# The printer path: one A4 page, or two with the listing. Qt writes each page object uncompressed.
pages() { grep -ac "/Type /Page$" "$1"; }
"$program" --pdf "$out/one.pdf" --entry 3 --pyramid "$jobs" || fail "pdf export failed"
[ "$(head -c 5 "$out/one.pdf")" = "%PDF-" ] || fail "not a PDF"
[ "$(pages "$out/one.pdf")" = 1 ] || fail "one page expected, got $(pages "$out/one.pdf")"
grep -aq "/MediaBox \[0 0 595" "$out/one.pdf" || fail "not A4"
"$program" --pdf "$out/two.pdf" --entry 3 --detailed "$jobs" || fail "detailed pdf export failed"
[ "$(pages "$out/two.pdf")" = 2 ] || fail "two pages expected, got $(pages "$out/two.pdf")"
"$program" --pdf "$out/bad.pdf" "$out/missing.zrk" 2> "$out/err" && fail "missing file: exit 0"
grep -q "missing.zrk" "$out/err" || fail "missing file: the error does not name it"
echo "page export as expected"
