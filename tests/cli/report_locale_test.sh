#!/bin/sh
# The batch report reads the same under a Russian user locale as under C: numbers with ".".
# usage: report_locale_test.sh PROGRAM JOBFILE
set -eu
program=$1
jobs=$2
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    echo "the locale ru_RU.UTF-8 is not installed" >&2
    exit 1
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for mode in "--detailed" "--csv" "--code" "--csv --code --gamma-b1 1.0"; do
    LC_ALL=C "$program" --report $mode "$jobs" > "$out/c"
    LC_ALL=ru_RU.UTF-8 "$program" --report $mode "$jobs" > "$out/ru"
    cmp "$out/c" "$out/ru"
    # Numbers keep the decimal point: a value like 10.7 must never read 10,7.
    grep -q 'Rbt = 10.7 ' "$out/c" || grep -q ',10.7,' "$out/c"
    if grep -q '[0-9],[0-9]* кг' "$out/ru"; then exit 1; fi
done
echo "report identical under C and ru_RU.UTF-8"
