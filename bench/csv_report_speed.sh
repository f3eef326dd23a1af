#!/bin/sh
# The CSV report of a million jobs beside cat of the same file, in one run: the real program's
# `--report --csv FILE > /dev/null` and `--report --csv --code FILE > /dev/null` (the current
# code's columns added), and the Russian table `--report --csv-ru FILE > /dev/null` (also with
# `--encoding cp1251`), on every core and on one core (taskset), and `cat FILE > /dev/null`,
# each ROUNDS times with the file in the page cache; the medians and their ratios. The Russian
# table is to take at most 1.5 times the present one.
# usage: bench/csv_report_speed.sh PROGRAM MAKE_BENCH_JOBS [COUNT [ROUNDS]]
# MAKE_BENCH_JOBS is build/bench/bench/make_bench_jobs; build PROGRAM with -DCMAKE_BUILD_TYPE=Release.
set -eu
program=$1
maker=$2
count=${3:-1000000}
rounds=${4:-7}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
jobs="$dir/jobs.zrk"
"$maker" "$jobs" "$count"
cat "$jobs" > /dev/null
export QT_QPA_PLATFORM=offscreen

# median COMMAND...: the median of ROUNDS wall-clock times of COMMAND, in milliseconds.
median() {
    : > "$dir/times"
    i=0
    while [ "$i" -lt "$rounds" ]; do
        start=$(date +%s%N)
        "$@" > /dev/null
        end=$(date +%s%N)
        echo $(( (end - start) / 1000 )) >> "$dir/times"
        i=$((i + 1))
    done
    sort -n "$dir/times" | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }'
}

cat_ms=$(median cat "$jobs")
csv_ms=$(median "$program" --report --csv "$jobs")
one_ms=$(median taskset -c 0 "$program" --report --csv "$jobs")
code_ms=$(median "$program" --report --csv --code "$jobs")
code_one_ms=$(median taskset -c 0 "$program" --report --csv --code "$jobs")
ru_ms=$(median "$program" --report --csv-ru "$jobs")
ru_one_ms=$(median taskset -c 0 "$program" --report --csv-ru "$jobs")
cp_ms=$(median "$program" --report --csv-ru --encoding cp1251 "$jobs")
cp_one_ms=$(median taskset -c 0 "$program" --report --csv-ru --encoding cp1251 "$jobs")
ratio() { echo "$1 $2" | awk '{ printf "%.2f", $1 / $2 }'; }
echo "$count jobs: cat ${cat_ms} ms; --report --csv ${csv_ms} ms ($(ratio "$csv_ms" "$cat_ms") x cat) on every core, ${one_ms} ms on one core"
echo "$count jobs: --report --csv --code ${code_ms} ms ($(ratio "$code_ms" "$csv_ms") x --report --csv) on every core, ${code_one_ms} ms ($(ratio "$code_one_ms" "$one_ms") x) on one core"
echo "$count jobs: --report --csv-ru ${ru_ms} ms ($(ratio "$ru_ms" "$csv_ms") x --report --csv) on every core, ${ru_one_ms} ms ($(ratio "$ru_one_ms" "$one_ms") x) on one core"
echo "$count jobs: --report --csv-ru --encoding cp1251 ${cp_ms} ms ($(ratio "$cp_ms" "$csv_ms") x --report --csv) on every core, ${cp_one_ms} ms ($(ratio "$cp_one_ms" "$one_ms") x) on one core"
