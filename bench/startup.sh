#!/bin/sh
# Times start-up to the first painted main window: the program (opening the example job file)
# against a minimal Qt window with one menu, both from startup_bench, RUNS times each.
# usage: bench/startup.sh BUILD_DIR [RUNS]   (under Xvfb: xvfb-run -a sh bench/startup.sh ...)
set -eu
build=$1
runs=${2:-20}
example=$(dirname "$0")/../examples/worked-examples.zrk
mean_ms() {
    start=$(date +%s%N)
    i=0
    while [ "$i" -lt "$runs" ]; do "$@" > /dev/null 2>&1; i=$((i + 1)); done
    end=$(date +%s%N)
    echo $(( (end - start) / runs / 1000000 ))
}
"$build/startup_bench" --minimal > /dev/null 2>&1  # warm the caches once
minimal=$(mean_ms "$build/startup_bench" --minimal)
program=$(mean_ms "$build/startup_bench" --program "$example")
echo "minimal Qt window: ${minimal} ms; program: ${program} ms (mean of $runs runs)"
awk -v p="$program" -v m="$minimal" 'BEGIN { printf "ratio: %.2f\n", p / m }'
