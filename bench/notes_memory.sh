#!/bin/sh
# Peak memory of the real program on a job file of COUNT generated entries without notes and
# with a note on every entry: --report --csv written to /dev/null, and the window opening the
# file (offscreen), weighed once it is idle with the list read. GNU time gives the report's peak
# resident set; the window's is its VmHWM when it has stopped growing and working.
# usage: bench/notes_memory.sh PROGRAM MAKE_BENCH_JOBS [COUNT]   (default 10000000)
# MAKE_BENCH_JOBS is build/.../bench/make_bench_jobs; PROGRAM any build of zarkelon.
set -eu
program=$1
maker=$2
count=${3:-10000000}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$dir/runtime"
export XDG_CONFIG_HOME="$dir/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The window's peak in KiB: started on FILE, weighed once its resident set and its CPU time
# have not moved for three seconds, then ended.
window_peak() {
    "$program" "$1" > /dev/null 2>&1 &
    pid=$!
    last=""
    still=0
    while [ "$still" -lt 3 ]; do
        sleep 1
        now="$(awk '/^VmRSS/ {print $2}' /proc/$pid/status) $(cut -d' ' -f14,15 /proc/$pid/stat)"
        if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; fi
        last=$now
    done
    awk '/^VmHWM/ {print $2}' /proc/$pid/status
    kill "$pid"
    wait "$pid" 2> /dev/null || true
}

for notes in "" --notes; do
    jobs="$dir/jobs.zrk"
    "$maker" "$jobs" "$count" $notes
    cat "$jobs" > /dev/null  # read once, so that every run finds the file in the page cache
    size=$(($(wc -c < "$jobs") / 1048576))
    /usr/bin/time -f '%e %M' -o "$dir/time" "$program" --report --csv "$jobs" > /dev/null
    read -r seconds kib < "$dir/time"
    echo "$count jobs${notes:+ with notes} ($size MiB): --report --csv ${seconds} s, peak $((kib / 1024)) MiB"
    echo "$count jobs${notes:+ with notes}: the window, peak $(($(window_peak "$jobs") / 1024)) MiB"
    rm -f "$jobs"
done
