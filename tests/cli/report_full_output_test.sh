#!/bin/sh
# A report whose standard output is a full device: status 1 and one line on standard error
# that names the standard output and the cause.
# usage: report_full_output_test.sh PROGRAM JOBFILE
set -u
program=$1
jobs=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -w /dev/full ] || { echo "no writable /dev/full on this system" >&2; exit 1; }

for mode in "" "--detailed" "--csv"; do
    "$program" --report $mode "$jobs" > /dev/full 2> "$out/stderr" && fail "$mode: exit status 0"
    [ "$(wc -l < "$out/stderr")" -eq 1 ] || fail "$mode: not one line on standard error"
    grep -qxF "zarkelon: не удается записать результаты в стандартный вывод: на диске нет места" \
        "$out/stderr" || fail "$mode: unexpected error line: $(cat "$out/stderr")"
done
echo "a full standard output is reported"
