#!/bin/sh
# Runs every fuzzer of fuzz/ for a bounded time; fails when one did not build or finds a fault.
# Usage: sh scripts/run-fuzzers.sh [BUILD_DIR [SECONDS]]   (defaults: build/fuzz, 30)
# The fuzzers are the files fuzz/NAME_fuzz.cpp; each must have been built as
# BUILD_DIR/fuzz/NAME_fuzz. Its first inputs come from tests/data/NAME_corpus when that folder exists.
set -eu
cd "$(dirname "$0")/.."
build_dir=${1:-build/fuzz}
seconds=${2:-30}

fail() {
    echo "$1" >&2
    exit 1
}

# A missing or empty build folder would otherwise fuzz nothing and pass.
found=0
for fuzzer in "$build_dir"/fuzz/*_fuzz; do
    if [ -x "$fuzzer" ]; then found=1; fi
done
[ "$found" -eq 1 ] || fail "no fuzzer executable in $build_dir/fuzz"

# Memory is bounded (-rss_limit_mb below, which also limits a single allocation): AddressSanitizer
# then keeps less freed memory aside for finding uses after free than its 256 MB.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=32"

listed=0
for source in fuzz/*_fuzz.cpp; do
    [ -f "$source" ] || fail "no fuzzer sources in fuzz/"
    listed=$((listed + 1))
    name=$(basename "$source" _fuzz.cpp)
    fuzzer=$build_dir/fuzz/${name}_fuzz
    [ -x "$fuzzer" ] || fail "fuzzer $name did not build: no $fuzzer"
    corpus=$build_dir/corpus/$name
    mkdir -p "$corpus"
    # The first folder is where libFuzzer keeps what it finds; the kept inputs are only read.
    set -- "$corpus"
    kept_inputs=tests/data/${name}_corpus
    if [ -d "$kept_inputs" ]; then set -- "$corpus" "$kept_inputs"; fi
    echo "-- $name"
    log=$build_dir/$name.log
    # No input may take much memory: a length a file claims is never allocated.
    if ! "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=512 \
        -artifact_prefix="$build_dir/" "$@" > "$log" 2>&1; then
        tail -n 40 "$log"
        fail "fuzzer $name failed"
    fi
    grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
done
echo "$listed fuzzers ran for $seconds s each"
