#!/bin/sh
# Time and peak memory of the list's PDF report (zarkelon --pdf OUT --all) of generated job
# files of COUNT entries each, every entry a column of its own, so that each has its three
# pages. GNU time gives the elapsed seconds and the peak resident set.
# usage: bench/list_report_pdf.sh PROGRAM MAKE_BENCH_JOBS [COUNT...]   (default 1000 10000)
# MAKE_BENCH_JOBS is build/dev/bench/make_bench_jobs; PROGRAM any build of zarkelon.
set -eu
program=$1
maker=$2
shift 2
[ $# -gt 0 ] || set -- 1000 10000
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$dir/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
for count in "$@"; do
    jobs="$dir/jobs-$count.zrk"
    "$maker" "$jobs" "$count"
    /usr/bin/time -v -o "$dir/time" "$program" --pdf "$dir/report.pdf" --all "$jobs"
    seconds=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$dir/time")
    kib=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$dir/time")
    pages=$(grep -a -c '^/Type /Page$' "$dir/report.pdf")
    size=$(($(wc -c < "$dir/report.pdf") / 1048576))
    echo "$count entries: $pages pages, $size MiB of PDF in $seconds (m:ss), peak $((kib / 1024)) MiB"
    rm -f "$jobs" "$dir/report.pdf"
done
