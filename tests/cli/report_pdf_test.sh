#!/bin/sh
# zarkelon --pdf OUT --all: the report of the sample floor, its pages per column or per entry,
# γb1 as given, the method and γb1 a job file keeps, the usage errors, and a failed write that
# leaves the old file.
# usage: report_pdf_test.sh PROGRAM FLOOR_TABLE DESIGN_SHORT_TERM_JOBS
set -u
program=$1
table=$2
settled=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$program" --import "$table" "$out/floor.zrk" 2> "$out/err" || fail "import: $(cat "$out/err")"

# pages FILE: the number of pages of a PDF, as its page objects count them.
pages() { grep -a -c '^/Type /Page$' "$1"; }

# The sample floor: 16 entries in 10 columns (titles К-1 ... К-22).
"$program" --pdf "$out/report.pdf" --all "$out/floor.zrk" 2> "$out/err" || fail "--all: $(cat "$out/err")"
[ -s "$out/err" ] && fail "--all wrote on standard error: $(cat "$out/err")"
tail -c 8 "$out/report.pdf" | grep -q '%%EOF' || fail "--all: the PDF has no trailer"
# Title, contents, summary, then three pages for each of the ten columns.
[ "$(pages "$out/report.pdf")" -eq 33 ] || fail "--all: $(pages "$out/report.pdf") pages, not 33"
"$program" --pdf "$out/entries.pdf" --all --per-entry --gamma-b1 1.0 "$out/floor.zrk" 2> "$out/err" \
    || fail "--per-entry: $(cat "$out/err")"
[ "$(pages "$out/entries.pdf")" -eq 51 ] || fail "--per-entry: $(pages "$out/entries.pdf") pages, not 51"

if command -v pdftotext > /dev/null; then
    pdftotext "$out/report.pdf" "$out/report.txt"
    grep -qF "Лист 33 из 33" "$out/report.txt" || fail "the last page's number is missing"
    grep -qF "γb1 = 0.9" "$out/report.txt" || fail "the default γb1 is not printed"
    pdftotext "$out/entries.pdf" "$out/entries.txt"
    grep -qF "γb1 = 1.0" "$out/entries.txt" || fail "--gamma-b1 1.0 is not printed"
    grep -qF "γb1 = 0.9" "$out/entries.txt" && fail "--gamma-b1 1.0 left a γb1 of 0.9"
fi

# A job file that adopts the design's method with γb1 = 1.0: the report says so and goes by it;
# --gamma-b1 takes the place of the file's value and says so on standard error.
"$program" --pdf "$out/settled.pdf" --all "$settled" 2> "$out/err" || fail "settled: $(cat "$out/err")"
[ -s "$out/err" ] && fail "settled: wrote on standard error: $(cat "$out/err")"
"$program" --pdf "$out/overridden.pdf" --all --gamma-b1 0.9 "$settled" 2> "$out/err" ||
    fail "overridden: $(cat "$out/err")"
[ "$(cat "$out/err")" = "zarkelon: γb1 = 0.9 из командной строки вместо 1.0 из файла «$settled»" ] ||
    fail "overridden: the notice on standard error: $(cat "$out/err")"
if command -v pdftotext > /dev/null; then
    pdftotext "$out/settled.pdf" "$out/settled.txt"
    grep -qF "метод программы (СП 63.13330.2018 справочно, γb1 = 1.0)" "$out/settled.txt" ||
        fail "the file's method and γb1 are not on the title page"
    grep -qF "γb1 = 0.9" "$out/settled.txt" && fail "the file's γb1 of 1.0 gave way to 0.9"
    grep -qF "справочно" "$out/settled.txt" || fail "the code's page is not marked for reference"
    pdftotext "$out/overridden.pdf" "$out/overridden.txt"
    grep -qF "метод программы (СП 63.13330.2018 справочно, γb1 = 0.9)" "$out/overridden.txt" ||
        fail "--gamma-b1 0.9 is not on the title page"
    grep -qF "γb1 = 1.0" "$out/overridden.txt" && fail "--gamma-b1 0.9 left a γb1 of 1.0"
fi

# Usage errors: status 2, nothing written.
for args in "--all $out/floor.zrk" "--pdf $out/bad.pdf --per-entry $out/floor.zrk" \
    "--png $out/bad.png --all $out/floor.zrk" "--pdf $out/bad.pdf --all --entry 2 $out/floor.zrk" \
    "--pdf $out/bad.pdf --all --detailed $out/floor.zrk" "--report --all $out/floor.zrk"; do
    # shellcheck disable=SC2086
    "$program" $args > /dev/null 2> "$out/err"
    status=$?
    [ "$status" -eq 2 ] || fail "$args: exit status $status, not 2"
    [ -e "$out/bad.pdf" ] || [ -e "$out/bad.png" ] && fail "$args: wrote a file"
done

# A write that fails leaves the old file and no temporary.
mkdir "$out/limit"
echo old > "$out/limit/kept.pdf"
(ulimit -f 8 && exec "$program" --pdf "$out/limit/kept.pdf" --all "$out/floor.zrk") 2> "$out/err"
status=$?
[ "$status" -eq 1 ] || fail "a file-size limit: exit status $status, not 1"
grep -qF "«$out/limit/kept.pdf»" "$out/err" || fail "the error does not name the file: $(cat "$out/err")"
[ "$(cat "$out/limit/kept.pdf")" = old ] || fail "the old file was damaged"
[ "$(ls -A "$out/limit")" = "kept.pdf" ] || fail "left behind: $(ls -A "$out/limit")"

# A job file that cannot be read: status 1, no PDF.
"$program" --pdf "$out/none.pdf" --all "$out/missing.zrk" 2> "$out/err"
[ $? -eq 1 ] || fail "a missing job file: not status 1"
[ -e "$out/none.pdf" ] && fail "a missing job file: a PDF was written"
echo "list report as expected"
