#!/bin/sh
# Time and peak memory of the real program's batch report of large job files: --report --csv
# and the text report of each COUNT of generated jobs, written to /dev/null, and the time until
# the first CSV row reaches `head -1`. The job file is made in the temporary folder and removed.
# usage: bench/report_memory.sh PROGRAM MAKE_BENCH_JOBS [COUNT...]   (default 1000000 10000000)
# MAKE_BENCH_JOBS is build/bench/bench/make_bench_jobs; PROGRAM may be any build of zarkelon.
set -eu
program=$1
maker=$2
shift 2
[ $# -gt 0 ] || set -- 1000000 10000000
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for count in "$@"; do
    jobs="$dir/jobs-$count.zrk"
    "$maker" "$jobs" "$count"
    cat "$jobs" > /dev/null  # read once, so that every run finds the file in the page cache
    for mode in "--csv" ""; do
        # GNU time: elapsed seconds and the peak resident set in KiB.
        /usr/bin/time -f '%e %M' -o "$dir/time" "$program" --report $mode "$jobs" > /dev/null
        read -r seconds kib < "$dir/time"
        echo "$count jobs, --report${mode:+ $mode}: ${seconds} s, peak $((kib / 1024)) MiB"
    done
    start=$(date +%s%N)
    "$program" --report --csv "$jobs" | head -1 > /dev/null
    end=$(date +%s%N)
    echo "$count jobs, --report --csv | head -1: $(( (end - start) / 1000000 )) ms"
    rm -f "$jobs"
done
