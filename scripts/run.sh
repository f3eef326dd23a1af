#!/bin/sh
# Installs what is missing, builds the program and opens its window on the shipped example.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARKELON_BENCH=OFF > /dev/null
cmake --build build/run -j "$(nproc)" --target zarkelon pictures help_files
exec build/run/zarkelon examples/worked-examples.zrk
