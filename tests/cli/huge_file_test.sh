#!/bin/sh
# A job file of 2^31 - 1 records that takes no disk (326 GB, all holes): the reports start
# at once and the exports draw their entry, none of them holding the list.
# usage: huge_file_test.sh PROGRAM
set -u
program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

huge=$out/huge.zrk
printf '\377\377\377\177' > "$huge"
truncate -s $((4 + 152 * 2147483647)) "$huge" || fail "no sparse file on this file system"

# The first rows come out before a second has passed; head then ends the report.
timeout 20 "$program" --report --csv "$huge" 2> "$out/stderr" | head -n 3 > "$out/csv"
[ "$(wc -l < "$out/csv")" -eq 3 ] || fail "--csv: not three rows: $(cat "$out/stderr")"
grep -q '^2,,0,0,0,0,0,0,0,0,0,0,0,0,0,0,,,,,,,,,$' "$out/csv" || fail "--csv: second entry"
timeout 20 "$program" --report "$huge" 2> "$out/stderr" | head -n 1 > "$out/text"
grep -qxF 'Задание №1' "$out/text" || fail "--report: $(cat "$out/stderr")"

for kind in png pdf; do
    timeout 20 "$program" --$kind "$out/page.$kind" --entry 1000000 "$huge" 2> "$out/stderr" ||
        fail "--$kind: status $?: $(grep zarkelon "$out/stderr")"
    [ -s "$out/page.$kind" ] || fail "--$kind: nothing written"
done
echo "a huge file reports and exports at once"
