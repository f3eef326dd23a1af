#!/bin/sh
# Installs what is missing, builds and runs every test: the normal build (also under a
# Russian locale), a build with AddressSanitizer and UndefinedBehaviorSanitizer, and the
# fuzzers for a bounded time.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
jobs=$(nproc)
fuzz_seconds=${ZARKELON_FUZZ_SECONDS:-30}
export QT_QPA_PLATFORM=offscreen

echo "== build"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARKELON_WERROR=ON > /dev/null
cmake --build build/test -j "$jobs"
echo "== tests"
(cd build/test && ctest --output-on-failure -j "$jobs")
echo "== tests under ru_RU.UTF-8"
(cd build/test && LC_ALL=ru_RU.UTF-8 ctest --output-on-failure -j "$jobs")

echo "== build with sanitizers"
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DZARKELON_SANITIZE=ON -DZARKELON_BENCH=OFF \
    -DZARKELON_WERROR=ON > /dev/null
cmake --build build/asan -j "$jobs"
echo "== tests with sanitizers"
(cd build/asan && ctest --output-on-failure -j "$jobs")

echo "== fuzzers, ${fuzz_seconds} s each"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZARKELON_FUZZ=ON -DZARKELON_BENCH=OFF > /dev/null
cmake --build build/fuzz -j "$jobs" --target fuzzers
for fuzzer in build/fuzz/fuzz/*_fuzz; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer" _fuzz)
    corpus=build/fuzz/corpus/$name
    mkdir -p "$corpus"
    seed_dir=tests/data/${name}_corpus
    [ -d "$seed_dir" ] || seed_dir=""
    echo "-- $name"
    log=build/fuzz/$name.log
    if ! "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=1 \
        -artifact_prefix=build/fuzz/ "$corpus" $seed_dir > "$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzzer $name failed"
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
done
echo "== all tests passed"
