#!/bin/sh
# With --pyramid the page exports tell on standard error each picture of the drawn job's pair
# that they leave out, naming it and why, one line each, and still write the page and end with
# status 0. Pictures of the other positions, and exports without --pyramid, say nothing.
# usage: picture_warnings_test.sh PROGRAM JOBFILE
set -u
program=$1
jobs=$2
work=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

# A program folder of its own, as the program reads BMP/ beside its executable.
mkdir "$work/program"
cp "$program" "$work/program/zarkelon"
bmp=$work/program/BMP
fresh_pictures() { rm -rf "$bmp" && mkdir "$bmp"; }
warning() { echo "zarkelon: предупреждение: рисунок «$bmp/$1» не выведен: $2"; }
# Entry 3 is the edge column; a FIFO that were opened would hold the export, hence the timeout.
# Only the program's own lines are compared: Qt may say something of its set-up too.
export_page() {
    timeout 20 "$work/program/zarkelon" "$@" --entry 3 "$jobs" 2> "$work/all"
    status=$?
    grep '^zarkelon:' "$work/all" > "$work/err"
    return $status
}
expect_err() {
    printf '%s\n' "$@" > "$work/expected"
    cmp -s "$work/expected" "$work/err" ||
        { diff "$work/expected" "$work/err" >&2; fail "standard error differs"; }
}

# A 1-bit picture 4097 pixels wide: one pixel wider than the program draws.
wide_bmp() {
    printf 'BM\000\000\000\000\000\000\000\000\000\000\000\000'
    printf '\050\000\000\000\001\020\000\000\001\000\000\000\001\000\001\000'
    head -c 24 /dev/zero
    printf '\000\000\000\000\377\377\377\000'
    head -c 516 /dev/zero
}

fresh_pictures
mkfifo "$bmp/floor,edge256.bmp"
for other in floor,middle256 mat,middle256 floor,corner256; do echo text > "$bmp/$other.bmp"; done
export_page --png "$work/page.png" --pyramid || fail "png export with a FIFO and a missing picture"
[ -s "$work/page.png" ] || fail "no PNG written"
expect_err "$(warning floor,edge256.bmp "не является обычным файлом")" \
    "$(warning mat,edge256.bmp "файл не найден")"

fresh_pictures
echo "not a picture" > "$bmp/floor,edge256.bmp"
wide_bmp > "$bmp/mat,edge256.bmp"
export_page --pdf "$work/page.pdf" --pyramid || fail "pdf export with unusable pictures"
[ "$(head -c 5 "$work/page.pdf")" = "%PDF-" ] || fail "no PDF written"
expect_err "$(warning floor,edge256.bmp "не является файлом BMP")" \
    "$(warning mat,edge256.bmp "рисунок BMP такого вида не поддерживается или больше 4096 × 4096 точек")"

export_page --png "$work/plain.png" || fail "png export without the pyramid"
[ -s "$work/err" ] && fail "warnings without --pyramid: $(cat "$work/err")"

# The program's own pictures are all drawn.
rm -rf "$bmp" && cp -R "$(dirname "$program")/BMP" "$bmp"
export_page --png "$work/drawn.png" --pyramid || fail "png export with the program's pictures"
[ -s "$work/err" ] && fail "warnings for good pictures: $(cat "$work/err")"
echo "picture warnings as expected"
