#!/bin/sh
# The page export writes a 950 x 713 PNG of an entry, with the plan, the lines and the pictures
# where the page puts them, and refuses entries the file lacks.
# usage: png_export_test.sh PROGRAM JOBFILE PNG_PROBE
set -u
program=$1
jobs=$2
probe=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

"$program" --png "$out/page.png" --entry 3 --pyramid --detailed "$jobs" || fail "export failed"
# The PNG signature, then the IHDR chunk's width and height, big-endian.
[ "$(od -An -tx1 -N8 "$out/page.png" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG"
[ "$(od -An -tu1 -j16 -N8 "$out/page.png" | tr -s ' ' | sed 's/^ //;s/ $//')" = "0 0 3 182 0 0 2 201" ] ||
    fail "not 950 x 713"

# "BLACK WHITE": how many pixels of the rectangle X0 Y0 [X1 Y1] (page units) are black, white.
pixels() { "$probe" "$out/page.png" "$@" || fail "cannot read the pixels at $*"; }
expect() { # WHAT "BLACK WHITE" X0 Y0 [X1 Y1]
    what=$1 want=$2
    shift 2
    got=$(pixels "$@") || exit 1
    [ "$got" = "$want" ] || fail "$what at $*: $got black and white pixels, expected $want"
}
inked() { # WHAT MINIMUM X0 Y0 X1 Y1: at least MINIMUM pixels of the rectangle are not white
    what=$1 minimum=$2
    shift 2
    got=$(pixels "$@") || exit 1
    area=$((($3 - $1 + 1) * ($4 - $2 + 1)))
    [ $((area - ${got#* })) -ge "$minimum" ] || fail "$what at $*: $got black and white pixels"
}
# Entry 3 is the edge column: a = b = 40, h0 = 20, x0 = x1 = 30 cm, under a title line, so
# everything below the title moves down by 30. The plan's figure is 60 cm wide (b/2 + x0 + h0/2)
# and 80 cm high (1.5·a + h0), so its scale is 0.45·min(800/60, 600/80) = 3.375 units per cm:
# the column is 135 units square with its top-left corner at
# ((800 - 60·3.375)/2 + 33.75 + 75, (600 - 135)/2 - 40 + 30) = (407.5, 222.5) and its centre
# at (475, 290); the contour runs h0/2 = 33.75 outside its faces (left side x = 373.75, from
# y = 188.75 to 391.25), the slab edge x0 = 101.25 right of the centre (x = 576.25, from
# 188.75 - 135/4 = 155 to 425). The device takes every coordinate truncated.
expect "the column's left face (3 wide)" "3 0" 406 300 408 300
expect "the column's top face (3 wide)" "3 0" 520 221 520 223
expect "inside the column" "0 1" 520 250
expect "the slab edge, solid and 3 wide" "363 0" 575 160 577 280
expect "beside the contour's left side" "0 61" 372 200 372 260
expect "beside the contour's left side" "0 61" 374 200 374 260
line=$(pixels 373 200 373 260) || exit 1
black=${line% *} white=${line#* }
# Dashes of 4 pixels with gaps of 2: 40 or 41 of the 61 pixels are ink, the rest white.
[ "$black" -ge 38 ] && [ "$black" -le 43 ] && [ $((black + white)) = 61 ] ||
    fail "the contour's left side at x = 373 is not dashed: $line black and white pixels"
# The materials line starts at (7, 30 + 7), one text line high; the geometry line at 30 + 37.
inked "the materials line" 500 7 37 330 51
expect "between the materials and the geometry lines" "0 $((950 * 11))" 0 54 949 64
# --pyramid: the floor slab's picture at (10, 150 + 30); --detailed: the listing's header at
# (7, 30 + 630).
inked "the floor slab's picture" 1000 10 180 109 319
inked "the listing's header" 300 7 660 300 675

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
